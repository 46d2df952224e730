/*
 * Loads a named node through the factory and gives a blank TextNode when the result is no text
 * node, so callers always get an object.
 */
#include "game/shell/engine_standins.h"

#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin::standin {

std::shared_ptr<qelt_engine::TextNode> GetTextNode(const std::string& name) {
  std::shared_ptr<qelt_engine::TextNode> node = std::dynamic_pointer_cast<qelt_engine::TextNode>(
      qelt_engine::NodeFactory::Instance().LoadTypedNode(4, name));
  return node ? node : std::make_shared<qelt_engine::TextNode>();
}

}  // namespace tolvarin::standin
