/*
 * Keeps hero_name and records each Start call in the call log.
 */
#include "game/minigames/g_game_ispy.h"

#include "game/shell/call_log.h"

namespace tolvarin::_G_GAME_ISPY {

std::string hero_name;

void Start() { CallLog::Record("_G_GAME_ISPY::Start"); }

}  // namespace tolvarin::_G_GAME_ISPY
