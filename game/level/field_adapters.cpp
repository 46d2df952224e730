/*
 * Connects the field to the rest of the game. Its questions are answered from CurrentLevel, the
 * profile, the debug flags and the game's Lua tables; its events go on to the timer panel, the
 * task panel and the level statistics. Gem parts, appearance, chips and chest prizes are looked up
 * by CurrentLevel.file, so the level has to be loaded before the field asks. GameFieldInput and
 * GameFieldRandom do the same for the mouse and for random numbers.
 */
#include "game/field/field_ports.h"

#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/key_bindings.h"
#include "game/base/timers.h"
#include "game/level/current_level.h"
#include "game/level/hud/tasks_panel.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/level_stats.h"
#include "game/profile/player_profile.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/files/qelt_file_system.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace tolvarin {

int GameFieldHud::TurnsLeft() const { return _G_INT_TIMER::turns_left; }
std::string GameFieldHud::LevelFile() const { return CurrentLevel.file; }
std::string GameFieldHud::LevelMode() const { return CurrentLevel.mode; }
bool GameFieldHud::BonusLevelCollapse() const { return DebugFlags.is_bonus_level_collapse; }

GemNaming GameFieldHud::Gems() const {
  GemNaming g;
  g.crash = CurrentLevel.mode == "crash";
  g.castle = CurrentLevel.castle;
  // True at level_common 1, whereas FirstLevelOfGame tests for 0: the two are not interchangeable.
  g.firstLevel = CurrentProfile.chapter == 0 && CurrentProfile.level_common == 1;
  // On other levels crashParts stays empty, and the table is not read.
  if (g.crash) {
    const DataReader parts = DataReader::Global(GameLua(), "levels_crash", "qelt_game.lua")
                                 .Sub(CurrentLevel.file)
                                 .Sub("gamefield_part_node");
    for (int i = 1; i <= parts.Length(); ++i) g.crashParts.push_back(parts.Text(i));
  }
  return g;
}

FieldAppearance GameFieldHud::Appearance() const {
  FieldAppearance a;
  const DataReader table = DataReader::Global(GameLua(), "levels_fieldappear", "qelt_game.lua");
  // This time is shared by the whole table, while the origins below belong to the level's own row.
  a.tileTimeMs = table.Int("time_do_poyavlenie_tile");
  const DataReader list = table.Sub(CurrentLevel.file).Sub(1);
  // Item 1 is the number of pairs and the pairs follow it flat: k = 0 reads items 2 and 3, k = 1
  // reads items 4 and 5.
  const int n = list.Int(1);
  // The count comes from data, so the loop stops at 176 pairs whatever it says; 0 or less gives no
  // origins.
  for (int k = 0; k < n && k < 176; ++k)
    a.origins.push_back({list.Int(2 * k + 2), list.Int(2 * k + 3)});
  return a;
}

void GameFieldHud::AddProgress(int task_type, int amount, int param) {
  _G_INT_TASK::AddProgress(task_type, amount, param);
}
bool GameFieldHud::HasOpenTask(int task_type, int param) const {
  return _G_INT_TASK::HasOpenTask(task_type, param);
}
bool GameFieldHud::AllTasksComplete() const { return _G_INT_TASK::AllComplete(); }
int GameFieldHud::TaskRemaining(int task_type, int param) const {
  return _G_INT_TASK::GetRemaining(task_type, param);
}
void GameFieldHud::FillMonolithCounter() { _G_INT_TASK::FillMonolithCounter(); }

void GameFieldHud::SetFieldIdle(bool idle) { LevelStats::SetFieldIdle(idle); }

// The background file is the program's own data, but only its colour is wanted: it runs in a
// data-only state on the budget, and without a line of its own, so that the field says once per
// level that it could not be read.
bool GameFieldHud::BorderColour(std::uint32_t* argb) const {
  const std::string path = "config_gamedata\\g_back\\" + CurrentLevel.back_name + ".lua";
  // A state of its own, gone on return, keeps the file's globals out of the game's. An empty
  // back_name is tested first, so no file is opened for it.
  qelt_engine::Lua::State lua(qelt_engine::Lua::State::Libraries::kDataOnly);
  if (CurrentLevel.back_name.empty() ||
      lua.DoStream(qelt_engine::OpenProgramFile(qelt_engine::ToWide(path))) != 0)
    return false;
  const DataReader colour = DataReader::Global(lua, "border_color", path).Quiet();
  if (!colour.Exists() || colour.Length() != 4) return false;
  // Packs the four channels with the first one highest: {255, 16, 32, 48} becomes 0xFF102030.
  std::uint32_t value = 0;
  for (int i = 1; i <= 4; ++i) {
    // The default -1 lies outside 0 to 255, so a channel that falls back to it fails the range
    // test. The caller's colour is written only once all four have passed, and is untouched on
    // false.
    const int channel = colour.Int(i, -1);
    if (channel < 0 || channel > 255) return false;
    value = (value << 8) | static_cast<std::uint32_t>(channel);
  }
  *argb = value;
  return true;
}

