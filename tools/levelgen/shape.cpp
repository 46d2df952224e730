/*
 * Draws the outline of a level's field on a hexagonal grid, tests it against fixed rules and finds
 * room for a teleport in it. MakeShape builds a candidate half by half through SetMirrored,
 * discards it when BrokenShapeRule names a fault, and draws again from the same generator.
 * Geometry flows from CentreX and CentreY into CentreOf and InsideArea, so the limits are judged
 * on the centred shape. Nothing is kept between calls except the state of the Rng passed in, so
 * the order and number of draws decide the result.
 */
#include "tools/levelgen/shape.h"

#include <algorithm>

namespace levelgen {
namespace {

// The runs of existing cells down one column: {top row, bottom row} pairs.
std::vector<std::pair<int, int>> ColumnRuns(const Grid& grid, int column) {
  std::vector<std::pair<int, int>> runs;
  for (int row = 0; row < kRows; ++row) {
    if (!Exists(grid, column, row)) continue;
    // Extends the last run only when it ended in the row directly above; a gap starts a new one.
    // The runs therefore come out top to bottom, which lets callers take the first as the head and
    // the last as the foot.
    if (!runs.empty() && runs.back().second == row - 1)
      runs.back().second = row;
    else
      runs.push_back({row, row});
  }
  return runs;
}

void SetMirrored(Grid& grid, int width, int column, int row, bool value) {
  grid[row][column] = value;
  grid[row][width - 1 - column] = value;
}

// Cells above an entrance that feed it, and cells below an exit that it feeds.
constexpr int kTeleportRun = 3;

}  // namespace

bool OnGrid(int column, int row) {
  return column >= 0 && column < kColumns && row >= 0 && row < kRows;
}

// The bounds test comes first and short-circuits, so coordinates off the grid give false and never
// index the array.
bool Exists(const Grid& grid, int column, int row) {
  return OnGrid(column, row) && grid[row][column];
}

std::vector<Cell> Neighbours(int column, int row) {
  // Side neighbours of an even column lie in rows row-1 and row, of an odd column in row, row+1.
  const int up = column % 2 == 0 ? row - 1 : row;
  // Cell (2, 3) as column, row has its right neighbours at (3, 2) and (3, 3); cell (3, 3), half a
  // row lower, has them at (4, 3) and (4, 4).
  const Cell all[6] = {{column, row - 1}, {column + 1, up},     {column + 1, up + 1},
                       {column, row + 1}, {column - 1, up + 1}, {column - 1, up}};
  std::vector<Cell> cells;
  for (const Cell& c : all)
    if (OnGrid(c.column, c.row)) cells.push_back(c);
  return cells;
}

int ExistingNeighbours(const Grid& grid, int column, int row) {
  int n = 0;
  for (const Cell& c : Neighbours(column, row)) n += Exists(grid, c.column, c.row) ? 1 : 0;
  return n;
}

int CellCount(const Grid& grid) {
  int n = 0;
  for (const auto& row : grid)
    for (bool cell : row) n += cell ? 1 : 0;
  return n;
}

int Width(const Grid& grid) {
  int width = 0;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      if (grid[row][column]) width = std::max(width, column + 1);
  return width;
}

std::vector<std::vector<Cell>> Regions(const Grid& grid) {
  std::vector<std::vector<Cell>> regions;
  std::array<std::array<bool, kColumns>, kRows> seen{};
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (!grid[row][column] || seen[row][column]) continue;
      std::vector<Cell> region;
      std::vector<Cell> open = {{column, row}};
      seen[row][column] = true;
      while (!open.empty()) {
        const Cell cell = open.back();
        open.pop_back();
        region.push_back(cell);
        for (const Cell& n : Neighbours(cell.column, cell.row)) {
          if (!Exists(grid, n.column, n.row) || seen[n.row][n.column]) continue;
          // Marked when pushed, not when popped; otherwise a cell reachable from several
          // neighbours would enter the region more than once.
          seen[n.row][n.column] = true;
          open.push_back(n);
        }
      }
      // The stack visits cells depth first, so the sort restores scan order through Cell's
      // operator<.
      std::sort(region.begin(), region.end());
      regions.push_back(region);
    }
  }
  return regions;
}

