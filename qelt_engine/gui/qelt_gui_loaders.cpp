/*
 * Loads the inner pieces of composite elements through the node factory or the GUI factory. The
 * placing loaders take a name and node data from a Lua pair, load by name, then set the data on
 * the result. LoadPlacedText builds on LoadTextNode and so shares its fallback to a fresh text
 * node.
 */
#include "qelt_engine/gui/qelt_gui_loaders.h"

#include "qelt_engine/gui/qelt_gui_factory.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace qelt_engine {
namespace Gui {
namespace {

constexpr int kImageNodeType = 1;
constexpr int kTextNodeType = 4;

}  // namespace

std::shared_ptr<TextNode> LoadTextNode(const std::string& name) {
  std::shared_ptr<TextNode> text = std::dynamic_pointer_cast<TextNode>(
      NodeFactory::Instance().LoadTypedNode(kTextNodeType, name));
  return text ? text : std::make_shared<TextNode>();
}

std::shared_ptr<ImageNode> LoadImageNode(const std::string& name) {
  std::shared_ptr<ImageNode> image = std::dynamic_pointer_cast<ImageNode>(
      NodeFactory::Instance().LoadTypedNode(kImageNodeType, name));
  return image ? image : std::make_shared<ImageNode>();
}

NodeHandle LoadPlacedNode(const Lua::StackValue& pair) {
  const std::string name = pair[1].ToString();
  // Read before the load, so a pair with bad node data throws before the named node is loaded.
  const NodeData data = NodeData::Load(pair[2]);
  NodeHandle node = NodeFactory::Instance().LoadNamedNode(name);
  node->SetNodeData(data);
  return node;
}

std::shared_ptr<TextNode> LoadPlacedText(const Lua::StackValue& pair) {
  const std::string name = pair[1].ToString();
  const NodeData data = NodeData::Load(pair[2]);
  std::shared_ptr<TextNode> text = LoadTextNode(name);
  text->SetNodeData(data);
  return text;
}

ButtonHandle LoadPlacedButton(const Lua::StackValue& pair) {
  const std::string name = pair[1].ToString();
  const NodeData data = NodeData::Load(pair[2]);
  // The static cast relies on LoadTypedElement giving only elements made as Button for this type;
  // an empty handle stays empty through it.
  ButtonHandle button =
      std::static_pointer_cast<Button>(GuiFactory::Instance().LoadTypedElement(kGuiButton, name));
  if (button) button->SetNodeData(data);
  return button;
}

}  // namespace Gui
}  // namespace qelt_engine
