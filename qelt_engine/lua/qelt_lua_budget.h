// The work a Lua file from outside the program may do: an instruction count and a memory ceiling,
// both far above what any file the program writes needs. A run past either ends with a Lua error,
// so the file counts as damaged; it can never hang the program or take its memory.
//
// The count is a hook every kHookEvery instructions; once the budget is spent every instruction
// fails, so a pcall in a loop cannot catch its way on. Long work inside one C function is out of
// the hook's reach: a data-only state therefore lacks the library functions that can run long
// without instructions (pattern matching, string.rep). The ceiling holds only while a chunk runs;
// the program's own reads afterwards never fail for memory.
#pragma once

#include <cstddef>

struct lua_State;

namespace qelt_engine::Lua {

constexpr long kInstructionBudget = 2000000;
constexpr std::size_t kMemoryBudget = std::size_t{64} << 20;  // bytes live in the state
constexpr int kHookEvery = 1000;                              // instructions between two counts

struct Budget {
  long instructions_spent = 0;
  std::size_t bytes_live = 0;
  bool running = false;  // the ceiling and the count hold only while a chunk runs
  bool spent = false;    // the last run went past the budget
};

// A state whose allocator and count hook keep to the budget (which must outlive it).
lua_State* NewBudgetState(Budget* budget);
// Before a chunk runs: its instructions count from zero.
void StartBudgetRun(lua_State* L, Budget* budget);
// After the chunk: the ceiling and the count stop.
void EndBudgetRun(lua_State* L, Budget* budget);

}  // namespace qelt_engine::Lua
