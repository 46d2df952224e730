// The story's save points (m_event_main.lua). STAND-IN: ApplySavePoint finds the save point's
// entry, keeps the name it was given, refreshes the city map first and renews the townspeople's
// general status last, and applies nothing else yet; the story comes with its own subsystem.
#pragma once

#include <string>

namespace tolvarin {

// save_point[name] of m_event_main.lua, or its "default" entry when that is no table; the name
// "restored" stands for the profile's save_point.
void ApplySavePoint(const std::string& name);

// The save point of the profile's progress: "ch_0<chapter + 1>_level_<LL>" in a basic level,
// "ch_0<chapter>_level_finish" at the first basic level after a chapter, "_level_reserve_01",
// "_level_reserve" and "_level_final" by level type; empty for a level type it does not know.
std::string GetSavePointName();

// The name the last ApplySavePoint was given other than "restored", whether or not its entry
// exists; empty before the first. The buildings' click gate reads it.
const std::string& LastSavePoint();
void ResetSavePointsForTests();

}  // namespace tolvarin
