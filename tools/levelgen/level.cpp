/*
 * Turns the rows of a level plan into the Lua text of a game's levels: one layout file per level
 * and one file of shared tables. For each row a level is built first (colours, shape, teleports,
 * then puzzle chips or blockers and pickups), next it is checked for pickups that would drop out
 * at once, and only then is text written. The random generators are seeded from the level's file
 * name, so the order of the draws is part of the result: a draw added or moved shifts what comes
 * after it in that level. Formatting draws nothing and only reads the built levels, which keep
 * pointers to their plan rows.
 */
#include "tools/levelgen/level.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace levelgen {
namespace {

// Milliseconds between two waves of the field's appearance.
constexpr int kAppearStepMs = 60;

// The Lua key of a chapter's list. The castle list has none and gives an empty string, so it must
// not be passed to WriteRows, which would print a row with no key.
const char* ListKey(List list) {
  switch (list) {
    case List::kBasic: return "level_basic";
    case List::kReserve: return "level_reserve";
    case List::kExtra: return "level_extra";
    case List::kFinal: return "level_final";
    case List::kCastle: break;
  }
  return "";
}

// Walks from the last item down and swaps each with one drawn from those at or before it. A list
// of n items costs n - 1 draws and an empty one costs none, so the length of the list also affects
// what later draws from the same generator give.
template <typename T>
void Shuffle(std::vector<T>& items, Rng& rng) {
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
    std::swap(items[i], items[rng.Below(i + 1)]);
}

// Hero colours come first, in slot order and without repeats; the rest is filled from the shuffled
// other pictures up to row.colours. With two heroes of chip 3 and four colours wanted, the result
// is 3 followed by three others. The count limits only the filling: hero colours stay even if they
// outnumber it.
std::vector<int> PickSkins(const PlanRow& row, Rng& rng) {
  std::vector<int> skins;
  for (const char* hero : row.heroes) {
    const int skin = HeroChip(hero);
    // A negative chip number means this slot adds no colour.
    if (skin >= 0 && std::find(skins.begin(), skins.end(), skin) == skins.end())
      skins.push_back(skin);
  }
  std::vector<int> others;
  for (int skin = 0; skin < kChipPictures; ++skin)
    if (std::find(skins.begin(), skins.end(), skin) == skins.end()) others.push_back(skin);
  Shuffle(others, rng);
  for (int skin : others) {
    if (static_cast<int>(skins.size()) >= row.colours) break;
    skins.push_back(skin);
  }
  return skins;
}

// One origin a region, the cell nearest its middle, and the mirror of each, so the field
// appears as symmetrically as it is shaped and every region is reached.
std::vector<Cell> AppearOrigins(const Grid& grid) {
  // For each region the cell centres are summed, then the cell closest to their mean is taken.
  // Distances are measured between centres on the screen, not between column and row numbers.
  const int width = Width(grid);
  const StartPoint origin;
  // A set, because a cell in the middle column is its own mirror and must be listed once: at width
  // 9, column 4 mirrors to 9 - 1 - 4 = 4. It also fixes the order in which the origins are
  // written.
  std::set<Cell> origins;
  for (const auto& region : Regions(grid)) {
    long sx = 0, sy = 0;
    for (const Cell& c : region) {
      sx += CentreX(origin, c.column);
      sy += CentreY(origin, c.column, c.row);
    }
    const long n = static_cast<long>(region.size());
    Cell best = region[0];
    long best_d = -1;
    for (const Cell& c : region) {
      // Both sides are multiplied by the cell count, which compares with the mean without dividing
      // and so without rounding. For centres at x = 0, 60 and 120, sx is 180 and the middle cell
      // gives 60 * 3 - 180 = 0.
      const long dx = CentreX(origin, c.column) * n - sx;
      const long dy = CentreY(origin, c.column, c.row) * n - sy;
      const long d = dx * dx + dy * dy;
      // best_d is -1 until the first cell is measured. The strict comparison keeps the earliest
      // cell on a tie, so the choice depends on the order of cells in the region.
      if (best_d < 0 || d < best_d) best_d = d, best = c;
    }
    origins.insert(best);
    // This relies on the shape being symmetric about the middle of its width; otherwise the
    // mirrored position need not be a cell of the field.
    origins.insert({width - 1 - best.column, best.row});
  }
  return std::vector<Cell>(origins.begin(), origins.end());
}

bool IsTaskCell(const std::vector<std::vector<int>>& colour, const Cell& c, int skin) {
  return colour[c.row][c.column] == skin;
}

// A puzzle: every cell holds a chip; the task colour lies in `runs` vertical runs of three that
// touch no other cell of that colour, so each run is one move. false when the shape has no room.
bool FillPuzzle(Level& level, Rng& rng, int task_skin, int runs) {
  // -1 marks a position without a colour yet, holes included. Holes keep it to the end, since the
  // filling loop skips them.
  std::vector<std::vector<int>> colour(kRows, std::vector<int>(kColumns, -1));
  // Collects every cell that can be the top of a run, meaning that it and the two below it exist.
  // Shuffling this list and taking the starts in turn is what scatters the runs.
  std::vector<Cell> starts;
  for (int row = 0; row + 2 < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      if (Exists(level.grid, column, row) && Exists(level.grid, column, row + 1) &&
          Exists(level.grid, column, row + 2))
        starts.push_back({column, row});
  Shuffle(starts, rng);
  int placed = 0;
  for (const Cell& s : starts) {
    if (placed == runs) break;
    // A start is refused if any of its three cells, or any neighbour of them, already has the task
    // colour. The run itself is coloured only after all three pass, so it never blocks itself.
    bool free = true;
    for (int k = 0; k < 3 && free; ++k) {
      const Cell c{s.column, s.row + k};
      if (IsTaskCell(colour, c, task_skin)) free = false;
      for (const Cell& n : Neighbours(c.column, c.row))
        if (IsTaskCell(colour, n, task_skin)) free = false;
    }
    if (!free) continue;
    for (int k = 0; k < 3; ++k) colour[s.row + k][s.column] = task_skin;
    ++placed;
  }
  // Starts are taken greedily, so this can fail on a shape where another order would have fitted.
  // No chip has been added to the level at this point; the caller draws a new shape and calls
  // again.
  if (placed < runs) return false;
  // The filler leaves out the task colour, so the field holds exactly 3 * runs chips of it, the
  // number BuildLevel asks for. At least one other colour is needed, as the filler is drawn from
  // this list.
  std::vector<int> others;
  for (int skin : level.skins)
    if (skin != task_skin) others.push_back(skin);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (!level.grid[row][column]) continue;
      int& skin = colour[row][column];
      if (skin < 0) skin = others[rng.Below(static_cast<int>(others.size()))];
      // A chip's element code is its picture number itself.
      level.elements.push_back({skin, {column, row}, 0});
    }
  }
  return true;
}

