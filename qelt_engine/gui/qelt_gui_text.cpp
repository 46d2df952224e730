/*
 * Builds the text element from its Lua entry: the node is loaded and given its text before
 * AddChild attaches it, and text_node_ keeps a shared handle for GetTextNode.
 */
#include "qelt_engine/gui/qelt_gui_text.h"

#include <string>

#include "qelt_engine/gui/qelt_gui_loaders.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace qelt_engine {
namespace Gui {

Text::Text(const Lua::StackValue& entry) : Element(entry) {
  text_node_ = LoadTextNode(entry["text_node"].ToString());
  const std::string text = entry["text"].ToString();
  if (!text.empty()) text_node_->SetText(text);
  AddChild(text_node_, true);
}

Text::~Text() = default;

}  // namespace Gui
}  // namespace qelt_engine
