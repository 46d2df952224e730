/*
 * Runs covernode.lua into a Lua state of its own, made on first use, while the folder's name comes
 * from the engine's shared state.
 */
#include "game/shell/cover_nodes.h"

#include <memory>

namespace tolvarin {
namespace {

std::unique_ptr<qelt_engine::Lua::State> g_lua;

}  // namespace

qelt_engine::Lua::State& CoverNodesLua() {
  if (!g_lua) g_lua = std::make_unique<qelt_engine::Lua::State>();
  return *g_lua;
}

void LoadCoverNodes() {
  const std::string folder =
      qelt_engine::Lua::State::Instance().GetGlobal("shared_config_dir").ToString();
  CoverNodesLua().DoFile(folder + "covernode.lua");
}

// A reference taken from CoverNodesLua is dead after this; the next call makes a new, empty state.
void ResetCoverNodesForTests() { g_lua.reset(); }

}  // namespace tolvarin