bool IsPuzzle(const PlanRow& row) { return std::string(row.mode) == "puzzle"; }

// Element codes of blockers.
constexpr int kCodeDoor = 44;
constexpr int kCodeMonolith2 = 82, kCodeLock1 = 91;
constexpr int kCodeCrossBonus = 29, kCodeBomb = 31;

// The level's blockers and pickups on free cells, drawn from a generator of their own so that
// the rest of the level stays as it was. Pickups that must come down start near the top; a
// monolith hiding a gem stands on the bottom, where the gem leaves at once.
void PlaceSpecials(Level& level) {
  // by_row lists the cells that exist and hold no element yet. Both pickers below share it and
  // mark a used cell by setting its column to -1, so the order of the sections decides who gets a
  // cell when space is short. A section ends early when its picker finds nothing, leaving fewer
  // items than wanted.
  const PlanSpecials want = Specials(level.row->file);
  Rng rng(std::string(level.row->file) + "/specials");
  std::vector<std::vector<Cell>> by_row(kRows);
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      if (!level.grid[row][column]) continue;
      bool taken = false;
      for (const Element& e : level.elements)
        taken = taken || (e.cell.column == column && e.cell.row == row);
      if (!taken) by_row[row].push_back({column, row});
    }
  // A pickup that falls on the bottom of its column, where it would leave the field before the
  // first move, is drawn again among the other cells; a level whose pickups never fell there
  // keeps its layout.
  auto take = [&rng, &by_row, &level](int first_row, int last_row, Cell* out, bool pickup = false) {
    // The pointers lead into by_row, which is why used cells are marked and not erased: erasing
    // would move the others and break the pointer kept as a bomb's partner.
    std::vector<Cell*> free;
    for (int row = first_row; row <= last_row && row < kRows; ++row)
      for (Cell& c : by_row[row])
        if (c.column >= 0) free.push_back(&c);
    while (!free.empty()) {
      const int at = rng.Below(static_cast<int>(free.size()));
      Cell* c = free[at];
      if (pickup && AtTheBottom(level.grid, *c)) {
        // Dropped only from this call's candidates; the cell stays free for later items. Each
        // refusal shortens the list, so the loop ends.
        free.erase(free.begin() + at);
        continue;
      }
      *out = *c;
      c->column = -1;  // taken
      return true;
    }
    return false;
  };
  // Holds the cell of the latest successful pick and is reused by every section. Tiles go first
  // and use up their cells, so none of the items below lands on a layered tile. Their layers run
  // 1, 2, 3, 1 and so on.
  Cell c;
  for (int i = 0; i < want.tiles && take(2, kRows - 1, &c); ++i)
    level.tile_layers[c.row][c.column] = 1 + i % 3;
  for (int i = 0; i < want.gems && take(0, 2, &c, true); ++i)
    level.elements.push_back({kCodeGem, c, 0, i % 10});
  // Blockers hold up the cells below them, so they stand on the lowest cell of a column.
  auto take_bottom = [&rng, &by_row, &level](Cell* out) {
    // Gathers at most one cell a column.
    std::vector<Cell*> bottoms;
    for (int column = 0; column < kColumns; ++column)
      for (int row = kRows - 1; row >= 0; --row) {
        if (!level.grid[row][column]) continue;
        for (Cell& f : by_row[row])
          if (f.column == column) bottoms.push_back(&f);
        // The search stops at the lowest cell that exists, free or not. A column whose lowest cell
        // is used therefore offers nothing, and a blocker is never put on the cell above it.
        break;
      }
    if (bottoms.empty()) return false;
    Cell* c = bottoms[rng.Below(static_cast<int>(bottoms.size()))];
    *out = *c;
    c->column = -1;
    return true;
  };
  for (int i = 0; i < want.monoliths && take_bottom(&c); ++i) {
    Element e{kCodeMonolith2, c};
    e.prize = true;
    level.elements.push_back(e);
  }
  for (int i = 0; i < want.monolith_gems && take_bottom(&c); ++i) {
    Element e{kCodeMonolith2, c};
    // The values run from 1 to 10 and then repeat; the monoliths of the loop above keep the
    // field's default.
    e.drag_kam = 1 + i % 10;
    e.prize = true;
    level.elements.push_back(e);
  }
  for (int i = 0; i < want.locks && take_bottom(&c); ++i) {
    // Two elements share this cell, the chip of picture 0 first and the lock after it, and the
    // level file keeps that order.
    level.elements.push_back({0, c});
    level.elements.push_back({kCodeLock1, c});
  }
  for (int i = 0; i < want.chests && take(0, 1, &c, true); ++i) {
    Element e{kCodeChest, c};
    e.prize = true;
    level.elements.push_back(e);
  }
  // The doors first; the key then starts in a column that no door closes.
  for (int i = 0; i < want.keys; ++i) {
    // The columns of this key's own doors. There are up to two, fewer when no column has a free
    // lowest cell.
    std::vector<int> door_columns;
    for (int d = 0; d < 2 && take_bottom(&c); ++d) {
      Element door{kCodeDoor, c};
      door.tip_dver = 1;
      level.elements.push_back(door);
      door_columns.push_back(c.column);
    }
    for (int tries = 0; tries < 20 && take(0, 1, &c, true); ++tries) {
      // The refused cell has already been marked as used, so the next try cannot draw it again.
      if (std::find(door_columns.begin(), door_columns.end(), c.column) != door_columns.end())
        continue;
      Element key{kCodeKey, c};
      key.tip_dver = 1;
      level.elements.push_back(key);
      break;
    }
  }
  for (int i = 0; i < want.stones && take(0, 2, &c, true); ++i)
    level.elements.push_back({kCodeStone, c});
  // A bomb with a free neighbour for its line bonus; a cell without one is left as it was.
  for (int i = 0; i < want.bomb_pairs; ++i) {
    // The range leaves out the two top and two bottom rows. A bomb cell without a free neighbour
    // gets no element but stays marked, so another try draws a different one.
    for (int tries = 0; tries < 20 && take(2, kRows - 3, &c); ++tries) {
      // The first free neighbour in the order of Neighbours is taken, without a draw. The bomb's
      // own cell cannot match, as its column is already -1.
      Cell* partner = nullptr;
      for (const Cell& n : Neighbours(c.column, c.row)) {
        if (n.row < 0 || n.row >= kRows) continue;
        for (Cell& f : by_row[n.row])
          if (partner == nullptr && f.column == n.column) partner = &f;
      }
      if (partner == nullptr) continue;
      level.elements.push_back({kCodeBomb, c});
      level.elements.push_back({kCodeCrossBonus, *partner});
      partner->column = -1;
      break;
    }
  }
}

}  // namespace

