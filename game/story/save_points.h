// The story driver: save points of m_event_main.lua applied to the city map, and the save point
// of the profile's progress.
//
// Rules easy to break:
// - A save point is the global of m_event_main.lua of that name, and only one the file defined:
//   Lua's own tables ("string", "_G", ...) are never taken for one, since the name may come from a
//   per-user file.
// - "restored" re-applies the profile's save point without its one-time parts: LastSavePoint,
//   townspeople commands, disaster effects and the reel stay as they are.
// - A reel named by a save point starts at once only while the map HUD is open; otherwise it stays
//   armed in PendingReel until the HUD opens.
#pragma once

#include <string>

namespace tolvarin {

// A reel named by the last applied save point that has not started yet.
struct PendingReelState {
  bool armed = false;
  std::string name;
};
extern PendingReelState PendingReel;

void ApplySavePoint(const std::string& name);

// The save point of the profile's progress: "ch_0<chapter + 1>_level_<LL>" in a basic level,
// "ch_0<chapter>_level_finish" at the first basic level after a chapter, "_level_reserve_01",
// "_level_reserve" and "_level_final" by level type; empty for a level type it does not know.
std::string GetSavePointName();

// The name the last ApplySavePoint was given other than "restored", whether or not its entry
// exists; empty before the first. The buildings' click gate reads it.
const std::string& LastSavePoint();

// ApplySavePoint's body without its own record, so that a test sees the calls it makes.
void ApplySavePointSteps(const std::string& name);
void ResetSavePointsForTests();

}  // namespace tolvarin
