/*
 * Setting up the level scene leaves only a call log entry.
 */
#include "game/level/g_game.h"

#include "game/shell/call_log.h"

namespace tolvarin::_G_GAME {

void Init() { CallLog::Record("_G_GAME::Init"); }

}  // namespace tolvarin::_G_GAME
