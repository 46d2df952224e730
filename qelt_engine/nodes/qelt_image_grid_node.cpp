/*
 * Keeps a row-by-row array of vertices and draws it as one quad per cell through a single reused
 * quad buffer. The grid size and the texture rectangle together give the cell size, from which the
 * rest positions and texture coordinates follow. Update lets the effect move and colour vertices
 * through SetDisplacement and SetVertexColor, and Render applies the world transform and tint to
 * whatever they hold by then. Texture coordinates stay as ResetVertices left them, which is why
 * moved vertices stretch the picture.
 */
#include "qelt_engine/nodes/qelt_image_grid_node.h"

#include <cmath>
#include <memory>

#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/resources/qelt_sprite.h"

namespace qelt_engine {
namespace {

// The distance between neighbouring rest positions; a grid of one vertex across has none (and is
// not drawn), so it gets 0 rather than a division by zero.
float Spacing(float extent, int count) {
  // Five vertices across 100 pixels enclose four cells, so the spacing is 100 / 4 = 25.
  return count > 1 ? extent / static_cast<float>(count - 1) : 0.0f;
}

float Ratio(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

}  // namespace

ImageGridNode::ImageGridNode() {
  for (platform::hgeVertex& v : quad_.v)
    v = platform::hgeVertex{0.0f, 0.0f, 0.5f, 0xFFFFFFFFu, 0.0f, 0.0f};
  quad_.tex = 0;
  quad_.blend = platform::BLEND_DEFAULT;
}

NodeHandle ImageGridNode::Create() { return std::make_shared<ImageGridNode>(); }

NodeHandle ImageGridNode::Clone() const {
  auto copy = std::make_shared<ImageGridNode>(*this);
  // The copied node starts with the same effect handle; without its own clone, both nodes would
  // advance one effect.
  if (effect_) copy->effect_ = effect_->Clone();
  return copy;
}

void ImageGridNode::Load(const Lua::StackValue& descriptor) {
  const std::string image = descriptor["image"].ToString();
  const int rows = descriptor["rows"].ToInt();
  const int columns = descriptor["columns"].ToInt();
  SetGrid(rows, columns);
  SetImage(*Sprite::LoadImage(image, true));
  const Lua::StackValue algorithm = descriptor["algorithm"];
  if (algorithm.IsTable()) effect_ = CreateMeshEffect(algorithm);
}

void ImageGridNode::SetGrid(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  // Both counts are tested before the casts, since a negative one would turn into a huge unsigned
  // size.
  const std::size_t count = rows > 0 && columns > 0
                                ? static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns)
                                : 0;
  vertices_.resize(count, GridVertex{0.0f, 0.0f, 0.0f, 0u, 0.0f, 0.0f});
  UpdateCellSize();
  // resize keeps the old contents of surviving elements, which belong to other cells once the
  // column count changes, so all are laid out again.
  ResetVertices();
}

void ImageGridNode::SetImage(const Sprite& sprite) {
  // The texture goes in before the rectangle because SetTextureRect recomputes the texture
  // coordinates from the texture's size.
  SetTexture(sprite.GetTexture());
  SetTextureRect(sprite.GetX(), sprite.GetY(), sprite.GetWidth(), sprite.GetHeight());
  quad_.blend = sprite.GetBlendMode();
}

void ImageGridNode::SetTexture(const TextureHandle& texture) { texture_ = texture; }

void ImageGridNode::SetTextureRect(float x, float y, float width, float height) {
  rect_x_ = x;
  rect_y_ = y;
  rect_width_ = width;
  rect_height_ = height;
  UpdateCellSize();
  ResetVertices();
}

void ImageGridNode::UpdateCellSize() {
  cell_width_ = Spacing(rect_width_, columns_);
  cell_height_ = Spacing(rect_height_, rows_);
}

void ImageGridNode::ResetVertices() {
  if (rows_ <= 0 || vertices_.empty()) return;
  // Without a usable texture size the rectangle's own size is the divisor, so a rectangle at (0,
  // 0) still spans 0 to 1.
  float tw = rect_width_, th = rect_height_;
  if (texture_ && texture_->GetWidth() > 0 && texture_->GetHeight() > 0) {
    tw = static_cast<float>(texture_->GetWidth());
    th = static_cast<float>(texture_->GetHeight());
  }
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < columns_; ++c) {
      GridVertex& v = vertices_[static_cast<std::size_t>(r) * columns_ + c];
      v.x = static_cast<float>(c) * cell_width_;
      v.y = static_cast<float>(r) * cell_height_;
      v.z = 0.5f;
      v.col = 0xFFFFFFFFu;
      // With a 256-pixel texture, a rectangle at x 64 of width 128 and 5 columns, a cell is 32
      // wide; column 2 rests at x 64 and gets (64 + 64) / 256 = 0.5.
      v.tx = Ratio(v.x + rect_x_, tw);
      v.ty = Ratio(v.y + rect_y_, th);
    }
  }
}

