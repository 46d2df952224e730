// The one lenient reader of the game's own data tables (qelt_game.lua, the map files, level and
// background files, the per-user files).
//
// Every read names its default, so what a missing or mistyped value gives is decided at the call,
// once. A missing key reads as its default without a line (the data leaves most keys out on
// purpose); a value of the wrong type reads as its default and writes one Warning in the one format
// "[<file>] <path>: <what> expected, read as <default>". A table that must be there is opened with
// Require, which writes one Error when it is not. Nothing here throws: a path through a value that
// is not a table reads as an empty table. A reader on a per-frame path takes Quiet(), so that data
// checked once at load does not write its lines again every frame.
#pragma once

#include <string>
#include <vector>

#include "platform/hge_vector.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/lua/qelt_lua_readers.h"

namespace tolvarin {

// The names the log lines give the game's and the engine's Lua states.
inline constexpr const char* kGameDataFile = "qelt_game.lua";
inline constexpr const char* kEngineDataFile = "qelt_engine.lua";

// A pair {min, max} as the data writes bounds and random ranges.
struct IntRange {
  int min = 0;
  int max = 0;
};

class DataReader {
 public:
  // The global `name` of `lua`; file names the Lua file in log lines.
  static DataReader Global(qelt_engine::Lua::State& lua, const std::string& name,
                           const std::string& file);
  // The same, with one Error line when the global is not a table.
  static DataReader Require(qelt_engine::Lua::State& lua, const std::string& name,
                            const std::string& file);
  // Every global of `lua` as one table; its keys are the paths of their lines ("m_common.n").
  static DataReader Globals(qelt_engine::Lua::State& lua, const std::string& file);
  // A value already on the stack, with the path and file its lines name.
  DataReader(const qelt_engine::Lua::StackValue& table, std::string path, std::string file);

  // The same table, read the same way but writing no line (and building no path).
  DataReader Quiet() const;

  bool Exists() const { return table_.IsTable(); }
  bool Has(const std::string& key) const;
  bool Has(int index) const;
  // The Lua type of the value at the key (kNil when missing), for the files that take a value only
  // in the type they write it.
  qelt_engine::Lua::LuaType TypeOf(const std::string& key) const;
  // The array length (the # operator); 0 when not a table.
  int Length() const;
  // The string keys in `next` order; other keys are skipped.
  std::vector<std::string> Keys() const;
  const std::string& path() const { return path_; }
  const std::string& file() const { return file_; }

  // A number, or a text Lua converts to a number ("35").
  int Int(const std::string& key, int fallback = 0) const;
  int Int(int index, int fallback = 0) const;
  float Float(const std::string& key, float fallback = 0.0f) const;
  float Float(int index, float fallback = 0.0f) const;
  // true/false; a number reads as true when not 0.
  bool Bool(const std::string& key, bool fallback = false) const;
  bool Bool(int index, bool fallback = false) const;
  // A text; a number reads as Lua writes it.
  std::string Text(const std::string& key, const std::string& fallback = std::string()) const;
  std::string Text(int index, const std::string& fallback = std::string()) const;
  // {x, y}.
  platform::hgeVector Vector(const std::string& key,
                             platform::hgeVector fallback = platform::hgeVector()) const;
  // {x1, y1, x2, y2}.
  qelt_engine::LuaRect Rect(const std::string& key,
                            qelt_engine::LuaRect fallback = qelt_engine::LuaRect()) const;
  // {min, max}.
  IntRange Range(const std::string& key, IntRange fallback = IntRange()) const;
  IntRange Range(int index, IntRange fallback = IntRange()) const;
  // The same, with one Error line when the range is not there; it reads as {0, 0}.
  IntRange RequireRange(const std::string& key) const;
  IntRange RequireRange(int index) const;
  // The first n entries of an array (at most n; missing entries read as fallback).
  std::vector<int> Ints(const std::string& key, int n, int fallback = 0) const;
  std::vector<std::string> Texts(const std::string& key, int n) const;
  // A nested table; missing or not a table reads as an empty one (a wrong type logs).
  DataReader Sub(const std::string& key) const;
  DataReader Sub(int index) const;
  // The same, with one Error line when the table is not there.
  DataReader RequireSub(const std::string& key) const;

  // The value itself, for the rare reader that needs its type.
  const qelt_engine::Lua::StackValue& value() const { return table_; }

 private:
  qelt_engine::Lua::StackValue Get(const std::string& key) const;
  qelt_engine::Lua::StackValue Get(int index) const;
  std::string PathOf(const std::string& key) const;
  std::string PathOf(int index) const;
  // A reader of v below this one: its path, unless quiet.
  template <typename Key>
  DataReader Below(const qelt_engine::Lua::StackValue& v, const Key& key) const;
  template <typename Key>
  void Mistyped(const Key& key, const char* what, const std::string& fallback) const;
  template <typename Key>
  IntRange RangeAt(const Key& key, IntRange fallback) const;
  template <typename Key>
  DataReader SubAt(const Key& key) const;

  qelt_engine::Lua::StackValue table_;
  std::string path_;
  std::string file_;
  bool quiet_ = false;
};

// One Error line "[<file>] <path>: <what>" in the reader's format, for the checks a caller makes
// beyond a value's type (a count out of range, a name that is not there).
void LogDataError(const std::string& file, const std::string& path, const std::string& what);
void LogDataWarning(const std::string& file, const std::string& path, const std::string& what);

}  // namespace tolvarin
