// The hover hints of covernode.lua (the shared configuration folder), run once at start-up into a
// Lua state of their own. For now only that load; the hints come with the hover hints.
#pragma once

#include "qelt_engine/lua/qelt_lua.h"

namespace tolvarin {

// Runs shared_config_dir followed directly by "covernode.lua" into CoverNodesLua. A missing or
// failing file leaves the state empty, with the file's error line.
void LoadCoverNodes();
qelt_engine::Lua::State& CoverNodesLua();
void ResetCoverNodesForTests();

}  // namespace tolvarin
