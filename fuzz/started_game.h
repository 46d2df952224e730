// The real game started once per fuzz program on the headless back end over the default data, the
// loading left as a player leaves it, and what each input needs: a data file of the program folder
// replaced (never through a link into data/), and a Lua run of the input kept to a budget.
//
// The input's Lua runs with a count hook and a memory ceiling, and the game's states lose the
// library functions that reach outside (io, os, code loading) or run long inside one C call
// (string.rep, pattern matching), so that an endless loop or an enormous string in the input is not
// taken for a fault of the readers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <lua.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/app/game_reset.h"
#include "game/base/game_data.h"
#include "game/menus/logo_loading.h"
#include "game/profile/player_list.h"
#include "platform/hge.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/support/headless_engine.h"

namespace fuzz_support {

// A fault the fuzz input has shown that no sanitizer would report: say what, and stop.
[[noreturn]] inline void GameFinding(const std::string& what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
  std::abort();
}

class StartedGame {
 public:
  // Made on the first input; at exit the engine shuts down and the folders go.
  static StartedGame& Get() {
    if (Instance() == nullptr) {
      Instance() = new StartedGame();
      std::atexit([] {
        tolvarin::ShutdownGame();
        tolvarin::ResetGameForTests();
        delete Instance();
      });
    }
    return *Instance();
  }

  platform::headless::HgeImpl* hge() const { return platform::headless::Current(); }
  void Frames(int n) const {
    for (int i = 0; i < n; ++i) hge()->StepFrame();
  }

