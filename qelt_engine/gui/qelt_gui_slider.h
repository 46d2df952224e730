// The slider (GUI type 3): an integer value between a minimum and a maximum, shown by a knob button
// on a horizontal track and by a foreground image cut to the value's share of its width. The value
// is dragged with the knob.
//
// Rules easy to break:
// - The knob's x is local to the slider and 0 at the track's middle: the track runs from
//   -width/2 (the minimum) to +width/2 (the maximum).
// - A drag starts when the left button goes down over the knob and ends at the next release
//   anywhere. While dragging the knob is not processed (it keeps its pressed look); at the release
//   it is processed again in the same call.
// - SetValue calls the change callback on every call, so it fires on every frame of a drag.
// - With the minimum equal to the maximum (or no width) there is no share to show: the knob rests
//   at the track's left end and the foreground shows nothing.
// - The knob's press callback points back at the slider; the slider clears it when it goes.
#pragma once

#include <functional>
#include <memory>

#include "qelt_engine/core/qelt_vector.h"
#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/gui/qelt_gui_element.h"
#include "qelt_engine/nodes/qelt_image_node.h"

namespace qelt_engine {
namespace Gui {

class Slider;
using SliderHandle = std::shared_ptr<Slider>;

class Slider : public Element {
 public:
  using Callback = std::function<void(Slider&, int)>;

  explicit Slider(const Lua::StackValue& entry);
  ~Slider() override;

  // Clamped to [min, max] (the maximum when the minimum is above it).
  void SetValue(int v);
  int GetValue() const { return value_; }
  void SetCallback(Callback f);
  void StartDrag() { dragging_ = true; }
  bool IsDragging() const { return dragging_; }

  int GetMinValue() const { return min_value_; }
  int GetMaxValue() const { return max_value_; }
  float GetTrackWidth() const { return track_width_; }
  const ButtonHandle& GetKnob() const { return knob_; }
  const std::shared_ptr<ImageNode>& GetBackground() const { return background_; }
  const std::shared_ptr<ImageNode>& GetForeground() const { return foreground_; }

 protected:
  bool Process() override;

 private:
  // The value's share of the range, in [0, 1].
  float Share() const;

  std::shared_ptr<ImageNode> background_;
  std::shared_ptr<ImageNode> foreground_;
  hgeRect foreground_rect_;  // the foreground sprite's texture rectangle as loaded
  ButtonHandle knob_;
  int min_value_ = 0, max_value_ = 0, value_ = 0;
  float track_width_ = 0.0f;
  bool dragging_ = false;
  // Shared, so that a call during a drag copies no function object and the callback may replace
  // itself while it runs.
  std::shared_ptr<const Callback> callback_;
};

}  // namespace Gui
}  // namespace qelt_engine
