// The check box (GUI type 4): two buttons, one shown while checked and one while unchecked, and a
// label; clicking the shown button switches to the other state.
//
// Rules easy to break:
// - Only the shown button is processed: a hidden element that is processed reacts to the mouse
//   like a shown one.
// - SetChecked calls the change callback on every call, also when the state does not change.
// - The buttons' click callbacks point back at the check box; it clears them when it goes.
#pragma once

#include <functional>
#include <memory>

#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/gui/qelt_gui_element.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace qelt_engine {
namespace Gui {

class CheckBox;
using CheckBoxHandle = std::shared_ptr<CheckBox>;

class CheckBox : public Element {
 public:
  using Callback = std::function<void(CheckBox&, bool)>;

  explicit CheckBox(const Lua::StackValue& entry);
  ~CheckBox() override;

  void SetChecked(bool state);
  bool IsChecked() const { return checked_; }
  void SetCallback(Callback f) { callback_ = std::move(f); }

  const ButtonHandle& GetCheckedButton() const { return checked_button_; }
  const ButtonHandle& GetUncheckedButton() const { return unchecked_button_; }
  const std::shared_ptr<TextNode>& GetTextNode() const { return text_; }

 protected:
  bool Process() override;

 private:
  void ShowState();

  ButtonHandle unchecked_button_;
  ButtonHandle checked_button_;
  std::shared_ptr<TextNode> text_;
  bool checked_ = false;
  Callback callback_;
};

}  // namespace Gui
}  // namespace qelt_engine
