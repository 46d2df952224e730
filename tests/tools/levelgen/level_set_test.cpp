// The default level set: the committed files are what the generator writes, every level of the
// plan has its file and its entry in every table, and the files keep the shape, puzzle and
// schedule rules. The checks read the committed Lua, not the generator's own records, so they
// hold for what the game loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "qelt_engine/lua/qelt_lua.h"
#include "tools/levelgen/level.h"

namespace levelgen {
namespace {

using qelt_engine::Lua::StackValue;
using qelt_engine::Lua::State;

// The path ends in a slash, so names such as "leveldata/x.lua" are appended to it as they are.
const std::string kData = QELT_SOURCE_DIR "/data/";
// Each chapter's backgrounds, in the order its levels meet them.
const std::vector<std::string> kBacks[8] = {
    {"g_back_coast", "g_back_favn", "g_back_ship"},
    {"g_back_meadow", "g_back_atlant", "g_back_lab", "g_back_pompeii"},
    {"g_back_sea_boats", "g_back_poseidon", "g_back_olimp"},
    {"g_back_cyclop", "g_back_minotaur", "g_back_cave"},
    {"g_back_serene", "g_back_hydra", "g_back_octopus"},
    {"g_back_stimf", "g_back_stix", "g_back_ehidna"},
    {"g_back_sea_boats_blue", "g_back_vortex", "g_back_zeus_night"},
    {"g_back_zeus_day", "g_back_zeus_night"}};

// Binary mode keeps line endings as they are on disk, so the comparison with the generated text is
// byte for byte. A file that cannot be opened reads as an empty string and shows up as a
// difference from any text that is not empty.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Checks the stored type, so a string of digits does not pass as a number.
bool IsNumber(const StackValue& v) { return v.Type() == qelt_engine::Lua::kNumber; }
bool IsString(const StackValue& v) { return v.Type() == qelt_engine::Lua::kString; }

// rfind from position 0 is a prefix test. The chapter is the one character after the six of
// "level_", so this holds for chapters 1 to 9 only.
std::string ChapterOf(const std::string& file) {
  // "level_3_07_normal" -> "3"; castle levels have none.
  return file.rfind("level_castle", 0) == 0 ? "" : file.substr(6, 1);
}

// A level as the game reads it: its file's tiles and elements, its rows of the game tables.
struct Loaded {
  // Turns true only after every tile row and every element has been read. While it is false the
  // grid and the elements may be half filled, so look at it before trusting a missing cell or
  // element.
  bool ran = false;
  Grid grid{};
  std::vector<Element> elements;
};

// Each file runs in a Lua state of its own, so a global left by one level cannot stand in for one
// that the next level fails to set. Any failure returns the level early with ran still false.
Loaded LoadLevelFile(const std::string& file) {
  Loaded level;
  State lua(State::Libraries::kDataOnly);
  if (lua.DoFile(kData + "leveldata/" + file + ".lua") != 0) return level;
  const StackValue tiles = lua.GetGlobal("tiles");
  const StackValue elements = lua.GetGlobal("predefined_element");
  if (!tiles.IsTable() || !elements.IsTable()) return level;
  for (int row = 0; row < kRows; ++row) {
    // Rows are named from zero and Lua arrays count from one: grid[0][0] comes from
    // tiles["yy_0"][1], and grid[2][5] from tiles["yy_2"][6].
    const StackValue line = tiles["yy_" + std::to_string(row)];
    // A row that is too short or too long fails the load instead of being padded or cut.
    if (!line.IsTable() || line.Length() != kColumns) return level;
    for (int column = 0; column < kColumns; ++column)
      level.grid[row][column] = line[column + 1].ToInt() >= 1;
  }
  // An empty element table is valid: the loop does not run and the level still counts as loaded.
  for (int i = 1; i <= elements.Length(); ++i) {
    const StackValue e = elements[i];
    // The code and the position must be there; the tip is read without a check. In pos the column
    // comes first, then the row.
    if (!e.IsTable() || !IsNumber(e["element"]) || !e["pos"].IsTable()) return level;
    level.elements.push_back(
        {e["element"].ToInt(), {e["pos"][1].ToInt(), e["pos"][2].ToInt()}, e["tip"].ToInt()});
  }
  level.ran = true;
  return level;
}

// The tests share one Lua state in which the game tables were loaded once, and they only read from
// it. The helpers take a level's file name without directory or extension, which is the key of its
// entry in the tables.
class LevelSetTest : public ::testing::Test {
 public:
  // Googletest calls this once before the suite's first test. The outcome is kept in ran_ and not
  // asserted here, so a test that reads the tables starts by asserting it.
  static void SetUpTestSuite() {
    lua_ = new State();
    ran_ = lua_->DoFile(kData + "gamedata/levels.lua") == 0;
  }
  static void TearDownTestSuite() {
    delete lua_;
    lua_ = nullptr;
  }
  // If the global itself is not a table, that value is returned as it is, so one IsTable() on the
  // result covers both a missing table and a missing entry.
  StackValue Table(const std::string& name, const std::string& file) {
    const StackValue table = lua_->GetGlobal(name);
    if (!table.IsTable()) return table;
    return table[file];
  }
  // The length comes from the entry's num and not from the skin list, so num = 5 reads skin[1] to
  // skin[5]. EveryLevelHasItsFileAndEveryTableEntry checks that the two agree.
  std::vector<int> Skins(const std::string& file) {
    std::vector<int> skins;
    const StackValue chips = Table("levels_chips", file);
    if (!chips.IsTable() || !chips["skin"].IsTable()) return skins;
    for (int i = 1; i <= chips["num"].ToInt(); ++i) skins.push_back(chips["skin"][i].ToInt());
    return skins;
  }
  // Carries type, num, param and the two prize numbers, but not the optional flag. A missing entry
  // gives an empty list, which the tests that count tasks report.
  std::vector<Task> Tasks(const std::string& file) {
    std::vector<Task> tasks;
    const StackValue list = Table("levels_task", file);
    if (!list.IsTable()) return tasks;
    for (int i = 1; i <= list.Length(); ++i) {
      const StackValue t = list[i];
      tasks.push_back({t["type"].ToInt(), t["num"].ToInt(), t["param"].ToInt(),
                       t["prize"][1].ToInt(), t["prize"][2].ToInt()});
    }
    return tasks;
  }
  // Slots count from 1. An empty string stands for a slot without a hero.
  std::string Hero(const std::string& file, int slot) {
    return Table("levels_hero", file)["hero_" + std::to_string(slot)].ToString();
  }

