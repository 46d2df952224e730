// The field's set-up at level start: the random fill, two starts of one level, the level-start
// values of its flags and pools.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/field/game_field.h"
#include "tests/game/field/field_test_support.h"

namespace tolvarin {
namespace {

using tolvarin_test::FieldRig;
using tolvarin_test::Picture;

// The two dots in the middle row are holes, so the picture tests both that each cell gets a chip
// and that no hole does. The only chip skin allowed to appear is the 6 put into the layout below.
TEST(FieldSetUp, OneColourFillsEveryFreeCellWithItWithoutADraw) {
  FieldRig field;
  LevelLayout layout = Picture({"oooo", "o..o", "oooo"}, 1);
  layout.skins[0] = 6;
  ASSERT_TRUE(field->StartLevel(layout));
  // The layout indexes its tiles by row first, while View and Content take the column first, so
  // the two indices swap places here.
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column) {
      const bool cell = layout.tiles[row][column] == 1;
      EXPECT_EQ(field->View(column, row).occupied, cell) << column << ", " << row;
      if (cell) {
        EXPECT_EQ(field->Content(column, row).skin, 6);
      }
    }
  // The borders draw their variants; the fill draws nothing.
  for (const auto& ask : field.random.asked) EXPECT_EQ(ask, std::make_pair(1, 4));
}

// Four cells stand beside the trigger at column 0. Columns 2 and 3 are its targets: column 2 is
// hidden yet already holds a chip, while column 3 holds the monolith with 2 hits and no chip.
// Column 4 is no target and fills as usual.
TEST(FieldSetUp, HiddenTargetsOfATriggerGetChipsUnlessTheyHoldAMonolith) {
  FieldRig field;
  LevelLayout layout = Picture({"Toooo"});
  layout.elements[0].effect = 1;
  layout.elements[0].targets = {{2, 0}, {3, 0}};
  LayoutElement monolith;
  monolith.code = 83;
  monolith.column = 3;
  layout.elements.push_back(monolith);
  // The kind 2 expected at column 2 comes from this value, which shows that the hidden chip is
  // drawn like the others.
  field.random.fallback = 2;
  ASSERT_TRUE(field->StartLevel(layout));
  EXPECT_FALSE(field->View(2, 0).exists);
  EXPECT_TRUE(field->View(2, 0).occupied);
  EXPECT_EQ(field->Content(2, 0).kind, 2);
  EXPECT_FALSE(field->View(3, 0).occupied);
  EXPECT_EQ(field->View(3, 0).monolithHits, 2);
  EXPECT_TRUE(field->View(4, 0).occupied);
}

TEST(FieldSetUp, ACellKeptEmptyAndThePuzzleCellsWithoutAnElementStayEmpty) {
  FieldRig field;
  LevelLayout layout = Picture({"oooa"});
  // No column or row is set, and cell 0, 0 is the one expected to stay empty, so the test relies
  // on both being 0 by default.
  LayoutElement empty;
  empty.code = 100;
  layout.elements.push_back(empty);
  ASSERT_TRUE(field->StartLevel(layout));
  EXPECT_FALSE(field->View(0, 0).occupied);
  EXPECT_TRUE(field->View(1, 0).occupied);

  FieldRig puzzle;
  // The mode has to be in place before StartLevel, as the fill depends on it. The same picture
  // then leaves its three plain cells empty, and only the chip placed by the layout at column 3
  // stands.
  puzzle.hud.mode = "puzzle";
  ASSERT_TRUE(puzzle->StartLevel(Picture({"oooa"})));
  for (int c = 0; c < 3; ++c) EXPECT_FALSE(puzzle->View(c, 0).occupied) << c;
  EXPECT_TRUE(puzzle->View(3, 0).occupied);
}

TEST(FieldSetUp, TwoStartsGiveTheSameLayoutNewChipsAndEmptyPools) {
  FieldRig field;
  const LevelLayout layout = Picture({"oooo", ".oo.", "a..S"});
  field.random.fallback = 1;
  ASSERT_TRUE(field->StartLevel(layout));
  std::vector<bool> exists;
  // The flags are copied out because the second start writes to the same cellViews.
  for (const auto& v : field->cellViews) exists.push_back(v.exists);
  EXPECT_EQ(field->Content(0, 0).kind, 1);

  // Dropping the first start's calls makes the first seven entries below belong to the second
  // start.
  field.view.calls.clear();
  // A different value from the first start's 1 tells a fresh draw from a chip left over: the plain
  // cell must change to kind 3, while the layout's own chip keeps kind 0.
  field.random.fallback = 3;
  ASSERT_TRUE(field->StartLevel(layout));
  for (int i = 0; i < kFieldCells; ++i) EXPECT_EQ(field->cellViews[i].exists, exists[i]) << i;
  EXPECT_EQ(field->Content(0, 0).kind, 3) << "new chips";
  EXPECT_EQ(field->Content(0, 2).kind, 0) << "the layout's chip";
  EXPECT_EQ(field->Content(3, 2).kind, 8);
  EXPECT_EQ(field->levelCounts.stoneCount, 1) << "counted anew, not added";
  // Order matters here: the pools are reset by rising layer, 5 to 18, and not by pool number,
  // before the start makes its other view calls.
  const std::vector<std::string> resets(field.view.calls.begin(), field.view.calls.begin() + 7);
  EXPECT_EQ(resets, (std::vector<std::string>{"reset pool 3 layer 5", "reset pool 5 layer 6",
                                              "reset pool 4 layer 7", "reset pool 6 layer 9",
                                              "reset pool 0 layer 10", "reset pool 1 layer 17",
                                              "reset pool 2 layer 18"}));
}

TEST(FieldSetUp, StartLevelPutsEveryFlagToItsLevelStartValue) {
  FieldRig field;
  const LevelLayout layout = Picture({"aaaM"});
  ASSERT_TRUE(field->StartLevel(layout));
  _G_GAMEFIELD& f = *field;
  // From here on state is set to values that differ from those a start must leave, so that a field
  // the second StartLevel forgot would keep its value and fail below.
  f.turnPhase = 0;
  f.refillPending = false;
  f.noMovesState = 1;
  f.chainColour = 2;
  f.hintShown = f.chainValid = f.fieldShown = f.triggersActive = f.heroPowerRunning = true;
  f.bottomRecheck = f.chipWavePending = false;
  f.strikePhase = 2;
  f.lastRemovalTime = 900;
  f.blastCounters[4] = 3;
  f.View(1, 0).inChain = true;
  f.Content(1, 0).removalTimes[5] = 40;
  f.chain[3].taken = true;
  f.chainLength = 4;
  f.attachedEffects[2].active = true;
  // The counts at the end must cover the second start alone.
  field.view.calls.clear();
  ASSERT_TRUE(f.StartLevel(layout));
  EXPECT_EQ(f.turnPhase, 3);
  EXPECT_TRUE(f.refillPending);
  EXPECT_EQ(f.noMovesState, 0);
  EXPECT_EQ(f.chainColour, -1);
  EXPECT_FALSE(f.hintShown || f.chainValid || f.fieldShown || f.triggersActive ||
               f.heroPowerRunning);
  EXPECT_TRUE(f.bottomRecheck && f.chipWavePending);
  EXPECT_EQ(f.strikePhase, 0);
  EXPECT_EQ(f.lastRemovalTime, 0);
  EXPECT_EQ(f.blastCounters[4], 0);
  EXPECT_FALSE(f.View(1, 0).inChain);
  // An unused removal time is -1 and not 0, unlike lastRemovalTime above, which goes back to 0.
  EXPECT_EQ(f.Content(1, 0).removalTimes[5], -1);
  EXPECT_FALSE(f.chain[3].taken);
  EXPECT_EQ(f.chainLength, 0);
  EXPECT_FALSE(f.attachedEffects[2].active);
  EXPECT_EQ(f.specialWork, (std::array<int, 4>{-1, -1, -1, -1}));
  // The chips stand still; the monolith cell has no element to stop.
  EXPECT_EQ(field.view.Count("fx 2 0 element nofx"), 2) << "by its node builder and by Prepare";
  EXPECT_EQ(field.view.Count("fx 3 0 element"), 0);
  EXPECT_EQ(field.view.Count("load 3 0 monolith monolit_1_"), 1);
}

TEST(FieldSetUp, ABonusLevelTakesTheCollapseModeFromTheDebugFlag) {
  FieldRig field;
  // The flag is on for both starts, so the mode is the only difference between them: the first
  // leaves collapseMode false, the bonus level takes the flag over.
  field.hud.collapse = true;
  ASSERT_TRUE(field->StartLevel(Picture({"aaa"})));
  EXPECT_FALSE(field->collapseMode) << "other levels keep their value";
  field.hud.mode = "bonus";
  ASSERT_TRUE(field->StartLevel(Picture({"aaa"})));
  EXPECT_TRUE(field->collapseMode);
}

}  // namespace
}  // namespace tolvarin
