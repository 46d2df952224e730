/*
 * Checks a typed reader of Lua tables from two sides: the value each read returns and the lines it
 * writes to the log. The fixture fills a private Lua state before each test; the tests then take a
 * reader on a global, walk down with Sub and read fields by name or index. Log counts add up over
 * a test, so a closing count covers the reads before it. Values that are present, missing, of the
 * wrong type, or required but missing each have their own logging rule, and a quiet reader returns
 * the same values with no lines.
 */
#include "game/base/data_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/started_engine_test.h"

namespace tolvarin_test {
namespace {

using tolvarin::DataReader;
using tolvarin::IntRange;

class DataReaderTest : public qelt_test::StartedEngineTest {
 protected:
  void SetUp() override {
    StartedEngineTest::SetUp();
    // The wrong_* entries each hold a type that the matching read cannot convert. The name n
    // exists twice, 7 inside t and 3 as a global, so a result shows which table was read. If the
    // script fails, the fatal assertion keeps the test body from running.
    ASSERT_EQ(lua_.DoString(R"(
      t = {
        n = 7, f = 2.5, text = "35", word = "rose", yes = true, one = 1, zero = 0,
        point = {3, 4}, range = {100, 200}, short_range = {5}, rect = {1, 2, 3, 4},
        ranges = {{7, 8}, 5},
        list = {10, 20, 30}, names = {"a", "b"},
        inner = {deep = {k = 9}},
        wrong_table = 12, wrong_number = {}, wrong_bool = "maybe", wrong_text = {},
      }
      n = 3
    )"),
              0);
  }

  int Warnings() const { return CountLogLines("Warning"); }

