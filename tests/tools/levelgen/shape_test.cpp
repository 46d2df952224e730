// The shape rules on small grids that break one rule each, so that a passing check of the level
// set means something; and the hex neighbours the rules count.
#include "tools/levelgen/shape.h"

#include <gtest/gtest.h>

#include <set>

namespace levelgen {
namespace {

Grid Block(int width, int height, int top = 0) {
  Grid grid{};
  for (int row = top; row < top + height; ++row)
    for (int column = 0; column < width; ++column) grid[row][column] = true;
  return grid;
}

TEST(LevelShape, NeighboursFollowTheColumnOffsets) {
  struct Case {
    Cell cell;
    std::vector<Cell> neighbours;
  };
  const Case cases[] = {
      // even column: the sides lie in rows row-1 and row
      {{4, 3}, {{4, 2}, {5, 2}, {5, 3}, {4, 4}, {3, 3}, {3, 2}}},
      // odd column: in rows row and row+1
      {{5, 3}, {{5, 2}, {6, 3}, {6, 4}, {5, 4}, {4, 4}, {4, 3}}},
      // corners lose what lies off the grid
      {{0, 0}, {{1, 0}, {0, 1}}},
      {{15, 10}, {{15, 9}, {14, 10}}},
  };
  for (const Case& c : cases) {
    const std::vector<Cell> got = Neighbours(c.cell.column, c.cell.row);
    ASSERT_EQ(got.size(), c.neighbours.size()) << c.cell.column << "," << c.cell.row;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], c.neighbours[i]) << i;
  }
}

TEST(LevelShape, EachRuleRefusesTheGridThatBreaksIt) {
  Grid lopsided = Block(9, 7);
  lopsided[3][9] = true;  // one cell more on the right only
  Grid islands = Block(9, 7, 4);
  islands[0][0] = islands[1][0] = islands[0][1] = true;  // a corner of three cells, mirrored
  islands[0][8] = islands[1][8] = islands[0][7] = true;
  Grid spike = Block(9, 7, 2);
  spike[1][4] = true;  // on top of the even middle column: only the cell below touches it
  struct Case {
    const char* name;
    Grid grid;
    std::string broken;
  };
  const Case cases[] = {
      {"a block", Block(9, 7), ""},
      {"the widest and tallest block", Block(13, 11), ""},
      {"one cell more on one side", lopsided, "not mirror-symmetric"},
      {"fifteen columns", Block(15, 4), "wider than 13 columns"},
      {"forty-nine cells", Block(7, 7), "fewer than 50 cells"},
      {"two corners of three cells", islands, "a region of fewer than 12 cells"},
      {"a spike", spike, "a cell with fewer than two neighbours"},
  };
  for (const Case& c : cases) EXPECT_EQ(BrokenShapeRule(c.grid), c.broken) << c.name;
}

TEST(LevelShape, TheCentredFieldStaysInTheAreaAndAPixelFurtherDoesNot) {
  const Grid grid = Block(13, 11);
  const StartPoint start = CentreOf(grid);
  EXPECT_TRUE(InsideArea(grid, start));
  // 720 x 713 px in 730 x 715: five pixels to spare across, one down.
  for (const StartPoint& moved :
       {StartPoint{start.x - 6, start.y}, StartPoint{start.x + 6, start.y},
        StartPoint{start.x, start.y - 2}, StartPoint{start.x, start.y + 2}})
    EXPECT_FALSE(InsideArea(grid, moved)) << moved.x << "," << moved.y;
}

TEST(LevelShape, RegionsSplitWhereNoNeighbourJoinsThem) {
  Grid grid = Block(11, 8);
  for (int row = 0; row < kRows; ++row) grid[row][5] = false;
  const auto regions = Regions(grid);
  ASSERT_EQ(regions.size(), 2u);
  EXPECT_EQ(regions[0].size(), 40u);
  EXPECT_EQ(regions[1].size(), 40u);
  EXPECT_EQ(BrokenShapeRule(grid), "");
}

TEST(LevelShape, ATeleportSitsAtTheMiddleFootAndTwoMirroredHeads) {
  Grid grid = Block(11, 8, 1);
  for (int column : {0, 10}) grid[1][column] = false;  // the outer columns start a row lower
  Rng rng("teleport");
  TeleportCells cells;
  ASSERT_TRUE(PlaceTeleport(grid, rng, &cells));
  EXPECT_EQ(cells.entrance, (Cell{5, 8}));
  EXPECT_EQ(cells.exits[0].column + cells.exits[1].column, 10);
  EXPECT_EQ(cells.exits[0].row, cells.exits[0].column == 0 ? 2 : 1);
  EXPECT_LT(cells.exits[0].column, 4);
  // No middle column: nowhere to put the entrance.
  for (int row = 0; row < kRows; ++row) grid[row][5] = false;
  EXPECT_FALSE(PlaceTeleport(grid, rng, &cells));
}

}  // namespace
}  // namespace levelgen
