// What a broken monolith reveals by its raw code, and the prize rolled with it.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/field/game_field.h"
#include "tests/game/field/field_test_support.h"

namespace tolvarin {
namespace {

using tolvarin_test::FieldRig;
using tolvarin_test::Picture;

// A monolith at (0, 0) whose last step has just broken, over a plain chip.
void Broken(FieldRig& field, int code) {
  // The helper returns void because ASSERT_TRUE leaves the function with a plain return. The cell
  // is set up by hand after the start, so that the tests can call RevealHiddenElement directly,
  // without playing the hits that would break the monolith.
  ASSERT_TRUE(field->StartLevel(Picture({"Mabababa", "abababab", "babababa"})));
  // -1 is the value for a cell with no monolith left; 0 would still be a monolith with its last
  // step standing.
  field->View(0, 0).monolithHits = -1;
  field->View(0, 0).hiddenCode = code;
  field.view.calls.clear();
  field.hud.awards.clear();
}

TEST(FieldHidden, EachCodePutsItsElementOnTheCell) {
  struct Case {
    int code;
    std::vector<int> skins;  // levels_chips skin of each colour
    bool occupied;
    int kind;
    int skin;
    // One column serves several fields, so it is compared only for the kinds that use it; for the
    // others the 0 means nothing.
    int extra;  // gemNumber, keyDoorType, portId or stoneVariant where the code sets one
    const char* node;
  };
  // Gem codes count from 1 and gem numbers from 0, so code 10 gives gem 9. Codes 25 and 45 both
  // ask for skin 5, the second as a black chip, and the kind is the place of that skin in the
  // list: in {1, 5, 7} it is 1. Codes 60 and 64 give kinds 26 and 30.
  const std::vector<Case> cases = {
      {1, {}, true, kKindGem, -1, 0, "gem_0"},
      {10, {}, true, kKindGem, -1, 9, "gem_9"},
      {25, {1, 5, 7}, true, 1, 5, 0, "element_0_5"},
      {25, {5, 1, 5}, true, 2, 5, 0, "element_0_5"},  // the last matching colour wins
      {25, {1, 7}, false, kKindNone, -1, 0, nullptr},
      {25, {}, false, kKindNone, -1, 0, nullptr},  // no levels_chips entry: nothing matches
      {45, {1, 5, 7}, true, 1, 5, 0, "element_bl_0_5"},
      {60, {}, true, 26, -1, 0, "bon_0"},
      {64, {}, true, 30, -1, 0, "bon_4"},
      {70, {}, true, kKindKey, -1, 1, "klyuch_1"},
      {80, {}, true, kKindCoin, -1, 0, nullptr},
      {81, {}, true, kKindTime, -1, 0, nullptr},
      {82, {}, true, kKindBomb, -1, 0, nullptr},
      {83, {}, true, kKindMegaBomb, -1, 0, nullptr},
      {84, {}, true, kKindStone, -1, 3, nullptr},
      {90, {}, true, kKindMagnet, -1, 0, nullptr},
      {91, {}, true, kKindDestroy, -1, 0, nullptr},
      {100, {}, true, kKindPortEntrance, -1, 1, nullptr},
      {105, {}, true, kKindPortExit, -1, 1, nullptr},
      {15, {}, false, 0, -1, 0, nullptr},  // no element: the cell keeps what it was
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "code " << c.code << " skins " << c.skins.size());
    FieldRig field;
    Broken(field, c.code);
    // Set after the level has started, so the colour can only come from a lookup made while the
    // element is revealed.
    field.hud.chipSkins = c.skins;
    // The queued 3 is what the stone takes as its variant, which is why code 84 expects 3 in the
    // table.
    field.random.queue = {3};
    field->RevealHiddenElement(0, 0);
    const auto& cell = field->Content(0, 0);
    EXPECT_EQ(field->View(0, 0).occupied, c.occupied);
    EXPECT_EQ(cell.hasElement, c.occupied);
    EXPECT_EQ(cell.kind, c.kind);
    EXPECT_EQ(cell.skin, c.skin);
    if (c.kind == kKindGem) {
      EXPECT_EQ(cell.gemNumber, c.extra);
    }
    if (c.kind == kKindKey) {
      EXPECT_EQ(cell.keyDoorType, c.extra);
    }
    if (c.kind == kKindStone) {
      EXPECT_EQ(cell.stoneVariant, c.extra);
    }
    if (c.kind == kKindPortEntrance || c.kind == kKindPortExit) {
      EXPECT_EQ(cell.portId, c.extra);
    }
    EXPECT_EQ(cell.blackChip, c.code == 45);
    if (c.node != nullptr) {
      EXPECT_EQ(field.view.Count(std::string("load 0 0 element ") + c.node), 1);
    }
    // A black chip must load its own node in place of the ordinary one, not on top of it. The text
    // stops before the skin number so that an ordinary chip node of whatever skin would be
    // noticed.
    if (c.code == 45) {
      EXPECT_EQ(field.view.Count("load 0 0 element element_0_"), 0);
    }
    // An element that was revealed must also be placed on the cell, and a code that reveals
    // nothing must not place a node there.
    EXPECT_EQ(field.view.Count("place 0 0 element") > 0, c.occupied);
    EXPECT_EQ(field->View(0, 0).hiddenCode, c.code) << "the code is kept";
  }
}

TEST(FieldHidden, ThePrizeIsRolledOnceWhateverWasHidden) {
  struct Case {
    const char* what;
    int chance, range;
    // Each row is a weight followed by two amounts, and the row's position decides the sort of
    // prize: score, gold, gold, time, coins. Rows left out of an initializer are zero, so they
    // have weight 0 and cannot be picked.
    std::array<std::array<int, 3>, 5> table;
    std::vector<int> draws;
    std::vector<std::string> awards;
    int coins;
  };
  // In the running weight case the weights are 1, 0, 2, 1, 1 and the draw is 2. The sums are 1, 1
  // and then 3, the first above 2, so the third row pays its 9 in gold.
  const std::vector<Case> cases = {
      {"range 0 with a chance always pays", 1, 0, {{{1, 40, 41}}}, {}, {"score 2 40 at 100 50"}, 0},
      {"chance 0 never pays", 0, 10, {{{1, 40, 41}}}, {}, {}, 0},
      {"all weights 0 pay nothing", 1, 0, {}, {}, {}, 0},
      {"the first row whose running weight exceeds the draw",
       1,
       0,
       {{{1, 5, 6}, {0, 7, 8}, {2, 9, 10}, {1, 11, 12}, {1, 13, 14}}},
       {2},
       {"gold 8 9"},
       0},
      {"time", 1, 0, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 30, 31}}}, {}, {"time 4 30"}, 0},
      {"gold", 1, 0, {{{0, 0, 0}, {1, 20, 21}}}, {}, {"gold 2 20"}, 0},
      {"coins show their number and score nothing",
       1,
       0,
       {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 3, 4}}},
       {},
       {"popup 2 3"},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldRig field;
    // Code 0 hides no element, so the prize is tested alone and the cell must still be empty at
    // the end. The roll and the table are filled in afterwards because Broken starts the level.
    Broken(field, 0);
    field->Content(0, 0).prizeRoll = {c.chance, c.range};
    field->Content(0, 0).prizeTable = c.table;
    field.random.queue.assign(c.draws.begin(), c.draws.end());
    field->RevealHiddenElement(0, 0);
    EXPECT_EQ(field.hud.awards, c.awards);
    // Coins are only announced here. Their number waits in hiddenCoins with the pending flag up
    // until a later step of the frame sends them off, as the next test shows; the other prizes
    // leave both untouched.
    EXPECT_EQ(field->hiddenCoins, c.coins);
    EXPECT_EQ(field->hiddenCoinsPending, c.coins > 0);
    EXPECT_FALSE(field->View(0, 0).occupied) << "nothing was hidden";
  }
}

