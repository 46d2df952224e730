#include "qelt_engine/lua/qelt_lua_budget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qelt_engine/files/qelt_stream.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace qelt_engine {
namespace {

InputStreamHandle Memory(const std::string& bytes) {
  return std::make_shared<MemoryInputStream>(bytes.data(), bytes.size());
}

// Each of these would run for ever or take all memory; in a data-only state each ends as a file
// that does not run, and the state still answers what it holds.
TEST(LuaBudget, ARunawayFileEndsAsOneThatDoesNotRun) {
  const std::string backtracking = "string.find('" + std::string(40, 'a') + "', '" +
                                   std::string(40, 'a') +
                                   "' .. 'a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b')";
  const struct {
    const char* what;
    std::string chunk;
  } cases[] = {
      {"an endless loop", "while true do end"},
      {"an endless loop that catches each error", "while true do pcall(error) end"},
      {"pcall around the loop, in a loop",
       "while true do pcall(function() while true do end end) end"},
      {"coroutines that loop",
       "while true do coroutine.resume(coroutine.create("
       "function() while true do end end)) end"},
      {"runaway recursion", "local function f(n) return f(n + 1) + 1 end f(1)"},
      {"an endless table", "local t = {} while true do t[#t + 1] = { 1, 2, 3 } end"},
      {"a doubling text", "local s = 'xy' while true do s = s .. s end"},
      {"memory errors caught in a loop",
       "local t = {} while true do pcall(function() local s = 'x' while true do s = s .. s "
       "end end) end"},
      {"string.rep of an empty text", "string.rep('', 2147483647)"},
      {"a backtracking pattern", backtracking},
      {"gsub by pattern", "string.gsub('aaaa', 'a', 'b')"},
      {"pattern as a method", "('aaaa'):match('a+')"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Lua::State data(Lua::State::Libraries::kDataOnly);
    EXPECT_EQ(data.DoStream(Memory("MARK = 1\n" + c.chunk)), 1);
    EXPECT_EQ(data.GetGlobal("MARK").ToInt(), 1);
    // The next file of the same state gets a budget of its own.
    EXPECT_EQ(data.DoStream(Memory("NEXT = 2")), 0);
    EXPECT_EQ(data.GetGlobal("NEXT").ToInt(), 2);
  }
}

TEST(LuaBudget, WhatTheProgramsOwnFilesNeedIsFarBelowIt) {
  // A profile-sized file many times over: tables of a few hundred values, a few thousand keys.
  std::string big;
  for (int key = 0; key < 2000; ++key) {
    big += "k" + std::to_string(key) + " = { ";
    for (int v = 0; v < 30; ++v) big += std::to_string(v) + ",";
    big += " }\n";
  }
  Lua::State data(Lua::State::Libraries::kDataOnly);
  EXPECT_EQ(data.DoStream(Memory(big)), 0);
  EXPECT_EQ(data.GetGlobal("k1999")[30].ToInt(), 29);
  // The program's own states have no budget.
  Lua::State full;
  EXPECT_EQ(full.DoString("local n = 0 for i = 1, " + std::to_string(Lua::kInstructionBudget) +
                          " do n = n + 1 end DONE = n"),
            0);
  EXPECT_EQ(full.GetGlobal("DONE").ToInt(), Lua::kInstructionBudget);
}

}  // namespace
}  // namespace qelt_engine
