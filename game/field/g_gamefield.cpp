/*
 * Notes each level start, with its mode, in the call log.
 */
#include "game/field/g_gamefield.h"

#include "game/shell/call_log.h"

namespace tolvarin::_G_GAMEFIELD {

void StartLevel(const std::string& mode) { CallLog::Record("_G_GAMEFIELD::StartLevel", mode); }

}  // namespace tolvarin::_G_GAMEFIELD