TEST(FieldHidden, ACoinPrizeFliesOntoThreeChipsAfterTheFramesResolution) {
  FieldRig field;
  ASSERT_TRUE(field->StartLevel(Picture({"Mabababa", "abababab", "babababa"})));
  field->fieldShown = true;
  // One update with phase 3 gets the refill of the set-up out of the way. Its animations are
  // finished and its calls dropped, so that the second update shows nothing but the break and the
  // coins.
  field->turnPhase = 3;
  field->Update(16);  // the set-up refill
  field.view.FinishAll();
  field.view.calls.clear();
  field.hud.awards.clear();
  field->Content(0, 0).prizeRoll = {1, 0};
  field->Content(0, 0).prizeTable[4] = {1, 3, 4};
  // A monolith on its last step with one hit waiting: 0 less 1 gives the -1 checked below. The
  // entry at time 0 makes the hit due at once, and monolithDamagePending tells the update that
  // there is damage to apply.
  field->View(0, 0).monolithHits = 0;
  field->View(0, 0).monolithHitsPending = 1;
  field->Content(0, 0).removalTimes[0] = 0;
  field->monolithDamagePending = true;
  field->turnPhase = 0;
  field->Update(16);
  EXPECT_EQ(field->View(0, 0).monolithHits, -1);
  EXPECT_EQ(field.hud.Count("popup 2 3"), 1);
  // The single update has to break the monolith, roll the prize and launch the coins. The 3 rolled
  // becomes three flights, after which the waiting count is back to 0 and coinsLanding marks that
  // they are still on their way.
  EXPECT_EQ(field.view.Count("fly 1 moneta_fly moneta_fly"), 3);
  EXPECT_EQ(field.hud.Count("score 2"), 0);
  EXPECT_EQ(field->hiddenCoins, 0);
  EXPECT_FALSE(field->hiddenCoinsPending);
  EXPECT_TRUE(field->coinsLanding);
}

TEST(FieldHidden, AGemStoneOrKeyAtTheBottomAsksForTheBottomSweep) {
  struct Case {
    int code;
    int row;
    bool holeBelow;
    bool sweep;
  };
  // Row 10 is the last of the eleven. A gem at row 4 asks for the sweep only when the cell below
  // is a hole, so a cell over a hole counts as the bottom of its column; a coin does not ask even
  // in the last row.
  const std::vector<Case> cases = {
      {1, 10, false, true}, {84, 10, false, true},  {70, 10, false, true},  {1, 4, true, true},
      {1, 4, false, false}, {80, 10, false, false}, {25, 10, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "code " << c.code << " row " << c.row);
    FieldRig field;
    std::vector<std::string> rows(11, "aa");
    if (c.holeBelow) rows[c.row + 1] = ".a";
    ASSERT_TRUE(field->StartLevel(Picture(rows)));
    field.hud.chipSkins = {0, 1};
    field->View(0, c.row).occupied = field->Content(0, c.row).hasElement = false;
    field->View(0, c.row).hiddenCode = c.code;
    // Lowered right before the call, so a request left over from starting the level cannot pass
    // for one made by the reveal.
    field->bottomRecheck = false;
    field->RevealHiddenElement(0, c.row);
    EXPECT_EQ(field->bottomRecheck, c.sweep);
  }
}

}  // namespace
}  // namespace tolvarin