  qelt_engine::Lua::State lua_;
};

TEST_F(DataReaderTest, PresentValuesReadAsTheirTypeWithoutALine) {
  const DataReader t = DataReader::Global(lua_, "t", "qelt_game.lua");
  EXPECT_TRUE(t.Exists());
  EXPECT_EQ(t.Int("n"), 7);
  // The fraction is dropped: 2.5 reads as 2.
  EXPECT_EQ(t.Int("f"), 2);
  EXPECT_EQ(t.Int("text"), 35);  // numeric text is a number, as Lua converts it
  EXPECT_FLOAT_EQ(t.Float("f"), 2.5f);
  EXPECT_EQ(t.Text("word"), "rose");
  EXPECT_EQ(t.Text("n"), "7");
  EXPECT_TRUE(t.Bool("yes"));
  EXPECT_TRUE(t.Bool("one"));
  // The default is true, so false can only come from the stored 0. Lua itself would treat 0 as
  // true.
  EXPECT_FALSE(t.Bool("zero", true));
  EXPECT_FLOAT_EQ(t.Vector("point").x, 3.0f);
  EXPECT_FLOAT_EQ(t.Vector("point").y, 4.0f);
  const IntRange r = t.Range("range");
  EXPECT_EQ(r.min, 100);
  EXPECT_EQ(r.max, 200);
  EXPECT_EQ(t.Range("short_range").max, 0);  // a missing bound reads as 0
  // Indexes count from 1 as in Lua, so this is {7, 8}.
  EXPECT_EQ(t.Sub("ranges").Range(1).max, 8);
  EXPECT_EQ(t.RequireRange("range").min, 100);
  const qelt_engine::LuaRect rect = t.Rect("rect");
  EXPECT_EQ((std::vector<float>{rect.x1, rect.y1, rect.x2, rect.y2}),
            (std::vector<float>{1, 2, 3, 4}));
  // The second argument fixes the length of the result: three stored values and a request for four
  // leave one place for the filler -1.
  EXPECT_EQ(t.Ints("list", 4, -1), (std::vector<int>{10, 20, 30, -1}));
  EXPECT_EQ(t.Texts("names", 3), (std::vector<std::string>{"a", "b", ""}));
  EXPECT_EQ(t.Sub("inner").Sub("deep").Int("k"), 9);
  // All of t's entries have names, and only the numbered sequence counts towards the length.
  EXPECT_EQ(t.Length(), 0);
  EXPECT_EQ(t.Sub("list").Length(), 3);
  EXPECT_EQ(Warnings(), 0);
  EXPECT_EQ(CountLogLines("Error"), 0);
}

TEST_F(DataReaderTest, MissingValuesReadAsTheirDefaultsQuietly) {
  const DataReader t = DataReader::Global(lua_, "t", "qelt_game.lua");
  EXPECT_EQ(t.Int("absent", -1000), -1000);
  EXPECT_FLOAT_EQ(t.Float("absent", 0.5f), 0.5f);
  EXPECT_TRUE(t.Bool("absent", true));
  EXPECT_EQ(t.Text("absent", "none"), "none");
  EXPECT_FLOAT_EQ(t.Vector("absent", platform::hgeVector(1, 2)).y, 2.0f);
  EXPECT_EQ(t.Range("absent", IntRange{1, 2}).max, 2);
  qelt_engine::LuaRect unit;
  unit.x2 = unit.y2 = 1;
  EXPECT_FLOAT_EQ(t.Rect("absent", unit).y2, 1.0f);
  EXPECT_EQ(t.Ints("absent", 2, 5), (std::vector<int>{5, 5}));
  EXPECT_FALSE(t.Has("absent"));
  EXPECT_TRUE(t.Has("n"));
  // Below a missing table, and below a global that is no table, everything reads as its default.
  EXPECT_EQ(t.Sub("absent").Sub("deeper").Int("k", 4), 4);
  const DataReader none = DataReader::Global(lua_, "nothing", "qelt_game.lua");
  EXPECT_FALSE(none.Exists());
  EXPECT_EQ(none.Int("k", 6), 6);
  // The global n is the number 3. Opening a reader on it writes no warning, unlike Sub on a field
  // that holds a number.
  const DataReader number = DataReader::Global(lua_, "n", "qelt_game.lua");
  EXPECT_EQ(number.Int("k", 8), 8);
  EXPECT_EQ(number.Length(), 0);
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(DataReaderTest, AValueOfTheWrongTypeReadsAsItsDefaultWithOneLineNamingIt) {
  const DataReader t = DataReader::Global(lua_, "t", "m_common.lua");
  // The reads run while this array is built, in the order written, so every log line exists before
  // the first check. Each result is reduced to an int to fit one field; the texts show that names
  // join a path with a dot and indexes with brackets.
  const struct {
    int value;
    const char* line;
  } cases[] = {
      {t.Int("wrong_number", 3), "[m_common.lua] t.wrong_number: a number expected, read as 3"},
      {t.Bool("wrong_bool", true) ? 1 : 0,
       "[m_common.lua] t.wrong_bool: true or false expected, read as true"},
      {t.Text("wrong_text", "x") == "x" ? 1 : 0,
       "[m_common.lua] t.wrong_text: a text expected, read as \"x\""},
      {t.Sub("wrong_table").Int("k", 2), "[m_common.lua] t.wrong_table: a table expected"},
      {t.Sub("inner").Sub("deep").Range("k").max,
       "[m_common.lua] t.inner.deep.k: a range {min, max} expected, read as {0, 0}"},
      {t.Sub("list").Sub(2).Int(1, 1), "[m_common.lua] t.list[2]: a table expected"},
      {t.Sub("ranges").Range(2, IntRange{4, 4}).min,
       "[m_common.lua] t.ranges[2]: a range {min, max} expected, read as {4, 4}"},
      {static_cast<int>(t.Rect("n").x2),
       "[m_common.lua] t.n: a rectangle {x1, y1, x2, y2} expected, read as {0, 0, 0, 0}"},
  };
  EXPECT_EQ(cases[0].value, 3);
  EXPECT_EQ(cases[1].value, 1);
  EXPECT_EQ(cases[2].value, 1);
  // Sub warns once about the 12 it found; the Int below it returns its default 2 without a second
  // line.
  EXPECT_EQ(cases[3].value, 2);
  EXPECT_EQ(cases[4].value, 0);
  EXPECT_EQ(cases[5].value, 1);
  EXPECT_EQ(cases[6].value, 4);
  EXPECT_EQ(cases[7].value, 0);
  for (const auto& c : cases) EXPECT_EQ(CountLogLines(c.line), 1) << c.line;
  // Eight reads, eight warnings: together with the single match for each text, this rules out
  // extra lines.
  EXPECT_EQ(Warnings(), 8);
}

TEST_F(DataReaderTest, TypeOfTellsTheStoredTypeWithoutConvertingOrALine) {
  const DataReader t = DataReader::Global(lua_, "t", "test.lua");
  const struct {
    const char* key;
    qelt_engine::Lua::LuaType type;
  } cases[] = {{"n", qelt_engine::Lua::kNumber},
               {"text", qelt_engine::Lua::kString},
               {"yes", qelt_engine::Lua::kBoolean},
               {"list", qelt_engine::Lua::kTable},
               {"missing", qelt_engine::Lua::kNil}};
  // "text" holds "35", which Int would read as 35, yet its type stays a string.
  for (const auto& c : cases) EXPECT_EQ(t.TypeOf(c.key), c.type) << c.key;
  // Below a value that is no table everything is missing.
  EXPECT_EQ(t.Sub("wrong_table").TypeOf("n"), qelt_engine::Lua::kNil);
  EXPECT_EQ(CountLogLines("[test.lua]"), 1);  // the one line of the Sub above
}

TEST_F(DataReaderTest, ARequiredTableThatIsMissingWritesOneError) {
  const DataReader missing = DataReader::Require(lua_, "m_common", "qelt_game.lua");
  EXPECT_FALSE(missing.Exists());
  EXPECT_EQ(CountLogLines("[qelt_game.lua] m_common: table not found, read as empty"), 1);
  const DataReader t = DataReader::Require(lua_, "t", "qelt_game.lua");
  EXPECT_TRUE(t.RequireSub("inner").Exists());
  EXPECT_FALSE(t.RequireSub("outer").Exists());
  EXPECT_EQ(CountLogLines("[qelt_game.lua] t.outer: table not found, read as empty"), 1);
  // ranges has two entries, so index 3 is missing rather than of the wrong type, and the result is
  // {0, 0}.
  EXPECT_EQ(t.Sub("ranges").RequireRange(3).max, 0);
  EXPECT_EQ(CountLogLines("[qelt_game.lua] t.ranges[3]: range not found, read as {0, 0}"), 1);
  EXPECT_EQ(t.RequireRange("no_range").max, 0);
  EXPECT_EQ(CountLogLines("[qelt_game.lua] t.no_range: range not found, read as {0, 0}"), 1);
  // One error each for m_common, t.outer, t.ranges[3] and t.no_range; the successful Require and
  // RequireSub add none.
  EXPECT_EQ(CountLogLines("Error"), 4);
}

TEST_F(DataReaderTest, TheGlobalsAreOneTableWhoseKeysArePaths) {
  const DataReader globals = DataReader::Globals(lua_, "intersects.lua");
  EXPECT_EQ(globals.Int("n"), 3);
  const std::vector<std::string> keys = globals.Keys();
  EXPECT_NE(std::find(keys.begin(), keys.end(), "t"), keys.end());
  EXPECT_NE(std::find(keys.begin(), keys.end(), "print"), keys.end());
  EXPECT_EQ(globals.Sub("t").Int("wrong_number", 1), 1);
  // The table of globals adds no name of its own, so the path starts at t.
  EXPECT_EQ(CountLogLines("[intersects.lua] t.wrong_number: a number expected"), 1);
  EXPECT_EQ(globals.Sub("t").Sub("list").Keys(), std::vector<std::string>());  // no string keys
  EXPECT_EQ(globals.Sub("absent").Keys(), std::vector<std::string>());
}

TEST_F(DataReaderTest, AQuietReaderReadsTheSameValuesAndWritesNoLine) {
  const DataReader loud = DataReader::Global(lua_, "t", "qelt_game.lua");
  const DataReader quiet = loud.Quiet();
  for (const DataReader* r : {&loud, &quiet}) {
    EXPECT_EQ(r->Int("n"), 7);
    EXPECT_EQ(r->Sub("inner").Sub("deep").Int("k"), 9);
    EXPECT_EQ(r->Sub("ranges").Range(1).max, 8);
  }
  // Starts the log afresh, so the zero at the end speaks only for the quiet reads below.
  hge_->ClearLogLines();
  EXPECT_EQ(quiet.Int("wrong_number", 3), 3);
  EXPECT_EQ(quiet.Sub("wrong_table").Int("k", 2), 2);
  // Quietness passes down through Sub: list[2] is 20, no table, and still nothing is logged.
  EXPECT_EQ(quiet.Sub("list").Sub(2).Int(1, 1), 1);
  EXPECT_EQ(quiet.Sub("inner").Sub("deep").Range("k").max, 0);
  EXPECT_FALSE(quiet.RequireSub("outer").Exists());
  EXPECT_EQ(quiet.RequireRange("no_range").max, 0);
  EXPECT_EQ(quiet.Sub("inner").path(), "");
  // Counts lines of every kind, so the errors of RequireSub and RequireRange must be silenced as
  // well as the warnings.
  EXPECT_EQ(hge_->log_lines().size(), 0u);
}

TEST_F(DataReaderTest, ReadsLeaveTheLuaStackAsTheyFoundIt) {
  // The inner block destroys the reader before the stack is measured again. With 1000 rounds over
  // nested, list and missing reads, even one slot left behind per round would show as a large
  // difference.
  const int top = lua_.GetTop();
  {
    const DataReader t = DataReader::Global(lua_, "t", "qelt_game.lua");
    for (int i = 0; i < 1000; ++i) {
      t.Sub("inner").Sub("deep").Int("k");
      t.Ints("list", 3);
      t.Sub("absent").Int("k");
    }
  }
  EXPECT_EQ(lua_.GetTop(), top);
}

}  // namespace
}  // namespace tolvarin_test
