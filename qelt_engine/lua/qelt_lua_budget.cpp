/*
 * Enforces both limits through two Lua callbacks that share one Budget: the allocator tracks
 * bytes_live and refuses growth past the ceiling, and the count hook adds up instructions and
 * raises an error. Both refuse only while running is set, so a run must lie between StartBudgetRun
 * and EndBudgetRun; bytes_live is kept up to date outside runs too.
 */
#include "qelt_engine/lua/qelt_lua_budget.h"

#include <cstdlib>
#include <lua.hpp>

namespace qelt_engine::Lua {
namespace {

void* BudgetAlloc(void* ud, void* block, std::size_t old_size, std::size_t new_size) {
  Budget* budget = static_cast<Budget*>(ud);
  const std::size_t before = block != nullptr ? old_size : 0;
  if (new_size == 0) {
    budget->bytes_live -= before;
    std::free(block);
    return nullptr;
  }
  if (budget->running && new_size > before &&
      budget->bytes_live + (new_size - before) > kMemoryBudget) {
    budget->spent = true;
    return nullptr;  // Lua raises its memory error inside the chunk's protected call
  }
  void* grown = std::realloc(block, new_size);
  if (grown != nullptr) budget->bytes_live = budget->bytes_live - before + new_size;
  return grown;
}

void CountHook(lua_State* L, lua_Debug*) {
  void* ud = nullptr;
  // The allocator's user data is the Budget given to lua_newstate, so the hook finds it without a
  // global.
  lua_getallocf(L, &ud);
  Budget* budget = static_cast<Budget*>(ud);
  if (!budget->running) return;
  budget->instructions_spent += kHookEvery;
  // The 2000th call brings the count to exactly 2000000 and still passes; the 2001st ends the run.
  if (budget->instructions_spent <= kInstructionBudget && !budget->spent) return;
  budget->spent = true;
  lua_sethook(L, CountHook, LUA_MASKCOUNT, 1);
  luaL_error(L, "instruction budget spent");
}

}  // namespace

lua_State* NewBudgetState(Budget* budget) {
  lua_State* L = lua_newstate(BudgetAlloc, budget);
  if (L != nullptr) lua_sethook(L, CountHook, LUA_MASKCOUNT, kHookEvery);
  return L;
}

void StartBudgetRun(lua_State* L, Budget* budget) {
  budget->instructions_spent = 0;
  budget->spent = false;
  budget->running = true;
  lua_sethook(L, CountHook, LUA_MASKCOUNT, kHookEvery);
}

void EndBudgetRun(lua_State*, Budget* budget) { budget->running = false; }

}  // namespace qelt_engine::Lua
