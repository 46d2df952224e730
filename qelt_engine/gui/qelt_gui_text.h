// The text element (GUI type 7): a text node with the element's hover features (sounds, cursor,
// cover callbacks) and no behaviour of its own.
//
// Rule easy to break: an empty "text" keeps the text of the text node's own description (a button
// clears it instead).
#pragma once

#include <memory>

#include "qelt_engine/gui/qelt_gui_element.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace qelt_engine {
namespace Gui {

class Text;
using TextHandle = std::shared_ptr<Text>;

class Text : public Element {
 public:
  explicit Text(const Lua::StackValue& entry);
  ~Text() override;

  const std::shared_ptr<TextNode>& GetTextNode() const { return text_node_; }

 private:
  std::shared_ptr<TextNode> text_node_;
};

}  // namespace Gui
}  // namespace qelt_engine
