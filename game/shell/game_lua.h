// The interpreter that holds qelt_game.lua, the game's configuration and texts; every game module
// reads its tables. The start-up runs the file into it.
#pragma once

#include "qelt_engine/lua/qelt_lua.h"

namespace tolvarin {

qelt_engine::Lua::State& GameLua();

}  // namespace tolvarin