bool IsMirrorSymmetric(const Grid& grid) {
  const int width = Width(grid);
  // An empty grid has width 0 and fails here too.
  if (width % 2 == 0) return false;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < width; ++column)
      if (grid[row][column] != grid[row][width - 1 - column]) return false;
  return true;
}

int CentreX(const StartPoint& start, int column) { return start.x + kStepX * column; }

int CentreY(const StartPoint& start, int column, int row) {
  return start.y + kStepY * row + (column % 2 == 1 ? kStepY / 2 : 0);
}

StartPoint CentreOf(const Grid& grid) {
  // The shape's box relative to cell (0, 0) at the origin, then the start that puts its middle on
  // the middle of the area (halves rounded down).
  int left = 1 << 20, right = -(1 << 20), top = 1 << 20, bottom = -(1 << 20);
  const StartPoint origin;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (!grid[row][column]) continue;
      left = std::min(left, CentreX(origin, column) - kHalfWidth);
      right = std::max(right, CentreX(origin, column) + kHalfWidth);
      top = std::min(top, CentreY(origin, column, row) - kHalfHeight);
      bottom = std::max(bottom, CentreY(origin, column, row) + kHalfHeight);
    }
  }
  // Still inverted only when no cell was seen: an empty grid gets the origin.
  if (left > right) return StartPoint();
  StartPoint start;
  // For a block of 11 columns by 8 rows, left is -36 and right 576, so x = (140 + 870 + 36 - 576)
  // / 2 = 235; top is -31 and bottom 496, so y = 155.
  start.x = (kAreaLeft + kAreaRight - left - right) / 2;
  start.y = (kAreaTop + kAreaBottom - top - bottom) / 2;
  return start;
}

bool InsideArea(const Grid& grid, const StartPoint& start) {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (!grid[row][column]) continue;
      const int x = CentreX(start, column), y = CentreY(start, column, row);
      // Touching the border is allowed. A full 13 by 11 shape spans 720 by 713 px, inside the
      // area's 730 by 715.
      if (x - kHalfWidth < kAreaLeft || x + kHalfWidth > kAreaRight) return false;
      if (y - kHalfHeight < kAreaTop || y + kHalfHeight > kAreaBottom) return false;
    }
  }
  return true;
}

std::string BrokenShapeRule(const Grid& grid) {
  if (Width(grid) > kMaxWidth) return "wider than 13 columns";
  if (!IsMirrorSymmetric(grid)) return "not mirror-symmetric";
  if (CellCount(grid) < kMinCells) return "fewer than 50 cells";
  if (!InsideArea(grid, CentreOf(grid))) return "outside the field's area";
  for (const auto& region : Regions(grid))
    if (static_cast<int>(region.size()) < kMinRegion) return "a region of fewer than 12 cells";
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      if (grid[row][column] && ExistingNeighbours(grid, column, row) < kMinNeighbours)
        return "a cell with fewer than two neighbours";
  return std::string();
}

// Relies on the grid being mirror-symmetric, since only the left half is searched. On false,
// neither out nor rng has changed.
bool PlaceTeleport(const Grid& grid, Rng& rng, TeleportCells* out) {
  const int width = Width(grid);
  if (width < 5 || width % 2 == 0) return false;
  const int middle = (width - 1) / 2;
  const auto middle_runs = ColumnRuns(grid, middle);
  if (middle_runs.empty()) return false;
  const auto foot = middle_runs.back();
  if (foot.second - foot.first + 1 < kTeleportRun) return false;
  // Exit columns: one run long enough, away from the middle column and its neighbours.
  std::vector<int> columns;
  // Stops two columns short of the middle: at width 9 the middle is 4 and columns 0 to 2 qualify.
  // Width 5 is the narrowest that leaves one.
  for (int column = 0; column + 1 < middle; ++column) {
    const auto runs = ColumnRuns(grid, column);
    if (runs.size() == 1 && runs[0].second - runs[0].first + 1 >= kTeleportRun)
      columns.push_back(column);
  }
  if (columns.empty()) return false;
  const int column = columns[rng.Below(static_cast<int>(columns.size()))];
  const int head = ColumnRuns(grid, column)[0].first;
  out->entrance = {middle, foot.second};
  out->exits[0] = {column, head};
  out->exits[1] = {width - 1 - column, head};
  return true;
}

