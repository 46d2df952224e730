// The outline of the field: segments on the sides that face no cell, and the fade of the sides
// that come to face one.
#include <gtest/gtest.h>

#include "game/base/geometry.h"
#include "tests/game/field/field_test_support.h"

namespace tolvarin_test {
namespace {

// Checks which of a cell's six sides carry an outline segment, and how the outline changes when a
// cell is added. StartLevel draws the first outline; a later CreateBorders compares the sides with
// the cells that now exist, adds missing segments and fades those that have come to face a cell.
// Each new segment draws a random variant, which the cell keeps so that its fading copy can look
// the same. This function copies the six flags into a plain vector, in direction order, for
// comparison.
std::vector<bool> Sides(tolvarin::_G_GAMEFIELD& f, int column, int row) {
  const auto& s = f.Content(column, row).borderSides;
  return std::vector<bool>(s.begin(), s.end());
}

TEST(FieldBorders, SidesThatFaceNoCellCarryASegment) {
  const std::vector<std::string> full(11, std::string(16, 'o'));
  const struct {
    std::vector<std::string> rows;
    int column, row;
    std::vector<bool> sides;  // u, u_r, d_r, d, d_l, u_l
  } cases[] = {
      {{"o.o"}, 2, 0, {true, true, true, true, true, true}},
      {{"ooo", "ooo", "ooo"}, 1, 1, {false, false, false, false, false, false}},
      {full, 5, 0, {true, false, false, false, false, false}},
      {full, 0, 5, {false, false, false, false, true, true}},
      {full, 15, 10, {false, true, true, true, true, false}},
  };
  // Odd columns sit half a cell lower. So (5, 0) in the top row is open only upwards, its upper
  // side neighbours being in row 0 too, while (15, 10) in the corner keeps just u and u_l closed.
  for (const auto& k : cases) {
    FieldRig field;
    ASSERT_TRUE(field->StartLevel(Picture(k.rows)));
    EXPECT_EQ(Sides(*field, k.column, k.row), k.sides) << k.column << " " << k.row;
    EXPECT_EQ(field.view.Count("fade"), 0) << "nothing fades at level start";
  }
}

TEST(FieldBorders, ASegmentLoadsItsSideAndVariantInTheBackgroundsColour) {
  FieldRig field;
  field.random.fallback = 3;
  ASSERT_TRUE(field->StartLevel(Picture({"o"})));
  EXPECT_EQ(field.view.Count("border 0 0 0 border_u border2_u_3 80102030"), 1);
  EXPECT_EQ(field.view.Count("border 0 0 5 border_u_l border2_u_l_"), 1);
  EXPECT_EQ(field->Content(0, 0).borderVariants[0], 3);
  // A lone cell has six open sides and draws one variant for each, so the first of them is six
  // from the end of the record.
  EXPECT_EQ(field.random.asked[field.random.asked.size() - 6], std::make_pair(1, 4));
  EXPECT_EQ(field.hud.colourReads, 1) << "once a call, not once a cell";
}

TEST(FieldBorders, ASecondCallWithoutChangeChangesNothing) {
  FieldRig field;
  ASSERT_TRUE(field->StartLevel(Picture({"oo", "oo"})));
  const auto variants = field->Content(0, 0).borderVariants;
  field.view.calls.clear();
  // Random requests are counted too: a variant drawn again could come out equal and go unnoticed.
  const size_t asked = field.random.asked.size();
  field->CreateBorders(0, 0);
  EXPECT_EQ(field.view.Count("border"), 0);
  EXPECT_EQ(field.view.Count("fade"), 0);
  EXPECT_EQ(field.random.asked.size(), asked);
  EXPECT_EQ(field->Content(0, 0).borderVariants, variants);
}

TEST(FieldBorders, ANewNeighbourFadesTheSideFacingItAfterAPauseInMilliseconds) {
  FieldRig field;
  ASSERT_TRUE(field->StartLevel(Picture({"o..o"})));
  // Side 2, lower right, is the one that faces (1, 0). Its variant is read before the call, as the
  // fading copy must show it.
  const int variant = field->Content(0, 0).borderVariants[2];
  auto& added = field->View(1, 0);
  // The picture left a hole here, so the cell is made by hand, pixel position included.
  added.exists = true;
  added.pixelX = field->CentreX(1);
  added.pixelY = field->CentreY(1, 0);
  field.view.calls.clear();
  field->CreateBorders(3, 0);

  // (100, 50) is the centre of (0, 0), and the distance runs from there to the cell passed to
  // CreateBorders, so segments farther away fade later.
  const int far = tolvarin::IntDistance(100, 50, field->CentreX(3), field->CentreY(3, 0));
  const int pause = static_cast<int>(far * 1.95 + 2500.0);
  EXPECT_EQ(field.view.calls[0], "fade border_d_r border2_d_r_" + std::to_string(variant) +
                                     " 80102030 at 100 50 pause " + std::to_string(pause));
  EXPECT_GT(pause, 2500);
  EXPECT_LT(pause, 3000) << "2.5 s and 1.95 ms a pixel, not seconds";
  EXPECT_EQ(field.view.Count("fade"), 1) << "the far cell faces no new cell";
  EXPECT_FALSE(field->Content(0, 0).borderSides[2]);
  // The new cell is closed only at u_l, towards (0, 0); (2, 0) is still a hole.
  EXPECT_EQ(Sides(*field, 1, 0), (std::vector<bool>{true, true, true, true, true, false}));
}

TEST(FieldBorders, AnUnreadableColourGivesWhite) {
  FieldRig field;
  field.hud.colourReadable = false;
  ASSERT_TRUE(field->StartLevel(Picture({"o"})));
  EXPECT_EQ(field.view.Count("border 0 0 0 border_u border2_u_1 ffffffff"), 1);
}

TEST(FieldBorders, AFullPoolDropsTheFadingCopy) {
  FieldRig field;
  ASSERT_TRUE(field->StartLevel(Picture({"o."})));
  // Set after the level has started, so only the fading copy meets the full pool.
  field.view.poolFull = true;
  field->View(1, 0).exists = true;
  field->CreateBorders(0, 0);
  // The side is cleared even though no copy could be had; otherwise the outline would stay between
  // two cells.
  EXPECT_FALSE(field->Content(0, 0).borderSides[2]);
  EXPECT_EQ(field.view.Count("fade"), 1);
}

}  // namespace
}  // namespace tolvarin_test
