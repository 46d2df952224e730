// The engine's binding to Lua 5.1: interpreters that run data files, and handles to values on an
// interpreter's stack through which every reader walks the data.
//
// A StackValue owns one stack slot, shared by all its copies (a ring); the last copy releases it.
// Values may be released in any order: a slot released below live values holds a sentinel until
// everything above it is gone. Values must not outlive their State. Indexing a value that is not a
// table throws Lua::Error, the program's only exception type; it is caught where a file, a screen,
// a level or a background is loaded.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct lua_State;

namespace qelt_engine {

class InputStream;
using InputStreamHandle = std::shared_ptr<InputStream>;

namespace Lua {

class Error {};
struct Budget;

enum LuaType : int {
  kNone = -1,
  kNil = 0,
  kBoolean = 1,
  kLightUserdata = 2,
  kNumber = 3,
  kString = 4,
  kTable = 5,
  kFunction = 6,
  kUserdata = 7,
  kThread = 8,
};

class StackValue {
 public:
  StackValue(lua_State* L, int index);
  StackValue(const StackValue& other);
  StackValue& operator=(const StackValue& other);
  ~StackValue();

  StackValue operator[](const std::string& key) const;
  StackValue operator[](const char* key) const { return (*this)[std::string(key)]; }
  StackValue operator[](int index) const;

  int ToInt() const;
  float ToFloat() const;
  bool ToBool() const;
  std::string ToString() const;
  LuaType Type() const;
  int Length() const;
  bool IsTable() const { return Type() == kTable; }
  bool IsNil() const { return Type() == kNil || Type() == kNone; }
  // The string keys of a table in `next` order; other keys are skipped. Not a table: empty.
  std::vector<std::string> GetKeys() const;

  lua_State* state() const { return L_; }
  int index() const { return index_; }

 private:
  void LinkAfter(const StackValue& other);
  void Unlink();
  void ReleaseSlot();
  StackValue MakeTop() const;

  lua_State* L_;
  int index_;
  mutable const StackValue* next_;
  mutable const StackValue* prev_;
};

// One interpreter. The engine's tables live in State::Instance(); the game holds its own states.
class State {
 public:
  enum class Libraries {
    kAll,       // the program's own data files
    kDataOnly,  // files from the per-user folder: no io, os, load*, dofile, require, debug,
                // metatables, pattern matching; only text chunks are run, each on a budget of
                // instructions and memory (qelt_lua_budget.h)
  };

  explicit State(Libraries libraries = Libraries::kAll);
  ~State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  static State& Instance();

  StackValue GetGlobal(const std::string& name);
  // 0 on success; else one Error log line and 1. A data-only state runs text files only.
  int DoFile(const std::string& path);
  int DoString(const std::string& code);
  // 6 for an empty or unopened stream, 1 for one that does not load or run, else 0. No log line.
  int DoStream(InputStreamHandle stream);
  // Runs a buffer as one chunk: 0, or 1 when it does not load or run. Compiled chunks are refused
  // in a data-only state.
  int DoBuffer(const char* data, std::size_t size, const char* chunk_name, std::string* error);

  lua_State* handle() const { return L_; }
  int GetTop() const;

 private:
  lua_State* L_;
  Libraries libraries_;
  std::unique_ptr<Budget> budget_;  // a data-only state's
};

int OnPanic(lua_State* L);

}  // namespace Lua
}  // namespace qelt_engine
