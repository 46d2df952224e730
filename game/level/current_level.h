// The level being played (CurrentLevel) and how it is chosen and loaded: the profile's progress
// picks a row of levels_levels, the row's file runs into the level's own Lua state, and
// levels_mode says how it is played.
//
// Rules easy to break:
// - CurrentLevel.lua lives for the whole run: each level file runs on top of what the levels
//   before it left. Only the layout keys tiles and predefined_element are cleared before a file
//   runs, so a file that lacks them never inherits the previous level's layout.
// - A level that did not load (no chapter table, no row, a file that fails, no known mode) is not
//   booked by anyone: LevelDataLoaded() is false until the next LoadLevelData succeeds.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "qelt_engine/core/qelt_delayed_call.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace tolvarin {

constexpr int kBonusChestPrizes = 100;
constexpr int kCastleLevels = 30;

struct CurrentLevelRecord {
  std::string file;
  std::string mode;  // "normal", "bonus", "puzzle", "crash" or "med"
  int value = 0;
  bool timed = false;
  bool running = false;
  bool field_shown = false;
  bool screen_active = false;
  bool cheat_win = false;
  bool snapshot_armed = false;
  int start_score = 0;
  int start_gold = 0;
  int hint_delay_ms = 7000;
  int bonus_chest_count = 0;
  std::array<int, kBonusChestPrizes> bonus_chest_prizes{};
  int bonus_chest_next = 0;
  std::string music;
  std::string back_name;
  qelt_engine::DelayedCallQueue delayed_calls;
  // Made on first use and kept for the run.
  std::unique_ptr<qelt_engine::Lua::State> lua;
  bool castle = false;
  int castle_index = 0;
  std::string castle_file;
};

extern CurrentLevelRecord CurrentLevel;

// CurrentLevel.lua, made the first time it is asked for.
qelt_engine::Lua::State& LevelLua();

// Picks the level of the profile's progress (or the castle level), runs its file and reads its
// mode. False, with one Error line naming the file or table and what it lacks, when the level
// cannot be played.
bool LoadLevelData();
// Whether the last LoadLevelData gave a level that can be played.
bool LevelDataLoaded();
// The level loaded cannot be played after all (its field has no layout): LevelDataLoaded() is
// false until the next LoadLevelData succeeds.
void DropLevelData();

// The profile's level_type and level_num from its level_common and the chapter's counts. A chapter
// whose extra list is empty repeats its last reserve level (its last basic one without reserve
// levels) once those are used up; negative counts read as 0.
void UpdateLevelType();

// Marks screen 1 active and plays levels_music[file]; a castle level ducks it for a moment. A
// music the data lacks leaves the level silent.
void PlayLevelMusic();

// A fresh record (the Lua state too) and no level loaded.
void ResetCurrentLevelForTests();

}  // namespace tolvarin
