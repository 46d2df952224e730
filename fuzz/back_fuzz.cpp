// A background file of config_gamedata/g_back/ loaded by _G_BACK::Load (its texture groups, its
// ambient sounds and its kind's scenery), then two seconds of frames: input, update, drawing.
//
// A first line "-- <background> <scenario>" names the background the file stands for (and so its
// kind); without it the file is the coast's, scenario 1.
#include <cstdint>
#include <lua.hpp>
#include <sstream>
#include <string>

#include "fuzz/started_game.h"
#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/background_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::StartedGame& game = fuzz_support::StartedGame::Get();
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!text.empty() && text[0] == LUA_SIGNATURE[0]) return 0;  // the data are text
  std::string name = "g_back_coast";
  int scenario = 1;
  if (text.rfind("-- g_back_", 0) == 0) {
    std::istringstream first(text.substr(3, text.find('\n') - 3));
    std::string given;
    int number = 0;
    first >> given >> number;
    // A name the folder could not hold as a file is no background of the data.
    if (given.find_first_not_of("abcdefghijklmnopqrstuvwxyz_0123456789") != std::string::npos)
      return 0;
    name = given;
    scenario = number;
  }
  game.WriteData("config_gamedata/g_back/" + name + ".lua", data, size);
  // Each input on a fresh background state, as the first level of a run sees it.
  tolvarin::_G_BACK::Unload();
  tolvarin::_G_BACK::ResetForTests();
  fuzz_support::StartedGame::Restrict(tolvarin::BackLua().handle());
  {
    fuzz_support::StartedGame::Budget budget(tolvarin::BackLua().handle());
    tolvarin::_G_BACK::Load(name, scenario);
  }
  for (int i = 0; i < 120; ++i) {
    game.Frames(1);
    tolvarin::_G_BACK::Input();
    tolvarin::_G_BACK::Update();
    game.hge()->Gfx_BeginScene(0);
    tolvarin::_G_BACK::Render();
    game.hge()->Gfx_EndScene();
  }
  tolvarin::_G_BACK::Unload();
  game.hge()->ClearLogLines();
  return 0;
}
