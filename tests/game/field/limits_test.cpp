// Where data or a search could run the field past its tables: more teleport exits than the refill
// feeds, and a move search after a refill that counts no move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/field/game_field.h"
#include "tests/game/field/field_test_support.h"
#include "tests/game/level/level_test_support.h"

namespace tolvarin {
namespace {

using tolvarin_test::FieldRig;
using tolvarin_test::Picture;

class FieldLimitsTest : public tolvarin_test::LevelTest {
 protected:
  FieldRig rig;
};

TEST_F(FieldLimitsTest, ATeleportWithTwelveExitsFeedsTheFirstTenAndSaysSoAtLoad) {
  std::vector<std::string> picture = {"aQQQQQQQQQQQQ", "aoooooooooooo"};
  for (int row = 2; row < 10; ++row) picture.push_back("a");
  picture.push_back("P");
  hge_->ClearLogLines();
  ASSERT_TRUE(rig->StartLevel(Picture(picture)));
  EXPECT_EQ(CountLogLines("teleport 1 has 12 exits: only the first 10 are fed"), 1);
  for (int column = 1; column <= 12; ++column) {
    rig->View(column, 1).occupied = false;
    rig->Content(column, 1).hasElement = false;
  }
  rig->ApplyGravity();
  for (int column = 1; column <= 12; ++column)
    EXPECT_EQ(rig->Content(column, 1).inPortTransit, column <= 10) << column;
}

TEST_F(FieldLimitsTest, ARefillSearchThatCountsNoMoveRunsTwiceThenSaysSo) {
  ASSERT_TRUE(rig->StartLevel(Picture({"aab", "bcd"})));
  rig->fieldShown = true;
  rig->comboSearch = true;  // the combo search counts groups but never raises no moves
  rig.view.calls.clear();
  hge_->ClearLogLines();
  rig->Update(16);
  EXPECT_FALSE(rig->refillPending);
  // One at the end of the gravity pass, then the refill's two.
  EXPECT_EQ(rig.view.Count("sound g_hint"), 3);
  EXPECT_EQ(CountLogLines("the move search after a refill counted no move twice"), 1);
}

}  // namespace
}  // namespace tolvarin
