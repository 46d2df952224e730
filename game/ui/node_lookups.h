// The typed node lookup the screens need beyond the engine's own (qelt_engine/core/qelt_lookups.h):
// an image node made from its descriptor name.
#pragma once

#include <memory>
#include <string>

#include "qelt_engine/nodes/qelt_image_node.h"

namespace tolvarin::lookups {

// NODES[name] as an image node (type 1); an unloaded image node when the entry is missing or of
// another type (with the factory's log line). Never empty.
std::shared_ptr<qelt_engine::ImageNode> GetImageNode(const std::string& name);

}  // namespace tolvarin::lookups