// Draws in a fixed order: colours, task colour, then shapes with their teleports and puzzle chips.
// The row must outlive the level, because only its address is kept and the formatting functions
// read it later.
Level BuildLevel(const PlanRow& row) {
  Rng rng(row.file);
  Level level;
  level.row = &row;
  level.skins = PickSkins(row, rng);
  // A chip task asks for a colour no hero collects, so that the heroes do not eat its chips.
  std::vector<int> task_colours;
  for (int skin : level.skins) {
    bool hero = false;
    for (const char* h : row.heroes) hero = hero || HeroChip(h) == skin;
    if (!hero) task_colours.push_back(skin);
  }
  // When heroes collect every colour of the level, any of them may be asked for.
  if (task_colours.empty()) task_colours = level.skins;
  // Drawn even when the level has no chip task, so adding or removing such a task in the plan does
  // not change the shape.
  const int task_skin = task_colours[rng.Below(static_cast<int>(task_colours.size()))];

  ShapeWish wish;
  wish.teleports = row.teleports;
  // A shape wished for teleports always has room for one; a puzzle's runs may not fit, and then
  // the next shape is drawn (the tests catch a level that runs out of tries).
  for (int attempt = 0; attempt < 100; ++attempt) {
    level.grid = MakeShape(rng, wish);
    // A failed attempt may have left its teleports here, and they belong to the discarded shape.
    level.elements.clear();
    TeleportCells cells;
    // The teleports are added before anything else, so PlaceSpecials sees their cells as occupied.
    if (row.teleports && PlaceTeleport(level.grid, rng, &cells)) {
      level.elements.push_back({kCodeTeleportEntrance, cells.entrance, 1});
      level.elements.push_back({kCodeTeleportExit, cells.exits[0], 1});
      level.elements.push_back({kCodeTeleportExit, cells.exits[1], 1});
    }
    // Only a puzzle can need another attempt; other levels keep their first shape.
    if (!IsPuzzle(row) || FillPuzzle(level, rng, task_skin, row.runs)) break;
  }
  // Runs once the shape is settled. A puzzle has no free cells, since FillPuzzle put a chip on
  // each.
  if (!IsPuzzle(row)) PlaceSpecials(level);
  level.start = CentreOf(level.grid);
  level.appear_origins = AppearOrigins(level.grid);
  for (const PlanTask& t : row.tasks) {
    // An unused task slot of the plan.
    if (t.type == kTaskNone) continue;
    Task task;
    task.type = t.type;
    task.num = t.num;
    task.prize_kind = t.prize_kind;
    task.prize_amount = t.prize_amount;
    if (t.type == kTaskChip) {
      task.param = task_skin;
      // A puzzle that gives no number asks for every chip of the task colour: 4 runs make 12.
      if (IsPuzzle(row) && t.num == 0) task.num = 3 * row.runs;
    }
    level.tasks.push_back(task);
  }
  // A puzzle counts turns: one for each run and two spare, so 4 runs allow 6.
  level.ttime = IsPuzzle(row) ? row.runs + 2 : row.ttime;
  return level;
}

