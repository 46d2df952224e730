// The named hit areas of intersects.lua (the shared configuration folder), run once at start-up
// into a Lua state of their own. For now only that load; the area tests come with the hit areas.
#pragma once

#include "qelt_engine/lua/qelt_lua.h"

namespace tolvarin {

// Runs shared_config_dir followed directly by "intersects.lua" into Intersects. A missing or
// failing file leaves the state empty, with the file's error line.
void LoadIntersects();
qelt_engine::Lua::State& Intersects();
void ResetIntersectsForTests();

}  // namespace tolvarin
