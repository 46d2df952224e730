// Gravity, refill and teleports on small fields: cells are emptied as a removal leaves them, then
// one ApplyGravity pass runs; the cells filled, moved or left empty tell what it did.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/field/game_field.h"
#include "tests/game/field/field_test_support.h"

namespace tolvarin {
namespace {

using tolvarin_test::FieldRig;
using tolvarin_test::Picture;

using Cells = std::vector<std::pair<int, int>>;

// Clears the flag in the view and the one in the content together, since a cell counts as empty
// only with both down. Kind and skin keep their old values, so the tests ask for occupied, not for
// kind, where a cell must stay empty.
void Empty(_G_GAMEFIELD& f, int column, int row) {
  f.View(column, row).occupied = false;
  f.Content(column, row).hasElement = false;
}

TEST(FieldGravity, ElementsFallAndNewOnesDropWhereNothingCanReach) {
  struct Case {
    const char* what;
    // Each string is one row from the top down and each character one column, while the cell lists
    // hold (column, row). In {"a", "b", "c"} the pair {0, 2} is therefore the bottom cell, the one
    // holding c.
    std::vector<std::string> picture;
    Cells emptied;
    Cells filled;   // occupied after the pass
    Cells empty;    // still empty
    // Used twice below: its size is the number of new elements expected in the pass, and each cell
    // in it must hold one that starts at elementY -40.
    Cells dropped;  // got a new element from the top
    const char* mode = "normal";
  };
  const Case cases[] = {
      {"a column falls by one and its top gets a new chip",
       {"a", "b", "c"},
       {{0, 2}},
       {{0, 0}, {0, 1}, {0, 2}},
       {},
       {{0, 0}}},
      {"under a lock nothing comes", {"X", "a"}, {{0, 1}}, {}, {{0, 1}}, {}},
      {"under a monolith nothing comes", {"M", "o"}, {{0, 1}}, {}, {{0, 1}}, {}},
      {"under a closed door nothing comes", {"a", "D", "o"}, {{0, 2}}, {{0, 0}}, {{0, 2}}, {}},
      {"under a trigger nothing comes", {"a", "T", "o"}, {{0, 2}}, {}, {{0, 2}}, {}},
      {"a hole above: a new chip, and what is above the hole stays",
       {"a", ".", "o"},
       {{0, 2}},
       {{0, 0}, {0, 2}},
       {},
       {{0, 2}}},
      {"a puzzle level brings nothing new",
       {"a", "o"},
       {{0, 0}, {0, 1}},
       {},
       {{0, 0}, {0, 1}},
       {},
       "puzzle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldRig field;
    field.hud.mode = c.mode;
    ASSERT_TRUE(field->StartLevel(Picture(c.picture)));
    // Emptying has to follow StartLevel, which builds the cells from the picture. The calls made
    // by the start are dropped next, so only those of the gravity pass are counted.
    for (const auto& [column, row] : c.emptied) Empty(*field, column, row);
    field.view.calls.clear();
    field->ApplyGravity();
    for (const auto& [column, row] : c.filled)
      EXPECT_TRUE(field->View(column, row).occupied) << column << "," << row;
    for (const auto& [column, row] : c.empty)
      EXPECT_FALSE(field->View(column, row).occupied) << column << "," << row;
    // The fall effect is counted for moved and new elements alike, and each "copy" call stands for
    // an element moved from another cell. The difference is the number of new ones: with two falls
    // in the first case, three effects are needed to leave the one new chip.
    int drops = 0;
    for (const std::string& call : field.view.calls)
      drops += call.find("padenie_el_na_pole") != std::string::npos && call.rfind("fx ", 0) == 0 &&
               call.find("copy") == std::string::npos;
    int falls = 0;
    for (const std::string& call : field.view.calls) falls += call.rfind("copy ", 0) == 0;
    EXPECT_EQ(drops - falls, static_cast<int>(c.dropped.size()));
    for (const auto& [column, row] : c.dropped)
      EXPECT_EQ(field->Content(column, row).elementY, -40) << column << "," << row;
  }
}

// The counterpart of the closed door in the table above. The chip b has to land at (0, 2), which
// is why kind 1 is expected there, while the door keeps its own cell and kind and the freed cell
// above it is refilled.
TEST(FieldGravity, AnOpenDoorLetsElementsThroughAndStays) {
  FieldRig field;
  ASSERT_TRUE(field->StartLevel(Picture({"b", "D", "o"})));
  field->Content(0, 1).keyDoorType = 0;  // opened by its key
  Empty(*field, 0, 2);
  field->ApplyGravity();
  EXPECT_EQ(field->Content(0, 2).kind, 1);
  EXPECT_EQ(field->Content(0, 1).kind, kKindDoor);
  EXPECT_TRUE(field->View(0, 0).occupied) << "a new chip above the door";
}

TEST(FieldGravity, BonusLevelsEndAPassWithChestsUnlessTheirLimitIsReached) {
  // Both runs empty the whole row and differ only in limit[18]. With 5 the last three cells filled
  // must be chests; with 0 the same cells must stay empty instead of taking some other kind.
  for (int limit : {5, 0}) {
    SCOPED_TRACE(limit);
    FieldRig field;
    field.hud.mode = "bonus";
    ASSERT_TRUE(field->StartLevel(Picture({"aaaaa"})));
    field->spawnRules.limit[18] = limit;
    for (int column = 0; column < 5; ++column) Empty(*field, column, 0);
    field->ApplyGravity();
    // The pass fills from the right: its last three cells are columns 2, 1 and 0.
    for (int column = 0; column < 3; ++column) {
      EXPECT_EQ(field->View(column, 0).occupied, limit > 0) << column;
      if (limit > 0) {
        EXPECT_EQ(field->Content(column, 0).kind, kKindChest) << column;
      }
    }
  }
}

TEST(FieldGravity, ASpawnRuleWithLimitZeroNeverDrops) {
  FieldRig field;
  ASSERT_TRUE(field->StartLevel(Picture({"aaaa"})));
  // With slots 0, 2 and 3 shut, kind 1 has to come out in all four columns. The high draw set
  // below would favour the end of the weights, so a slot that still counted despite its zero limit
  // would show up as another kind.
  for (int slot : {0, 2, 3}) field->spawnRules.limit[slot] = 0;
  for (int column = 0; column < 4; ++column) Empty(*field, column, 0);
  field.random.fallback = 1000;  // the last of the weights
  field->ApplyGravity();
  for (int column = 0; column < 4; ++column) EXPECT_EQ(field->Content(column, 0).kind, 1);
}

TEST(FieldGravity, EveryWeightZeroLeavesTheCellEmptyForThePass) {
  FieldRig field;
  ASSERT_TRUE(field->StartLevel(Picture({"a"})));
  // With no slot left to choose from, the pass must leave the cell alone and not fall back on some
  // default kind.
  for (int slot = 0; slot < kSpawnKinds; ++slot) field->spawnRules.limit[slot] = 0;
  Empty(*field, 0, 0);
  field->ApplyGravity();
  EXPECT_FALSE(field->View(0, 0).occupied);
}

TEST(FieldGravity, ATeleportFeedsEachOfItsExitsFromItsOneEntrance) {
  // Column 0: a, b above the entrance; columns 2 and 4: an exit with two empty cells below.
  FieldRig field;
  // The entrance P is at (0, 2) and the exits Q are at (2, 0) and (4, 0). Four cells below the
  // exits are emptied, but only a and b stand above the entrance, so two of the four filled cells
  // are expected to be in transit.
  ASSERT_TRUE(field->StartLevel(Picture({"a.Q.Q", "b.o.o", "P.o.o"})));
  for (int column : {2, 4})
    for (int row : {1, 2}) Empty(*field, column, row);
  field->ApplyGravity();
  // The flag stays up after the pass because the transfer has two halves: ApplyGravity reserves
  // the cells below the exits, and MoveThroughPort brings the elements out once their fall has
  // finished.
  EXPECT_TRUE(field->portTransferActive);
  int inTransit = 0;
  for (int column : {2, 4})
    for (int row : {1, 2}) {
      EXPECT_TRUE(field->View(column, row).occupied) << column << "," << row;
      inTransit += field->Content(column, row).inPortTransit;
    }
  EXPECT_EQ(inTransit, 2) << "the two elements above the entrance went through it";
  // Once they have fallen into the entrance they come out below their exits.
  field.view.FinishAll();
  // Clearing here keeps the effects of the pass out of the counts. Each of the two elements in
  // transit then gives one sound and one exit effect, and the flag drops when both are through.
  field.view.calls.clear();
  field->MoveThroughPort();
  EXPECT_EQ(field.view.Count("sound g_teleport_work"), 2);
  EXPECT_EQ(field.view.Count("pool 1 g_port_el_iz_port"), 2);
  EXPECT_FALSE(field->portTransferActive);
}

TEST(FieldGravity, AnEntranceIsOpenWhileAnExitHasRoomBelowIt) {
  FieldRig field;
  ASSERT_TRUE(field->StartLevel(Picture({"a.Q", "P.a"})));
  // The exit at (2, 0) has a chip right below it at (2, 1), so nothing could come out and the
  // entrance starts closed.
  EXPECT_TRUE(field->Content(0, 1).entranceClosed);
  Empty(*field, 2, 1);
  field.view.calls.clear();
  field->UpdatePorts(false);
  EXPECT_FALSE(field->Content(0, 1).entranceClosed);
  EXPECT_EQ(field.view.Count("load 0 1 element port_otkrit_1"), 1);
  // Puts back by hand the two flags that Empty cleared, so the exit is blocked again and the next
  // update has to close the entrance.
  field->View(2, 1).occupied = true;
  field->Content(2, 1).hasElement = true;
  field->UpdatePorts(false);
  EXPECT_EQ(field.view.Count("load 0 1 element port_zakrit_1"), 1);
  // The calls are not cleared between the updates, so the count covers all of them. It stays at 1
  // only if the picture is loaded on a change of state and not on each update.
  field->UpdatePorts(false);
  EXPECT_EQ(field.view.Count("load 0 1 element port_zakrit_1"), 1) << "no change, no rebuild";
}

TEST(FieldGravity, ChipsOfAColourWithoutSkinTakeTheFirstSkin) {
  FieldRig field;
  LevelLayout layout = Picture({"a"}, 2);
  layout.skins[0] = 5;
  ASSERT_TRUE(field->StartLevel(layout));
  // Calling DropNewElement directly with 4 leaves no draw to decide the kind. The expected skin 5
  // is the value just put into skins[0], so the fallback is read from the layout and is not a
  // fixed number.
  field->DropNewElement(0, 0, 4);
  EXPECT_EQ(field->Content(0, 0).skin, 5);
}

}  // namespace
}  // namespace tolvarin
