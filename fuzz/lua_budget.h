// Bounds the work a fuzz input's Lua may do: every state the program makes (through
// luaL_newstate, which this program defines over the library's) counts its instructions and its
// memory, and raises a Lua error once either budget of the current input is spent. A user's file
// that loops or grows without end is the user's own business, not a fault of the loader; the
// budgets only keep each input's run short and small.
#pragma once

#include <cstdlib>
#include <lua.hpp>

namespace fuzz_support {

constexpr long kLuaInstructionBudget = 2000000;
constexpr std::size_t kLuaMemoryBudget = 64u << 20;  // bytes live in all states together
constexpr int kLuaHookEvery = 1000;                  // instructions between two counts

inline long& LuaInstructionsSpent() {
  static long spent = 0;
  return spent;
}

inline std::size_t& LuaBytesLive() {
  static std::size_t live = 0;
  return live;
}

// Called before each input: its instructions count from zero again.
inline void ResetLuaBudget() { LuaInstructionsSpent() = 0; }

inline void* BudgetAlloc(void*, void* block, std::size_t old_size, std::size_t new_size) {
  std::size_t& live = LuaBytesLive();
  if (new_size == 0) {
    live -= block != nullptr ? old_size : 0;
    std::free(block);
    return nullptr;
  }
  const std::size_t before = block != nullptr ? old_size : 0;
  if (new_size > before && live + (new_size - before) > kLuaMemoryBudget) return nullptr;
  void* grown = std::realloc(block, new_size);
  if (grown != nullptr) live = live - before + new_size;
  return grown;
}

inline void CountHook(lua_State* L, lua_Debug*) {
  long& spent = LuaInstructionsSpent();
  spent += kLuaHookEvery;
  if (spent > kLuaInstructionBudget) luaL_error(L, "fuzz: instruction budget spent");
}

}  // namespace fuzz_support

// Every translation unit of a fuzz program that includes this header is the program's one
// source, so this definition stands once and takes the place of the library's.
extern "C" lua_State* luaL_newstate(void) {
  lua_State* L = lua_newstate(fuzz_support::BudgetAlloc, nullptr);
  if (L != nullptr)
    lua_sethook(L, fuzz_support::CountHook, LUA_MASKCOUNT, fuzz_support::kLuaHookEvery);
  return L;
}
