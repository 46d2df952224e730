#include "qelt_engine/lua/qelt_lua.h"

#include <boost/format.hpp>
#include <cstring>
#include <lua.hpp>

#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/files/qelt_stream.h"
#include "qelt_engine/lua/qelt_lua_budget.h"

namespace qelt_engine::Lua {
namespace {

const char* const kModule = "qelt_lua";

// Its address marks a released slot that still lies below live values.
char g_release_sentinel = 0;

std::string ErrorText(lua_State* L) {
  const char* text = lua_tostring(L, -1);
  return text != nullptr ? text : "(error object is not a string)";
}

// The globals a data-only state must not reach: files, processes, code loading and metatables.
void RemoveUnsafeLibraries(lua_State* L) {
  static const char* const kGlobals[] = {"io",         "os",      "load",         "loadfile",
                                         "loadstring", "dofile",  "require",      "module",
                                         "package",    "debug",   "setmetatable", "getmetatable",
                                         "setfenv",    "getfenv", "newproxy"};
  for (const char* name : kGlobals) {
    lua_pushnil(L);
    lua_setfield(L, LUA_GLOBALSINDEX, name);
  }
  // string.dump would hand out compiled code. Pattern matching (which can backtrack for ever) and
  // rep (which can loop for ever on an empty text) run long inside C, where the instruction budget
  // cannot stop them. The rest of the string library is harmless.
  lua_getfield(L, LUA_GLOBALSINDEX, "string");
  if (lua_type(L, -1) == LUA_TTABLE) {
    for (const char* name : {"dump", "find", "match", "gmatch", "gsub", "rep"}) {
      lua_pushnil(L);
      lua_setfield(L, -2, name);
    }
  }
  lua_pop(L, 1);
}

}  // namespace

int OnPanic(lua_State* L) {
  const char* text = lua_tostring(L, -1);
  Log(LogLevel::Error, kModule, __LINE__, text != nullptr ? text : "");
  return 0;
}

// ---------------------------------------------------------------------------------------------
// StackValue

StackValue::StackValue(lua_State* L, int index) : L_(L), index_(index), next_(this), prev_(this) {}

StackValue::StackValue(const StackValue& other)
    : L_(other.L_), index_(other.index_), next_(this), prev_(this) {
  LinkAfter(other);
}

StackValue& StackValue::operator=(const StackValue& other) {
  if (this == &other) return *this;
  // Let go of the current slot first, as the destructor would.
  if (next_ == this) ReleaseSlot();
  Unlink();
  L_ = other.L_;
  index_ = other.index_;
  LinkAfter(other);
  return *this;
}

StackValue::~StackValue() {
  if (next_ == this) ReleaseSlot();
  Unlink();
}

void StackValue::LinkAfter(const StackValue& other) {
  next_ = other.next_;
  prev_ = &other;
  other.next_->prev_ = this;
  other.next_ = this;
}

void StackValue::Unlink() {
  next_->prev_ = prev_;
  prev_->next_ = next_;
  next_ = prev_ = this;
}

void StackValue::ReleaseSlot() {
  // A slot above the top is already gone; writing there would hit Lua's shared nil object.
  if (L_ == nullptr || index_ <= 0 || index_ > lua_gettop(L_)) return;
  lua_pushlightuserdata(L_, &g_release_sentinel);
  lua_replace(L_, index_);
  int top = lua_gettop(L_);
  while (top >= 1 && lua_type(L_, top) == LUA_TLIGHTUSERDATA &&
         lua_touserdata(L_, top) == &g_release_sentinel) {
    --top;
  }
  lua_settop(L_, top);
}

StackValue StackValue::MakeTop() const {
  StackValue first(L_, lua_gettop(L_));
  StackValue result(first);
  return result;
}

StackValue StackValue::operator[](const std::string& key) const {
  if (Type() != kTable || !lua_checkstack(L_, 1)) throw Error();
  lua_pushstring(L_, key.c_str());
  lua_gettable(L_, index_);
  return MakeTop();
}

StackValue StackValue::operator[](int index) const {
  if (Type() != kTable || !lua_checkstack(L_, 1)) throw Error();
  lua_pushnumber(L_, static_cast<lua_Number>(index));
  lua_gettable(L_, index_);
  return MakeTop();
}

int StackValue::ToInt() const {
  const lua_Number n = lua_tonumber(L_, index_);
  // Outside int's range the truncation has no meaning; such data reads as 0.
  if (!(n > -2147483649.0 && n < 2147483648.0)) return 0;
  return static_cast<int>(n);
}

float StackValue::ToFloat() const { return static_cast<float>(lua_tonumber(L_, index_)); }

bool StackValue::ToBool() const {
  if (lua_type(L_, index_) == LUA_TBOOLEAN) return lua_toboolean(L_, index_) != 0;
  return lua_tonumber(L_, index_) != 0;
}

std::string StackValue::ToString() const {
  if (!lua_isstring(L_, index_)) return std::string();
  const char* text = lua_tolstring(L_, index_, nullptr);
  return text != nullptr ? std::string(text) : std::string();
}

LuaType StackValue::Type() const { return static_cast<LuaType>(lua_type(L_, index_)); }

int StackValue::Length() const { return static_cast<int>(lua_objlen(L_, index_)); }

std::vector<std::string> StackValue::GetKeys() const {
  std::vector<std::string> keys;
  if (Type() != kTable || !lua_checkstack(L_, 3)) return keys;
  // lua_next walks the table raw, so a numeric key or a hostile metatable cannot raise an error
  // outside a protected call.
  lua_pushnil(L_);
  while (lua_next(L_, index_) != 0) {
    if (lua_type(L_, -2) == LUA_TSTRING) {
      std::size_t length = 0;
      const char* text = lua_tolstring(L_, -2, &length);
      keys.emplace_back(text, std::strlen(text) < length ? std::strlen(text) : length);
    }
    lua_pop(L_, 1);  // the value; the key stays for the next step
  }
  return keys;
}

// ---------------------------------------------------------------------------------------------
// State

State::State(Libraries libraries) : L_(nullptr), libraries_(libraries) {
  if (libraries_ == Libraries::kDataOnly) {
    budget_ = std::make_unique<Budget>();
    L_ = NewBudgetState(budget_.get());
  } else {
    L_ = luaL_newstate();
  }
  if (L_ == nullptr) throw Error();
  luaL_openlibs(L_);
  lua_atpanic(L_, OnPanic);
  if (libraries_ == Libraries::kDataOnly) RemoveUnsafeLibraries(L_);
}

State::~State() { lua_close(L_); }

State& State::Instance() {
  static State instance;
  return instance;
}

int State::GetTop() const { return lua_gettop(L_); }

StackValue State::GetGlobal(const std::string& name) {
  // Without room the push would write past the stack; as with indexing, that is a Lua::Error.
  if (!lua_checkstack(L_, 1)) throw Error();
  lua_getfield(L_, LUA_GLOBALSINDEX, name.c_str());
  StackValue first(L_, lua_gettop(L_));
  StackValue result(first);
  return result;
}

int State::DoFile(const std::string& path) {
  std::string native = path;
  for (char& c : native)
    if (c == '\\') c = '/';
  if (!lua_checkstack(L_, 3)) {
    LogF(LogLevel::Error, kModule, __LINE__,
         boost::format("can't do lua file [%1%]. error: %2%") % path % "stack overflow");
    return 1;
  }
  if (libraries_ == Libraries::kDataOnly) {
    // luaL_loadfile would take compiled code; a data-only state reads the bytes and runs text only.
    FileInputStream file(ToWide(native));
    std::string error = "cannot open " + path;
    if (file.IsOpen()) {
      const MemoryInputStream memory(file);
      const std::string chunk_name = "@" + native;
      if (DoBuffer(memory.data(), static_cast<std::size_t>(memory.Size()), chunk_name.c_str(),
                   &error) == 0)
        return 0;
    }
    LogF(LogLevel::Error, kModule, __LINE__,
         boost::format("can't do lua file [%1%]. error: %2%") % path % error);
    return 1;
  }
  int status = luaL_loadfile(L_, native.c_str());
  if (status == 0) status = lua_pcall(L_, 0, 0, 0);
  if (status == 0) return 0;
  LogF(LogLevel::Error, kModule, __LINE__,
       boost::format("can't do lua file [%1%]. error: %2%") % path % ErrorText(L_));
  lua_pop(L_, 1);
  return 1;
}

int State::DoString(const std::string& code) {
  if (!lua_checkstack(L_, 3)) {
    LogF(LogLevel::Error, kModule, __LINE__,
         boost::format("can't do lua string [%1%]. error: %2%") % code % "stack overflow");
    return 1;
  }
  int status = luaL_loadstring(L_, code.c_str());
  if (status == 0) status = lua_pcall(L_, 0, 0, 0);
  if (status == 0) return 0;
  LogF(LogLevel::Error, kModule, __LINE__,
       boost::format("can't do lua string [%1%]. error: %2%") % code % ErrorText(L_));
  lua_pop(L_, 1);
  return 1;
}

int State::DoBuffer(const char* data, std::size_t size, const char* chunk_name,
                    std::string* error) {
  if (libraries_ == Libraries::kDataOnly && size > 0 && data[0] == LUA_SIGNATURE[0]) {
    if (error != nullptr) *error = "compiled chunks are not run";
    return 1;
  }
  if (!lua_checkstack(L_, 3)) {
    if (error != nullptr) *error = "stack overflow";
    return 1;
  }
  const int top = lua_gettop(L_);
  if (budget_ != nullptr) StartBudgetRun(L_, budget_.get());
  int status = luaL_loadbuffer(L_, data, size, chunk_name);
  if (status == 0) status = lua_pcall(L_, 0, LUA_MULTRET, 0);
  if (budget_ != nullptr) EndBudgetRun(L_, budget_.get());
  if (status == 0) {
    lua_settop(L_, top);  // results are not used; keep the stack as it was
    return 0;
  }
  if (error != nullptr) *error = ErrorText(L_);
  lua_settop(L_, top);
  return 1;
}

int State::DoStream(InputStreamHandle stream) {
  if (stream == nullptr || !stream->IsOpen()) return 6;
  const MemoryInputStream memory(*stream);
  stream.reset();  // the file closes before its chunk runs
  return DoBuffer(memory.data(), static_cast<std::size_t>(memory.Size()), nullptr, nullptr);
}

}  // namespace qelt_engine::Lua
