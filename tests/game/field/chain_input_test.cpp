// The chain input on small fields drawn as pictures: the mouse is moved over cell centres with
// the button held, then released; the chain, its sounds and the turn phase tell what happened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/field/game_field.h"
#include "tests/game/field/field_test_support.h"

namespace tolvarin {
namespace {

using tolvarin_test::FieldRig;
using tolvarin_test::Picture;

// Offsets of 0 put the mouse on the centre; the others aim at the gaps and borders that the
// catching rules are about.
struct Step {
  int column;
  int row;
  int dx = 0;  // offset of the mouse from the cell's centre
  int dy = 0;
};

void Start(FieldRig& field, const std::vector<std::string>& picture) {
  ASSERT_TRUE(field->StartLevel(Picture(picture)));
  field->fieldShown = true;
  // Phase 3 is where the chain input listens. A release moves it to 0 for an accepted chain and to
  // 2 for a dropped one, from which Update comes back to 3.
  field->turnPhase = 3;
  field.view.calls.clear();
}

// One frame with the button held over each step, in turn.
void Drag(FieldRig& field, const std::vector<Step>& path) {
  // The mouse jumps from step to step with no frames between, which is how the bridging cases skip
  // a cell. The button stays down afterwards, so a second Drag carries on the same chain.
  for (const Step& s : path) {
    field.input.down = true;
    field.input.x = field->View(s.column, s.row).pixelX + s.dx;
    field.input.y = field->View(s.column, s.row).pixelY + s.dy;
    field->OnMouse(16);
  }
}

void Release(FieldRig& field) {
  field.input.down = false;
  field.input.released = true;
  field->OnMouse(16);
  // Cleared after one frame; TestInput keeps its flags, and a later frame would otherwise see
  // another release.
  field.input.released = false;
}

TEST(FieldChain, TheHexagonTestFindsTheCellUnderThePoint) {
  // Cell (0, 0) is centred at (100, 50), (0, 1) at (100, 112), (1, 0) at (154, 81).
  struct Case {
    // Columns lie 54 px apart and rows 62, with odd columns 31 lower. Cell (0, 0) covers y from 20
    // to 81 on its axis. Halfway to column 1, at x = 127, y = 65 is 15 from its centre line and 16
    // from that of (1, 0), so 66 already falls to the neighbour.
    int x, y;
    int column, row;  // -1: over no cell
  } const cases[] = {
      {100, 50, 0, 0},   {100, 81, 0, 0},  // the shared edge of a column belongs to the upper
      {100, 82, 0, 1},   {134, 50, 0, 0}, {135, 50, -1, -1},  // the side corner is outside
      {127, 65, 0, 0},   {127, 66, 1, 0},  // the slanted edge between two columns
      {115, 19, -1, -1}, {115, 20, 0, 0}, {65, 50, -1, -1},
  };
  // A bare field with no ports and no level: the start point is all the set-up that CellAt gets
  // here.
  _G_GAMEFIELD field;
  field.startX = 100;
  field.startY = 50;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    // A miss must leave both at -1, which the rows over no cell expect.
    int column = -1, row = -1;
    EXPECT_EQ(field.CellAt(c.x, c.y, &column, &row), c.column >= 0);
    EXPECT_EQ(column, c.column);
    EXPECT_EQ(row, c.row);
  }
}

TEST(FieldChain, DraggingFollowsTheChainRules) {
  struct Case {
    const char* what;
    std::vector<std::string> picture;
    std::vector<Step> path;
    // Bridged cells count too: from (0, 0) to (0, 2) the cell between is put in and the length is
    // 3. In "aNbba" the first b fixes the colour again, the second follows and the last a is
    // refused, which gives 4.
    int length;  // held before the release
    bool accepted;
  };
  const Case cases[] = {
      {"another colour takes nothing more", {"abb"}, {{0, 0}, {1, 0}, {2, 0}}, 1, false},
      {"two cells are no chain", {"aab"}, {{0, 0}, {1, 0}}, 2, false},
      {"bonuses alone are no chain, whatever the length",
       {"LLLL"},
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
       4,
       false},
      {"a chain from a bonus takes any colour, then keeps it",
       {"Lbba"},
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
       3,
       true},
      {"after a coin bundle any colour follows and fixes the colour",
       {"aNbba"},
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
       4,
       true},
      {"moving back cuts the chain back",
       {"aaaa"},
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 0}},
       3,
       true},
      {"a skipped cell is bridged", {"a", "a", "a"}, {{0, 0}, {0, 2}}, 3, true},
      {"two skipped cells are not", {"a", "a", "a", "a"}, {{0, 0}, {0, 3}}, 1, false},
      {"a bridge never goes through a trigger", {"a", "T", "a"}, {{0, 0}, {0, 2}}, 1, false},
      {"the mouse off the field near a neighbour takes it",
       {"aaa"},
       {{0, 0}, {1, 0, 0, -41}, {2, 0}},
       3,
       true},
      {"the mouse on another colour takes a neighbour within 53 px",
       {"ab", "a."},
       {{0, 0}, {1, 0, -15, 15}},
       2,
       false},
      {"a black chip is never taken", {"aBa"}, {{0, 0}, {1, 0}, {2, 0}}, 1, false},
  };
  // For the neighbour within 53 px the mouse is at (139, 96), still over the b of (1, 0). The chip
  // (0, 1) at (100, 112) is about 42 px away and is taken instead.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldRig field;
    Start(field, c.picture);
    Drag(field, c.path);
    EXPECT_EQ(field->chainLength, c.length);
    // Read while the button is still held, as the release ends the drag and changes the turn's
    // state.
    const bool valid = field->chainValid;
    EXPECT_EQ(valid, c.accepted);
    Release(field);
    EXPECT_EQ(field->turnPhase, c.accepted ? 0 : 2);
    EXPECT_EQ(field.view.Count("sound g_chain"), c.accepted ? 1 : 0);
    // A dropped chain costs no move and makes no chain sound.
    EXPECT_EQ(field.hud.moves, c.accepted ? 1 : 0);
  }
}