// True on the last row or directly above a hole, even if the column goes on below that hole. This
// is wider than the lowest cell that take_bottom looks for.
bool AtTheBottom(const Grid& grid, const Cell& cell) {
  return cell.row >= kRows - 1 || !Exists(grid, cell.column, cell.row + 1);
}

// Returns a message for the first pickup found at a bottom, or an empty string when there is none.
// Blockers are left out, as they are meant to stand there. PlaceSpecials already avoids such
// cells, so this checks the finished level independently.
std::string LayoutFault(const Level& level) {
  for (const Element& e : level.elements) {
    const char* name = e.code == kCodeGem     ? "gem"
                       : e.code == kCodeStone ? "stone"
                       : e.code == kCodeChest ? "chest"
                       : e.code == kCodeKey   ? "key"
                                              : nullptr;
    if (name == nullptr || !AtTheBottom(level.grid, e.cell)) continue;
    std::ostringstream out;
    out << "the " << name << " at (" << e.cell.column << ", " << e.cell.row
        << ") stands at the bottom of its column and leaves the field before the first move";
    return out.str();
  }
  return "";
}

std::string FormatLevelFile(const Level& level) {
  std::ostringstream out;
  out << "-- " << level.row->file
      << ": written by tools/levelgen from its plan (scripts/make-levels); edit the plan.\n";
  out << "tiles = {\n";
  for (int row = 0; row < kRows; ++row) {
    out << "  yy_" << row << " = {";
    // 0 is a hole, 1 a plain cell, and each tile layer adds one: a cell with 2 layers is written
    // as 3.
    for (int column = 0; column < kColumns; ++column)
      out << (column ? ", " : " ")
          << (level.grid[row][column] ? 1 + level.tile_layers[row][column] : 0);
    out << " },\n";
  }
  out << "}\n";
  if (level.elements.empty()) {
    out << "predefined_element = {}\n";
    return out.str();
  }
  out << "predefined_element = {\n";
  // Elements are written in the order they were added. The optional fields depend on the code, so
  // a new kind of element with a field of its own needs a line here.
  for (const Element& e : level.elements) {
    out << "  { element = " << e.code << ", pos = { " << e.cell.column << ", " << e.cell.row
        << " }";
    if (e.code == kCodeTeleportEntrance || e.code == kCodeTeleportExit) out << ", tip = " << e.tip;
    if (e.code == kCodeGem) out << ", nom = " << e.nom;
    if (e.code == kCodeKey || e.code == kCodeDoor) out << ", tip_dver = " << e.tip_dver;
    if (e.code == kCodeMonolith2) out << ", drag_kam = " << e.drag_kam << ", ver_priza = { 1, 1 }";
    // A prize of gold or score, drawn by weight.
    if (e.prize) out << ", score = { 1, 100, 200 }, gold = { 1, 10, 20 }";
    out << " },\n";
  }
  out << "}\n";
  return out.str();
}

