#include "game/shell/intersects.h"

#include <memory>

namespace tolvarin {
namespace {

std::unique_ptr<qelt_engine::Lua::State> g_lua;

}  // namespace

qelt_engine::Lua::State& Intersects() {
  if (!g_lua) g_lua = std::make_unique<qelt_engine::Lua::State>();
  return *g_lua;
}

void LoadIntersects() {
  const std::string folder =
      qelt_engine::Lua::State::Instance().GetGlobal("shared_config_dir").ToString();
  Intersects().DoFile(folder + "intersects.lua");
}

void ResetIntersectsForTests() { g_lua.reset(); }

}  // namespace tolvarin
