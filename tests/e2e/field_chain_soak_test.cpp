// A random player on every level of the default set, through the field model: it presses on
// random cells, wanders to random neighbours, releases, and now and then a menu or tip cancels
// in the middle of a turn. The watchdog: every turn closes (back at input, nothing moving, every
// cell filled outside puzzle levels) within a bounded number of frames.
#include <gtest/gtest.h>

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
#include "tests/support/main_menu_start.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

constexpr int kTurnsPerLevel = 12;
constexpr int kWatchdogFrames = 400;

struct LevelRef {
  int chapter = 0;
  std::string list;
  int num = 0;
};

std::vector<LevelRef> LevelSet() {
  std::vector<LevelRef> levels;
  const DataReader chapters = DataReader::Global(GameLua(), "levels_levels", "levels.lua");
  for (int chapter = 0; chapter < kChapters; ++chapter) {
    const DataReader set = chapters.Sub("chapter_" + std::to_string(chapter + 1));
    for (const char* list : {"level_basic", "level_reserve", "level_extra", "level_final"}) {
      const DataReader rows = set.Sub(list);
      for (int n = 0; n < rows.Length(); ++n) levels.push_back({chapter, list, n});
    }
  }
  return levels;
}

bool Settled(_G_GAMEFIELD& f) {
  if (f.turnPhase != 3) return false;
  for (const auto& c : f.cellContents)
    if (c.moving || c.inPortTransit) return false;
  return true;
}

TEST(FieldChainSoak, ARandomPlayerOnEveryLevelNeverLeavesATurnOpen) {
  GameHarness game;
  qelt_test::StartToTheMenu(game);
  tolvarin_test::SeededRandom seeded(777);
  tolvarin_test::SeededRandom player(4242);
  tolvarin_test::TestInput input;
  _G_GAMEFIELD& field = GameField();
  field.SetPorts(nullptr, nullptr, &seeded);
  field.SetInput(&input);
  int levels = 0, accepted = 0;
  for (const LevelRef& level : LevelSet()) {
    CurrentLevel.castle = false;
    CurrentProfile.chapter = level.chapter;
    CurrentProfile.level_type = level.list;
    CurrentProfile.level_num = level.num;
    StartLevel();
    SCOPED_TRACE(CurrentLevel.file);
    ASSERT_TRUE(LevelDataLoaded());
    ++levels;
    field.fieldShown = true;
    auto frame = [&] {
      field.OnMouse(16);
      field.Update(16);
    };
    for (int i = 0; i < 5; ++i) frame();
    for (int turn = 0; turn < kTurnsPerLevel; ++turn) {
      // Press on a random chip and wander.
      int column = 0, row = 0;
      for (int tries = 0; tries < 50; ++tries) {
        column = player.RandomBelow(0, kFieldColumns);
        row = player.RandomBelow(0, kFieldRows);
        const int kind = field.Content(column, row).kind;
        if (field.View(column, row).occupied && kind >= 0 && kind <= 6) break;
      }
      input.down = true;
      for (int step = 0; step < 8; ++step) {
        input.x = field.CentreX(column);
        input.y = field.CentreY(column, row);
        frame();
        // Mostly to a neighbour of the same kind, now and then anywhere next to it.
        field.GetNeighbours(column, row, 0, 5);
        const int kind = field.Content(column, row).kind;
        CellPos next = field.neighbourScratch[player.RandomBelow(0, 6)];
        if (player.RandomBelow(0, 4) != 0)
          for (const CellPos& n : field.neighbourScratch)
            if (n.column >= 0 && field.Content(n.column, n.row).kind == kind &&
                !field.View(n.column, n.row).inChain) {
              next = n;
              break;
            }
        if (next.column >= 0) {
          column = next.column;
          row = next.row;
        }
      }
      input.down = false;
      input.released = true;
      const bool willAccept = field.chainValid;
      frame();
      input.released = false;
      input.x = input.y = -100;
      accepted += willAccept && field.turnPhase == 0 ? 1 : 0;
      int frames = 0;
      for (; frames < kWatchdogFrames && !Settled(field); ++frames) {
        // A menu, a tip or a coin flight cancels now and then, whatever the turn is doing.
        if (player.RandomBelow(0, 10) == 0) field.CancelChain();
        frame();
      }
      ASSERT_LT(frames, kWatchdogFrames)
          << "turn " << turn << " never closed, phase " << field.turnPhase;
      if (CurrentLevel.mode == "puzzle") continue;
      for (int i = 0; i < kFieldCells; ++i) {
        if (field.cellViews[i].exists && field.cellViews[i].monolithHits == -1 &&
            field.cellViews[i].lockCount == 0) {
          ASSERT_TRUE(field.cellViews[i].occupied) << "turn " << turn << " left cell " << i;
        }
      }
    }
  }
  EXPECT_GT(levels, 0);
  EXPECT_GT(accepted, levels) << "the random player makes chains";
  field.SetPorts(nullptr, nullptr, nullptr);
  field.SetInput(nullptr);
}

}  // namespace
}  // namespace tolvarin