TEST(FieldChain, SelectSoundsRiseToTheEighthAndStayThere) {
  FieldRig field;
  Start(field, {"aaaaaaaaaa"});
  std::vector<Step> path;
  for (int column = 0; column < 10; ++column) path.push_back({column, 0});
  Drag(field, path);
  EXPECT_EQ(field->chainLength, 10);
  // Count matches by prefix, so a g_select_10 for the tenth cell would show up here as a second
  // hit for n = 1. Cells 8, 9 and 10 share the eighth sound, hence 3 below.
  for (int n = 1; n <= 7; ++n)
    EXPECT_EQ(field.view.Count("sound g_select_" + std::to_string(n)), 1) << n;
  EXPECT_EQ(field.view.Count("sound g_select_8"), 3);
}

TEST(FieldChain, ArrowsPointToTheSuccessorInTheChainColour) {
  FieldRig field;
  Start(field, {"LaX"});  // a bonus first: its arrow has no colour until the chip comes
  Drag(field, {{0, 0}, {1, 0}});
  // (1, 0) lies lower right of (0, 0): the arrow on (0, 0) is direction 2 in skin 0.
  EXPECT_EQ(field.view.Count("load 0 0 arrow strelka_2_0"), 1);
  // The button was not released, so this extends the chain by its third cell. (2, 0) lies upper
  // right of (1, 0), which is direction 1.
  Drag(field, {{2, 0}});
  EXPECT_EQ(field.view.Count("load 1 0 arrow strelka_1_0"), 1);
  EXPECT_TRUE(field->Content(0, 0).hasArrow);
  EXPECT_FALSE(field->Content(2, 0).hasArrow) << "the head has no arrow";
  EXPECT_EQ(field.view.Count("load 2 0 lock zamok_select_0"), 1) << "a locked cell trembles so";
}

