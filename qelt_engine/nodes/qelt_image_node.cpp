/*
 * Draws a sprite from the node's world data, which must be up to date before Render is called.
 */
#include "qelt_engine/nodes/qelt_image_node.h"

#include <memory>

#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace qelt_engine {

NodeHandle ImageNode::Create() { return std::make_shared<ImageNode>(); }

NodeHandle ImageNode::Clone() const { return std::make_shared<ImageNode>(*this); }

void ImageNode::Load(const Lua::StackValue& descriptor) {
  sprite_ = *Sprite::LoadImage(descriptor["image"].ToString(), true);
}

void ImageNode::DrawingPlace(float* x, float* y, std::uint32_t* argb) const {
  *x = world_.x;
  *y = world_.y;
  // Only the values handed out are rounded, after all parent offsets are in; world_ keeps its
  // fraction, so slow movement is not lost.
  if (vivid_) {
    *x = Round(*x);
    *y = Round(*y);
  }
  *argb = world_.GetColor().ToARGB();
}

void ImageNode::Render() {
  float x, y;
  std::uint32_t argb;
  DrawingPlace(&x, &y, &argb);
  sprite_.SetColor(argb, -1);
  sprite_.RenderEx(x, y, world_.angle, world_.hscale, world_.vscale);
}

}  // namespace qelt_engine
