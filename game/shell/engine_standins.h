// STAND-IN for the engine's typed node lookup, which is still being built: GetTextNode keeps its
// name and arguments, so that its callers switch to the engine's by including the engine's header
// in place of this one. This is the one place the game reaches it.
#pragma once

#include <memory>
#include <string>

#include "qelt_engine/nodes/qelt_text_node.h"

namespace tolvarin::standin {

// NODES[name] loaded as a text node; a text node without text when the entry is missing or of
// another type (with the factory's log line).
std::shared_ptr<qelt_engine::TextNode> GetTextNode(const std::string& name);

}  // namespace tolvarin::standin