namespace {

// Rows keep the order of the levels vector, which GenerateAll fills in plan order.
void WriteRows(std::ostringstream& out, const std::vector<Level>& levels, int chapter, List list) {
  out << "    " << ListKey(list) << " = {\n";
  for (const Level& l : levels)
    if (l.row->chapter == chapter && l.row->list == list)
      out << "      { \"" << l.row->file << "\", " << l.row->value << " },\n";
  out << "    },\n";
}

// Must select by the same condition as WriteRows, so that each num_levels entry equals the number
// of rows printed under its list.
int CountRows(const std::vector<Level>& levels, int chapter, List list) {
  int n = 0;
  for (const Level& l : levels) n += l.row->chapter == chapter && l.row->list == list ? 1 : 0;
  return n;
}

// A Lua list on one line: 1 and 2 give { 1, 2 }, and no values give {} without inner spaces.
std::string Numbers(const std::vector<int>& values) {
  std::ostringstream out;
  out << "{";
  for (std::size_t i = 0; i < values.size(); ++i) out << (i ? ", " : " ") << values[i];
  out << (values.empty() ? "}" : " }");
  return out.str();
}

}  // namespace

std::string FormatLevelTables(const std::vector<Level>& levels) {
  std::ostringstream out;
  out << "-- The level set's tables, written by tools/levelgen from its plan "
         "(scripts/make-levels):\n"
         "-- change the plan and run the script again, never this file. qelt_game.lua runs it.\n";

  out << "\n-- The chapters: how many levels of each list, the lists' rows { file, gold of a skip "
         "},\n"
         "-- the four buildings whose restoration opens the final level, the gold on entering.\n";
  out << "levels_levels = {\n";
  for (const PlanChapter& chapter : Chapters()) {
    const int n = chapter.number;
    out << "  chapter_" << n << " = {\n";
    out << "    num_levels_basic = " << CountRows(levels, n, List::kBasic) << ",\n";
    out << "    num_levels_reserve = " << CountRows(levels, n, List::kReserve) << ",\n";
    out << "    num_levels_extra = " << CountRows(levels, n, List::kExtra) << ",\n";
    // The castle list is not written, so a level in it appears in the per-level tables below but
    // in no chapter.
    for (List list : {List::kBasic, List::kReserve, List::kExtra, List::kFinal})
      WriteRows(out, levels, n, list);
    out << "    build_open = {";
    for (int i = 0; i < 4; ++i) out << (i ? ", \"" : " \"") << chapter.build_open[i] << "\"";
    out << " },\n";
    out << "    gold_nominal = " << chapter.gold_nominal << ",\n";
    out << "  },\n";
  }
  out << "}\n";

  // Writes one table with an entry for each level, keyed by its file name. The name is printed as
  // a bare key, so it must be a valid Lua name. Only the first line of the comment gets the
  // leading dashes; a longer comment has to bring its own after each line break.
  auto table = [&](const char* name, const char* comment, auto&& entry) {
    out << "\n-- " << comment << "\n" << name << " = {\n";
    for (const Level& l : levels) out << "  " << l.row->file << " = " << entry(l) << ",\n";
    out << "}\n";
  };
  table("levels_mode", "How each level is played.",
        [](const Level& l) { return std::string("{ name = \"") + l.row->mode + "\" }"; });
  table("levels_music", "The music of each level.",
        [](const Level& l) { return std::string("{ name = \"") + l.row->music + "\" }"; });
  table("levels_back", "The background behind each level and its scenario.", [](const Level& l) {
    return std::string("{ name = \"") + l.row->back +
           "\", scenario = " + std::to_string(l.row->scenario) + " }";
  });
  table("levels_startxy", "The screen centre of cell (0, 0): each field sits in the middle.",
        [](const Level& l) {
          return Numbers({l.start.x, l.start.y});
        });
  // The order matters: skin lists the pictures in the same order in which levels_ver numbers its
  // el_ entries, so el_0 is the first picture here.
  table("levels_chips", "The chip colours: how many, and the picture of each.", [](const Level& l) {
    return "{ num = " + std::to_string(l.skins.size()) + ", skin = " + Numbers(l.skins) + " }";
  });
  table("levels_ver",
        "What the refill drops: { phases, most on the field at once, then per phase the\n"
        "-- refills it lasts (from, to) and its weight }.",
        [](const Level& l) {
          std::string s = "{\n";
          // Every colour has the same weight, 100, in a single phase lasting 5 to 6 refills. With
          // four colours the chips weigh 400 together, against 3 for the time bonus below.
          for (std::size_t i = 0; i < l.skins.size(); ++i)
            s += "    el_" + std::to_string(i) + " = " + Numbers({1, 100, 5, 6, 100}) + ",\n";
          if (l.row->time_bonus) s += "    bon_time = " + Numbers({1, 1, 5, 6, 3}) + ",\n";
          if (l.row->coins) s += "    moneta = " + Numbers({1, 2, 5, 6, 4}) + ",\n";
          // The remaining bonuses are decided from the plan row. One that is not wanted is left
          // out of the table altogether, not written with weight 0.
          const PlanBonuses b = Bonuses(*l.row);
          if (b.named_lines)
            for (const char* key : {"bon_u_r_d_l", "bon_u_d", "bon_d_r_u_l"})
              s += std::string("    ") + key + " = " + Numbers({1, 1, 5, 6, 4}) + ",\n";
          if (b.global_lines) s += "    bon_global = " + Numbers({1, 2, 5, 6, 3}) + ",\n";
          if (b.bombs) s += "    bomba = " + Numbers({1, 1, 5, 6, 3}) + ",\n";
          if (b.megabombs) s += "    mega_bomba = " + Numbers({1, 1, 5, 6, 1}) + ",\n";
          return s + "  }";
        });
  out << "\n-- Where each field starts to appear: { count, column, row, ... } (one origin a "
         "region),\n"
         "-- and the time between two waves (ms).\n";
  // Written by hand because this table also holds the wave time, which belongs to no level.
  out << "levels_fieldappear = {\n";
  out << "  time_do_poyavlenie_tile = " << kAppearStepMs << ",\n";
  for (const Level& l : levels) {
    // The count comes first, then the pairs in one flat list: origins (2, 4) and (6, 4) give { 2,
    // 2, 4, 6, 4 }.
    std::vector<int> origin = {static_cast<int>(l.appear_origins.size())};
    for (const Cell& c : l.appear_origins) {
      origin.push_back(c.column);
      origin.push_back(c.row);
    }
    out << "  " << l.row->file << " = { " << Numbers(origin) << " },\n";
  }
  out << "}\n";
  // Every level gets the same prizes, so the entry ignores its level.
  table("levels_chests", "The prize of a chest the refill drops: per kind { weight, least, most }.",
        [](const Level&) {
          return std::string(
              "{ score = { 40, 100, 300 }, gold = { 30, 10, 40 }, spec = { 0, 0, 0 }, "
              "time = { 20, 5, 15 }, coins = { 10, 1, 3 } }");
        });
  table("levels_timer", "The time of each level (s); a puzzle's turns.",
        [](const Level& l) { return "{ ttime = " + std::to_string(l.ttime) + " }"; });
  table("levels_task",
        "The tasks of each level: type 7 coins, 8 chips of the colour param (its picture), 13\n"
        "-- score, 14 gold; prize { kind (0 score, 1 gold, 3 time in ms, 4 coins), amount }.",
        [](const Level& l) {
          std::string s = "{\n";
          // Tasks keep the plan's order, with the unused slots already dropped by BuildLevel.
          // param is set only for chip tasks and otherwise has its default.
          for (const Task& t : l.tasks)
            s += "    { type = " + std::to_string(t.type) + ", num = " + std::to_string(t.num) +
                 ", param = " + std::to_string(t.param) +
                 ", optional = false, prize = " + Numbers({t.prize_kind, t.prize_amount}) + " },\n";
          return s + "  }";
        });
  table("levels_hero", "The heroes of each level's three slots (\"\": none).", [](const Level& l) {
    std::string s = "{";
    for (int i = 0; i < 3; ++i)
      s += std::string(i ? "," : "") + " hero_" + std::to_string(i + 1) + " = \"" +
           l.row->heroes[i] + "\"";
    return s + " }";
  });
  out << "\n-- The prizes of the bonus levels' chests, and the crash levels' parts: none yet.\n";
  out << "levels_bonus_chest = {}\n";
  out << "levels_crash = {}\n";
  return out.str();
}

// All levels are built and checked before any text is made, so the result is either the whole set
// or an empty map. The first faulty layout stops the work and its message, led by the level's file
// name, goes to fault if that is not null. On success fault is left untouched.
std::map<std::string, std::string> GenerateAll(std::string* fault) {
  std::vector<Level> levels;
  for (const PlanRow& row : Plan()) {
    levels.push_back(BuildLevel(row));
    const std::string why = LayoutFault(levels.back());
    if (why.empty()) continue;
    if (fault != nullptr) *fault = std::string(row.file) + ": " + why;
    return {};
  }
  std::map<std::string, std::string> files;
  // The file name is the map key, so it must be unique in the plan; of two equal names only the
  // later level's file would remain.
  for (const Level& l : levels)
    files["leveldata/" + std::string(l.row->file) + ".lua"] = FormatLevelFile(l);
  files["gamedata/levels.lua"] = FormatLevelTables(levels);
  return files;
}

}  // namespace levelgen
