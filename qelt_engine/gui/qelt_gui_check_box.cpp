/*
 * Keeps one flag and shows whichever of two buttons matches it. Process passes input to the shown
 * button, whose click callback calls SetChecked with the opposite state, and that updates the
 * visibility and reports the change.
 */
#include "qelt_engine/gui/qelt_gui_check_box.h"

#include "qelt_engine/gui/qelt_gui_loaders.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace qelt_engine {
namespace Gui {

CheckBox::CheckBox(const Lua::StackValue& entry) : Element(entry) {
  checked_button_ = LoadPlacedButton(entry["button_checked"]);
  unchecked_button_ = LoadPlacedButton(entry["button_unchecked"]);
  text_ = LoadPlacedText(entry["text"]);

  // Each button asks for the state it does not stand for.
  if (checked_button_) checked_button_->SetClickCallback([this](Button&) { SetChecked(false); });
  if (unchecked_button_) unchecked_button_->SetClickCallback([this](Button&) { SetChecked(true); });
  AddChild(checked_button_, true);
  AddChild(unchecked_button_, true);
  ShowState();
  AddChild(text_, true);
}

// The buttons may outlive the check box (a handle held elsewhere): they must not call into it.
CheckBox::~CheckBox() {
  if (checked_button_) checked_button_->SetClickCallback(nullptr);
  if (unchecked_button_) unchecked_button_->SetClickCallback(nullptr);
}

void CheckBox::ShowState() {
  if (checked_button_) checked_button_->SetVisible(checked_);
  if (unchecked_button_) unchecked_button_->SetVisible(!checked_);
}

void CheckBox::SetChecked(bool state) {
  // State and visibility change before the callback runs, so it sees the new state and may replace
  // itself.
  checked_ = state;
  ShowState();
  if (!callback_) return;
  const Callback call = callback_;
  call(*this, checked_);
}

bool CheckBox::Process() {
  // Chosen once per call: a click flips checked_, but the newly shown button waits for the next
  // call.
  const ButtonHandle& shown = checked_ ? checked_button_ : unchecked_button_;
  if (shown) shown->ProcessInput();
  return false;
}

}  // namespace Gui
}  // namespace qelt_engine
