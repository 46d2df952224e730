// The real game on its default data starts every level of the level set through the level flow
// (castle levels with the castle flag): the field takes each layout without an Error or Warning,
// counts what the level file holds, and finds a move after its seeded fill; every castle puzzle is
// solved within its turns by playing its task's runs through the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/level/level_booking.h"
#include "game/profile/player_profile.h"
#include "tests/game/field/field_test_support.h"
#include "tests/support/game_harness.h"
#include "tests/support/level_set.h"
#include "tests/support/main_menu_start.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;
using qelt_test::LevelRef;

int ProblemLines(const GameHarness& game, std::size_t from) {
  const std::vector<std::string> lines = game.LogLines();
  int n = 0;
  for (std::size_t i = from; i < lines.size(); ++i) {
    const bool problem = lines[i].find("| Error") != std::string::npos ||
                         lines[i].find("| Warning") != std::string::npos;
    if (problem) ADD_FAILURE() << lines[i];
    n += problem ? 1 : 0;
  }
  return n;
}

// What the level file holds, counted from the file itself.
LevelCounts CountsOfTheFile(const std::string& file) {
  LevelCounts n;
  const DataReader tiles = DataReader::Global(LevelLua(), "tiles", file);
  for (int row = 0; row < kFieldRows; ++row)
    for (int column = 0; column < kFieldColumns; ++column)
      n.tiledCellCount += tiles.Sub("yy_" + std::to_string(row)).Int(column + 1) > 1 ? 1 : 0;
  const DataReader elements = DataReader::Global(LevelLua(), "predefined_element", file);
  for (int i = 1; i <= elements.Length(); ++i) {
    const int code = elements.Sub(i).Int("element");
    n.gemCount += code == 18 ? 1 : 0;
    // A monolith hiding a gem counts it too.
    const int hidden = elements.Sub(i).Int("drag_kam");
    n.gemCount += code >= 81 && code <= 83 && hidden >= 1 && hidden <= 10 ? 1 : 0;
    n.stoneCount += code == 19 ? 1 : 0;
    n.chestCount += code == 40 ? 1 : 0;
    n.featherCount += code == 99 ? 1 : 0;
    n.bonusCount += code >= 26 && code <= 32 ? 1 : 0;
    n.monolithCount += code >= 81 && code <= 84 ? 1 : 0;
  }
  return n;
}

std::vector<int> AsList(const LevelCounts& n) {
  return {n.tiledCellCount, n.gemCount,   n.monolithCount, n.chestCount,
          n.featherCount,   n.stoneCount, n.bonusCount,    n.comboElementCount};
}

// The chain input takes the hint down when a chain is accepted.
void TakeTheHintDown(_G_GAMEFIELD& f) {
  for (_G_GAMEFIELD::MoveGroup& g : f.moveGroups)
    for (CellEntry& e : g.entries) {
      if (e.used) f.View(e.column, e.row).hinted = false;
      e = CellEntry();
    }
  f.hintShown = false;
}

// Plays one run of the colour: asks the search for each of its groups as the hint until one is
// all of that colour, and takes it off the field. The cells it took, 0 when none was found.
int PlayARun(_G_GAMEFIELD& f, tolvarin_test::ScriptedRandom& random, int colour) {
  f.SearchMoves(true);
  const int moves = f.noMovesState == 0 ? f.moveCount : 0;
  for (int g = 0; g < moves; ++g) {
    random.queue = {g};
    f.SearchMoves(false);
    std::vector<CellPos> cells;
    bool all = f.hintGroup >= 0;
    if (all)
      for (const CellEntry& e : f.moveGroups[f.hintGroup].entries)
        if (e.used) {
          cells.push_back({e.column, e.row});
          all = all && f.Content(e.column, e.row).kind == colour;
        }
    TakeTheHintDown(f);
    if (!all) continue;
    for (const CellPos& c : cells) {
      f.View(c.column, c.row).occupied = false;
      f.Content(c.column, c.row).hasElement = false;
      f.Content(c.column, c.row).kind = kKindNone;
    }
    return static_cast<int>(cells.size());
  }
  return 0;
}

TEST(FieldLevelSet, EveryLevelOfTheDefaultSetStartsWithAMoveToMake) {
  GameHarness game;
  qelt_test::StartToTheMenu(game);
  tolvarin_test::SeededRandom seeded(12345);
  GameField().SetPorts(nullptr, nullptr, &seeded);
  const std::vector<LevelRef> levels = qelt_test::DefaultLevelSet();
  const int files = static_cast<int>(
      std::distance(std::filesystem::directory_iterator(QELT_SOURCE_DIR "/data/leveldata"),
                    std::filesystem::directory_iterator()));
  EXPECT_EQ(static_cast<int>(levels.size()), files);

  int puzzles = 0;
  for (const LevelRef& level : levels) {
    SCOPED_TRACE(level.file);
    qelt_test::PointTheProfileAt(level);
    const std::size_t from = game.LogLines().size();
    StartLevel();
    ASSERT_TRUE(LevelDataLoaded());
    ASSERT_EQ(CurrentLevel.file, level.file);
    _G_GAMEFIELD& field = GameField();
    EXPECT_EQ(field.layout().file, level.file);
    EXPECT_EQ(AsList(field.levelCounts), AsList(CountsOfTheFile(level.file)));
    EXPECT_EQ(ProblemLines(game, from), 0);
    field.noMovesState = 0;
    field.SearchMoves(true);
    EXPECT_EQ(field.noMovesState, 0) << "no move after the fill";

    if (CurrentLevel.mode != "puzzle") continue;
    ++puzzles;
    const DataReader task =
        DataReader::Global(GameLua(), "levels_task", "levels.lua").Sub(level.file).Sub(1);
    ASSERT_EQ(task.Int("type"), 8);
    const int colour = field.TriggerColourIndex(task.Int("param"));
    ASSERT_GE(colour, 0);
    const int turns =
        DataReader::Global(GameLua(), "levels_timer", "levels.lua").Sub(level.file).Int("ttime");
    tolvarin_test::ScriptedRandom scripted;
    field.SetPorts(nullptr, nullptr, &scripted);
    int taken = 0;
    int played = 0;
    while (taken < task.Int("num") && played < turns) {
      const int run = PlayARun(field, scripted, colour);
      ASSERT_GT(run, 0) << "no run of the task's colour left after " << played << " turns";
      taken += run;
      ++played;
    }
    EXPECT_GE(taken, task.Int("num")) << "not solved within " << turns << " turns";
    field.SetPorts(nullptr, nullptr, &seeded);
  }
  EXPECT_GT(puzzles, 0);
  GameField().SetPorts(nullptr, nullptr, nullptr);
}

}  // namespace
}  // namespace tolvarin
