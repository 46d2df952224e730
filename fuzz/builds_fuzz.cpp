// The buildings' table m_builds.lua and the shop's row of levels_levels as the city map reads
// them: the names and every building set up from the profile, their prices, shop places, previews
// and constructions through to the end, a few hundred frames of the buildings, then the shop's
// prices for the chapter and which slots the player can afford.
//
// The input is m_builds.lua; after a line "--shop", a Lua chunk whose global chapter is the
// chapter's row of levels_levels (build_open, gold_nominal) and whose global gold is the player's.
#include <cstdint>
#include <lua.hpp>
#include <string>

#include "fuzz/started_game.h"
#include "game/base/game_data.h"
#include "game/city/buildings.h"
#include "game/city/shop.h"
#include "game/profile/player_profile.h"

namespace {

const char* const kShopMark = "\n--shop\n";
constexpr int kVariants = 3;

// levels_levels.chapter_1 set to the chunk's chapter (nil without one); gold from its gold.
void SetShopRow(const std::string& chunk) {
  lua_State* L = tolvarin::GameLua().handle();
  lua_settop(L, 0);
  lua_newtable(L);  // the chunk's globals
  if (!chunk.empty() && chunk[0] != LUA_SIGNATURE[0]) {
    fuzz_support::StartedGame::Budget budget(L);
    if (luaL_loadbuffer(L, chunk.data(), chunk.size(), "=shop") == 0) {
      lua_pushvalue(L, 1);
      lua_setfenv(L, -2);
      lua_pcall(L, 0, 0, 0);
    }
  }
  lua_settop(L, 1);
  lua_getfield(L, LUA_GLOBALSINDEX, "levels_levels");
  if (lua_istable(L, -1)) {
    lua_getfield(L, 1, "chapter");
    lua_setfield(L, -2, "chapter_1");
  }
  lua_settop(L, 1);
  lua_getfield(L, 1, "gold");
  const int gold = lua_isnumber(L, -1) ? static_cast<int>(lua_tointeger(L, -1)) : 0;
  tolvarin::CurrentProfile.gold = gold;
  tolvarin::CurrentProfile.gold_draw = gold;
  lua_settop(L, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::StartedGame& game = fuzz_support::StartedGame::Get();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string::size_type mark = text.find(kShopMark);
  const std::string builds = text.substr(0, mark);
  const std::string shop =
      mark == std::string::npos ? std::string() : text.substr(mark + std::string(kShopMark).size());

  // A fresh profile of chapter 1 for each input.
  tolvarin::CurrentProfile.chapter = 0;
  tolvarin::CurrentProfile.build_need_res_gold = {};
  tolvarin::CurrentProfile.build_variant = {};
  tolvarin::CurrentProfile.is_map_build = {};
  fuzz_support::StartedGame::RunAsFile(tolvarin::MapLua(tolvarin::kMapBuilds).handle(), builds,
                                       tolvarin::MapFileName(tolvarin::kMapBuilds));
  SetShopRow(shop);

  tolvarin::_M_BUILD_LIST::ReadNames();
  tolvarin::_M_BUILD_LIST::Init();
  const int count = tolvarin::_M_BUILD_LIST::Count();
  for (int i = 0; i < count; ++i) {
    const std::string name = tolvarin::_M_BUILD_LIST::NameAt(i);
    for (int step = -1; step <= kVariants; ++step) tolvarin::_M_BUILD_LIST::GetCost(name, step);
    tolvarin::_M_BUILD_LIST::GetLastCost(name);
    tolvarin::_M_BUILD_LIST::GetShopPos(name);
    tolvarin::_M_BUILD_LIST::ShowPreview(name, i % (kVariants + 1));
    tolvarin::_M_BUILD_LIST::HidePreview(name);
    tolvarin::_M_BUILD_LIST::StartConstruction(name, i % kVariants);
  }
  for (int frame = 0; frame < 400; ++frame) {
    game.Frames(1);
    tolvarin::_M_BUILD_LIST::Input();
    tolvarin::_M_BUILD_LIST::Update();
    tolvarin::_M_BUILD_LIST::Render();
  }
  for (int i = 0; i < count; ++i)
    tolvarin::_M_BUILD_LIST::Restore(tolvarin::_M_BUILD_LIST::NameAt(i));
  tolvarin::a3_shop::SetChapterPrices();
  tolvarin::a3_shop::RefreshSlotNoGold();
  tolvarin::a3_shop::FirstAffordableSlot();
  tolvarin::_M_BUILD_LIST::ResetAll();
  tolvarin::_M_BUILD_LIST::ReloadAll();
  game.hge()->ClearLogLines();
  return 0;
}
