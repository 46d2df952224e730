/*
 * Scrolls an image inside its own rectangle by moving a seam, offset_, across it. Load passes the
 * table's values to Init, which records the image's size and texture origin. Each Render first
 * lets Update turn elapsed time into whole steps of the offset, then draws the image in pieces on
 * both sides of the seam. One node serves both pieces, so its rectangle and position are rewritten
 * before each draw.
 */
#include "game/backgrounds/scrolling_layer.h"

#include <cmath>

#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin {
namespace {

constexpr int kImageNodeType = 1;

std::shared_ptr<qelt_engine::ImageNode> GetImageNode(const std::string& name) {
  std::shared_ptr<qelt_engine::ImageNode> node = std::dynamic_pointer_cast<qelt_engine::ImageNode>(
      qelt_engine::NodeFactory::Instance().LoadTypedNode(kImageNodeType, name));
  // An empty node replaces a missing one, so Init can read its sprite without a null check.
  return node ? node : std::make_shared<qelt_engine::ImageNode>();
}

// Back into [0, size) (top_inclusive false) or [0, size]; a step of at most the size never needs
// it, so only a vel out of that range lands here.
float Wrapped(float offset, float size, bool top_inclusive) {
  if (offset >= 0.0f && (offset < size || (top_inclusive && offset == size))) return offset;
  // For size 100, an offset of -250 leaves -50 after fmod and becomes 50.
  float w = std::fmod(offset, size);
  if (w < 0.0f) w += size;
  // A tiny negative remainder plus size can round to size itself, which the half-open range
  // excludes.
  return w >= size ? 0.0f : w;
}

}  // namespace

_EFFECT_WAVE::_EFFECT_WAVE() = default;
_EFFECT_WAVE::~_EFFECT_WAVE() = default;

void _EFFECT_WAVE::Load(const DataReader& table) {
  if (!table.Exists() || !table.Sub("start_pos").Exists()) {
    active_ = false;
    return;
  }
  const platform::hgeVector pos = table.Vector("start_pos");
  Init(table.Text("node"), pos.x, pos.y, table.Float("vel"), table.Int("dir"));
}

void _EFFECT_WAVE::Init(const std::string& node, float x, float y, float vel, int dir) {
  node_ = GetImageNode(node);
  dir_ = dir;
  x_ = x;
  y_ = y;
  vel_ = vel;
  elapsedMs_ = 0;
  const qelt_engine::Sprite& sprite = node_->GetSprite();
  texX_ = sprite.GetX();
  texY_ = sprite.GetY();
  width_ = sprite.GetWidth();
  height_ = sprite.GetHeight();
  offset_ = 0.0f;
  active_ = true;
}

void _EFFECT_WAVE::Update() {
  elapsedMs_ += qelt_engine::GetFrameDeltaMs();
  if (elapsedMs_ < kStepMs) return;
  // Without a size, fmod would divide by zero and give NaN. The loop still uses up the time, so it
  // does not pile up.
  const bool sized = width_ > 0.0f && height_ > 0.0f;
  while (elapsedMs_ >= kStepMs) {
    elapsedMs_ -= kStepMs;
    if (!sized) continue;
    switch (dir_) {
      case 4:
        offset_ += vel_;
        if (offset_ >= height_) offset_ -= height_;
        offset_ = Wrapped(offset_, height_, false);
        break;
      case 3:
        // Moving backwards, the offset wraps at 0 to the full size: with height 100 and vel 2, 2
        // becomes 100 and 1 becomes 99. The forward cases wrap 100 to 0 instead; both ends draw
        // the whole image unshifted.
        offset_ -= vel_;
        if (offset_ <= 0.0f) offset_ += height_;
        offset_ = Wrapped(offset_, height_, true);
        break;
      case 2:
        offset_ += vel_;
        if (offset_ >= width_) offset_ -= width_;
        offset_ = Wrapped(offset_, width_, false);
        break;
      case 1:
        offset_ -= vel_;
        if (offset_ <= 0.0f) offset_ += width_;
        offset_ = Wrapped(offset_, width_, true);
        break;
      default: break;
    }
  }
}

void _EFFECT_WAVE::DrawPart(float tx, float ty, float w, float h, float px, float py) {
  node_->GetSprite().SetTextureRect(tx, ty, w, h, true);
  node_->SetPosition(px, py, true);
  qelt_engine::UpdateAndDrawTree(node_);
}

void _EFFECT_WAVE::Render() {
  if (!active_) return;
  Update();
  if (width_ <= 0.0f || height_ <= 0.0f) return;
  if (dir_ == 3 || dir_ == 4) {
    // With height 100 and offset 30, the image's top 70 rows are drawn 30 lower, and its last 30
    // rows fill the space above them. At offset 0 only the first part is drawn, at offset 100 only
    // the second.
    if (offset_ < height_) DrawPart(texX_, texY_, width_, height_ - offset_, x_, y_ + offset_);
    if (height_ + offset_ > height_)
      DrawPart(texX_, texY_ + height_ - offset_, width_, offset_, x_, y_);
  } else if (dir_ == 1 || dir_ == 2) {
    if (offset_ < width_) DrawPart(texX_, texY_, width_ - offset_, height_, x_ + offset_, y_);
    if (width_ + offset_ > width_)
      DrawPart(texX_ + width_ - offset_, texY_, offset_, height_, x_, y_);
  }
}

void _EFFECT_WAVE::ResetForTests() {
  active_ = false;
  node_.reset();
  offset_ = 0.0f;
  elapsedMs_ = 0;
}

}  // namespace tolvarin
