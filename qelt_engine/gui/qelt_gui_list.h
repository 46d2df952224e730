// The list (GUI type 2): a cycling selector that shows one caption of a fixed list in a text node,
// with a left and a right arrow button that step backwards and forwards, wrapping at both ends.
//
// Rules easy to break:
// - The arrows are buttons of GUI type 1 loaded by name; either may be missing (the factory logs
//   it), and the list works with the other.
// - The change callback fires on every step, also when the index stays (a single caption), but
//   not at construction. A list without captions has nothing to select: its arrows change
//   nothing and call nothing.
// - The arrows' click callbacks point back at the list; the list clears them when it goes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/gui/qelt_gui_element.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace qelt_engine {
namespace Gui {

class List;
using ListHandle = std::shared_ptr<List>;

class List : public Element {
 public:
  using Callback = std::function<void(List&, int)>;

  explicit List(const Lua::StackValue& entry);
  ~List() override;

  void Next();
  void Previous();
  // Shows caption i modulo the count (negative i counts back from the end).
  void SetIndex(int i);
  int GetIndex() const { return index_; }
  void SetCallback(Callback f) { callback_ = std::move(f); }

  const ButtonHandle& GetLeftButton() const { return left_; }
  const ButtonHandle& GetRightButton() const { return right_; }
  const NodeHandle& GetBackground() const { return background_; }
  const std::shared_ptr<TextNode>& GetTextNode() const { return text_; }
  const std::vector<std::string>& GetCaptions() const { return captions_; }

 protected:
  bool Process() override;

 private:
  ButtonHandle right_, left_;
  NodeHandle background_;
  std::shared_ptr<TextNode> text_;
  std::vector<std::string> captions_;
  int count_ = 0;
  int index_ = 0;
  Callback callback_;
};

}  // namespace Gui
}  // namespace qelt_engine
