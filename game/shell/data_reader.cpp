/*
 * Reads typed values out of Lua tables and remembers where each table sits, so that a log line can
 * name the file and the full path. Reads go through Get, which gives nil below anything that is no
 * table; the typed readers turn nil into the fallback silently and a value of the wrong type into
 * the fallback with a warning. Sub and RequireSub give readers for nested tables by the same rule,
 * so callers can go down through missing data without testing each level.
 */
#include "game/shell/data_reader.h"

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
  // Asked for first, because lua_pushnil does not make room on the stack by itself.
  if (!lua_checkstack(L, 1)) throw Lua::Error();
  lua_pushnil(L);
  // The top is the nil just pushed, and its absolute index stays right when more values are pushed
  // above it.
  return StackValue(L, lua_gettop(L));
}

// Text that Lua can convert counts as a number: "12" passes, "12px" does not.
bool IsNumeric(const StackValue& v) {
  return v.Type() == Lua::kNumber ||
         (v.Type() == Lua::kString && lua_isnumber(v.state(), v.index()) != 0);
}

// A stream writes 0.5 as "0.5", where std::to_string would give "0.500000", so fallbacks stay
// short in the log.
template <typename T>
std::string TextOf(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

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

// The reader is returned even after the error line, so that callers can go on and get their
// fallbacks.
DataReader DataReader::Require(Lua::State& lua, const std::string& name, const std::string& file) {
  DataReader r = Global(lua, name, file);
  if (!r.Exists()) LogDataError(file, name, "table not found, read as empty");
  return r;
}

DataReader::DataReader(const StackValue& table, std::string path, std::string file)
    : table_(table), path_(std::move(path)), file_(std::move(file)) {}

// Nil for a reader that holds no table, so a key below a missing table looks just like a missing
// key.
StackValue DataReader::Get(const std::string& key) const {
  return table_.IsTable() ? table_[key] : NilOf(table_);
}

StackValue DataReader::Get(int index) const {
  return table_.IsTable() ? table_[index] : NilOf(table_);
}

// The path grows by one step per level, as in "a25_treasures.trophy_gem"; an empty path adds no
// leading dot.
std::string DataReader::PathOf(const std::string& key) const {
  return path_.empty() ? key : path_ + "." + key;
}

// The index is the Lua one, counted from 1, so "trophy_gem[2]" is the second entry.
std::string DataReader::PathOf(int index) const {
  return path_ + "[" + std::to_string(index) + "]";
}

// For a value that is there but has the wrong type. A missing value is not reported, since
// optional keys may be left out.
void DataReader::Mistyped(const std::string& path, const char* what,
                          const std::string& fallback) const {
  LogDataWarning(file_, path, std::string(what) + " expected, read as " + fallback);
}

// Tells only whether something is there: a key set to false, or to a value of the wrong type,
// still counts.
bool DataReader::Has(const std::string& key) const { return !Get(key).IsNil(); }
bool DataReader::Has(int index) const { return !Get(index).IsNil(); }
int DataReader::Length() const { return table_.IsTable() ? table_.Length() : 0; }

// A missing key gives the fallback silently; a table or a text such as "abc" gives it with a
// warning. The other typed readers follow the same three steps.
int DataReader::Int(const std::string& key, int fallback) const {
  const StackValue v = Get(key);
  if (v.IsNil()) return fallback;
  if (IsNumeric(v)) return v.ToInt();
  Mistyped(PathOf(key), "a number", std::to_string(fallback));
  return fallback;
}

int DataReader::Int(int index, int fallback) const {
  const StackValue v = Get(index);
  if (v.IsNil()) return fallback;
  if (IsNumeric(v)) return v.ToInt();
  Mistyped(PathOf(index), "a number", std::to_string(fallback));
  return fallback;
}

float DataReader::Float(const std::string& key, float fallback) const {
  const StackValue v = Get(key);
  if (v.IsNil()) return fallback;
  if (IsNumeric(v)) return v.ToFloat();
  Mistyped(PathOf(key), "a number", TextOf(fallback));
  return fallback;
}

float DataReader::Float(int index, float fallback) const {
  const StackValue v = Get(index);
  if (v.IsNil()) return fallback;
  if (IsNumeric(v)) return v.ToFloat();
  Mistyped(PathOf(index), "a number", TextOf(fallback));
  return fallback;
}

// Takes numbers and numeric text besides true and false; a text such as "yes" is refused with a
// warning.
bool DataReader::Bool(const std::string& key, bool fallback) const {
  const StackValue v = Get(key);
  if (v.IsNil()) return fallback;
  if (v.Type() == Lua::kBoolean || IsNumeric(v)) return v.ToBool();
  Mistyped(PathOf(key), "true or false", fallback ? "true" : "false");
  return fallback;
}

bool DataReader::Bool(int index, bool fallback) const {
  const StackValue v = Get(index);
  if (v.IsNil()) return fallback;
  if (v.Type() == Lua::kBoolean || IsNumeric(v)) return v.ToBool();
  Mistyped(PathOf(index), "true or false", fallback ? "true" : "false");
  return fallback;
}

// A number is accepted and given as text, while a boolean or a table is refused with a warning.
std::string DataReader::Text(const std::string& key, const std::string& fallback) const {
  const StackValue v = Get(key);
  if (v.IsNil()) return fallback;
  if (v.Type() == Lua::kString || v.Type() == Lua::kNumber) return v.ToString();
  Mistyped(PathOf(key), "a text", "\"" + fallback + "\"");
  return fallback;
}

std::string DataReader::Text(int index, const std::string& fallback) const {
  const StackValue v = Get(index);
  if (v.IsNil()) return fallback;
  if (v.Type() == Lua::kString || v.Type() == Lua::kNumber) return v.ToString();
  Mistyped(PathOf(index), "a text", "\"" + fallback + "\"");
  return fallback;
}

// The fallback stands for the whole point, not for single coordinates: a table {5} gives x = 5
// and, for y, the default of Float rather than fallback.y.
platform::hgeVector DataReader::Vector(const std::string& key, platform::hgeVector fallback) const {
  const StackValue v = Get(key);
  if (v.IsNil()) return fallback;
  if (!v.IsTable()) {
    Mistyped(PathOf(key), "a point {x, y}",
             "{" + TextOf(fallback.x) + ", " + TextOf(fallback.y) + "}");
    return fallback;
  }
  // A reader with the extended path, so that a bad coordinate is reported as "key[1]" or "key[2]"
  // below this table.
  const DataReader point(v, PathOf(key), file_);
  return platform::hgeVector(point.Float(1), point.Float(2));
}

// As with Vector, the fallback is used only when there is no table; a bound missing from a table
// that exists takes the default of Int.
IntRange DataReader::Range(const std::string& key, IntRange fallback) const {
  const StackValue v = Get(key);
  if (v.IsNil()) return fallback;
  if (!v.IsTable()) {
    Mistyped(PathOf(key), "a range {min, max}",
             "{" + std::to_string(fallback.min) + ", " + std::to_string(fallback.max) + "}");
    return fallback;
  }
  const DataReader range(v, PathOf(key), file_);
  return IntRange{range.Int(1), range.Int(2)};
}

// Gives n entries however long the list is: n = 4 with {7, 8} and fallback 0 gives 7, 8, 0, 0, and
// entries past n are not read. A missing list gives n fallbacks.
std::vector<int> DataReader::Ints(const std::string& key, int n, int fallback) const {
  const DataReader list = Sub(key);
  std::vector<int> out;
  // A negative n turned into size_t would ask for a huge block, so it reserves nothing; the loop
  // then does not run either.
  out.reserve(n > 0 ? static_cast<std::size_t>(n) : 0);
  for (int i = 1; i <= n; ++i) out.push_back(list.Int(i, fallback));
  return out;
}

// Sized by n like Ints; places without an entry take the default of Text, so positions in the
// result still match the list.
std::vector<std::string> DataReader::Texts(const std::string& key, int n) const {
  const DataReader list = Sub(key);
  std::vector<std::string> out;
  out.reserve(n > 0 ? static_cast<std::size_t>(n) : 0);
  for (int i = 1; i <= n; ++i) out.push_back(list.Text(i));
  return out;
}

// A value that is no table is replaced by nil after its warning, so the reader below it acts as
// for a missing table and does not warn again for each key.
DataReader DataReader::Sub(const std::string& key) const {
  StackValue v = Get(key);
  if (!v.IsNil() && !v.IsTable()) {
    Mistyped(PathOf(key), "a table", "empty");
    v = NilOf(table_);
  }
  // The path is passed on even when the table is missing, so that later lines still name the full
  // place.
  return DataReader(v, PathOf(key), file_);
}

DataReader DataReader::Sub(int index) const {
  StackValue v = Get(index);
  if (!v.IsNil() && !v.IsTable()) {
    Mistyped(PathOf(index), "a table", "empty");
    v = NilOf(table_);
  }
  return DataReader(v, PathOf(index), file_);
}

// Reports only a missing table; one of the wrong type is left to Sub, which warns about it, so
// each case gives a single line.
DataReader DataReader::RequireSub(const std::string& key) const {
  if (Get(key).IsNil()) LogDataError(file_, PathOf(key), "table not found, read as empty");
  return Sub(key);
}

}  // namespace tolvarin
