/*
 * Makes shared handles to new bomb nodes, default-built or copied from an existing one.
 */
#include "game/field/bomb_node.h"

#include <memory>

namespace tolvarin {

qelt_engine::NodeHandle BombNode::Create() { return std::make_shared<BombNode>(); }

qelt_engine::NodeHandle BombNode::Clone() const { return std::make_shared<BombNode>(*this); }

}  // namespace tolvarin