TEST(FieldChain, BackTrackingBelowThreeStopsTheTremble) {
  FieldRig field;
  Start(field, {"aaa"});
  Drag(field, {{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(field.view.Count("fx 0 0 element droj_videlen_el"), 1);
  // Cleared so that the nofx calls counted below come from the step back alone. The cut cell (2,
  // 0) has to be calmed as well as the two that stay.
  field.view.calls.clear();
  Drag(field, {{1, 0}});
  EXPECT_EQ(field->chainLength, 2);
  EXPECT_FALSE(field->chainValid);
  EXPECT_FALSE(field->View(2, 0).inChain);
  EXPECT_FALSE(field->Content(1, 0).hasArrow);
  for (int column = 0; column < 3; ++column)
    EXPECT_EQ(field.view.Count("fx " + std::to_string(column) + " 0 element nofx"), 1) << column;
}

TEST(FieldChain, ASameColourChainContinuesTheComboAndAChipFreeOneResetsIt) {
  {
    FieldRig field;
    Start(field, {"aaa"});
    // The chain of colour 0 matches the last one's colour, so the combo goes from 1 to 2.
    field->lastChainKind = 0;
    field->comboCount = 1;
    Drag(field, {{0, 0}, {1, 0}, {2, 0}});
    Release(field);
    EXPECT_EQ(field->comboCount, 2);
  }
  FieldRig field;
  Start(field, {"TLL"});
  // The chain below has no chip and so no colour to compare: the combo falls from 4 to 1, and the
  // last colour stays 2 for the next chain.
  field->lastChainKind = 2;
  field->comboCount = 4;
  Drag(field, {{0, 0}, {1, 0}, {2, 0}});
  Release(field);
  EXPECT_EQ(field->turnPhase, 0) << "a trigger makes the chain";
  EXPECT_EQ(field->comboCount, 1);
  EXPECT_EQ(field->lastChainKind, 2);
}

TEST(FieldChain, TheHintComesAfterTheLevelsDelayWhileNothingMoves) {
  FieldRig field;
  Start(field, {"aaa"});
  field.hud.hintDelay = 900000;
  field->hintTimer = 0;
  // Ten frames of 1000 ms pass the usual 7000 but not this level's 900000. Once the delay is
  // lowered, the next frame is enough, so the HUD is asked again and not remembered.
  for (int i = 0; i < 10; ++i) field->OnMouse(1000);
  EXPECT_FALSE(field->hintShown);
  field.hud.hintDelay = 7000;
  field->OnMouse(1000);
  EXPECT_TRUE(field->hintShown);
  EXPECT_EQ(field.view.Count("fx 0 0 element g_tip"), 1);
}

TEST(FieldChain, HoveringAChipBlinksItOnceUntilTheBlinkEnds) {
  FieldRig field;
  Start(field, {"ab"});
  field.input.x = field->View(0, 0).pixelX;
  field.input.y = field->View(0, 0).pixelY;
  field->OnMouse(16);
  field->OnMouse(16);
  EXPECT_EQ(field.view.Count("pool 6 mig_el_0 mig_el"), 1);
  field.input.x = field->View(1, 0).pixelX;
  field.input.y = field->View(1, 0).pixelY;
  field->OnMouse(16);
  EXPECT_EQ(field.view.Count("pool 6 mig_el_1 mig_el"), 1);
  // Back on the first: its own blink has not finished yet.
  field.input.x = field->View(0, 0).pixelX;
  field.input.y = field->View(0, 0).pixelY;
  field->OnMouse(16);
  EXPECT_EQ(field.view.Count("pool 6 mig_el_0 mig_el"), 1);
  // Ends the pool nodes, which lets the same chip blink again without the mouse leaving it.
  field.view.FinishAll();
  field->OnMouse(16);
  EXPECT_EQ(field.view.Count("pool 6 mig_el_0 mig_el"), 2);
}

}  // namespace
}  // namespace tolvarin

namespace tolvarin {
namespace {

TEST(FieldChain, APressBesideTheFieldStartsNoChainFromTheLastChainsNeighbours) {
  FieldRig field;
  Start(field, {"aaa"});
  Drag(field, {{0, 0}});
  Release(field);  // one cell: dropped, the turn closes
  field->Update(16);
  // Checked first, because in another phase the press would be ignored for that reason and the
  // test would prove nothing.
  ASSERT_EQ(field->turnPhase, 3);
  // Off the field, 41 px above cell (1, 0), which the last chain's head (0, 0) had as a neighbour.
  Drag(field, {{1, 0, 0, -41}});
  EXPECT_EQ(field->chainLength, 0);
  EXPECT_FALSE(field->View(1, 0).inChain);
}

TEST(FieldChain, InACollapseBonusLevelAHoverShowsTheGroupAndAClickTakesIt) {
  FieldRig field;
  field.hud.mode = "bonus";
  field.hud.collapse = true;
  Start(field, {"aab", "abb"});
  // Finds the two groups the hover and the click work with: the a cells (0, 0), (1, 0), (0, 1) and
  // the three b cells.
  field->SearchMoves(true);
  ASSERT_EQ(field->moveCount, 2);
  field.input.x = field->View(0, 0).pixelX;
  field.input.y = field->View(0, 0).pixelY;
  field->OnMouse(16);
  for (const auto& [column, row] : {std::pair{0, 0}, {1, 0}, {0, 1}})
    EXPECT_EQ(field.view.Count("fx " + std::to_string(column) + " " + std::to_string(row) +
                               " element Droj_ot_Geroya"),
              1)
        << column << "," << row;
  EXPECT_EQ(field.view.Count("fx 2 0 element Droj_ot_Geroya"), 0) << "another group";
  // A press alone is enough in this mode: the whole group becomes the chain and the turn moves on
  // with no release.
  field.input.pressed = true;
  field->OnMouse(16);
  EXPECT_EQ(field->turnPhase, 0);
  EXPECT_EQ(field->chainLength, 3);
  EXPECT_TRUE(field->View(1, 0).inChain);
  EXPECT_FALSE(field->View(2, 0).inChain);
}

TEST(FieldChain, BoreasAimsAtChipsAndArmsItsTargetsOnRelease) {
  FieldRig field;
  Start(field, {"aSa", "aaa"});
  field->heroPowerRunning = true;
  field->heroIndex = 6;
  field->heroRank = 2;
  field->strikeCount = 1;
  field.input.x = field->View(1, 0).pixelX;  // the stone: no target
  field.input.y = field->View(1, 0).pixelY;
  field->OnMouse(16);
  EXPECT_FALSE(field->heroTargetsShown);
  field.input.x = field->View(0, 0).pixelX;
  field.input.y = field->View(0, 0).pixelY;
  field->OnMouse(16);
  EXPECT_TRUE(field->heroTargetsShown);
  EXPECT_TRUE(field->Content(0, 0).heroTarget);
  // The button was never reported down; the release after a frame of aiming is what fires. With
  // strikeCount 1 this is the single strike.
  field.input.released = true;
  field->OnMouse(16);
  EXPECT_EQ(field->heroStrikeIndex, 1);
  EXPECT_FALSE(field->heroTargetsShown);
  EXPECT_EQ(field.view.Count("pool 2 g_hero_boreas_fire_eagles_2 g_hero_boreas_fire_eagles"), 1);
  EXPECT_EQ(field.view.Count("queue g_hero_boreas_fire_screen g_hero_boreas_screen 700"), 1);
  EXPECT_EQ(field.view.Count("sound g_hero_boreas_fire"), 1);
  EXPECT_EQ(field->chainLength, 0) << "no chain while a hero power aims";
}

}  // namespace
}  // namespace tolvarin
