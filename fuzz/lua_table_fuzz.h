// What the fuzz targets of the engine's Lua data tables share: the engine started once on the
// headless back end over the default data's files (with an empty engine configuration, so that
// every table starts empty), and one input run as a data file defining tables in the engine's own
// Lua state, after which the engine's Init-time readers take the tables again.
//
// Each input starts from the same state: the globals and the libraries' tables are put back as
// they were after start-up, and what the engine built from the last input is let go. The input
// runs under the rules of a data-only state (no io, os, code loading, metatables; text chunks
// only), with its instructions and the memory it may take capped, so that an endless loop or an
// enormous string in the input is not taken for a fault of the readers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <lua.hpp>
#include <string>
#include <vector>

#include "platform/headless/hge_impl.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_cursor.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_fnt.h"
#include "qelt_engine/nodes/qelt_node.h"
#include "qelt_engine/particles/qelt_ps_manager.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/scene/qelt_scene.h"
#include "qelt_engine/sound/qelt_sound.h"
#include "tests/support/headless_engine.h"

namespace qelt_fuzz {

// A few ms of Lua; the default data's files each run in a small fraction of it.
constexpr int kMaxInstructions = 200000;
constexpr int kHookStep = 1000;
// The heap an input may add: many times what any file of the default data builds.
constexpr long long kMaxLuaBytes = 1 << 20;

class TableFuzzEngine {
 public:
  static TableFuzzEngine& Get() {
    static TableFuzzEngine engine;
    return engine;
  }

  // Runs the input as Lua text in the engine's state; false when it is refused or does not run
  // (the error is the engine's ordinary log line). The readers run either way: a failing file
  // leaves what it defined before the error.
  bool RunInput(const std::uint8_t* data, std::size_t size) {
    lua_State* L = qelt_engine::Lua::State::Instance().handle();
    // A data-only state refuses compiled chunks: Lua's loader trusts their byte code.
    if (size > 0 && data[0] == LUA_SIGNATURE[0]) return false;
    const std::string text(reinterpret_cast<const char*>(data), size);
    instructions_ = 0;
    capped_ = true;
    lua_sethook(L, CountHook, LUA_MASKCOUNT, kHookStep);
    const int status = qelt_engine::Lua::State::Instance().DoString(text);
    lua_sethook(L, nullptr, 0, 0);
    capped_ = false;
    return status == 0;
  }

  // The engine's readers that run at start-up, taken again on the tables as they are now: the
  // textures, the particle templates, the fonts (read on first use), the cursor stack and the
  // sound records (loaded on first use).
  void ReloadTables() {
    namespace qe = qelt_engine;
    qe::Sound::Init();
    qe::Sound::SetVolume(0, qe::EngineSettings.sound_volume);
    qe::Sound::SetVolume(1, qe::EngineSettings.music_volume);
    qe::CursorStack::ResetForTests();
    qe::CursorStack::Init();
    qe::Font::ResetForTests();
    qe::PSManager::Clear();
    qe::ResourceManager::Clear();
    qe::ResourceManager::CreateBuiltinTextures();
    qe::ResourceManager::LoadTexturesTable();
    qe::PSManager::Init();
  }

  // The string keys of a global table, in the order the engine's own loops take them.
  std::vector<std::string> Keys(const char* global) {
    return qelt_engine::Lua::State::Instance().GetGlobal(global).GetKeys();
  }

  // One frame on the headless back end: the engine's per-frame services, `frame`, the Scene's
  // step; then the shown nodes stepped and drawn, the cursor's layer and `render`.
  void StepFrame(std::function<void()> frame = nullptr, std::function<void()> render = nullptr) {
    frame_ = std::move(frame);
    render_ = std::move(render);
    hge_->StepFrame();
    frame_ = nullptr;
    render_ = nullptr;
  }
  void Show(const qelt_engine::NodeHandle& node) {
    if (node) shown_.push_back(node);
  }

  // Lets go of everything the input made and puts the Lua state back.
  void EndInput() {
    shown_.clear();
    qelt_engine::ClearScene();
    RestoreGlobals();
    hge_->ClearLogLines();
  }

  platform::headless::HgeImpl* hge() const { return hge_; }

 private:
  TableFuzzEngine() {
    namespace fs = std::filesystem;
    // The default data's files, but an empty engine configuration (written by HeadlessEngine).
    const fs::path data = fs::path(QELT_SOURCE_DIR) / "data";
    for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
      if (entry.path().filename() == "qelt_engine.lua") continue;
      fs::create_symlink(entry.path(),
                         fs::path(engine_.program().path()) / entry.path().filename());
    }
    qelt_engine::Core::SetFrameFunc(Frame);
    qelt_engine::Core::SetRenderFunc(Render);
    if (!qelt_engine::Core::Init(nullptr)) std::abort();
    hge_ = engine_.hge();
    hge_->System_SetStateString(platform::HGE_LOGFILE, "");  // nothing written per input
    // QELT_FUZZ_ECHO=1 shows the engine's log, to see what a seed or a finding does.
    if (const char* echo = std::getenv("QELT_FUZZ_ECHO"); echo != nullptr && *echo == '1')
      hge_->SetLogEcho(true);

    lua_State* L = qelt_engine::Lua::State::Instance().handle();
    alloc_ = lua_getallocf(L, &alloc_ud_);
    lua_setallocf(L, CappedAlloc, this);
    ApplyDataOnlyRules(L);
    Snapshot(L);
  }