// The field gives whole positions and the panel takes floats; the casts here and in the methods
// below bridge just that.
void GameFieldHud::AddScore(int kind, int amount, int x, int y) {
  _G_INT_TIMER::AddScore(kind, amount, static_cast<float>(x), static_cast<float>(y));
}
void GameFieldHud::AddGold(int source, int value, int x, int y) {
  _G_INT_TIMER::AddGold(source, value, static_cast<float>(x), static_cast<float>(y));
}
// Goes through the panel's AddGold as well, with the source fixed at 5 and the gem's number added,
// which the plain AddGold does not pass.
void GameFieldHud::AddGemGold(int value, int x, int y, int gemNumber) {
  _G_INT_TIMER::AddGold(5, value, static_cast<float>(x), static_cast<float>(y), gemNumber);
}
void GameFieldHud::AddTime(int source, int amount, int x, int y) {
  _G_INT_TIMER::AddTime(source, amount, static_cast<float>(x), static_cast<float>(y));
}
void GameFieldHud::AddCombo(int count, int x, int y) {
  _G_INT_TIMER::AddCombo(count, static_cast<float>(x), static_cast<float>(y));
}
void GameFieldHud::ShowScorePopup(int kind, int amount, int x, int y) {
  _G_INT_TIMER::ShowCoinsPopup(kind, amount, static_cast<float>(x), static_cast<float>(y));
}
void GameFieldHud::OnMove() { LevelStats::OnMove(); }
void GameFieldHud::UpdateMaxChain(int length) { LevelStats::UpdateMaxChain(length); }
void GameFieldHud::UpdateMaxCombo(int combo) { LevelStats::UpdateMaxCombo(combo); }
void GameFieldHud::UpdateMaxChainBonuses(int count) { LevelStats::UpdateMaxChainBonuses(count); }
// The qualifier picks the free function; the bare name would find this method and call itself
// without end.
void GameFieldHud::PuzzleNoMoves() { tolvarin::PuzzleNoMoves(); }
int GameFieldHud::HintDelayMs() const { return CurrentLevel.hint_delay_ms; }
bool GameFieldHud::CastleLevel() const { return CurrentLevel.castle; }
bool GameFieldHud::FirstLevelOfGame() const {
  return CurrentProfile.chapter == 0 && CurrentProfile.level_common == 0;
}
bool GameFieldHud::CollapseCoins() const { return DebugFlags.is_collapse_coins; }

// An index above 0 reads that item of the list under the key; 0 or less reads the key itself as a
// number. A Lua error gives 0 instead of reaching the field.
int GameFieldHud::InterfaceInt(const std::string& key, int index) const {
  try {
    const DataReader g = DataReader::Global(GameLua(), "g_interface", "qelt_game.lua");
    return index > 0 ? g.Sub(key).Int(index) : g.Int(key);
  } catch (const qelt_engine::Lua::Error&) {
    return 0;
  }
}

std::array<int, 2> GameFieldHud::InterfacePair(const std::string& key) const {
  try {
    // One read of the key, so that a value of the wrong type is reported once.
    const DataReader pair = DataReader::Global(GameLua(), "g_interface", "qelt_game.lua").Sub(key);
    return {pair.Int(1), pair.Int(2)};
  } catch (const qelt_engine::Lua::Error&) {
    // An error in either item drops both, so a pair is never half read.
    return {0, 0};
  }
}

int GameFieldHud::ChipColours() const {
  try {
    return DataReader::Global(GameLua(), "levels_chips", "qelt_game.lua")
        .Sub(CurrentLevel.file)
        .Int("num");
  } catch (const qelt_engine::Lua::Error&) {
    // After a Lua error the level counts as having no colours, rather than the error reaching the
    // field.
    return 0;
  }
}

// Colours count from 0 and the Lua list from 1: colour 2 reads item 3 of skin. No entry and a Lua
// error both give -1, so the caller has to test for it before using the number.
int GameFieldHud::ChipSkin(int colour) const {
  try {
    return DataReader::Global(GameLua(), "levels_chips", "qelt_game.lua")
        .Sub(CurrentLevel.file)
        .Sub("skin")
        .Int(colour + 1, -1);
  } catch (const qelt_engine::Lua::Error&) {
    return -1;
  }
}

bool GameFieldInput::ClickDown() const { return KeyClick.IsDown(); }
bool GameFieldInput::ClickPressed() const { return KeyClick.IsPressed(); }
bool GameFieldInput::ClickReleased() const { return KeyClick.IsReleased(); }
// The cast drops the fraction: 312.7 becomes 312.
int GameFieldInput::MouseX() const { return static_cast<int>(qelt_engine::Input::GetMousePos().x); }
int GameFieldInput::MouseY() const { return static_cast<int>(qelt_engine::Input::GetMousePos().y); }

std::array<std::array<int, 3>, 5> GameFieldHud::ChestPrizes() const {
  std::array<std::array<int, 3>, 5> rows{};
  try {
    const DataReader chest =
        DataReader::Global(GameLua(), "levels_chests", "qelt_game.lua").Sub(CurrentLevel.file);
    // The order of the keys fixes the order of the rows, so row 0 is score and row 4 is coins. A
    // new order here would change what the callers' indices mean.
    const char* keys[5] = {"score", "gold", "spec", "time", "coins"};
    for (int r = 0; r < 5; ++r)
      for (int i = 0; i < 3; ++i) rows[r][i] = chest.Sub(keys[r]).Int(i + 1);
  } catch (const qelt_engine::Lua::Error&) {
    // An error at "spec" would leave score and gold filled; clearing all rows gives the caller the
    // full table or zeros.
    rows = {};
  }
  return rows;
}

// Qualified for the same reason as in PuzzleNoMoves: the bare name would be this method again.
int GameFieldRandom::RandomBelow(int a, int b) { return tolvarin::RandomBelow(a, b); }

}  // namespace tolvarin
