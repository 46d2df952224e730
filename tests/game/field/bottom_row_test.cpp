// Stones, gems, chests and keys leaving the field at its bottom, and the doors gravity waits for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/field/game_field.h"
#include "tests/game/field/field_test_support.h"

namespace tolvarin {
namespace {

using tolvarin_test::FieldRig;
using tolvarin_test::Picture;

// Two full columns of 11 rows; `element` at (0, row); with a hole, (0, row + 1) does not exist.
void Column(FieldRig& field, char element, int row, bool hole = false) {
  std::vector<std::string> rows(11, "aa");
  rows[row][0] = element;
  // Needs a row below the element, so with a hole row must be 9 at most.
  if (hole) rows[row + 1] = ".a";
  ASSERT_TRUE(field->StartLevel(Picture(rows)));
  // Starting the level may leave lines in the records; from here on they hold only what the test
  // causes.
  field.view.calls.clear();
  field.hud.awards.clear();
}

TEST(FieldBottom, WhatReachesTheBottomLeavesIt) {
  struct Where {
    const char* what;
    int row;
    bool hole;
    bool bottom;
  };
  // Only the last row and a cell above a hole count as the bottom. Row 9 stands one cell above the
  // last row and must keep its element.
  const std::vector<Where> places = {
      {"row 9 above a cell", 9, false, false},
      {"row 10", 10, false, true},
      {"row 4 above a hole", 4, true, true},
  };
  struct Kind {
    char element;
    CellKind kind;
    bool leaves;
    const char* shows;  // what the view is asked for when it leaves
    const char* award;
  };
  // A null entry means there is nothing to check for that kind. The plain chip is the
  // counter-example that stays wherever it is.
  const std::vector<Kind> kinds = {
      {'S', kKindStone, true, "pool 0 kamen_0 kamen_vniz", "progress 9 1 0"},
      {'G', kKindGem, true, nullptr, "progress 2 1 0"},
      {'H', kKindChest, true, "fly 1 sunduk_show", "progress 5 1 0"},
      {'K', kKindKey, true, "fly 1 rom_klyuch_1", nullptr},
      {'a', 0, false, nullptr, nullptr},
  };
  for (const Where& w : places)
    for (const Kind& k : kinds) {
      SCOPED_TRACE(::testing::Message() << k.element << " in " << w.what);
      FieldRig field;
      Column(field, k.element, w.row, w.hole);
      field->CollectAtBottom(0, w.row);
      const bool gone = k.leaves && w.bottom;
      // What leaves is gone from its cell; a stone, gem or chest lets the column fall into it.
      const bool stays = field->View(0, w.row).occupied && field->Content(0, w.row).kind == k.kind;
      // The kind matters here as well as occupied: once a stone, gem or chest has left, the chip
      // above has already moved into the cell, so occupied alone would look as if nothing had
      // happened.
      EXPECT_EQ(stays, !gone);
      // The key is left out because gravity waits for its doors, and its cell stays empty until
      // then.
      if (gone && k.element != 'K') {
        EXPECT_TRUE(field->Content(0, w.row).moving);
      }
      if (k.shows != nullptr) {
        EXPECT_EQ(field.view.Count(k.shows), gone ? 1 : 0);
      }
      if (k.award != nullptr) {
        EXPECT_EQ(field.hud.Count(k.award), gone ? 1 : 0);
      }
      if (k.element == 'S') {
        EXPECT_EQ(field.view.Count("sound g_stone_down"), gone ? 1 : 0);
      }
      if (k.element == 'H') {
        EXPECT_EQ(field->chestOpening, gone);
      }
      if (k.element == 'K') {
        EXPECT_EQ(field->doorsOpening, gone);
      }
    }
}

TEST(FieldBottom, AChestFliesToTheMiddleWithTheFxOfItsQuadrant) {
  struct Case {
    int x, y;
    const char* fx;
  };
  // The four points pin both limits. An x of 399 still gives right and 400 gives left; a y of 226
  // still gives short and 227 doesn't. The flight ends at (512, 400) in each case.
  for (const Case& c : std::vector<Case>{{300, 200, "sunduk_show_right_short"},
                                         {700, 500, "sunduk_show_left"},
                                         {399, 227, "sunduk_show_right"},
                                         {400, 226, "sunduk_show_left_short"}}) {
    SCOPED_TRACE(c.fx);
    FieldRig field;
    Column(field, 'H', 10);
    // Moved by hand once the level has started, so the quadrant doesn't depend on where column 0
    // is drawn.
    field->View(0, 10).pixelX = c.x;
    field->View(0, 10).pixelY = c.y;
    field->CollectAtBottom(0, 10);
    EXPECT_EQ(field.view.Count("fly 1 sunduk_show " + std::string(c.fx) + " " +
                               std::to_string(c.x) + " " + std::to_string(c.y) + " to 512 400"),
              1);
    EXPECT_EQ(field.view.Count("sound g_chest_show"), 1);
  }
}

TEST(FieldBottom, TheChestsPrizeTypeIsDrawnByWeightWhenItLeaves) {
  struct Case {
    int draw;
    int type;
  };
  for (const Case& c : std::vector<Case>{{0, 0}, {1, 4}, {2, 4}, {3, 4}}) {
    SCOPED_TRACE(c.draw);
    FieldRig field;
    Column(field, 'H', 10);
    // Each triple is a weight, a least and a most. The weights 1, 0, 0, 0, 3 add up to 4: a draw
    // of 0 falls to type 0, while 1, 2 and 3 fall to type 4. The types of weight 0 can't be drawn.
    field->Content(0, 10).prizeTable = {{{1, 10, 20}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {3, 4, 9}}};
    field.random.queue = {c.draw};
    // Drops the draws made while the level started, so that entry 0 is the prize draw.
    field.random.asked.clear();
    field->CollectAtBottom(0, 10);
    const ChestFlight& f = field->chestSlots[0];
    // The upper bound is the sum of the weights and is itself never drawn.
    EXPECT_EQ(field.random.asked.at(0), (std::pair<int, int>{0, 4}));
    EXPECT_EQ(f.prizeType, c.type);
    EXPECT_EQ(f.prizeMin, c.type == 0 ? 10 : 4);
    EXPECT_EQ(f.prizeMax, c.type == 0 ? 20 : 9);
  }
}

TEST(FieldBottom, AChestWithoutPrizeWeightsOpensAndPaysNothing) {
  FieldRig field;
  Column(field, 'H', 10);
  field->CollectAtBottom(0, 10);
  EXPECT_EQ(field->chestSlots[0].prizeType, -1) << "no prize type stands for none";
  // Ends the flight, which OpenChest has to find finished before it frees the slot.
  field.view.FinishAll();
  // The chest's progress award came when it left the field; with that removed, an empty list means
  // no prize was paid.
  field.hud.awards.clear();
  field->OpenChest();
  EXPECT_FALSE(field->chestSlots[0].used);
  EXPECT_FALSE(field->chestOpening);
  EXPECT_TRUE(field.hud.awards.empty());
}

TEST(FieldBottom, AKeyFliesByItsNumberAndGravityWaitsForTheDoors) {
  FieldRig field;
  Column(field, 'K', 10);
  // The number picks the picture of the flying key and travels with it in the slot, so the cell's
  // own copy goes back to 0.
  field->Content(0, 10).keyDoorType = 2;
  field->CollectAtBottom(0, 10);
  EXPECT_EQ(field.view.Count("fly 1 rom_klyuch_2 key_show_right "), 1);
  EXPECT_EQ(field->keySlots[0].keyNumber, 2);
  EXPECT_EQ(field->Content(0, 10).keyDoorType, 0);
  EXPECT_FALSE(field->View(0, 10).occupied);
  EXPECT_TRUE(field->View(0, 9).occupied) << "nothing fell yet";

  // The doors of key 2 are opening.
  field->doorsWaiting = true;
  field->doorEffects[0] = {true, field.view.AddToPool(FieldPool::kPickup, "door", "", 0, 0)};
  field->WaitDoors();
  EXPECT_TRUE(field->doorsWaiting);
  EXPECT_FALSE(field->Content(0, 10).moving) << "gravity waits";
  field.view.FinishAll();
  // With the effect finished, this one call frees its slot, ends the wait and lets the column
  // fall.
  field->WaitDoors();
  EXPECT_FALSE(field->doorsWaiting);
  EXPECT_FALSE(field->doorEffects[0].used);
  EXPECT_TRUE(field->Content(0, 10).moving) << "the column fell";
}

TEST(FieldBottom, AGemPaysTheGoldOfItsPicture) {
  FieldRig field;
  Column(field, 'G', 10);
  field->Content(0, 10).gemNumber = 4;
  field->CollectAtBottom(0, 10);
  // The whole list is compared, so the order counts too: progress first, then the gold.
  EXPECT_EQ(field.hud.awards, (std::vector<std::string>{"progress 2 1 0", "gold 5 100 gem 4"}));
  EXPECT_TRUE(field->Content(0, 10).moving) << "the column fell";
}

TEST(FieldBottom, AChestWithoutAFreeFlightStaysUntilAFlightEnds) {
  FieldRig field;
  Column(field, 'H', 10);
  // Fills each chest slot with an effect that is still running, so the chest at the bottom finds
  // none free.
  for (ChestFlight& f : field->chestSlots)
    f = {true, field.view.AddToPool(FieldPool::kPickup, "x", "", 0, 0)};
  field->chestOpening = true;
  field->CollectAtBottom(0, 10);
  EXPECT_TRUE(field->View(0, 10).occupied);
  EXPECT_EQ(field->Content(0, 10).kind, kKindChest);
  EXPECT_EQ(field.hud.Count("progress 5"), 0);

  field.view.FinishAll();
  // Cleared so that the check below can only pass if OpenChest sets both when it frees the slots.
  // Without them no later sweep would look at the waiting chest again.
  field->bottomRecheck = field->refillPending = false;
  field->OpenChest();
  EXPECT_FALSE(field->chestOpening);
  EXPECT_TRUE(field->bottomRecheck && field->refillPending) << "a sweep will take it";
  field->CollectAtBottom(0, 10);
  EXPECT_EQ(field.view.Count("fly 1 sunduk_show"), 1);
}

TEST(FieldBottom, AFourthKeyWaitsOnItsCellForAFreeFlight) {
  FieldRig field;
  std::vector<std::string> rows(11, "aaaa");
  // Four keys reach the bottom at once, one more than the three flights there are.
  rows[10] = "KKKK";
  ASSERT_TRUE(field->StartLevel(Picture(rows)));
  // Puts the field into the state the Update calls below start from.
  field->fieldShown = true;
  field->turnPhase = 3;
  for (int column = 0; column < 4; ++column) field->CollectAtBottom(column, 10);
  EXPECT_EQ(field.view.Count("fly 1 rom_klyuch_1"), 3);
  EXPECT_TRUE(field->View(3, 10).occupied) << "no flight was free";
  EXPECT_EQ(field->Content(3, 10).keyDoorType, 1) << "the key keeps its number";

  field.view.FinishAll();
  // Finishing the view's effects after each frame keeps flights and doors from holding things up,
  // so four frames are enough for a slot to come free and the last key to leave.
  for (int frame = 0; frame < 4; ++frame) {
    field->Update(16);
    field.view.FinishAll();
  }
  // The record wasn't cleared in between, so 4 is the three earlier flights plus the new one.
  EXPECT_EQ(field.view.Count("fly 1 rom_klyuch_1"), 4) << "the fourth key left after the first";
  EXPECT_EQ(field->Content(3, 10).keyDoorType, 0);
}

}  // namespace
}  // namespace tolvarin
