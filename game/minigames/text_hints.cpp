/*
 * Runs covertext.lua in a Lua state of its own, made on first use. The script's folder is read
 * from the shared Lua instance, so shared_config_dir must be set there before the load.
 */
#include "game/minigames/text_hints.h"

#include <memory>

#include "game/base/data_reader.h"

namespace tolvarin {
namespace {

std::unique_ptr<qelt_engine::Lua::State> g_lua;

}  // namespace

qelt_engine::Lua::State& CoverTextLua() {
  if (!g_lua) g_lua = std::make_unique<qelt_engine::Lua::State>();
  return *g_lua;
}

void LoadCoverTextConfig() {
  const std::string folder =
      DataReader::Globals(qelt_engine::Lua::State::Instance(), kEngineDataFile)
          .Text("shared_config_dir");
  CoverTextLua().DoFile(folder + "covertext.lua");
}

// References returned earlier by CoverTextLua end here; the next call makes a new state.
void ResetCoverTextForTests() { g_lua.reset(); }

}  // namespace tolvarin