  // Replaces the program folder's file at path ('/' separated, relative to it).
  void WriteData(const std::string& path, const std::uint8_t* data, std::size_t size) const {
    namespace fs = std::filesystem;
    const fs::path target = root_ / path;
    Unfold(target.parent_path());
    fs::remove(target);
    std::ofstream(target, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  void WriteData(const std::string& path, const std::string& text) const {
    WriteData(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  }
  // Writes a file of the game's per-user folder, after emptying it.
  void WriteUserFile(const std::string& name, const std::uint8_t* data, std::size_t size) const {
    namespace fs = std::filesystem;
    const fs::path folder = engine_.UserFolder("Tolvarin 3");
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
      if (entry.path().filename() != "engine.log") fs::remove_all(entry.path(), ignored);
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

  // The default data's text of a file.
  static std::string DefaultData(const std::string& path) {
    std::ifstream in(std::string(QELT_SOURCE_DIR) + "/data/" + path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // The library functions the input may not reach are taken out of a state of the game.
  static void Restrict(lua_State* L) {
    for (const char* name : {"io", "os", "dofile", "loadfile", "load", "loadstring", "require",
                             "package", "debug", "module", "newproxy"}) {
      lua_pushnil(L);
      lua_setfield(L, LUA_GLOBALSINDEX, name);
    }
    lua_getfield(L, LUA_GLOBALSINDEX, "string");
    if (lua_istable(L, -1))
      for (const char* name : {"rep", "find", "gsub", "gmatch", "match", "dump"}) {
        lua_pushnil(L);
        lua_setfield(L, -2, name);
      }
    lua_pop(L, 1);
  }

  // The names of the globals a state has before any file runs in it.
  static const std::set<std::string>& BaseGlobals() {
    static const std::set<std::string> names = [] {
      std::set<std::string> out;
      qelt_engine::Lua::State fresh;
      lua_State* L = fresh.handle();
      lua_pushnil(L);
      while (lua_next(L, LUA_GLOBALSINDEX) != 0) {
        lua_pop(L, 1);
        if (lua_type(L, -1) == LUA_TSTRING) out.insert(lua_tostring(L, -1));
      }
      return out;
    }();
    return names;
  }

  // The state's own globals, in name order.
  static std::vector<std::string> FileGlobals(lua_State* L) {
    std::vector<std::string> out;
    lua_pushnil(L);
    while (lua_next(L, LUA_GLOBALSINDEX) != 0) {
      lua_pop(L, 1);
      if (lua_type(L, -1) == LUA_TSTRING && BaseGlobals().count(lua_tostring(L, -1)) == 0)
        out.emplace_back(lua_tostring(L, -1));
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  // The state as start-up leaves it before its file runs, then the text run as that file.
  static void RunAsFile(lua_State* L, const std::string& text, const char* chunk_name) {
    for (const std::string& name : FileGlobals(L)) {
      lua_pushnil(L);
      lua_setfield(L, LUA_GLOBALSINDEX, name.c_str());
    }
    fuzz_support::StartedGame::Restrict(L);
    if (text.empty() || text[0] == LUA_SIGNATURE[0]) return;  // the data are text
    fuzz_support::StartedGame::Budget budget(L);
    if (luaL_loadbuffer(L, text.data(), text.size(), chunk_name) == 0) lua_pcall(L, 0, 0, 0);
    lua_settop(L, 0);
  }

  // The count hook and the ceiling on L while it lives.
  class Budget {
   public:
    explicit Budget(lua_State* L) : L_(L) {
      alloc_ = lua_getallocf(L, &ud_);
      lua_setallocf(L, Alloc, this);
      lua_sethook(L, Hook, LUA_MASKCOUNT, kHookStep);
      Current() = this;
    }
    ~Budget() {
      lua_sethook(L_, nullptr, 0, 0);
      lua_setallocf(L_, alloc_, ud_);
      Current() = nullptr;
    }
    Budget(const Budget&) = delete;
    Budget& operator=(const Budget&) = delete;

   private:
    static constexpr int kMaxInstructions = 400000;
    static constexpr int kHookStep = 1000;
    static constexpr long long kMaxGrowth = 4 << 20;

    static Budget*& Current() {
      static Budget* current = nullptr;
      return current;
    }
    static void Hook(lua_State* L, lua_Debug*) {
      Budget* b = Current();
      if (b == nullptr) return;
      b->instructions_ += kHookStep;
      if (b->instructions_ <= kMaxInstructions) return;
      lua_sethook(L, Hook, LUA_MASKCOUNT, 1);
      luaL_error(L, "fuzz: instruction limit");
    }
    static void* Alloc(void* ud, void* ptr, std::size_t osize, std::size_t nsize) {
      auto* b = static_cast<Budget*>(ud);
      const long long grow = static_cast<long long>(nsize) - static_cast<long long>(osize);
      if (nsize > osize && b->grown_ + grow > kMaxGrowth) return nullptr;
      void* result = b->alloc_(b->ud_, ptr, osize, nsize);
      if (result != nullptr || nsize == 0) b->grown_ += grow;
      return result;
    }

    lua_State* L_;
    lua_Alloc alloc_ = nullptr;
    void* ud_ = nullptr;
    int instructions_ = 0;
    long long grown_ = 0;
  };

 private:
  StartedGame() {
    engine_.UseDefaultData();
    root_ = std::filesystem::canonical(engine_.program().path());
    tolvarin::ResetGameForTests();
    qelt_engine::Input::ResetForTests();
    if (!tolvarin::StartGame()) std::abort();
    hge()->SetFrameDelta(0.0165f);
    hge()->System_SetStateString(platform::HGE_LOGFILE, "");  // nothing written per input
    if (const char* echo = std::getenv("QELT_FUZZ_ECHO"); echo != nullptr && *echo == '1')
      hge()->SetLogEcho(true);
    // The logos skipped and the loading done, then the prompt clicked away.
    tolvarin::ProfileList.name[0] = "Anna";
    for (int frame = 0; frame < 2000 && !tolvarin::_A13_INTRO::IsReady(); ++frame) {
      if (frame % 2 == 0)
        hge()->KeyDown(platform::HGEK_ESCAPE);
      else
        hge()->KeyUp(platform::HGEK_ESCAPE);
      Frames(1);
    }
    if (!tolvarin::_A13_INTRO::IsReady()) GameFinding("the default data's loading does not end");
    hge()->KeyUp(platform::HGEK_ESCAPE);
  }

  static StartedGame*& Instance() {
    static StartedGame* instance = nullptr;
    return instance;
  }

  // Every linked folder from the program folder down to dir becomes a real folder of links.
  void Unfold(const std::filesystem::path& dir) const {
    namespace fs = std::filesystem;
    fs::path at = root_;
    for (const fs::path& part : dir.lexically_relative(root_)) {
      if (part == ".") continue;
      at /= part;
      if (fs::is_symlink(at)) {
        const fs::path source = fs::read_symlink(at);
        fs::remove(at);
        fs::create_directory(at);
        for (const fs::directory_entry& entry : fs::directory_iterator(source))
          fs::create_symlink(entry.path(), at / entry.path().filename());
      } else if (!fs::exists(at)) {
        fs::create_directory(at);
      }
    }
  }

  qelt_test::HeadlessEngine engine_;
  std::filesystem::path root_;
};

}  // namespace fuzz_support

// A save syncs its file to disk before the rename; that durability is not what a fuzz run tests.
extern "C" int fsync(int) { return 0; }
