// A level file and its rows of the levels_ tables, started as the first level of chapter 1 by the
// real StartLevel (LoadLevelData, the field's LoadLevel, the background, the tasks), then the field
// shown and a few hundred frames played with the mouse: chains of one colour the field offers,
// and a drag over cells that match nothing.
//
// The input is the level file; after a line "--rows", a Lua chunk whose globals levels_<table> are
// the level's rows of those tables (levels_mode = { name = "normal" } and so on).
#include <array>
#include <cstdint>
#include <lua.hpp>
#include <string>
#include <vector>

#include "fuzz/started_game.h"
#include "game/base/game_data.h"
#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/level/level_booking.h"
#include "game/profile/player_profile.h"
#include "qelt_engine/core/qelt_utils.h"

namespace {

const char* const kLevel = "level_1_01_normal";
const char* const kRowsMark = "\n--rows\n";
const char* const kTables[] = {
    "levels_mode", "levels_music",       "levels_back",   "levels_startxy", "levels_chips",
    "levels_ver",  "levels_fieldappear", "levels_chests", "levels_timer",   "levels_task",
    "levels_hero", "levels_bonus_chest", "levels_crash"};

class Mouse : public tolvarin::FieldInput {
 public:
  bool ClickDown() const override { return down; }
  bool ClickPressed() const override { return pressed; }
  bool ClickReleased() const override { return released; }
  int MouseX() const override { return x; }
  int MouseY() const override { return y; }
  bool down = false, pressed = false, released = false;
  int x = -1000, y = -1000;
};

// The level's row of every table taken out, then those of the chunk put in.
void SetRows(const std::string& chunk) {
  lua_State* L = tolvarin::GameLua().handle();
  lua_settop(L, 0);
  for (const char* table : kTables) {
    lua_getfield(L, LUA_GLOBALSINDEX, table);
    if (lua_istable(L, -1)) {
      lua_pushnil(L);
      lua_setfield(L, -2, kLevel);
    }
    lua_pop(L, 1);
  }
  if (chunk.empty()) return;
  lua_newtable(L);  // the chunk's globals
  {
    fuzz_support::StartedGame::Budget budget(L);
    if (luaL_loadbuffer(L, chunk.data(), chunk.size(), "=rows") != 0 ||
        (lua_pushvalue(L, 1), lua_setfenv(L, -2), lua_pcall(L, 0, 0, 0)) != 0) {
      lua_settop(L, 0);
      return;
    }
  }
  for (const char* table : kTables) {
    lua_getfield(L, LUA_GLOBALSINDEX, table);
    if (lua_istable(L, -1)) {
      lua_getfield(L, 1, table);
      lua_setfield(L, -2, kLevel);
    }
    lua_pop(L, 1);
  }
  lua_settop(L, 0);
}

struct Play {
  fuzz_support::StartedGame& game;
  tolvarin::_G_GAMEFIELD& field;
  Mouse& mouse;
  int frames = 0;

  void Frame() {
    game.Frames(1);
    const int ms = qelt_engine::GetFrameDeltaMs();
    field.OnMouse(ms);
    field.Update(ms);
    game.hge()->Gfx_BeginScene(0);
    field.Render();
    game.hge()->Gfx_EndScene();
    mouse.pressed = mouse.released = false;
    ++frames;
  }
  void Drag(const std::vector<tolvarin::CellPos>& cells) {
    mouse.pressed = true;
    for (const tolvarin::CellPos& c : cells) {
      mouse.down = true;
      mouse.x = field.View(c.column, c.row).pixelX;
      mouse.y = field.View(c.column, c.row).pixelY;
      for (int i = 0; i < 3; ++i) Frame();
    }
    mouse.down = false;
    mouse.released = true;
    Frame();
    mouse.x = mouse.y = -1000;
  }
};

bool IsChip(tolvarin::_G_GAMEFIELD& f, const tolvarin::CellPos& p, int kind) {
  const tolvarin::_G_GAMEFIELD::CellContent& c = f.Content(p.column, p.row);
  return f.View(p.column, p.row).exists && f.View(p.column, p.row).occupied && c.hasElement &&
         !c.blackChip && c.keyDoorType == 0 && c.kind == kind;
}

// Three neighbouring chips of one colour, from the n-th cell of the field on.
std::vector<tolvarin::CellPos> Chain(tolvarin::_G_GAMEFIELD& f, int n) {
  using tolvarin::CellPos;
  for (int k = 0; k < tolvarin::kFieldCells; ++k) {
    const int i = (n + k) % tolvarin::kFieldCells;
    const CellPos a{i % tolvarin::kFieldColumns, i / tolvarin::kFieldColumns};
    const int kind = f.Content(a.column, a.row).kind;
    if (kind < 0 || kind > 6 || !IsChip(f, a, kind)) continue;
    f.GetNeighbours(a.column, a.row, kind, 5);
    const std::array<CellPos, 6> first = f.neighbourScratch;
    for (const CellPos& b : first) {
      if (b.column < 0 || !IsChip(f, b, kind)) continue;
      f.GetNeighbours(b.column, b.row, kind, 5);
      for (const CellPos& c : f.neighbourScratch)
        if (c.column >= 0 && !(c.column == a.column && c.row == a.row) && IsChip(f, c, kind))
          return {a, b, c};
    }
  }
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::StartedGame& game = fuzz_support::StartedGame::Get();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string::size_type mark = text.find(kRowsMark);
  const std::string file = text.substr(0, mark);
  const std::string rows =
      mark == std::string::npos ? std::string() : text.substr(mark + std::string(kRowsMark).size());
  // Lua's loader trusts compiled chunks' byte code; the game's data are text.
  if (!file.empty() && file[0] == LUA_SIGNATURE[0]) return 0;
  game.WriteData(std::string("leveldata/") + kLevel + ".lua", file);
  SetRows(rows);

  tolvarin::PlayerProfile& p = tolvarin::CurrentProfile;
  p.chapter = 0;
  p.level_common = 0;
  p.level_type = "level_basic";
  p.level_num = 0;
  p.is_time = size % 2 == 0;  // timed and relaxed play alike
  tolvarin::CurrentLevel.castle = false;
  // A fresh level state for each input, so that none runs on what the last one left.
  tolvarin::CurrentLevel.lua.reset();
  fuzz_support::StartedGame::Restrict(tolvarin::LevelLua().handle());
  {
    fuzz_support::StartedGame::Budget budget(tolvarin::LevelLua().handle());
    tolvarin::StartLevel();
  }
  game.hge()->ClearLogLines();
  // The field plays every mode but the hidden-object one.
  if (!tolvarin::LevelDataLoaded() || tolvarin::CurrentLevel.mode == "med") return 0;

  tolvarin::_G_GAMEFIELD& field = tolvarin::GameField();
  Mouse mouse;
  field.SetInput(&mouse);
  Play play{game, field, mouse};
  field.Appear();
  while (play.frames < 300 && field.appearRunning) play.Frame();
  for (int turn = 0; play.frames < 400; ++turn) {
    std::vector<tolvarin::CellPos> cells = Chain(field, turn * 37);
    // Every third drag goes over cells that need not match.
    if (cells.empty() || turn % 3 == 2)
      cells = {{turn % tolvarin::kFieldColumns, 2}, {(turn + 3) % tolvarin::kFieldColumns, 5}};
    play.Drag(cells);
    for (int i = 0; i < 30; ++i) play.Frame();
  }
  field.SetInput(nullptr);
  field.StopAllEffects();
  game.hge()->ClearLogLines();
  return 0;
}
