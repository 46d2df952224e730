#include "qelt_engine/gui/qelt_gui_slider.h"

#include <algorithm>
#include <utility>

#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/gui/qelt_gui_factory.h"
#include "qelt_engine/gui/qelt_gui_loaders.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace qelt_engine {
namespace Gui {
namespace {

constexpr int kLeftButton = 1;
constexpr float kBackgroundZ = 0.0f;
constexpr float kForegroundZ = 0.1f;
constexpr float kKnobZ = 0.2f;

}  // namespace

Slider::Slider(const Lua::StackValue& entry) : Element(entry) {
  knob_ = std::static_pointer_cast<Button>(
      GuiFactory::Instance().LoadTypedElement(kGuiButton, entry["button"].ToString()));
  if (knob_) knob_->SetPressCallback([this](Button&) { StartDrag(); });

  background_ = LoadImageNode(entry["background"].ToString());
  foreground_ = LoadImageNode(entry["foreground"].ToString());
  const Sprite& sprite = foreground_->GetSprite();
  foreground_rect_.Set(sprite.GetX(), sprite.GetY(), sprite.GetX() + sprite.GetWidth(),
                       sprite.GetY() + sprite.GetHeight());

  track_width_ = entry["width"].ToFloat();
  min_value_ = entry["min_value"].ToInt();
  max_value_ = entry["max_value"].ToInt();

  background_->SetZ(kBackgroundZ);
  foreground_->SetZ(kForegroundZ);
  AddChild(background_, true);
  AddChild(foreground_, true);
  if (knob_) {
    knob_->SetZ(kKnobZ);
    AddChild(knob_, true);
  }
  SetValue(min_value_);
}

// The knob may outlive the slider (a handle held elsewhere): it must not call into it.
Slider::~Slider() {
  if (knob_) knob_->SetPressCallback(nullptr);
}

float Slider::Share() const {
  if (max_value_ == min_value_) return 0.0f;
  // In double: the difference of two ints may not fit an int.
  const double share =
      (static_cast<double>(value_) - min_value_) / (static_cast<double>(max_value_) - min_value_);
  return static_cast<float>(share);
}

void Slider::SetValue(int v) {
  value_ = std::min(std::max(v, min_value_), max_value_);
  const float share = Share();
  if (knob_) {
    knob_->SetPosition(share * track_width_ - track_width_ * 0.5f, knob_->GetPosition().y, true);
    // Now, so that the knob's next hit rectangle is in its new place.
    knob_->UpdateWorld(true);
  }
  const hgeRect& r = foreground_rect_;
  foreground_->GetSprite().SetTextureRect(r.x1, r.y1, share * (r.x2 - r.x1), r.y2 - r.y1, true);
  if (!callback_) return;
  const std::shared_ptr<const Callback> call = callback_;
  (*call)(*this, value_);
}

void Slider::SetCallback(Callback f) {
  callback_ = f ? std::make_shared<const Callback>(std::move(f)) : nullptr;
}

bool Slider::Process() {
  if (Input::IsKeyReleased(kLeftButton)) dragging_ = false;
  if (!dragging_) {
    if (knob_) knob_->ProcessInput();
    return false;
  }
  const float half = track_width_ * 0.5f;
  const float dx = std::min(std::max(Input::GetMousePos().x - world_.x, -half), half);
  const float range = static_cast<float>(static_cast<double>(max_value_) - min_value_);
  // Multiplied before dividing, so that a place on a whole or half step gives it exactly. No
  // width: nothing to drag along, the value stays at the minimum.
  const float steps = track_width_ > 0.0f ? (half + dx) * range / track_width_ : 0.0f;
  SetValue(RoundToInt(steps) + min_value_);
  return false;
}

}  // namespace Gui
}  // namespace qelt_engine