  static bool Frame() {
    Get().FrameStep();
    return false;
  }
  static bool Render() {
    Get().RenderStep();
    return false;
  }
  void FrameStep() {
    if (frame_) frame_();
    qelt_engine::UpdateScene();
  }
  void RenderStep() {
    for (const qelt_engine::NodeHandle& node : shown_) qelt_engine::UpdateAndDrawTree(node);
    qelt_engine::RenderSceneLayer(qelt_engine::CursorStack::kCursorLayer);
    if (render_) render_();
  }

  static void CountHook(lua_State* L, lua_Debug*) {
    TableFuzzEngine& e = Get();
    e.instructions_ += kHookStep;
    if (e.instructions_ <= kMaxInstructions) return;
    // From now on every instruction fails, so a pcall in a loop cannot catch its way on.
    lua_sethook(L, CountHook, LUA_MASKCOUNT, 1);
    luaL_error(L, "fuzz: instruction limit");
  }

  static void* CappedAlloc(void* ud, void* ptr, std::size_t osize, std::size_t nsize) {
    auto* e = static_cast<TableFuzzEngine*>(ud);
    const long long grow = static_cast<long long>(nsize) - static_cast<long long>(osize);
    if (e->capped_ && nsize > osize && e->bytes_ + grow > e->base_bytes_ + kMaxLuaBytes)
      return nullptr;  // Lua raises its memory error inside the input's protected call
    void* result = e->alloc_(e->alloc_ud_, ptr, osize, nsize);
    if (result != nullptr || nsize == 0) e->bytes_ += grow;
    return result;
  }

  // What a data-only state lacks is taken out of the engine's state too (its globals and the
  // string library's functions), so the rule is the engine's own.
  static void ApplyDataOnlyRules(lua_State* L) {
    qelt_engine::Lua::State data_only(qelt_engine::Lua::State::Libraries::kDataOnly);
    RemoveMissing(L, LUA_GLOBALSINDEX, data_only.handle(), LUA_GLOBALSINDEX);
    lua_getfield(L, LUA_GLOBALSINDEX, "string");
    lua_getfield(data_only.handle(), LUA_GLOBALSINDEX, "string");
    RemoveMissing(L, lua_gettop(L), data_only.handle(), lua_gettop(data_only.handle()));
    lua_pop(L, 1);
    lua_pop(data_only.handle(), 1);
  }
  static void RemoveMissing(lua_State* L, int index, lua_State* model, int model_index) {
    std::vector<std::string> remove;
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
      lua_pop(L, 1);
      if (lua_type(L, -1) != LUA_TSTRING) continue;
      const char* key = lua_tostring(L, -1);
      lua_getfield(model, model_index, key);
      if (lua_isnil(model, -1)) remove.emplace_back(key);
      lua_pop(model, 1);
    }
    for (const std::string& key : remove) {
      lua_pushnil(L);
      lua_setfield(L, index, key.c_str());
    }
  }

  // registry[this] = { [t] = shallow copy of t } for _G and every table among its values.
  void Snapshot(lua_State* L) {
    lua_newtable(L);
    CopyInto(L, LUA_GLOBALSINDEX);
    lua_pushnil(L);
    while (lua_next(L, LUA_GLOBALSINDEX) != 0) {
      if (lua_type(L, -1) == LUA_TTABLE) {
        CopyInto(L, lua_gettop(L));
      }
      lua_pop(L, 1);
    }
    lua_pushlightuserdata(L, this);
    lua_insert(L, -2);
    lua_settable(L, LUA_REGISTRYINDEX);
    lua_gc(L, LUA_GCCOLLECT, 0);
    base_bytes_ = bytes_;
  }
  // With the snapshot table on top: snapshot[t] = copy of the table at index.
  static void CopyInto(lua_State* L, int index) {
    const int snapshot = lua_gettop(L);
    lua_pushvalue(L, index);
    lua_newtable(L);
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
      lua_pushvalue(L, -2);
      lua_insert(L, -2);
      lua_rawset(L, -4);
    }
    lua_rawset(L, snapshot);
  }

  void RestoreGlobals() {
    lua_State* L = qelt_engine::Lua::State::Instance().handle();
    lua_settop(L, 0);
    lua_pushlightuserdata(L, this);
    lua_gettable(L, LUA_REGISTRYINDEX);
    const int snapshot = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, snapshot) != 0) {
      // key: the table itself; value: its copy
      Restore(L, lua_gettop(L) - 1, lua_gettop(L));
      lua_pop(L, 1);
    }
    lua_settop(L, 0);
    lua_gc(L, LUA_GCCOLLECT, 0);
  }
  // The table at index gets exactly the fields of the copy at copy_index.
  static void Restore(lua_State* L, int index, int copy_index) {
    // Clearing a field during a traversal is allowed; adding one is not, so two passes.
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
      lua_pop(L, 1);
      lua_pushvalue(L, -1);
      lua_rawget(L, copy_index);
      const bool keep = !lua_isnil(L, -1);
      lua_pop(L, 1);
      if (!keep) {
        lua_pushvalue(L, -1);
        lua_pushnil(L);
        lua_rawset(L, index);
      }
    }
    lua_pushnil(L);
    while (lua_next(L, copy_index) != 0) {
      lua_pushvalue(L, -2);
      lua_insert(L, -2);
      lua_rawset(L, index);
    }
  }

  qelt_test::HeadlessEngine engine_;
  platform::headless::HgeImpl* hge_ = nullptr;
  std::vector<qelt_engine::NodeHandle> shown_;
  std::function<void()> frame_, render_;
  lua_Alloc alloc_ = nullptr;
  void* alloc_ud_ = nullptr;
  long long bytes_ = 0, base_bytes_ = 0;
  bool capped_ = false;
  int instructions_ = 0;
};

}  // namespace qelt_fuzz
