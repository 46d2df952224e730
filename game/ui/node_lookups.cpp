/*
 * Asks the node factory for a type 1 node by name and checks the result with a dynamic cast,
 * replacing a null with a fresh node.
 */
#include "game/ui/node_lookups.h"

#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin::lookups {

std::shared_ptr<qelt_engine::ImageNode> GetImageNode(const std::string& name) {
  constexpr qelt_engine::NodeTypeId kImageNodeType = 1;
  std::shared_ptr<qelt_engine::ImageNode> node = std::dynamic_pointer_cast<qelt_engine::ImageNode>(
      qelt_engine::NodeFactory::Instance().LoadTypedNode(kImageNodeType, name));
  return node ? node : std::make_shared<qelt_engine::ImageNode>();
}

}  // namespace tolvarin::lookups