  // Static because googletest builds a new fixture object for each test, while the loaded tables
  // have to outlive them all.
  static State* lua_;
  static bool ran_;
};

State* LevelSetTest::lua_ = nullptr;
bool LevelSetTest::ran_ = false;

// Guards against output that depends on anything but the plan, such as unseeded random numbers.
// With equal sizes, a name found in only one run makes at() throw, which googletest reports as a
// failure. Comparing inside EXPECT_TRUE prints the name alone and not two whole files.
TEST(LevelGenerator, TwoRunsWriteTheSameBytes) {
  const auto first = GenerateAll();
  const auto second = GenerateAll();
  ASSERT_EQ(first.size(), second.size());
  for (const auto& [name, text] : first) EXPECT_TRUE(second.at(name) == text) << name;
}

// Works in both directions: each generated text must equal its file on disk, and each entry of the
// level directory must be one the generator writes.
TEST(LevelGenerator, TheCommittedDataIsWhatTheToolWrites) {
  const auto files = GenerateAll();
  EXPECT_EQ(files.size(), Plan().size() + 1);
  for (const auto& [name, text] : files)
    EXPECT_TRUE(ReadFile(kData + name) == text) << name << " differs: run scripts/make-levels";
  // Catches a level that was taken out of the plan but left on disk, which the loop above cannot
  // see.
  for (const auto& entry : std::filesystem::directory_iterator(kData + "leveldata"))
    EXPECT_EQ(files.count("leveldata/" + entry.path().filename().string()), 1u)
        << entry.path() << " is not in the plan";
}

// Each case puts one element into the same grid and asks LayoutFault for its verdict. The gap at
// row 3 shows that a pickup counts as lying at the bottom when the next cell down is missing, even
// if the column goes on further below.
TEST(LevelGenerator, RefusesALayoutWhosePickupsLeaveTheFieldBeforeTheFirstMove) {
  // Column 3 has cells in rows 0 to 2 and 4 to 10; column 5 only in row 0.
  Level level;
  for (int row = 0; row < kRows; ++row) level.grid[row][3] = row != 3;
  level.grid[0][5] = true;
  // Cells are column first, then row: {3, 2} is column 3, row 2, right above the gap.
  const struct {
    int code;
    Cell cell;
    bool refused;
  } cases[] = {
      {kCodeGem, {3, 2}, true},     // above the missing cell
      {kCodeGem, {3, 1}, false},    // a cell below it to fall into
      {kCodeStone, {3, 10}, true},  // the last row
      {kCodeStone, {3, 9}, false},
      {kCodeChest, {5, 0}, true},  // a column of one cell
      {kCodeKey, {3, 2}, true},
      {kCodeKey, {3, 4}, false},
      {0, {3, 2}, false},    // a chip stays where it is
      {82, {3, 10}, false},  // a monolith holds what it hides until it breaks
      {kCodeTeleportExit, {5, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " at " + std::to_string(c.cell.column) + "," +
                 std::to_string(c.cell.row));
    // Replaces the list, so a fault cannot come from the element of an earlier case.
    level.elements = {Element{c.code, c.cell}};
    const std::string fault = LayoutFault(level);
    EXPECT_EQ(!fault.empty(), c.refused) << fault;
    // The wording is checked too, as a refusal for some other reason would otherwise pass.
    if (c.refused) EXPECT_NE(fault.find("before the first move"), std::string::npos) << fault;
  }
  // The plan itself is laid out so that nothing is refused.
  std::string fault;
  EXPECT_FALSE(GenerateAll(&fault).empty());
  EXPECT_EQ(fault, "");
}

// Applies the rule to the committed files by calling AtTheBottom directly, so it does not rest on
// the generator having refused the bad layouts.
TEST_F(LevelSetTest, NoPickupStartsAtTheBottomOfItsColumn) {
  for (const PlanRow& row : Plan()) {
    const Loaded level = LoadLevelFile(row.file);
    ASSERT_TRUE(level.ran) << row.file;
    for (const Element& e : level.elements) {
      // Only these four codes are held to the rule. Chips, monoliths and teleports may stand on
      // the last cell of a column.
      if (e.code != kCodeGem && e.code != kCodeStone && e.code != kCodeChest && e.code != kCodeKey)
        continue;
      EXPECT_FALSE(AtTheBottom(level.grid, e.cell))
          << row.file << ": element " << e.code << " at (" << e.cell.column << ", " << e.cell.row
          << ") leaves the field before the first move";
    }
  }
}

// Walks the plan and looks each level up in table after table. Mode and scenario must equal the
// plan's values; most other entries are checked for type, length or range. The ASSERT lines end
// the whole test at the first bad level, while the EXPECT lines let it go on and collect more.
TEST_F(LevelSetTest, EveryLevelHasItsFileAndEveryTableEntry) {
  ASSERT_TRUE(ran_);
  // This table mixes a setting for the whole game with the entries keyed by level name.
  EXPECT_GT(lua_->GetGlobal("levels_fieldappear")["time_do_poyavlenie_tile"].ToInt(), 0);
  for (const PlanRow& row : Plan()) {
    SCOPED_TRACE(row.file);
    const std::string file = row.file;
    const Loaded level = LoadLevelFile(file);
    ASSERT_TRUE(level.ran);
    for (const Element& e : level.elements) EXPECT_TRUE(OnGrid(e.cell.column, e.cell.row));

    EXPECT_EQ(Table("levels_mode", file)["name"].ToString(), row.mode);
    EXPECT_TRUE(IsString(Table("levels_music", file)["name"]));
    EXPECT_TRUE(IsString(Table("levels_back", file)["name"]));
    EXPECT_EQ(Table("levels_back", file)["scenario"].ToInt(), row.scenario);
    EXPECT_TRUE(IsNumber(Table("levels_startxy", file)[1]));
    EXPECT_TRUE(IsNumber(Table("levels_startxy", file)[2]));
    const std::vector<int> skins = Skins(file);
    EXPECT_EQ(static_cast<int>(skins.size()), Table("levels_chips", file)["skin"].Length());
    // The set drops repeats, so equal sizes mean that no colour is listed twice: skins 0, 2, 2
    // would give 2 against 3.
    EXPECT_EQ(std::set<int>(skins.begin(), skins.end()).size(), skins.size());
    for (int skin : skins) EXPECT_TRUE(skin >= 0 && skin < kChipPictures) << skin;
    const StackValue ver = Table("levels_ver", file);
    ASSERT_TRUE(ver.IsTable());
    // The keys follow the position in the skin list and not the skin number. With skins 0, 3 and 5
    // the entries are el_0, el_1 and el_2.
    for (std::size_t i = 0; i < skins.size(); ++i)
      EXPECT_EQ(ver["el_" + std::to_string(i)].Length(), 5);
    const StackValue appear = Table("levels_fieldappear", file);
    ASSERT_TRUE(appear.IsTable() && appear[1].IsTable());
    // The list starts with the number of origins, followed by a column and a row for each: two
    // origins make a length of 5.
    EXPECT_EQ(appear[1].Length(), 1 + 2 * appear[1][1].ToInt());
    const StackValue chests = Table("levels_chests", file);
    for (const char* key : {"score", "gold", "spec", "time", "coins"})
      EXPECT_EQ(chests[key].Length(), 3) << key;
    EXPECT_TRUE(IsNumber(Table("levels_timer", file)["ttime"]));
    const StackValue tasks = Table("levels_task", file);
    ASSERT_TRUE(tasks.IsTable());
    for (int i = 1; i <= tasks.Length(); ++i) {
      for (const char* key : {"type", "num", "param"}) EXPECT_TRUE(IsNumber(tasks[i][key])) << key;
      // The flag has to be written out, since a missing one is nil and not a boolean.
      EXPECT_EQ(tasks[i]["optional"].Type(), qelt_engine::Lua::kBoolean);
      EXPECT_EQ(tasks[i]["prize"].Length(), 2);
    }
    // A slot without a hero still needs its key, holding an empty string.
    for (int slot = 1; slot <= 3; ++slot)
      EXPECT_TRUE(IsString(Table("levels_hero", file)["hero_" + std::to_string(slot)]));
  }
  // Both tables must exist and hold nothing. Keys and length are checked apart, so neither named
  // nor numbered entries slip through.
  for (const char* empty : {"levels_bonus_chest", "levels_crash"}) {
    const StackValue table = lua_->GetGlobal(empty);
    EXPECT_TRUE(table.IsTable() && table.GetKeys().empty() && table.Length() == 0) << empty;
  }
}

// Checks each chapter's four level lists against the names they must hold, then the buildings it
// opens. Chapters 1 to 7 open four new ones each, which makes up the 28 restorable buildings, and
// chapter 8 repeats the four of chapter 7.
TEST_F(LevelSetTest, ChaptersListTheirLevelsAndOpenTheCitysBuildings) {
  ASSERT_TRUE(ran_);
  const std::set<std::string> restorable = {
      "build_house1",   "build_house2",   "build_house3",    "build_academy",    "build_bridge",
      "build_forum",    "build_garden",   "build_hospital",  "build_lighthouse", "build_mill",
      "build_paladium", "build_parfenon", "build_philosofy", "build_port",       "build_pottery",
      "build_road",     "build_sathene",  "build_sheep",     "build_stable",     "build_stadium",
      "build_szeus",    "build_theatre",  "build_tower",     "build_wall",       "build_well",
      "build_wind",     "build_yard",     "build_ztemple"};
  std::set<std::string> opened;
  std::vector<std::string> previous;
  const StackValue levels = lua_->GetGlobal("levels_levels");
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    const StackValue chapter = levels["chapter_" + std::to_string(n)];
    ASSERT_TRUE(chapter.IsTable());
    // first is the level number at which a list starts, and 0 marks the final level, whose name
    // has no number. The final level has no count field either, hence the null pointer.
    const struct {
      const char* list;
      const char* count;
      int size;
      int first;
    } lists[] = {{"level_basic", "num_levels_basic", 8, 1},
                 {"level_reserve", "num_levels_reserve", 2, 9},
                 {"level_extra", "num_levels_extra", 3, 11},
                 {"level_final", nullptr, 1, 0}};
    for (const auto& list : lists) {
      const StackValue rows = chapter[list.list];
      ASSERT_EQ(rows.Length(), list.size) << list.list;
      if (list.count) {
        EXPECT_EQ(chapter[list.count].ToInt(), list.size);
      }
      for (int i = 1; i <= list.size; ++i) {
        char name[32];
        // In chapter 3 the second reserve level has number 9 + 2 - 1 = 10, so the name is
        // "level_3_10_normal".
        if (list.first)
          std::snprintf(name, sizeof name, "level_%d_%02d_normal", n, list.first + i - 1);
        else
          std::snprintf(name, sizeof name, "level_%d_final", n);
        EXPECT_EQ(rows[i][1].ToString(), name);
        EXPECT_TRUE(IsNumber(rows[i][2]) && rows[i][2].ToInt() > 0) << name;
        EXPECT_EQ(Table("levels_mode", name)["name"].ToString(), "normal");
      }
    }
    std::vector<std::string> build_open;
    for (int i = 1; i <= chapter["build_open"].Length(); ++i)
      build_open.push_back(chapter["build_open"][i].ToString());
    // Has to stop the test, because build_open[0] is read next and must exist.
    ASSERT_EQ(build_open.size(), 4u);
    if (n == 1) {
      EXPECT_EQ(build_open[0], "build_house1");
    }
    if (n == 8) {
      EXPECT_EQ(build_open, previous);
    } else {
      for (const std::string& b : build_open) {
        EXPECT_EQ(restorable.count(b), 1u) << b;
        // insert() reports false in second when the building is already in the set, so one opened
        // by two chapters, or twice by the same one, fails here.
        EXPECT_TRUE(opened.insert(b).second) << b << " opens twice";
      }
    }
    previous = build_open;
    EXPECT_GT(chapter["gold_nominal"].ToInt(), 0);
  }
  // Equality also finds a building that no chapter opens, which the checks in the loop cannot
  // notice.
  EXPECT_EQ(opened, restorable);
}

// Takes the grid from the level's file and the start point and origins from the tables, so a table
// that no longer fits its level's shape fails here.
TEST_F(LevelSetTest, ShapesKeepTheRulesWhereTheGameCentresThem) {
  ASSERT_TRUE(ran_);
  for (const PlanRow& row : Plan()) {
    SCOPED_TRACE(row.file);
    const Loaded level = LoadLevelFile(row.file);
    ASSERT_TRUE(level.ran);
    EXPECT_EQ(BrokenShapeRule(level.grid), "");
    const StackValue xy = Table("levels_startxy", row.file);
    EXPECT_TRUE(InsideArea(level.grid, {xy[1].ToInt(), xy[2].ToInt()}));
    // The appearance spreads from its origins through existing cells: one in every region.
    const StackValue origins = Table("levels_fieldappear", row.file)[1];
    std::set<Cell> from;
    for (int k = 0; k < origins[1].ToInt(); ++k) {
      // Slot 1 holds the count, so origin 0 is read from slots 2 and 3, and origin 1 from slots 4
      // and 5.
      const Cell c{origins[2 + 2 * k].ToInt(), origins[3 + 2 * k].ToInt()};
      EXPECT_TRUE(Exists(level.grid, c.column, c.row));
      from.insert(c);
    }
    // A region without an origin could not be reached by the spreading, as no neighbouring cell
    // joins it to another region. More than one origin in a region is allowed.
    for (const auto& region : Regions(level.grid))
      EXPECT_TRUE(std::any_of(region.begin(), region.end(),
                              [&](const Cell& c) { return from.count(c) > 0; }));
    // Elements stand on cells. A teleport's number has an entrance and an exit; the entrance is
    // fed from above and has nothing below it that only it could fill, each exit has a cell
    // below it to feed and stands in another column.
    std::set<int> entrances, exits;
    for (const Element& e : level.elements) {
      const Cell c = e.cell;
      EXPECT_TRUE(Exists(level.grid, c.column, c.row));
      if (e.code == kCodeTeleportEntrance) {
        entrances.insert(e.tip);
        EXPECT_TRUE(Exists(level.grid, c.column, c.row - 1));
        // Looks at the whole rest of the column and not just the next cell, so a gap under the
        // entrance does not hide cells further down.
        for (int below = c.row + 1; below < kRows; ++below)
          EXPECT_FALSE(Exists(level.grid, c.column, below)) << "below the entrance";
      }
      if (e.code == kCodeTeleportExit) {
        exits.insert(e.tip);
        EXPECT_TRUE(Exists(level.grid, c.column, c.row + 1));
        // Compares with every entrance of the level, including those that carry another number.
        for (const Element& other : level.elements)
          if (other.code == kCodeTeleportEntrance) {
            EXPECT_NE(other.cell.column, c.column);
          }
      }
    }
    // Being sets, they let two exits share one entrance's number. A level without teleports
    // compares two empty sets and passes.
    EXPECT_EQ(entrances, exits);
  }
}

// Rebuilds each puzzle's board from its elements, then singles out the chips of the task's colour
// and checks that they form separate vertical runs of three. The number of runs ties the task's
// target and the timer to the plan.
TEST_F(LevelSetTest, PuzzlesAreAllPredefinedWithTheTaskColourInRunsOfThree) {
  ASSERT_TRUE(ran_);
  int puzzles = 0;
  for (const PlanRow& row : Plan()) {
    if (std::string(row.mode) != "puzzle") continue;
    ++puzzles;
    SCOPED_TRACE(row.file);
    const Loaded level = LoadLevelFile(row.file);
    const std::vector<int> skins = Skins(row.file);
    const std::vector<Task> tasks = Tasks(row.file);
    ASSERT_EQ(tasks.size(), 1u);
    ASSERT_EQ(tasks[0].type, kTaskChip);
    const int task_skin = tasks[0].param;
    // -1 marks a cell without an element, because 0 is a valid skin.
    std::array<std::array<int, kColumns>, kRows> skin_at;
    for (auto& line : skin_at) line.fill(-1);
    for (const Element& e : level.elements) {
      EXPECT_NE(std::find(skins.begin(), skins.end(), e.code), skins.end()) << e.code;
      EXPECT_EQ(skin_at[e.cell.row][e.cell.column], -1) << "two elements on one cell";
      skin_at[e.cell.row][e.cell.column] = e.code;
    }
    Grid task_cells{};
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kColumns; ++c) {
        // Works both ways: a cell of the field without a chip fails, and so does a chip outside
        // the field.
        EXPECT_EQ(level.grid[r][c], skin_at[r][c] >= 0) << c << "," << r;
        // Stored as a Grid so that Regions can group the chips by the same neighbour rule it uses
        // for fields.
        task_cells[r][c] = skin_at[r][c] == task_skin;
      }
    }
    // Each group of touching task chips is one column's three cells.
    const auto runs = Regions(task_cells);
    for (const auto& run : runs) {
      ASSERT_EQ(run.size(), 3u);
      // Reads run[0] as the top cell and run[2] as the bottom one, so it depends on the order in
      // which Regions lists cells. When three joined cells have two of them in one column two rows
      // apart, the third can only be the cell in between.
      EXPECT_TRUE(run[0].column == run[2].column && run[2].row - run[0].row == 2);
    }
    EXPECT_EQ(static_cast<int>(runs.size()), row.runs);
    EXPECT_EQ(tasks[0].num, 3 * row.runs);
    // With 4 runs the target is 12 chips and the timer entry 6.
    EXPECT_EQ(Table("levels_timer", row.file)["ttime"].ToInt(), row.runs + 2);
  }
  // Keeps the test from passing on a plan without puzzles. The number has to follow when the plan
  // gains or loses one.
  EXPECT_EQ(puzzles, 10);
}

