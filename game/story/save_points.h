// The story's save points (m_event_main.lua). STAND-IN: ApplySavePoint finds the save point's
// entry and remembers it, and applies nothing yet; the story comes with its own subsystem.
#pragma once

#include <string>

namespace tolvarin {

// save_point[name] of m_event_main.lua, or its "default" entry when that is no table; the name
// "restored" stands for the profile's save_point.
void ApplySavePoint(const std::string& name);

// The entry name the last ApplySavePoint found ("default" for a fallback); empty before the first
// or when m_event_main.lua has no save_point table.
const std::string& LastAppliedSavePoint();
void ResetSavePointsForTests();

}  // namespace tolvarin
