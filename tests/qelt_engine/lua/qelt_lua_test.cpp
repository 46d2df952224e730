/*
 * Checks the Lua wrapper from the outside: how stack values convert, when they give their slots
 * back, and what running strings, files and streams returns and logs. A stack value occupies a
 * slot of its state's stack, so several tests note GetTop first and compare it again once their
 * values are gone. LuaRunTest adds a headless engine for the tests that read the log; the others
 * work on a bare state. The data-only tests make a compiled chunk in a full state and offer it to
 * a restricted one.
 */
#include "qelt_engine/lua/qelt_lua.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "qelt_engine/files/qelt_stream.h"
#include "tests/support/headless_engine.h"
#include "tests/support/temp_dir.h"

namespace qelt_engine {
namespace {

// The bytes of a compiled chunk that would set MARK = 1 if it ran.
std::string CompiledChunk() {
  Lua::State full;
  EXPECT_EQ(full.DoString("BYTES = string.dump(function() MARK = 1 end)"), 0);
  // Read through the C API with an explicit length, because a compiled chunk holds zero bytes and
  // StackValue::ToString cuts at the first one.
  lua_getfield(full.handle(), LUA_GLOBALSINDEX, "BYTES");
  std::size_t size = 0;
  const char* bytes = lua_tolstring(full.handle(), -1, &size);
  // The bytes belong to Lua and go away with the state at the end of this function, so they are
  // copied while the string is still on the stack.
  std::string chunk(bytes, size);
  lua_pop(full.handle(), 1);
  return chunk;
}

// The size is passed along, so a compiled chunk goes in whole despite its zero bytes. A temporary
// argument lives until the end of the full expression, and so through the DoStream call that reads
// it.
InputStreamHandle Memory(const std::string& bytes) {
  return std::make_shared<MemoryInputStream>(bytes.data(), bytes.size());
}

TEST(LuaStackValue, ConversionsOfEachKindOfValue) {
  Lua::State lua;
  // The doubled backslash leaves \0 for Lua to interpret, so z is three bytes with a zero in the
  // middle.
  ASSERT_EQ(lua.DoString("V = { pos = 2.9, neg = -2.9, s12 = '12', s0 = '0', yes = 'yes', "
                         "s1 = '1', t = true, f = false, tab = {}, three = 3, fn = print, "
                         "zero = 0, big = 1e10, half = 0.5, z = 'a\\0b' }"),
            0);
  const Lua::StackValue v = lua.GetGlobal("V");
  // What each conversion should give for one key of V. Fractions are cut toward zero (-2.9 gives
  // -2) and text that is no number counts as 0. ToBool follows the numeric value, not Lua's own
  // truth: '0' and 'yes' are false, while 0.5 is true although its integer is 0.
  struct Case {
    const char* key;
    Lua::LuaType type;
    int as_int;
    float as_float;
    bool as_bool;
    const char* as_string;
  } cases[] = {
      {"pos", Lua::kNumber, 2, 2.9f, true, "2.9"},
      {"neg", Lua::kNumber, -2, -2.9f, true, "-2.9"},
      {"s12", Lua::kString, 12, 12.0f, true, "12"},
      {"s0", Lua::kString, 0, 0.0f, false, "0"},
      {"yes", Lua::kString, 0, 0.0f, false, "yes"},
      {"s1", Lua::kString, 1, 1.0f, true, "1"},
      {"t", Lua::kBoolean, 0, 0.0f, true, ""},
      {"f", Lua::kBoolean, 0, 0.0f, false, ""},
      {"tab", Lua::kTable, 0, 0.0f, false, ""},
      {"three", Lua::kNumber, 3, 3.0f, true, "3"},
      {"fn", Lua::kFunction, 0, 0.0f, false, ""},
      {"zero", Lua::kNumber, 0, 0.0f, false, "0"},
      {"missing", Lua::kNil, 0, 0.0f, false, ""},
      {"big", Lua::kNumber, 0, 1e10f, true, "10000000000"},  // outside int: 0, not undefined
      {"half", Lua::kNumber, 0, 0.5f, true, "0.5"},
      {"z", Lua::kString, 0, 0.0f, false, "a"},  // cut at the zero byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(v[c.key].Type(), c.type);
    EXPECT_EQ(v[c.key].ToInt(), c.as_int);
    EXPECT_FLOAT_EQ(v[c.key].ToFloat(), c.as_float);
    EXPECT_EQ(v[c.key].ToBool(), c.as_bool);
    // The whole std::string is compared, so a result that still carried the bytes after the zero
    // would not equal "a".
    EXPECT_EQ(v[c.key].ToString(), c.as_string);
  }
}

TEST(LuaStackValue, AMissingGlobalIsNilAndIndexingItThrows) {
  Lua::State lua;
  const int top = lua.GetTop();
  {
    const Lua::StackValue nothing = lua.GetGlobal("NOT_THERE");
    EXPECT_EQ(nothing.Type(), Lua::kNil);
    EXPECT_EQ(nothing.ToInt(), 0);
    EXPECT_EQ(nothing.ToString(), "");
    EXPECT_THROW(nothing["x"], Lua::Error);
    EXPECT_THROW(nothing[1], Lua::Error);
    ASSERT_EQ(lua.DoString("N = 5; S = 'text'"), 0);
    // Lua itself would let a string be indexed through its metatable; here a number and a string
    // throw just as nil does.
    EXPECT_THROW(lua.GetGlobal("N")["x"], Lua::Error);
    EXPECT_THROW(lua.GetGlobal("S")[1], Lua::Error);
  }
  // This covers the throws as well: a key left behind on the stack by a failed index would show as
  // a higher top.
  EXPECT_EQ(lua.GetTop(), top);
}

TEST(LuaStackValue, ArraysAreOneBasedAndLengthIsTheLengthOperator) {
  Lua::State lua;
  ASSERT_EQ(lua.DoString("A = { 10, 20, 30 }; S = 'hello'"), 0);
  const Lua::StackValue a = lua.GetGlobal("A");
  EXPECT_EQ(a.Length(), 3);
  EXPECT_EQ(a[1].ToInt(), 10);
  EXPECT_EQ(a[3].ToInt(), 30);
  // One past the end is an ordinary absent key: it gives nil and does not throw.
  EXPECT_EQ(a[4].Type(), Lua::kNil);
  EXPECT_EQ(lua.GetGlobal("S").Length(), 5);
}

TEST(LuaStackValue, ValuesReleasedOutOfOrderRestoreTheStackTop) {
  Lua::State lua;
  ASSERT_EQ(lua.DoString("A = 1; B = 2; C = 3"), 0);
  const int top = lua.GetTop();
  // Held by pointer so that each value can be released at a chosen moment instead of in reverse
  // order of declaration.
  auto first = std::make_unique<Lua::StackValue>(lua.GetGlobal("A"));
  auto second = std::make_unique<Lua::StackValue>(lua.GetGlobal("B"));
  auto third = std::make_unique<Lua::StackValue>(lua.GetGlobal("C"));
  EXPECT_EQ(lua.GetTop(), top + 3);
  first.reset();
  EXPECT_EQ(lua.GetTop(), top + 3);  // a sentinel below the others
  EXPECT_EQ(second->ToInt(), 2);
  third.reset();
  EXPECT_EQ(lua.GetTop(), top + 2);  // the first one's sentinel and the second value
  EXPECT_EQ(second->ToInt(), 2);
  // The top value takes the sentinel beneath it along, so the stack drops by two at once, from top
  // + 2 to top.
  second.reset();
  EXPECT_EQ(lua.GetTop(), top);
}

TEST(LuaStackValue, TheLastCopyReleasesTheSlot) {
  // Declared first so that it is destroyed last: assigned still gives its slot back to this state
  // when the test ends.
  Lua::State lua;
  ASSERT_EQ(lua.DoString("A = 7"), 0);
  const int top = lua.GetTop();
  auto value = std::make_unique<Lua::StackValue>(lua.GetGlobal("A"));
  auto copy = std::make_unique<Lua::StackValue>(*value);
  value.reset();
  EXPECT_EQ(lua.GetTop(), top + 1);
  EXPECT_EQ(copy->ToInt(), 7);
  // The stack stands at top + 2 here, the slot shared with copy and this new one. Unless the
  // assignment released the new one, the count below would still be top + 2.
  Lua::StackValue assigned = lua.GetGlobal("A");
  assigned = *copy;  // lets go of its own slot
  copy.reset();
  EXPECT_EQ(lua.GetTop(), top + 1);
  EXPECT_EQ(assigned.ToInt(), 7);
}

TEST(LuaStackValue, KeysOfATableInNextOrderWithTheStackUnchanged) {
  Lua::State lua;
  ASSERT_EQ(lua.DoString("E = {}; T = { a = 1, b = 2 }; MIXED = { 'x', 'y', name = 1, [2.5] = 3 }"),
            0);
  const int top = lua.GetTop();
  {
    EXPECT_TRUE(lua.GetGlobal("E").GetKeys().empty());
    std::vector<std::string> keys = lua.GetGlobal("T").GetKeys();
    // Lua promises no order for the keys of a table, so they are sorted before being compared.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
    // Numeric keys are passed over (neither turned into text nor an error outside a protected
    // call).
    EXPECT_EQ(lua.GetGlobal("MIXED").GetKeys(), (std::vector<std::string>{"name"}));
    // Asking nil for its keys gives an empty list, whereas indexing it throws.
    EXPECT_TRUE(lua.GetGlobal("NOT_THERE").GetKeys().empty());
  }
  EXPECT_EQ(lua.GetTop(), top);
}

class LuaRunTest : public ::testing::Test {
 protected:
  bool LogHas(const std::string& text) const {
    for (const std::string& line : engine_.hge()->log_lines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  int ErrorLines() const {
    int n = 0;
    for (const std::string& line : engine_.hge()->log_lines())
      if (line.find("| Error") != std::string::npos) ++n;
    return n;
  }
  // Each test calls this first. The log is cleared after the start so that ErrorLines counts only
  // what the test itself causes. A failed ASSERT leaves this function only, not the test that
  // called it.
  void StartEngine() {
    Core::SetFrameFunc([] { return false; });
    ASSERT_TRUE(Core::Init(nullptr));
    engine_.hge()->ClearLogLines();
  }
  qelt_test::HeadlessEngine engine_;
};

TEST_F(LuaRunTest, AFileWithASyntaxErrorWritesOneErrorLineWithPathAndMessage) {
  StartEngine();
  engine_.program().Write("sub/broken.lua", "X = = 1");
  Lua::State lua;
  const int top = lua.GetTop();
  EXPECT_EQ(lua.DoFile("sub\\broken.lua"), 1);  // a data path with a backslash
  EXPECT_EQ(lua.GetTop(), top);
  EXPECT_EQ(ErrorLines(), 1);
  // The path in brackets is the one the caller gave; the one in Lua's own message has a forward
  // slash.
  EXPECT_TRUE(LogHas("can't do lua file [sub\\broken.lua]. error: sub/broken.lua:1:"));
  EXPECT_TRUE(LogHas("| at qelt_lua:"));
}

TEST_F(LuaRunTest, AStringThatFailsWhileRunningKeepsWhatItSetBefore) {
  StartEngine();
  Lua::State lua;
  EXPECT_EQ(lua.DoString("DONE = 1; error('boom')"), 1);
  // A failing chunk is not rolled back: assignments made before the error stay in the state.
  EXPECT_EQ(lua.GetGlobal("DONE").ToInt(), 1);
  EXPECT_TRUE(LogHas("can't do lua string [DONE = 1; error('boom')]. error:"));
  EXPECT_TRUE(LogHas("boom"));
}

TEST_F(LuaRunTest, StreamsRunSilentlyWithTheirResult) {
  StartEngine();
  Lua::State lua;
  const int top = lua.GetTop();
  // A null stream and one whose file does not exist both give 6, distinct from the 1 of a chunk
  // that fails to compile or run.
  EXPECT_EQ(lua.DoStream(nullptr), 6);
  EXPECT_EQ(lua.DoStream(std::make_shared<FileInputStream>(L"no_such_file.lua")), 6);
  // The three returned values are dropped, which the check of the top at the end confirms.
  EXPECT_EQ(lua.DoStream(Memory("X = 41 + 1; return 1, 2, 3")), 0);
  EXPECT_EQ(lua.GetGlobal("X").ToInt(), 42);
  EXPECT_EQ(lua.DoStream(Memory("X = = 1")), 1);
  EXPECT_EQ(lua.DoStream(Memory("error('no')")), 1);
  engine_.program().Write("empty.lua", "");
  // An empty file does exist, so it runs as an empty chunk and succeeds.
  EXPECT_EQ(lua.DoStream(std::make_shared<FileInputStream>(L"empty.lua")), 0);
  EXPECT_EQ(lua.GetTop(), top);
  // Unlike DoFile and DoString, DoStream logs no error for the failures above; the result is the
  // caller's only sign of them.
  EXPECT_EQ(ErrorLines(), 0);
}

TEST(LuaDataOnlyState, RefusesCompiledChunksAndReachesNoFilesOrProcesses) {
  const std::string compiled = CompiledChunk();
  // Compiled Lua chunks start with the escape byte, which is how a loader tells them from source
  // text.
  ASSERT_EQ(compiled[0], '\x1b');

  Lua::State full;
  EXPECT_EQ(full.DoStream(Memory(compiled)), 0);  // the program's own states take it
  EXPECT_EQ(full.GetGlobal("MARK").ToInt(), 1);

  Lua::State data(Lua::State::Libraries::kDataOnly);
  EXPECT_EQ(data.DoStream(Memory(compiled)), 1);
  EXPECT_EQ(data.GetGlobal("MARK").Type(), Lua::kNil);
  for (const char* name : {"io", "os", "load", "loadfile", "loadstring", "dofile", "require",
                           "package", "debug", "setmetatable", "getmetatable"})
    EXPECT_EQ(data.GetGlobal(name).Type(), Lua::kNil) << name;
  // The string and math tables are still there: "5" joined to 2 gives "52".
  EXPECT_EQ(data.DoStream(Memory("OK = string.format('%d', 5) .. math.floor(2.5)")), 0);
  EXPECT_EQ(data.GetGlobal("OK").ToString(), "52");
  // Reading an absent field is no error in Lua, so the chunk succeeds and X stays nil.
  EXPECT_EQ(data.DoStream(Memory("X = string.dump")), 0);
  EXPECT_EQ(data.GetGlobal("X").Type(), Lua::kNil);
}

TEST(LuaDataOnlyState, DoFileRunsTextFilesOnly) {
  qelt_test::TempDir dir;
  const std::string compiled = CompiledChunk();
  dir.Write("compiled.lua", compiled);
  dir.Write("text.lua", "MARK = 2");
  Lua::State data(Lua::State::Libraries::kDataOnly);
  EXPECT_EQ(data.DoFile(dir / "compiled.lua"), 1);
  EXPECT_EQ(data.GetGlobal("MARK").Type(), Lua::kNil);
  EXPECT_EQ(data.DoFile(dir / "text.lua"), 0);
  EXPECT_EQ(data.GetGlobal("MARK").ToInt(), 2);
  // A missing file gives 1 here, the same as a refused one, where DoStream would give 6.
  EXPECT_EQ(data.DoFile(dir / "missing.lua"), 1);
}

}  // namespace
}  // namespace qelt_engine
