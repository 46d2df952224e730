// The text hints of the hidden-object levels: their settings and texts live in covertext.lua of
// the shared configuration folder, run once at start-up into a Lua state of their own. For now only
// that load; the hints come with the mini-games.
#pragma once

#include "qelt_engine/lua/qelt_lua.h"

namespace tolvarin {

// Runs shared_config_dir followed directly by "covertext.lua" into CoverTextLua. A missing or
// failing file leaves the state empty, with the file's error line.
void LoadCoverTextConfig();
qelt_engine::Lua::State& CoverTextLua();
// A fresh, empty state (for tests that start the game again).
void ResetCoverTextForTests();

}  // namespace tolvarin
