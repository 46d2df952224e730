/*
 * Holds the one Lua state of GameLua, made on first call.
 */
#include "game/shell/game_lua.h"

namespace tolvarin {

qelt_engine::Lua::State& GameLua() {
  static qelt_engine::Lua::State state;
  return state;
}

}  // namespace tolvarin
