// The game field. STAND-IN: its set-up at level start only records the call with the level's
// mode; the field comes with its own subsystem.
#pragma once

#include <string>

namespace tolvarin::_G_GAMEFIELD {

// The field of the level file already run into CurrentLevel.lua, for that mode.
void StartLevel(const std::string& mode);

}  // namespace tolvarin::_G_GAMEFIELD
