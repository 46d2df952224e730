// What the level's small HUD panels share: their nodes loaded by name (a name the data lacks
// gives the engine's empty node, so a panel without its art still slides), their places read
// from g_interface, and the slide of a panel between two places.
#pragma once

#include <string>

#include "platform/hge_vector.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin::hud_panel {

qelt_engine::NodeHandle Load(const std::string& name);
// Nothing when either is empty.
void AddTo(const qelt_engine::NodeHandle& parent, const qelt_engine::NodeHandle& child);
// The {x, y} of g_interface[key]; (0, 0) when the data lacks it.
platform::hgeVector Place(const char* key);
// The panel placed at `at`, its effect started over from there.
void PlaceAt(const qelt_engine::NodeHandle& node, platform::hgeVector at);
// The named effect started on the node, its motion running from `from` to `to`.
void Slide(const qelt_engine::NodeHandle& node, const std::string& fx, platform::hgeVector from,
           platform::hgeVector to);
void Draw(const qelt_engine::NodeHandle& node);
void PlaySound(const char* name);

}  // namespace tolvarin::hud_panel
