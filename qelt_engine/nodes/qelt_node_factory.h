// Makes scene nodes by numeric type and builds node trees from their Lua descriptions: the entries
// of the global NODES in the engine's Lua state, or inline tables in a "children" array.
//
// A load never leaves its caller without a node. A missing entry, a wrong type or a malformed
// descriptor (one that makes the Lua binding throw, such as a missing "node_data" or "color") is
// logged under "qelt_node_factory" and gives an empty base node, or an unloaded node of the
// required type; Lua::Error never leaves the loaders. A type id is registered once: a second
// registration keeps the first creator.
#pragma once

#include <string>
#include <unordered_map>

#include "qelt_engine/nodes/qelt_node.h"

namespace qelt_engine {

namespace Lua {
class StackValue;
}

using NodeTypeId = int;
using NodeCreator = NodeHandle (*)();

class NodeFactory {
 public:
  // Registers the engine's built-in node types.
  NodeFactory();
  NodeFactory(const NodeFactory&) = delete;
  NodeFactory& operator=(const NodeFactory&) = delete;

  static NodeFactory& Instance();

  // False, keeping the registered creator, when id already has one (or creator is null).
  bool Register(NodeTypeId id, NodeCreator creator);
  // Empty, with a Critical line, when id is not registered.
  NodeHandle Create(NodeTypeId id);
  // Create, or an empty base node when that gives none. Never empty.
  NodeHandle CreateNode(NodeTypeId id);

  // The tree described by NODES[name]. Never empty.
  NodeHandle LoadNamedNode(const std::string& name);
  // A node of class required_type, loaded from NODES[name] only when the entry has that type.
  NodeHandle LoadTypedNode(NodeTypeId required_type, const std::string& name);
  // The tree described by an inline table. Never empty.
  NodeHandle LoadNode(const Lua::StackValue& descriptor);

 private:
  std::unordered_map<NodeTypeId, NodeCreator> creators_;
};

}  // namespace qelt_engine