void ImageGridNode::SetDisplacement(int c, int r, float dx, float dy, int reference) {
  if (!Contains(c, r)) return;
  GridVertex& v = vertices_[static_cast<std::size_t>(r) * columns_ + c];
  switch (reference) {
    case 0:
      v.x = dx + static_cast<float>(c) * cell_width_;
      v.y = dy + static_cast<float>(r) * cell_height_;
      break;
    case 1:
      // The centre lies half the grid's extent from the origin: 5 columns of 25 pixels give 4 * 25
      // * 0.5 = 50, to which dx is added.
      v.x = dx + static_cast<float>(columns_ - 1) * cell_width_ * 0.5f;
      v.y = dy + cell_height_ * static_cast<float>(rows_ - 1) * 0.5f;
      break;
    default:
      v.x = dx;
      v.y = dy;
      break;
  }
}

void ImageGridNode::SetVertexColor(int c, int r, const Color& color) {
  if (!Contains(c, r)) return;
  vertices_[static_cast<std::size_t>(r) * columns_ + c].col = color.ToARGB();
}

void ImageGridNode::GetTextureRect(float* x, float* y, float* width, float* height) const {
  *x = rect_x_;
  *y = rect_y_;
  *width = rect_width_;
  *height = rect_height_;
}

void ImageGridNode::Update() {
  if (effect_) effect_->Update(*this, GetFrameDelta());
}

void ImageGridNode::Render() {
  quad_.tex = texture_ ? texture_->GetHandle() : 0;
  if (rows_ < 2 || columns_ < 2) return;
  platform::HGE* hge = Core::GetHge();
  if (hge == nullptr) return;

  const float cos_a = std::cos(world_.angle);
  const float sin_a = std::sin(world_.angle);
  const float hx = world_.hscale, vx = world_.vscale;
  const Color tint = world_.GetColor();
  // The four corners of cell (c, r) in the quad's order: top-left, top-right, bottom-right,
  // bottom-left.
  static const int kCornerColumn[4] = {0, 1, 1, 0};
  // Corner k = 2 adds 1 to both row and column, the bottom-right vertex. Neighbouring cells read
  // the same shared vertices, so no gap opens between them when one moves.
  static const int kCornerRow[4] = {0, 0, 1, 1};
  // There is one cell fewer than vertices each way: 3 rows by 4 columns give 2 * 3 = 6 quads.
  for (int r = 0; r + 1 < rows_; ++r) {
    for (int c = 0; c + 1 < columns_; ++c) {
      for (int k = 0; k < 4; ++k) {
        const GridVertex& g = vertices_[static_cast<std::size_t>(r + kCornerRow[k]) * columns_ + c +
                                        kCornerColumn[k]];
        platform::hgeVertex& q = quad_.v[k];
        // Scaling comes before rotation, so the scales act along the grid's own axes even when the
        // node is turned.
        q.x = world_.x + hx * g.x * cos_a - vx * g.y * sin_a;
        q.y = world_.y + vx * g.y * cos_a + hx * g.x * sin_a;
        q.z = g.z;
        q.tx = g.tx;
        q.ty = g.ty;
        Color color;
        color.SetFromArgb(g.col);
        // Channels multiply: a vertex alpha of 0.5 under a world alpha of 0.5 draws at 0.25. The
        // product goes into the quad only, so the tint does not build up over frames.
        q.col =
            Color(color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a).ToARGB();
      }
      hge->Gfx_RenderQuad(&quad_);
    }
  }
}

}  // namespace qelt_engine
