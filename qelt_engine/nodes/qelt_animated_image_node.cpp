/*
 * Draws a sprite whose frame comes from a Counter: Update advances the counter, and Render only
 * reads it, drawing one quad or, inside the fade window, two.
 */
#include "qelt_engine/nodes/qelt_animated_image_node.h"

#include <memory>
#include <string>

#include "qelt_engine/core/qelt_color.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace qelt_engine {

NodeHandle AnimatedImageNode::Create() { return std::make_shared<AnimatedImageNode>(); }

NodeHandle AnimatedImageNode::Clone() const { return std::make_shared<AnimatedImageNode>(*this); }

void AnimatedImageNode::Load(const Lua::StackValue& descriptor) {
  ImageNode::Load(descriptor);
  const std::string counter = descriptor["counter"].ToString();
  alfa_window_ = descriptor["alfa_window"].ToFloat();
  counter_.Load(counter);
}

void AnimatedImageNode::Update() {
  counter_.Step();
  sprite_.SetFrame(counter_.GetFrame());
}

void AnimatedImageNode::Render() {
  float x, y;
  std::uint32_t argb;
  DrawingPlace(&x, &y, &argb);
  const float duration = counter_.GetFrameDuration();
  const float elapsed = counter_.GetElapsed();
  const float angle = world_.angle, hscale = world_.hscale, vscale = world_.vscale;

  // The duration test guards the division, as an unloaded counter gives 0. With a duration of 200
  // ms and a window of 0.5 the fade lasts 100 ms: at 25 ms l is 0.25 and the new frame has half
  // its alpha, at 75 ms l is 0.75 and the old one has.
  if (alfa_window_ > 0.0f && duration > 0.0f && elapsed / duration < alfa_window_) {
    const float l = elapsed / (duration * alfa_window_);
    // Both copies start from the world colour, so the fade scales its alpha and leaves the other
    // channels alone.
    Color previous = world_.GetColor();
    Color current = previous;
    if (l < 0.5f) {
      current.a *= 2.0f * l;
    } else {
      previous.a *= 2.0f * (1.0f - l);
    }
    sprite_.SetColor(previous.ToARGB(), -1);
    sprite_.SetFrame(counter_.GetPreviousFrame());
    sprite_.RenderEx(x, y, angle, hscale, vscale);
    sprite_.SetColor(current.ToARGB(), -1);
    sprite_.SetFrame(counter_.GetFrame());
    sprite_.RenderEx(x, y, angle, hscale, vscale);
    return;
  }
  sprite_.SetColor(argb, -1);
  sprite_.SetFrame(counter_.GetFrame());
  sprite_.RenderEx(x, y, angle, hscale, vscale);
}

}  // namespace qelt_engine
