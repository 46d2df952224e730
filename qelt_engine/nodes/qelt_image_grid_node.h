// The image grid node (type 5): the picture of one IMAGES sprite drawn through a grid of rows x
// columns vertices, one textured quad per cell, so that moving vertices bends the picture and
// colouring them shades it. A mesh effect named by the "algorithm" table does both every update.
//
// The node's origin is the grid's top-left vertex; the world transform turns and scales the grid
// about it. Vertex positions are in the node's own pixels. Changing the grid, the rectangle or the
// image puts every vertex back at rest, losing what an effect set. A clone gets its own copy of
// the effect, clock included, so the two run on from the same moment independently.
#pragma once

#include <vector>

#include "platform/hge.h"
#include "qelt_engine/core/qelt_color.h"
#include "qelt_engine/distortion/qelt_mesh_effect.h"
#include "qelt_engine/nodes/qelt_node.h"
#include "qelt_engine/resources/qelt_texture.h"

namespace qelt_engine {

class Sprite;

// A vertex in the platform's own layout: x, y, z, colour (ARGB), tx, ty.
using GridVertex = platform::hgeVertex;

class ImageGridNode : public Node {
 public:
  ImageGridNode();

  int GetType() const override { return 5; }
  NodeHandle Clone() const override;
  // "image" (an IMAGES name), "rows", "columns" and "algorithm", a mesh effect's table.
  void Load(const Lua::StackValue& descriptor) override;
  void Update() override;
  void Render() override;

  static NodeHandle Create();

  // Rows or columns of 0 or less give no vertices; fewer than 2 draw nothing.
  void SetGrid(int rows, int columns);
  // Takes the sprite's texture, rectangle and blend mode; the sprite is not kept.
  void SetImage(const Sprite& sprite);
  void SetTexture(const TextureHandle& texture);
  void SetTextureRect(float x, float y, float width, float height);
  void ResetVertices();

  // Vertex (c, r) at an offset (dx, dy): reference 0 from its rest position, 1 from the grid's
  // centre, any other value from the node's origin. Vertices outside the grid are ignored.
  void SetDisplacement(int c, int r, float dx, float dy, int reference);
  void SetVertexColor(int c, int r, const Color& color);

  int GetRows() const { return rows_; }
  int GetColumns() const { return columns_; }
  void GetTextureRect(float* x, float* y, float* width, float* height) const;

  const MeshEffectHandle& GetEffect() const { return effect_; }

 private:
  bool Contains(int c, int r) const { return c >= 0 && r >= 0 && c < columns_ && r < rows_; }
  void UpdateCellSize();

  MeshEffectHandle effect_;
  std::vector<GridVertex> vertices_;  // row by row
  int rows_ = 0, columns_ = 0;
  float cell_width_ = 100.0f, cell_height_ = 100.0f;
  float rect_x_ = 0.0f, rect_y_ = 0.0f, rect_width_ = 100.0f, rect_height_ = 100.0f;
  platform::hgeQuad quad_;
  TextureHandle texture_;
};

}  // namespace qelt_engine
