// What the composite GUI elements (list, edit, check box, slider, text) load for their inner
// pieces: a node, text node or button named in a {name, node_data} pair, whose node_data replaces
// the local transform of the loaded node's own description.
//
// Rule easy to break: the text and image loaders never give an empty handle (a failed load is a
// node of the class that shows nothing), but the button loader does, and callers must test it. A
// pair that is not a table, or without its node_data, throws Lua::Error; the GUI factory catches
// it.
#pragma once

#include <memory>
#include <string>

#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/nodes/qelt_image_node.h"
#include "qelt_engine/nodes/qelt_node.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace qelt_engine {

namespace Lua {
class StackValue;
}

namespace Gui {

// NODES[name] as a text node (type 4); an unloaded one when it is missing or of another type.
std::shared_ptr<TextNode> LoadTextNode(const std::string& name);
// NODES[name] as an image node (type 1); an unloaded one when it is missing or of another type.
std::shared_ptr<ImageNode> LoadImageNode(const std::string& name);

// The tree named by pair[1], placed by pair[2].
NodeHandle LoadPlacedNode(const Lua::StackValue& pair);
std::shared_ptr<TextNode> LoadPlacedText(const Lua::StackValue& pair);
// The button GUI[pair[1]] placed by pair[2]; empty (with the factory's line) when it does not load.
ButtonHandle LoadPlacedButton(const Lua::StackValue& pair);

}  // namespace Gui
}  // namespace qelt_engine
