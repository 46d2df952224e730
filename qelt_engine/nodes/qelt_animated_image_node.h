// The animated image node (type 2): an image node whose sprite frame is chosen every update by a
// frame counter of the Lua table COUNTER, cross-fading from the previous frame during the first
// alfa_window share of each frame's duration.
//
// In the first half of the window the new frame fades in over the old one drawn whole; in the
// second half the old one fades out under the new one drawn whole. Without a window, or with an
// unloaded counter, each draw is one quad.
#pragma once

#include "qelt_engine/nodes/qelt_counter.h"
#include "qelt_engine/nodes/qelt_image_node.h"

namespace qelt_engine {

class AnimatedImageNode : public ImageNode {
 public:
  AnimatedImageNode() = default;

  int GetType() const override { return 2; }
  NodeHandle Clone() const override;
  // The image keys, then "counter" (a name in COUNTER) and "alfa_window".
  void Load(const Lua::StackValue& descriptor) override;
  void Update() override;
  void Render() override;

  static NodeHandle Create();

  Counter& GetCounter() { return counter_; }
  const Counter& GetCounter() const { return counter_; }
  float GetAlfaWindow() const { return alfa_window_; }
  void SetAlfaWindow(float window) { alfa_window_ = window; }

 private:
  Counter counter_;
  float alfa_window_ = 0.0f;
};

}  // namespace qelt_engine
