// The field's geometry, its neighbours and the small operations other parts call.
#include "game/field/game_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/game/field/field_test_support.h"

namespace tolvarin {
namespace {

using tolvarin_test::FieldRig;
using tolvarin_test::Picture;

// Every cell of the 16 by 11 grid exists here, so a missing neighbour can come only from the
// grid's edge.
std::vector<std::string> FullField() { return std::vector<std::string>(11, "oooooooooooooooo"); }

TEST(FieldGeometry, CellCentresFollowTheStartPointAndTheOddColumnsSitHalfARowLower) {
  FieldRig field;
  ASSERT_TRUE(field->StartLevel(Picture(FullField())));
  struct Case {
    int column, row, x, y;
  };
  // x is 100 + 54 * column and y is 50 + 62 * row, plus 31 in odd columns: (15, 10) gives 100 +
  // 810 = 910 and 50 + 620 + 31 = 701.
  for (const Case& c :
       {Case{0, 0, 100, 50}, Case{1, 0, 154, 81}, Case{15, 10, 910, 701}, Case{2, 3, 208, 236}}) {
    SCOPED_TRACE(::testing::Message() << c.column << ", " << c.row);
    EXPECT_EQ(field->View(c.column, c.row).pixelX, c.x);
    EXPECT_EQ(field->View(c.column, c.row).pixelY, c.y);
  }
}

TEST(FieldGeometry, NeighboursOfEvenAndOddColumnsAtTheEdges) {
  FieldRig field;
  ASSERT_TRUE(field->StartLevel(Picture(FullField())));
  struct Case {
    int column, row;
    std::vector<CellPos> expected;  // u, u_r, d_r, d, d_l, u_l
  };
  const CellPos off{-1, -1};
  // In an even column the upper diagonals lie one row up and the lower ones in the same row; in an
  // odd column the upper ones share the row and the lower ones lie one row down. So (4, 4) has (5,
  // 3) and (5, 4) on its right, while (5, 4) has (6, 4) and (6, 5).
  const Case cases[] = {
      {0, 0, {off, off, {1, 0}, {0, 1}, off, off}},
      {4, 4, {{4, 3}, {5, 3}, {5, 4}, {4, 5}, {3, 4}, {3, 3}}},
      {5, 4, {{5, 3}, {6, 4}, {6, 5}, {5, 5}, {4, 5}, {4, 4}}},
      {15, 10, {{15, 9}, off, off, off, off, {14, 10}}},
      {15, 0, {off, off, off, {15, 1}, {14, 1}, {14, 0}}},
      {14, 10, {{14, 9}, {15, 9}, {15, 10}, off, {13, 10}, {13, 9}}},
      {1, 10, {{1, 9}, {2, 10}, off, off, off, {0, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.column << ", " << c.row);
    // Mode 5 filters nothing by content, so its list has to equal the plain geometry in
    // neighbourScratch.
    field->GetNeighbours(c.column, c.row, 0, 5);
    for (int d = 0; d < 6; ++d) {
      EXPECT_EQ(field->neighbourScratch[d].column, c.expected[d].column) << "direction " << d;
      EXPECT_EQ(field->neighbourScratch[d].row, c.expected[d].row) << "direction " << d;
      EXPECT_EQ(field->neighbourLists[5][d].column, c.expected[d].column) << "direction " << d;
    }
  }
}

// Around (4, 4): u a chip of colour 0, u_r a locked chip of colour 1, d_r a black chip of colour
// 0, d a trigger of colour 1, d_l a combo element, u_l no cell.
TEST(FieldNeighbours, EachOfTheElevenModesKeepsItsOwnNeighbours) {
  FieldRig field;
  LevelLayout layout = Picture({"", "", "", "....ab", "....cB", "....T"});
  for (LayoutElement& e : layout.elements)
    if (e.code == 46) e.cvet = 1;
  LayoutElement lock;
  lock.code = 91;
  lock.column = 5;
  lock.row = 3;
  layout.elements.push_back(lock);
  LayoutElement combo;
  combo.code = 41;
  combo.column = 3;
  combo.row = 4;
  layout.elements.push_back(combo);
  // Tiles are indexed row first. The picture leaves (3, 4) without a cell, so the combo element
  // needs this tile to stand on.
  layout.tiles[4][3] = 1;
  ASSERT_TRUE(field->StartLevel(layout));
  // Pins down the surroundings first, so that a wrong mask below points to GetNeighbours. The
  // black chip has an ordinary colour as its kind and differs by its flag.
  ASSERT_EQ(field->Content(5, 4).kind, 0);
  ASSERT_TRUE(field->Content(5, 4).blackChip);
  ASSERT_EQ(field->View(5, 3).lockCount, 1);
  ASSERT_EQ(field->Content(3, 4).kind, 41);

  // Bit d stands for direction d, in the order of the neighbour lists, which lets the loop test it
  // with 1u << d.
  enum : unsigned { U = 1, UR = 2, DR = 4, D = 8, DL = 16, UL = 32 };
  struct Case {
    int mode, matchKind;
    unsigned kept;
  };
  // Match kind 10 accepts either colour but still not the combo element. Modes 2, 3 and 7 drop the
  // black chip, which modes 0 and 1 accept as colour 0. Modes 4 and 8 take whatever element stands
  // there, 6 the combo element alone, and 5 and 9 keep even u_l, where the level has no cell.
  const Case cases[] = {
      {0, 0, U | DR},
      {1, 0, U | DR},
      {0, 1, UR | D},
      {0, 10, U | UR | DR | D},
      {2, 0, U},
      {2, 1, UR | D},
      {3, 0, U | UR | D | DL},
      {4, 0, U | UR | DR | D | DL},
      {5, 0, U | UR | DR | D | DL | UL},
      {6, 0, DL},
      {7, 0, U},
      {7, 1, UR | D},
      {8, 0, U | UR | DR | D | DL},
      {9, 0, U | UR | DR | D | DL | UL},
      {10, 0, U | DR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << ", match kind " << c.matchKind);
    field->GetNeighbours(4, 4, c.matchKind, c.mode);
    for (int d = 0; d < 6; ++d) {
      // A rejected neighbour leaves a column of -1 in its own place; the list isn't closed up, so
      // the index remains the direction.
      const bool kept = field->neighbourLists[c.mode][d].column >= 0;
      EXPECT_EQ(kept, (c.kept & (1u << d)) != 0) << "direction " << d;
    }
  }
}

TEST(FieldNeighbours, ABundleAtTheChainHeadBridgesToAnyColour) {
  FieldRig field;
  LevelLayout layout = Picture({"", "", "", "....b", "...."});
  layout.tiles[4][4] = 1;
  LayoutElement bundle;
  bundle.code = 36;
  bundle.column = 4;
  bundle.row = 4;
  layout.elements.push_back(bundle);
  ASSERT_TRUE(field->StartLevel(layout));
  // The same call is made twice with only the chain changed. Match kind 0 rejects the chip of
  // colour 1 above until the bundle is the chain's last entry.
  field->GetNeighbours(4, 4, 0, 0);
  EXPECT_EQ(field->neighbourLists[0][0].column, -1);
  field->chain[0] = ChainEntry{true, 4, 4};
  field->chainLength = 1;
  field->GetNeighbours(4, 4, 0, 0);
  EXPECT_EQ(field->neighbourLists[0][0].column, 4);
}

TEST(FieldOperations, PointAtAngleUsesTheStoredDegreeFactor) {
  const FieldPoint p = _G_GAMEFIELD::PointAtAngle(10.0f, 20.0f, 90.0f);
  EXPECT_FLOAT_EQ(p.x, 10.0f + 1000.0f * std::cos(90.0f * 0.017453333f));
  EXPECT_FLOAT_EQ(p.y, 20.0f + 1000.0f * std::sin(90.0f * 0.017453333f));
  // The stored factor is slightly larger than pi / 180, so 90 degrees land just past the right
  // angle and x is about 9.996 instead of 10. Replacing the factor with the exact one would fail
  // here.
  EXPECT_NE(p.x, 10.0f + 1000.0f * static_cast<float>(std::cos(M_PI / 2)));
}

TEST(FieldOperations, ScheduleRemovalAfterTheLastChainsItsDelaysAndAFullScheduleTakesNothing) {
  FieldRig field;
  ASSERT_TRUE(field->StartLevel(Picture(FullField())));
  field->Content(0, 0).kind = 26;  // a line bonus as the source
  field->Content(0, 0).removalTimes[0] = 40;
  field->lastRemovalTime = 1000;
  // Each call adds 100 to lastRemovalTime and stores the sum back, so the removals queue up at
  // 1100, 1200 and 1300.
  for (int column = 1; column <= 3; ++column) field->ScheduleRemoval(true, 100, 0, 0, column, 0);
  EXPECT_EQ(field->Content(1, 0).removalTimes[0], 1100);
  EXPECT_EQ(field->Content(2, 0).removalTimes[0], 1200);
  EXPECT_EQ(field->Content(3, 0).removalTimes[0], 1300);
  EXPECT_TRUE(field->View(3, 0).removalFlags[0]);
  EXPECT_EQ(field->lastRemovalTime, 1300);

  // Without chaining, the time counts from the source's own removal: 40 + 5 = 45. It goes into
  // slot 1, because slot 0 already holds 1100.
  field->ScheduleRemoval(false, 5, 0, 0, 1, 0);
  EXPECT_EQ(field->Content(1, 0).removalTimes[1], 45);

  field->Content(4, 0).removalTimes.fill(7);
  field->lastRemovalTime = 0;
  field->ScheduleRemoval(true, 100, 0, 0, 4, 0);
  EXPECT_EQ(field->Content(4, 0).removalTimes[99], 7);
  EXPECT_EQ(field->lastRemovalTime, 0);
}

TEST(FieldOperations, ArmStrikeArmsOnlyTheKindsAStrikeMayHit) {
  struct Case {
    int kind;
    bool armed;
  };
  for (const Case& c :
       {Case{0, true}, Case{6, true}, Case{7, false}, Case{8, false}, Case{15, true},
        Case{19, true}, Case{20, false}, Case{21, false}, Case{22, true}, Case{31, true},
        Case{35, true}, Case{36, true}, Case{37, false}, Case{40, false}, Case{46, false}}) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind);
    FieldRig field;
    ASSERT_TRUE(field->StartLevel(Picture({"a"})));
    field->Content(0, 0).kind = c.kind;
    field->strikeCandidates[0] = {0, 0};
    field.random.queue = {700};
    field->ArmStrike(0);
    EXPECT_EQ(field->Content(0, 0).strikeArmed, c.armed);
    if (c.armed) {
      EXPECT_EQ(field->Content(0, 0).strikeDelay, 700);
    }
  }
  // A black chip can have kind 0, which the cases above arm, so the blackChip flag alone has to
  // stop the strike.
  FieldRig field;
  ASSERT_TRUE(field->StartLevel(Picture({"B"})));
  field->strikeCandidates[0] = {0, 0};
  field->ArmStrike(0);
  EXPECT_FALSE(field->Content(0, 0).strikeArmed) << "a black chip";
}

TEST(FieldOperations, StartChipWaveSpreadsFromTheTopLeftAtFiveMillisecondsAPixel) {
  FieldRig field;
  ASSERT_TRUE(field->StartLevel(Picture({"aaaaaaaaaaaS", "B"})));
  field->StartChipWave();
  // A delay of 0 is a real place in the wave; blinkMark, not the delay, tells whether a cell takes
  // part.
  EXPECT_EQ(field->Content(0, 0).waveDelay, 0);
  EXPECT_TRUE(field->Content(0, 0).blinkMark);
  EXPECT_EQ(field->Content(10, 0).waveDelay, 2700);  // 540 px to the right
  EXPECT_FALSE(field->Content(11, 0).blinkMark) << "a stone";
  EXPECT_FALSE(field->Content(0, 1).blinkMark) << "a black chip";
}

TEST(FieldOperations, HeroConditionsLookAtMonolithsLocksStonesAndBlackChips) {
  FieldRig field;
  LevelLayout layout = Picture({"ooo"});
  LayoutElement mega;
  mega.code = 84;
  layout.elements.push_back(mega);
  ASSERT_TRUE(field->StartLevel(layout));
  EXPECT_FALSE(field->HasHeraclesTarget()) << "only a mega monolith";
  EXPECT_FALSE(field->HasStone());
  EXPECT_FALSE(field->HasBlackChipTarget());
  field->View(2, 0).lockCount = 1;
  EXPECT_TRUE(field->HasHeraclesTarget());

  FieldRig other;
  ASSERT_TRUE(other->StartLevel(Picture({"MSB"})));
  EXPECT_TRUE(other->HasHeraclesTarget());
  EXPECT_TRUE(other->HasStone());
  EXPECT_TRUE(other->HasBlackChipTarget());
}

TEST(FieldOperations, BlastSlotsTakeTheFirstFreeColumnAndClearCountsWhatWasUsed) {
  FieldRig field;
  field->blastSlots[0][0].used = true;
  field->blastSlots[5][1].used = true;
  // A slot is the second index and counts as free only when no row uses it: row 0 takes column 0
  // and row 5 takes column 1, which leaves 2.
  field->FindFreeBlastSlot();
  EXPECT_EQ(field->freeBlastSlot, 2);
  field->blastDone = false;
  field->blastPending = true;
  field->ClearBlastSlots();
  EXPECT_TRUE(field->blastDone);
  EXPECT_FALSE(field->blastPending);
  EXPECT_FALSE(field->blastSlots[5][1].used);
  for (auto& row : field->blastSlots)
    for (BlastSlot& s : row) s.used = true;
  // freeBlastSlot still holds 2 from the first search, so a 0 shows that the search writes its
  // result even when the table is full.
  field->FindFreeBlastSlot();
  EXPECT_EQ(field->freeBlastSlot, 0) << "all in use: column 0 is shared";
}

TEST(FieldOperations, StopAllEffectsEmptiesThePoolsInItsOrder) {
  FieldRig field;
  field->StopAllEffects();
  EXPECT_EQ(field.view.calls,
            (std::vector<std::string>{"stop pool 1", "stop pool 2", "stop pool 0", "stop pool 3",
                                      "stop pool 4", "stop pool 6", "stop pool 5"}));
}

TEST(FieldOperations, AttachedEffectsFollowTheirElementWhileItsFxRuns) {
  FieldRig field;
  ASSERT_TRUE(field->StartLevel(Picture({"aaa"})));
  const int moving = field.view.AddToPool(FieldPool::kEffect, "spark", "fly", 0, 0);
  const int resting = field.view.AddToPool(FieldPool::kEffect, "spark", "fly", 0, 0);
  const int gone = field.view.AddToPool(FieldPool::kEffect, "spark", "fly", 0, 0);
  field.view.poolIds.erase(gone);
  // Leaves the element FX at (1, 0), started next, as the only one running, so entry 0 alone can
  // move.
  field.view.running.clear();
  field.view.StartFx(1, 0, FieldSlot::kElement, "fall", 0, 0);
  field->attachedEffects[0] = AttachedEffect{true, moving, 1, 0};
  field->attachedEffects[1] = AttachedEffect{true, resting, 2, 0};
  field->attachedEffects[2] = AttachedEffect{true, gone, 1, 0};
  // Column 16 is one past the last, 15. The entry is dropped although its effect is still in the
  // pool, so the position has to be checked before a cell is looked up.
  field->attachedEffects[3] = AttachedEffect{true, moving, 16, 0};
  field.view.calls.clear();
  field->FollowAttachedEffects();
  EXPECT_EQ(field.view.calls, (std::vector<std::string>{"move pool 0 0 10 0"}));
  EXPECT_TRUE(field->attachedEffects[0].active);
  EXPECT_TRUE(field->attachedEffects[1].active) << "its element's FX has finished: it stays";
  EXPECT_FALSE(field->attachedEffects[2].active) << "its effect has ended";
  EXPECT_FALSE(field->attachedEffects[3].active) << "off the field";
}

}  // namespace
}  // namespace tolvarin
