/*
 * Turns values of a Lua table into C++ values, with a fallback for whatever is missing or
 * mistyped. A single-value read fetches with Get, returns the fallback silently on nil, converts a
 * value of a fitting type, and otherwise reports through Mistyped and returns the fallback. Nested
 * tables and the compound reads open a child reader through Below, which passes on either the path
 * and file for log lines or the quiet state. Because Get answers nil for anything that is not a
 * table, a chain of reads can run through missing levels and still end in a fallback.
 */
#include "game/base/data_reader.h"

#include <boost/format.hpp>
#include <lua.hpp>
#include <sstream>
#include <utility>

#include "qelt_engine/core/qelt_log.h"

namespace tolvarin {

namespace {

using qelt_engine::LogLevel;
using qelt_engine::Lua::StackValue;
namespace Lua = qelt_engine::Lua;

const char* const kModule = "data_reader";

// A nil of the value's own state, so that a read below a missing table has a value to look at.
StackValue NilOf(const StackValue& v) {
  lua_State* L = v.state();
  // lua_pushnil does not grow the stack itself, so the slot is reserved first.
  if (!lua_checkstack(L, 1)) throw Lua::Error();
  lua_pushnil(L);
  return StackValue(L, lua_gettop(L));
}

// A text counts only when Lua can convert the whole of it: "35" passes, "35px" does not.
bool IsNumeric(const StackValue& v) {
  return v.Type() == Lua::kNumber ||
         (v.Type() == Lua::kString && lua_isnumber(v.state(), v.index()) != 0);
}

// Stream output keeps fallbacks short in the log: 0.5f reads "0.5", where std::to_string would
// give "0.500000".
template <typename T>
std::string TextOf(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

// The source line logged is the one in this function whoever calls it, so only the file and path
// in the text lead to the faulty data.
void LogDataError(const std::string& file, const std::string& path, const std::string& what) {
  qelt_engine::LogF(LogLevel::Error, kModule, __LINE__,
                    boost::format("[%1%] %2%: %3%") % file % path % what);
}

void LogDataWarning(const std::string& file, const std::string& path, const std::string& what) {
  qelt_engine::LogF(LogLevel::Warning, kModule, __LINE__,
                    boost::format("[%1%] %2%: %3%") % file % path % what);
}

DataReader DataReader::Global(Lua::State& lua, const std::string& name, const std::string& file) {
  return DataReader(lua.GetGlobal(name), name, file);
}

DataReader DataReader::Require(Lua::State& lua, const std::string& name, const std::string& file) {
  DataReader r = Global(lua, name, file);
  if (!r.Exists()) LogDataError(file, name, "table not found, read as empty");
  return r;
}

DataReader DataReader::Globals(Lua::State& lua, const std::string& file) {
  lua_State* L = lua.handle();
  if (!lua_checkstack(L, 1)) throw Lua::Error();
  // LUA_GLOBALSINDEX is a pseudo-index; pushing the table gives it an ordinary stack position for
  // the StackValue. The empty path below makes PathOf return a bare key.
  lua_pushvalue(L, LUA_GLOBALSINDEX);
  return DataReader(StackValue(L, lua_gettop(L)), std::string(), file);
}

DataReader::DataReader(const StackValue& table, std::string path, std::string file)
    : table_(table), path_(std::move(path)), file_(std::move(file)) {}

DataReader DataReader::Quiet() const {
  DataReader r(table_, std::string(), std::string());
  r.quiet_ = true;
  return r;
}

// Only a table is indexed. On a reader of a missing table this gives another nil, so the typed
// reads above it fall back as if the key itself were missing.
StackValue DataReader::Get(const std::string& key) const {
  return table_.IsTable() ? table_[key] : NilOf(table_);
}

StackValue DataReader::Get(int index) const {
  return table_.IsTable() ? table_[index] : NilOf(table_);
}

std::string DataReader::PathOf(const std::string& key) const {
  return path_.empty() ? key : path_ + "." + key;
}

// Index 2 below the path "a" gives "a[2]", and a key x below that gives "a[2].x".
std::string DataReader::PathOf(int index) const {
  return path_ + "[" + std::to_string(index) + "]";
}

// The constructor starts a reader as not quiet, so the flag has to be copied here; otherwise the
// tables nested in a quiet reader would log again.
template <typename Key>
DataReader DataReader::Below(const StackValue& v, const Key& key) const {
  if (quiet_) {
    DataReader r(v, std::string(), std::string());
    r.quiet_ = true;
    return r;
  }
  return DataReader(v, PathOf(key), file_);
}

template <typename Key>
void DataReader::Mistyped(const Key& key, const char* what, const std::string& fallback) const {
  if (quiet_) return;
  LogDataWarning(file_, PathOf(key), std::string(what) + " expected, read as " + fallback);
}

bool DataReader::Has(const std::string& key) const { return !Get(key).IsNil(); }
bool DataReader::Has(int index) const { return !Get(index).IsNil(); }
// kNone is folded into kNil, so a caller has one value to test for a missing key.
Lua::LuaType DataReader::TypeOf(const std::string& key) const {
  const Lua::LuaType type = Get(key).Type();
  return type == Lua::kNone ? Lua::kNil : type;
}
int DataReader::Length() const { return table_.IsTable() ? table_.Length() : 0; }
std::vector<std::string> DataReader::Keys() const { return table_.GetKeys(); }

// The nil test comes first because nil is not numeric either and would otherwise write a Warning.
// With fallback 5, a missing key gives 5 silently, "35" is converted, and true gives 5 with a
// Warning.
int DataReader::Int(const std::string& key, int fallback) const {
  const StackValue v = Get(key);
  if (v.IsNil()) return fallback;
  if (IsNumeric(v)) return v.ToInt();
  Mistyped(key, "a number", std::to_string(fallback));
  return fallback;
}

int DataReader::Int(int index, int fallback) const {
  const StackValue v = Get(index);
  if (v.IsNil()) return fallback;
  if (IsNumeric(v)) return v.ToInt();
  Mistyped(index, "a number", std::to_string(fallback));
  return fallback;
}

float DataReader::Float(const std::string& key, float fallback) const {
  const StackValue v = Get(key);
  if (v.IsNil()) return fallback;
  if (IsNumeric(v)) return v.ToFloat();
  Mistyped(key, "a number", TextOf(fallback));
  return fallback;
}

float DataReader::Float(int index, float fallback) const {
  const StackValue v = Get(index);
  if (v.IsNil()) return fallback;
  if (IsNumeric(v)) return v.ToFloat();
  Mistyped(index, "a number", TextOf(fallback));
  return fallback;
}

// Numeric texts are accepted too, but the text "true" is neither a boolean nor numeric, so it logs
// and reads as the fallback.
bool DataReader::Bool(const std::string& key, bool fallback) const {
  const StackValue v = Get(key);
  if (v.IsNil()) return fallback;
  if (v.Type() == Lua::kBoolean || IsNumeric(v)) return v.ToBool();
  Mistyped(key, "true or false", fallback ? "true" : "false");
  return fallback;
}

bool DataReader::Bool(int index, bool fallback) const {
  const StackValue v = Get(index);
  if (v.IsNil()) return fallback;
  if (v.Type() == Lua::kBoolean || IsNumeric(v)) return v.ToBool();
  Mistyped(index, "true or false", fallback ? "true" : "false");
  return fallback;
}

std::string DataReader::Text(const std::string& key, const std::string& fallback) const {
  const StackValue v = Get(key);
  if (v.IsNil()) return fallback;
  if (v.Type() == Lua::kString || v.Type() == Lua::kNumber) return v.ToString();
  Mistyped(key, "a text", "\"" + fallback + "\"");
  return fallback;
}

std::string DataReader::Text(int index, const std::string& fallback) const {
  const StackValue v = Get(index);
  if (v.IsNil()) return fallback;
  if (v.Type() == Lua::kString || v.Type() == Lua::kNumber) return v.ToString();
  Mistyped(index, "a text", "\"" + fallback + "\"");
  return fallback;
}

// The fallback stands in for the whole point only. Once a table is there, a missing coordinate
// reads as 0: {5} with fallback {1, 2} gives (5, 0). A mistyped coordinate logs under its own
// path, such as "pos[2]".
platform::hgeVector DataReader::Vector(const std::string& key, platform::hgeVector fallback) const {
  const StackValue v = Get(key);
  if (v.IsNil()) return fallback;
  if (!v.IsTable()) {
    Mistyped(key, "a point {x, y}", "{" + TextOf(fallback.x) + ", " + TextOf(fallback.y) + "}");
    return fallback;
  }
  const DataReader point = Below(v, key);
  return platform::hgeVector(point.Float(1), point.Float(2));
}

qelt_engine::LuaRect DataReader::Rect(const std::string& key, qelt_engine::LuaRect fallback) const {
  const StackValue v = Get(key);
  if (v.IsNil()) return fallback;
  if (!v.IsTable()) {
    Mistyped(key, "a rectangle {x1, y1, x2, y2}",
             "{" + TextOf(fallback.x1) + ", " + TextOf(fallback.y1) + ", " + TextOf(fallback.x2) +
                 ", " + TextOf(fallback.y2) + "}");
    return fallback;
  }
  // As in Vector, corners missing from a table that is present read as 0, not as the fallback's
  // corners.
  const DataReader rect = Below(v, key);
  qelt_engine::LuaRect r;
  r.x1 = rect.Float(1);
  r.y1 = rect.Float(2);
  r.x2 = rect.Float(3);
  r.y2 = rect.Float(4);
  return r;
}

// Shared by the key and index forms of Range and RequireRange. The two numbers are returned as
// written, with no ordering: {9, 3} gives min 9 and max 3, and {4} gives {4, 0} whatever the
// fallback.
template <typename Key>
IntRange DataReader::RangeAt(const Key& key, IntRange fallback) const {
  const StackValue v = Get(key);
  if (v.IsNil()) return fallback;
  if (!v.IsTable()) {
    Mistyped(key, "a range {min, max}",
             "{" + std::to_string(fallback.min) + ", " + std::to_string(fallback.max) + "}");
    return fallback;
  }
  const DataReader range = Below(v, key);
  return IntRange{range.Int(1), range.Int(2)};
}

IntRange DataReader::Range(const std::string& key, IntRange fallback) const {
  return RangeAt(key, fallback);
}

IntRange DataReader::Range(int index, IntRange fallback) const { return RangeAt(index, fallback); }

// Only nil gets the Error here, and RangeAt then takes its silent nil path. A value of the wrong
// type gets RangeAt's Warning instead, so the same fault is not reported twice.
IntRange DataReader::RequireRange(const std::string& key) const {
  if (!quiet_ && Get(key).IsNil())
    LogDataError(file_, PathOf(key), "range not found, read as {0, 0}");
  return RangeAt(key, IntRange());
}

IntRange DataReader::RequireRange(int index) const {
  if (!quiet_ && Get(index).IsNil())
    LogDataError(file_, PathOf(index), "range not found, read as {0, 0}");
  return RangeAt(index, IntRange());
}

// The result has exactly n entries, or none when n is 0 or less, so a caller may index up to n
// without looking at the data's length. With n 3 and fallback 0, {7, 8} gives 7, 8, 0, and a
// missing list gives three zeros.
std::vector<int> DataReader::Ints(const std::string& key, int n, int fallback) const {
  const DataReader list = Sub(key);
  std::vector<int> out;
  // A negative n cast to size_t would be a huge number and make reserve throw, hence the test.
  out.reserve(n > 0 ? static_cast<std::size_t>(n) : 0);
  for (int i = 1; i <= n; ++i) out.push_back(list.Int(i, fallback));
  return out;
}

std::vector<std::string> DataReader::Texts(const std::string& key, int n) const {
  const DataReader list = Sub(key);
  std::vector<std::string> out;
  out.reserve(n > 0 ? static_cast<std::size_t>(n) : 0);
  for (int i = 1; i <= n; ++i) out.push_back(list.Text(i));
  return out;
}

// A value of the wrong type is replaced by nil before the child is made, so value() on the child
// shows nil too. The child still carries its full path for later log lines.
template <typename Key>
DataReader DataReader::SubAt(const Key& key) const {
  StackValue v = Get(key);
  if (!v.IsNil() && !v.IsTable()) {
    Mistyped(key, "a table", "empty");
    v = NilOf(table_);
  }
  return Below(v, key);
}

DataReader DataReader::Sub(const std::string& key) const { return SubAt(key); }
DataReader DataReader::Sub(int index) const { return SubAt(index); }

// The Error covers a missing table only; one of the wrong type is reported by SubAt as a Warning.
DataReader DataReader::RequireSub(const std::string& key) const {
  if (!quiet_ && Get(key).IsNil())
    LogDataError(file_, PathOf(key), "table not found, read as empty");
  return Sub(key);
}

}  // namespace tolvarin