Grid MakeShape(Rng& rng, const ShapeWish& wish) {
  // Repeats weight the draw: 9 comes up once in six, 11 twice, 13 three times. All are odd, as the
  // mirror rule needs.
  static const int kWidths[] = {9, 11, 11, 13, 13, 13};
  for (int attempt = 0; attempt < 500; ++attempt) {
    Grid grid{};
    const int width = kWidths[rng.Below(6)];
    const int height = rng.Between(8, kRows);
    const int middle = (width - 1) / 2;
    // A column span for each column of the left half, from the middle outwards, each close to its
    // inner neighbour so that the outline stays smooth.
    int top = rng.Below(2), bottom = height - 1 - rng.Below(2);
    for (int column = middle; column >= 0; --column) {
      if (column < middle) {
        // The extra 30 percent step makes the columns tend to shorten outwards. Capping top at
        // height - 2 leaves room for bottom at top + 1, so each span keeps at least two cells.
        top = std::clamp(top + rng.Between(-1, 1) + (rng.Percent(30) ? 1 : 0), 0, height - 2);
        bottom = std::clamp(bottom - rng.Between(-1, 1) - (rng.Percent(30) ? 1 : 0), top + 1,
                            height - 1);
      }
      for (int row = top; row <= bottom; ++row) SetMirrored(grid, width, column, row, true);
    }
    // Style 0 leaves the outline plain. Style 3 is left out for teleports because it removes the
    // middle column, where the entrance goes.
    const int style = rng.Below(wish.teleports ? 3 : 4);
    if (style == 1) {
      // A hole: one or two cells taken out of a column's inside.
      const int column = rng.Between(1, middle);
      const auto runs = ColumnRuns(grid, column);
      if (!runs.empty() && runs[0].second - runs[0].first >= 4) {
        // For a run over rows 1 to 6 the hole starts in row 3 or 4; even with a second cell it
        // ends by row 5, so the column keeps its top and bottom cells.
        const int row = rng.Between(runs[0].first + 2, runs[0].second - 2);
        SetMirrored(grid, width, column, row, false);
        if (rng.Percent(50)) SetMirrored(grid, width, column, row + 1, false);
      }
    } else if (style == 2) {
      // A crown: every other column of the half loses its top cell.
      for (int column = middle % 2; column <= middle; column += 2) {
        const auto runs = ColumnRuns(grid, column);
        if (!runs.empty()) SetMirrored(grid, width, column, runs[0].first, false);
      }
    } else if (style == 3) {
      // Two islands: the middle column goes.
      for (int row = 0; row < kRows; ++row) grid[row][middle] = false;
    }
    if (!BrokenShapeRule(grid).empty()) continue;
    if (wish.teleports) {
      // A copy is used so that this trial consumes no draws from rng. Whether a place exists
      // depends on the grid alone, so a later call on this shape succeeds whatever it draws.
      Rng probe = rng;
      TeleportCells cells;
      if (!PlaceTeleport(grid, probe, &cells)) continue;
    }
    return grid;
  }
  // Never reached with the default data; a plain block keeps every rule.
  Grid grid{};
  // This block has room for a teleport as well: every column is a single run of eight cells.
  for (int row = 0; row < 8; ++row)
    for (int column = 0; column < 11; ++column) grid[row][column] = true;
  return grid;
}

}  // namespace levelgen
