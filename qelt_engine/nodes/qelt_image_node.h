// The image node (type 1): one sprite of the Lua table IMAGES drawn with the node's world
// transform and colour, its hot spot on the node's position.
//
// The node owns its sprite by value; copies share the texture through its counted handle. Drawing
// changes only the sprite's corner colours. A vivid node is drawn at whole pixels.
#pragma once

#include <cstdint>

#include "qelt_engine/nodes/qelt_node.h"
#include "qelt_engine/resources/qelt_sprite.h"

namespace qelt_engine {

class ImageNode : public Node {
 public:
  // An unloaded node: a white 1 by 1 quad without texture, tinted by the node's colour.
  ImageNode() = default;
  // Shows a copy of the sprite (the fonts' glyph nodes).
  explicit ImageNode(const Sprite& sprite) : sprite_(sprite) {}

  int GetType() const override { return 1; }
  NodeHandle Clone() const override;
  // "image": a name in IMAGES; its texture is loaded at once.
  void Load(const Lua::StackValue& descriptor) override;
  void Render() override;

  static NodeHandle Create();

  Sprite& GetSprite() { return sprite_; }
  const Sprite& GetSprite() const { return sprite_; }

 protected:
  // The world position (rounded half up when vivid) and the world colour as ARGB.
  void DrawingPlace(float* x, float* y, std::uint32_t* argb) const;

  Sprite sprite_;
};

}  // namespace qelt_engine