// The rows mostly sit on either side of a change: level_2_02 has one hero and level_2_03 two. From
// chapter 4 on, only the third slot changes hands, as when apollo gives way to poseidon at
// level_4_03.
TEST_F(LevelSetTest, ColoursAndHeroesArriveWhenTheirChaptersSay) {
  ASSERT_TRUE(ran_);
  const struct {
    const char* file;
    int colours;
    const char* heroes[3];
  } cases[] = {
      {"level_1_01_normal", 4, {"", "", ""}},
      {"level_1_03_normal", 4, {"", "", ""}},
      {"level_1_04_normal", 5, {"zeus", "", ""}},
      {"level_2_02_normal", 5, {"zeus", "", ""}},
      {"level_2_03_normal", 5, {"zeus", "perseus", ""}},
      {"level_3_03_normal", 5, {"zeus", "perseus", "apollo"}},
      {"level_4_02_normal", 5, {"zeus", "perseus", "apollo"}},
      {"level_4_03_normal", 5, {"zeus", "perseus", "poseidon"}},
      {"level_5_01_normal", 6, {"zeus", "perseus", "poseidon"}},
      {"level_5_03_normal", 6, {"zeus", "perseus", "heracles"}},
      {"level_6_03_normal", 6, {"zeus", "perseus", "boreas"}},
      {"level_7_03_normal", 6, {"zeus", "perseus", "artemis"}},
      {"level_8_03_normal", 6, {"zeus", "perseus", "athena"}},
      {"level_8_final", 6, {"zeus", "perseus", "athena"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(static_cast<int>(Skins(c.file).size()), c.colours);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Hero(c.file, slot + 1), c.heroes[slot]);
  }
  // Every hero's chips are among its level's colours.
  for (const PlanRow& row : Plan()) {
    const std::vector<int> skins = Skins(row.file);
    for (int slot = 1; slot <= 3; ++slot) {
      const std::string hero = Hero(row.file, slot);
      // Empty slots are passed over before HeroChip is asked for a chip.
      if (hero.empty()) continue;
      EXPECT_NE(std::find(skins.begin(), skins.end(), HeroChip(hero)), skins.end())
          << row.file << " " << hero;
    }
  }
}

// Bombs are elements with code 31 and line bonuses those with codes 26 to 30. A bomb placed
// outside chapter 2 fails even if it has no line bonus beside it.
TEST_F(LevelSetTest, TwoChapterTwoLevelsPlaceABombBesideALineBonus) {
  // Holds file names, so a level with several such pairs counts once.
  std::set<std::string> paired;
  for (const PlanRow& row : Plan()) {
    const Loaded level = LoadLevelFile(row.file);
    for (const Element& bomb : level.elements) {
      if (bomb.code != 31) continue;
      EXPECT_EQ(ChapterOf(row.file), "2") << row.file;
      for (const Element& line : level.elements) {
        if (line.code < 26 || line.code > 30) continue;
        for (const Cell& n : Neighbours(bomb.cell.column, bomb.cell.row))
          if (n.column == line.cell.column && n.row == line.cell.row) paired.insert(row.file);
      }
    }
  }
  EXPECT_EQ(paired.size(), 2u);
}

// Has two parts: the first finds where each element or task kind begins, and the second walks the
// plan in order to check tasks, times, backgrounds, scenarios and music. Both depend on the order
// of the plan's rows.
TEST_F(LevelSetTest, ElementsAndTasksComeInFromTheirFirstLevels) {
  ASSERT_TRUE(ran_);
  // The chapters' levels are in playing order in the plan: each thing is off before its first
  // level and on there.
  const struct {
    const char* first;
    // The lambdas capture nothing, so the fixture is passed in to give them Table and Tasks.
    std::function<bool(LevelSetTest*, const std::string&)> has;
  } firsts[] = {
      {"level_1_03_normal",
       [](LevelSetTest* t, const std::string& f) {
         return t->Table("levels_ver", f)["moneta"].IsTable();
       }},
      {"level_1_03_normal",
       [](LevelSetTest* t, const std::string& f) {
         return t->Table("levels_ver", f)["bon_time"].IsTable();
       }},
      {"level_4_01_normal",
       [](LevelSetTest*, const std::string& f) {
         // The loop's hidden reference binds to a member of the temporary level and keeps all of
         // it alive until the loop ends. A helper returning a reference to the elements would not
         // do that.
         for (const Element& e : LoadLevelFile(f).elements)
           if (e.code == kCodeTeleportEntrance) return true;
         return false;
       }},
      // Line bonuses by their own keys in chapter 1, by bon_global from chapter 2 on.
      {"level_1_04_normal",
       [](LevelSetTest* t, const std::string& f) {
         const StackValue ver = t->Table("levels_ver", f);
         return ver["bon_u_d"].IsTable() || ver["bon_global"].IsTable();
       }},
      {"level_2_01_normal",
       [](LevelSetTest* t, const std::string& f) {
         return t->Table("levels_ver", f)["bon_global"].IsTable();
       }},
      {"level_2_01_normal",
       [](LevelSetTest* t, const std::string& f) {
         return t->Table("levels_ver", f)["bomba"].IsTable();
       }},
      {"level_3_01_normal",
       [](LevelSetTest* t, const std::string& f) {
         return t->Table("levels_ver", f)["mega_bomba"].IsTable();
       }},
      {"level_1_01_normal",
       [](LevelSetTest* t, const std::string& f) {
         for (const Task& task : t->Tasks(f))
           if (task.type == kTaskChip) return true;
         return false;
       }},
      {"level_4_08_normal",
       [](LevelSetTest* t, const std::string& f) {
         for (const Task& task : t->Tasks(f))
           if (task.type == kTaskCoin) return true;
         return false;
       }},
  };
  for (const auto& thing : firsts) {
    SCOPED_TRACE(thing.first);
    bool reached = false;
    for (const PlanRow& row : Plan()) {
      // Castle rows belong to no chapter, so the walk ends at the first of them.
      if (row.list == List::kCastle) break;
      // Turns true on the first level itself, so absence is checked on the rows before it and
      // presence on that row alone. Later levels may do without the thing.
      reached = reached || std::string(row.file) == thing.first;
      if (!reached) {
        EXPECT_FALSE(thing.has(this, row.file)) << row.file;
      }
      if (std::string(row.file) == thing.first) {
        EXPECT_TRUE(thing.has(this, row.file));
      }
    }
    // Fails when the name in first matches no chapter row, for example after a level is renamed.
    EXPECT_TRUE(reached);
  }
  // One to three tasks of the kinds the level set uses, and the level time in its bounds.
  std::map<std::string, int> last_back, scenario_next;
  std::map<std::string, std::set<std::string>> seen_backs;
  for (const PlanRow& row : Plan()) {
    // Each chapter starts at scenario 1. The castles share the empty key and so alternate as one
    // sequence of their own.
    if (!scenario_next.count(ChapterOf(row.file))) scenario_next[ChapterOf(row.file)] = 1;
    SCOPED_TRACE(row.file);
    const std::vector<Task> tasks = Tasks(row.file);
    EXPECT_TRUE(tasks.size() >= 1 && tasks.size() <= 3);
    for (const Task& t : tasks) {
      EXPECT_TRUE(t.type == kTaskChip || t.type == kTaskScore || t.type == kTaskGold ||
                  t.type == kTaskCoin)
          << t.type;
      EXPECT_GT(t.num, 0);
      if (t.type == kTaskChip) {
        const std::vector<int> skins = Skins(row.file);
        EXPECT_NE(std::find(skins.begin(), skins.end(), t.param), skins.end());
      }
    }
    // Puzzles are left out, since their timer follows the number of runs and is checked in their
    // own test.
    if (std::string(row.mode) == "normal") {
      const int ttime = Table("levels_timer", row.file)["ttime"].ToInt();
      EXPECT_TRUE(ttime >= 150 && ttime <= 240) << ttime;
    }
    // One of its chapter's backgrounds, the castles' own; one of the three level musics.
    const std::string chapter = ChapterOf(row.file);
    const std::string back = Table("levels_back", row.file)["name"].ToString();
    if (chapter.empty()) {
      EXPECT_EQ(back, "g_back_zeus_day");
    } else {
      const std::vector<std::string>& backs = kBacks[std::stoi(chapter) - 1];
      const auto it = std::find(backs.begin(), backs.end(), back);
      ASSERT_NE(it, backs.end()) << back;
      // Runs in the chapter's order: never back to an earlier one.
      const int index = static_cast<int>(it - backs.begin());
      // A chapter's entry starts at 0, so its first level passes with any background. Staying on
      // the same one is fine too; a background that is skipped shows up in the count at the end.
      EXPECT_GE(index, last_back[chapter]) << back;
      last_back[chapter] = index;
      seen_backs[chapter].insert(back);
    }
    EXPECT_EQ(Table("levels_back", row.file)["scenario"].ToInt(), scenario_next[chapter]);
    // Switches between 1 and 2: 3 - 1 = 2 and 3 - 2 = 1.
    scenario_next[chapter] = 3 - scenario_next[chapter];
    const std::string music = Table("levels_music", row.file)["name"].ToString();
    EXPECT_TRUE(music == "music_level_1" || music == "music_level_2" || music == "music_level_3")
        << music;
  }
  // Every chapter shows all its backgrounds.
  for (int c = 1; c <= 8; ++c)
    EXPECT_EQ(seen_backs[std::to_string(c)].size(), kBacks[c - 1].size()) << c;
}

}  // namespace
}  // namespace levelgen
