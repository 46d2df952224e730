// The field's hexagonal grid as the level files describe it (16 columns by 11 rows, odd columns
// half a row lower), the rules every generated shape keeps, and the generator of shapes.
//
// The rules are checked on a grid alone, so the tests can apply them to the committed files as
// well as to the generator's output: mirror-symmetric about the middle column of the shape's
// width, at most 13 columns wide, inside the field's screen area once centred, 50 cells or more,
// every separate region 12 cells or more, every cell with at least two existing neighbours.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/levelgen/rng.h"

namespace levelgen {

constexpr int kColumns = 16;
constexpr int kRows = 11;
constexpr int kMaxWidth = 13;
constexpr int kMinCells = 50;
constexpr int kMinRegion = 12;
constexpr int kMinNeighbours = 2;
// Cell centres are 54 px apart across and 62 px down; a cell reaches 36 px to each side and 31 px
// up and down of its centre.
constexpr int kStepX = 54;
constexpr int kStepY = 62;
constexpr int kHalfWidth = 36;
constexpr int kHalfHeight = 31;
// The screen area the field must stay in (the HUD takes the rest).
constexpr int kAreaLeft = 140;
constexpr int kAreaRight = 870;
constexpr int kAreaTop = 30;
constexpr int kAreaBottom = 745;

struct Cell {
  int column = 0;
  int row = 0;
  bool operator==(const Cell& o) const { return column == o.column && row == o.row; }
  bool operator<(const Cell& o) const { return row != o.row ? row < o.row : column < o.column; }
};

// [row][column]: the cell exists.
using Grid = std::array<std::array<bool, kColumns>, kRows>;

bool OnGrid(int column, int row);
bool Exists(const Grid& grid, int column, int row);
// The six neighbours in direction order up, up-right, down-right, down, down-left, up-left;
// those off the grid are left out.
std::vector<Cell> Neighbours(int column, int row);
int ExistingNeighbours(const Grid& grid, int column, int row);
int CellCount(const Grid& grid);
// One past the rightmost column that has a cell; 0 for an empty grid.
int Width(const Grid& grid);
// The connected groups of cells, each in scan order (row by row, column by column), ordered by
// their first cell.
std::vector<std::vector<Cell>> Regions(const Grid& grid);
// Column c mirrors to Width - 1 - c; the width must be odd so that both halves have the same
// column offsets.
bool IsMirrorSymmetric(const Grid& grid);

// The pixel centre of cell (0, 0) that centres the shape in the screen area.
struct StartPoint {
  int x = 0;
  int y = 0;
};
StartPoint CentreOf(const Grid& grid);
int CentreX(const StartPoint& start, int column);
int CentreY(const StartPoint& start, int column, int row);
// Every cell lies inside the screen area when cell (0, 0) is centred at start.
bool InsideArea(const Grid& grid, const StartPoint& start);

// Empty when the grid keeps every rule, else what it breaks first.
std::string BrokenShapeRule(const Grid& grid);

// What a level wants of its shape beyond the rules.
struct ShapeWish {
  // A teleport needs the middle column whole from the entrance up and two mirrored columns whose
  // top cell can be an exit; such a shape is never split in two.
  bool teleports = false;
};

// A shape keeping every rule, drawn from rng.
Grid MakeShape(Rng& rng, const ShapeWish& wish);

// A teleport of one number: the entrance at the foot of the middle column (what lies above it
// falls in and its column refills from the top) and an exit at the head of each of two mirrored
// columns, whose cells below are fed from the entrance only.
struct TeleportCells {
  Cell entrance;
  Cell exits[2];
};
// false when the shape has no place for one.
bool PlaceTeleport(const Grid& grid, Rng& rng, TeleportCells* out);

}  // namespace levelgen
