/*
 * Makes nodes from type ids and fills them from Lua tables. The loaders end in the same two steps:
 * CreateNode makes a bare node of the type, then the node's LoadDescriptor reads the table.
 * LoadNamedNode and LoadNode take the type from the table, while LoadTypedNode insists on the
 * caller's. Each loader catches Lua::Error at its own level and answers with a substitute node.
 */
#include "qelt_engine/nodes/qelt_node_factory.h"

#include <boost/format.hpp>

#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_animated_image_node.h"
#include "qelt_engine/nodes/qelt_image_grid_node.h"
#include "qelt_engine/nodes/qelt_image_node.h"
#include "qelt_engine/nodes/qelt_lightning_node.h"
#include "qelt_engine/nodes/qelt_particle_node.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace qelt_engine {
namespace {

const char* const kModule = "qelt_node_factory";

// Descriptions that name each other in "children" in a cycle would otherwise nest without end.
constexpr int kMaxNesting = 200;
// One plain counter serves LoadNamedNode and LoadNode together, so a cycle that alternates named
// and inline descriptions is still bounded. It has no lock: loads belong on one thread.
int g_nesting = 0;

// Counts one load for the length of a scope, so early returns and a thrown Lua::Error lower the
// count too.
struct NestingGuard {
  NestingGuard() { ++g_nesting; }
  ~NestingGuard() { --g_nesting; }
  // The asking guard has already counted itself: 200 nested loads pass and the 201st is refused.
  bool TooDeep() const { return g_nesting > kMaxNesting; }
};

// NODES[name] in the engine's state; a nil value when NODES itself is not a table.
Lua::StackValue FindEntry(const std::string& name) {
  Lua::StackValue nodes = Lua::State::Instance().GetGlobal("NODES");
  if (!nodes.IsTable()) return nodes;
  return nodes[name];
}

}  // namespace

NodeFactory::NodeFactory() : creators_(100) {
  // The built-in types, in the order of their ids.
  Register(0, Node::Create);
  Register(1, ImageNode::Create);
  Register(2, AnimatedImageNode::Create);
  Register(3, ParticleNode::Create);
  Register(4, TextNode::Create);
  Register(5, ImageGridNode::Create);
  // Id 6 has no creator here; until one is registered, a description of that type loads into an
  // empty base node.
  Register(7, LightningNode::Create);
}

NodeFactory& NodeFactory::Instance() {
  static NodeFactory factory;
  return factory;
}

bool NodeFactory::Register(NodeTypeId id, NodeCreator creator) {
  if (creator == nullptr) return false;
  return creators_.emplace(id, creator).second;
}

NodeHandle NodeFactory::Create(NodeTypeId id) {
  auto it = creators_.find(id);
  if (it == creators_.end()) {
    LogF(LogLevel::Critical, kModule, __LINE__,
         boost::format("node with id %1% not registered in factory") % id);
    return NodeHandle();
  }
  return it->second();
}

NodeHandle NodeFactory::CreateNode(NodeTypeId id) {
  NodeHandle node = Create(id);
  return node ? node : Node::CreateEmpty();
}

NodeHandle NodeFactory::LoadNamedNode(const std::string& name) {
  const NestingGuard nesting;
  if (nesting.TooDeep()) {
    LogF(LogLevel::Error, kModule, __LINE__, boost::format("node [%1%] nested too deeply") % name);
    return Node::CreateEmpty();
  }
  try {
    const Lua::StackValue entry = FindEntry(name);
    if (!entry.IsTable()) {
      LogF(LogLevel::Error, kModule, __LINE__, boost::format("node [%1%] not found") % name);
      return Node::CreateEmpty();
    }
    NodeHandle node = CreateNode(entry["type"].ToInt());
    node->LoadDescriptor(entry);
    return node;
  } catch (const Lua::Error&) {
    LogF(LogLevel::Error, kModule, __LINE__,
         boost::format("node [%1%] has a malformed descriptor") % name);
    // The partly loaded node is gone with the try block, and the substitute is a base node
    // whatever type the entry named.
    return Node::CreateEmpty();
  }
}

NodeHandle NodeFactory::LoadTypedNode(NodeTypeId required_type, const std::string& name) {
  // Made before the lookup so that a missing entry or a type mismatch can still return the
  // required class with its defaults. An entry of type 1 asked for as type 4 gives an unloaded
  // TextNode.
  NodeHandle node = CreateNode(required_type);
  try {
    const Lua::StackValue entry = FindEntry(name);
    if (!entry.IsTable()) {
      LogF(LogLevel::Error, kModule, __LINE__, boost::format("node [%1%] not found") % name);
      return node;
    }
    const int type = entry["type"].ToInt();
    if (type != required_type) {
      LogF(LogLevel::Error, kModule, __LINE__,
           boost::format("node [%1%] has type %2%, required type %3%") % name % type %
               required_type);
      return node;
    }
    node->LoadDescriptor(entry);
    return node;
  } catch (const Lua::Error&) {
    LogF(LogLevel::Error, kModule, __LINE__,
         boost::format("node [%1%] has a malformed descriptor") % name);
    // The half-loaded node is dropped: the caller gets the class's defaults.
    return CreateNode(required_type);
  }
}

NodeHandle NodeFactory::LoadNode(const Lua::StackValue& descriptor) {
  if (!descriptor.IsTable()) {
    Log(LogLevel::Error, kModule, __LINE__, "NodeFactory::LoadNode : wrong node descriptor");
    return Node::CreateEmpty();
  }
  const NestingGuard nesting;
  if (nesting.TooDeep()) {
    Log(LogLevel::Error, kModule, __LINE__,
        "NodeFactory::LoadNode : node descriptors nested too deeply");
    return Node::CreateEmpty();
  }
  // When this load is for a child, catching here keeps the error from ending the parent's load as
  // well.
  try {
    NodeHandle node = CreateNode(descriptor["type"].ToInt());
    node->LoadDescriptor(descriptor);
    return node;
  } catch (const Lua::Error&) {
    Log(LogLevel::Error, kModule, __LINE__, "NodeFactory::LoadNode : malformed node descriptor");
    return Node::CreateEmpty();
  }
}

}  // namespace qelt_engine
