/*
 * Small helpers that let the HUD panels load, place, slide and draw nodes without checking handles
 * themselves: an empty node makes each node call do nothing.
 */
#include "game/level/hud/hud_panel.h"

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/unset.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::hud_panel {

qelt_engine::NodeHandle Load(const std::string& name) {
  return qelt_engine::NodeFactory::Instance().LoadNamedNode(name);
}

void AddTo(const qelt_engine::NodeHandle& parent, const qelt_engine::NodeHandle& child) {
  if (parent && child) parent->AddChild(child, false);
}

platform::hgeVector Place(const char* key) {
  // Read from the game's Lua state on each call, so a changed table shows up at the next call.
  return DataReader::Global(GameLua(), "g_interface", kGameDataFile).Vector(key);
}

void PlaceAt(const qelt_engine::NodeHandle& node, platform::hgeVector at) {
  if (node) node->SetPosition(at.x, at.y, true);
}

void Slide(const qelt_engine::NodeHandle& node, const std::string& fx, platform::hgeVector from,
           platform::hgeVector to) {
  if (!node) return;
  // StartFx comes first because the end points are given to the effect the node then holds;
  // without one, the slide is skipped.
  node->StartFx(fx);
  if (node->GetFx()) node->GetFx()->Start(from.x, from.y, to.x, to.y);
}

void Draw(const qelt_engine::NodeHandle& node) {
  if (node) qelt_engine::UpdateAndDrawTree(node);
}

void PlaySound(const char* name) {
  // The log entry depends on the log being on; the sound is played either way.
  if (CallLog::IsOn()) CallLog::Record("Sound::Play", name);
  qelt_engine::Sound::Play(name, kUnset);
}

}  // namespace tolvarin::hud_panel
