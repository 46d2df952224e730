// The game's own node type, 100: the bomb of the game field. STAND-IN: a base node with its type
// registered; its keys and drawing come with the field's specials.
//
// GetType answers 0, like a base node, not 100: the factory knows it as 100 only while building it.
#pragma once

#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin {

class BombNode : public qelt_engine::Node {
 public:
  // The node factory's creator of type 100.
  static qelt_engine::NodeHandle Create();
  qelt_engine::NodeHandle Clone() const override;
};

}  // namespace tolvarin
