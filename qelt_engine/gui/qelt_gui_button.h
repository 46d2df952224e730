// The push button (GUI type 1): node trees for a normal, a covered and a pressed look, four
// carrier nodes whose FX animate the normal and covered looks when the mouse enters and leaves,
// a press state, and a press and a click callback.
//
// Rules easy to break:
// - The normal and covered looks are drawn together inside the normal container; which of them
//   shows is decided only by the values the carriers' FX give them. At rest every carrier holds
//   the starting state of its cover FX.
// - A click needs the left button to go down and up over the button without the mouse leaving in
//   between; leaving cancels the press. Both edges in one frame give the press, then the click.
// - The click callback runs after the normal look is back and before the press state is reset; it
//   may drop the last handle to the button.
// - While covered and processed, the button sets the engine-wide button-covered flag.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "qelt_engine/gui/qelt_gui_element.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace qelt_engine {
namespace Gui {

class Button;
using ButtonHandle = std::shared_ptr<Button>;

class Button : public Element {
 public:
  using Callback = std::function<void(Button&)>;

  // The carriers, in the order they are added to the normal container.
  enum Carrier : int { kNormalVisual = 0, kNormalText = 1, kCoverVisual = 2, kCoverText = 3 };

  explicit Button(const Lua::StackValue& entry);
  ~Button() override;

  void SetClickCallback(Callback f) { click_callback_ = std::move(f); }
  void SetPressCallback(Callback f) { press_callback_ = std::move(f); }
  // The same caption on the normal, cover and pressed text nodes.
  void SetText(const std::string& text);
  // Back to the resting look: not pressed, the cover FX stopped at their starting states.
  void ResetVisuals();

  bool IsPressed() const { return press_state_ == 0; }
  const NodeHandle& GetNormalContainer() const { return normal_container_; }
  const NodeHandle& GetPressedContainer() const { return pressed_container_; }
  const NodeHandle& GetCarrier(Carrier c) const { return carriers_[c]; }
  const std::shared_ptr<TextNode>& GetNormalText() const { return normal_text_; }
  const std::shared_ptr<TextNode>& GetCoverText() const { return cover_text_; }
  const std::shared_ptr<TextNode>& GetPressedText() const { return pressed_text_; }

 protected:
  bool Process() override;
  void OnCoverHook() override;
  void OnUncoverHook() override;
  void OnDownHook() override;
  void OnUpHook() override;

 private:
  // Loads FX names [first, first + 4) into the carriers, which restarts them.
  void LoadCarrierFx(int first);
  void ShowPressedLook(bool pressed);

  int press_state_ = 1;  // 0 while pressed
  bool cover_fx_pending_ = false;
  NodeHandle normal_container_, pressed_container_;
  std::array<NodeHandle, 4> carriers_;
  std::shared_ptr<TextNode> normal_text_, cover_text_, pressed_text_;
  // The cover FX of the four carriers, then their uncover FX, in carrier order.
  std::array<std::string, 8> fx_names_;
  Callback press_callback_, click_callback_;
};

}  // namespace Gui
}  // namespace qelt_engine
