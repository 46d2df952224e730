/*
 * Carries a level's background through loading, the per-frame calls and unloading, with g_state as
 * the one record they share. Load fills it in a fixed order: texture groups, then ambient sounds,
 * then the kind. Input, Update and Render do nothing until the loaded flag is set, which happens
 * last. Unload works from the group numbers remembered in g_state, so it needs neither the Lua
 * file nor BackLua.
 */
#include "game/backgrounds/background_manager.h"

#include <algorithm>
#include <boost/format.hpp>

#include "game/backgrounds/background_kinds.h"
#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/timers.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::_G_BACK {
namespace {

const char* const kModule = "g_back";
constexpr int kAmbientFadeMs = -1000;  // negative: the sound's own fade

BackState g_state;

std::string GroupName(int number) { return (boost::format("%1%") % number).str(); }

void LoadGroups(const DataReader& file) {
  int count = file.Int("max_textures");
  // The cap protects the fixed array: 25 groups in the file are read as 20, and the rest are never
  // loaded.
  if (count > BackState::kMaxGroups) {
    LogDataWarning(
        file.file(), "max_textures",
        (boost::format("%1% texture groups, read as %2%") % count % BackState::kMaxGroups).str());
    count = BackState::kMaxGroups;
  }
  const DataReader numbers = file.Sub("tex_num");
  if (count > 0 && !numbers.Exists()) {
    LogDataWarning(file.file(), "tex_num", "table not found, read as no texture groups");
    return;
  }
  for (int i = 1; i <= count; ++i) {
    // Anything but a number would name group "0", the hints' own, which the level unloads.
    if (numbers.value()[i].Type() != qelt_engine::Lua::kNumber) {
      LogDataWarning(file.file(), (boost::format("tex_num[%1%]") % i).str(),
                     "a number expected, the entry is skipped");
      continue;
    }
    const int number = numbers.Int(i);
    // Skipped entries leave no gap, because the slot comes from textureGroupCount and not from i.
    // Unload then walks exactly the groups that were requested here.
    g_state.textureGroups[g_state.textureGroupCount++] = number;
    qelt_engine::ResourceManager::LoadGroup(GroupName(number));
  }
}

void LoadSounds(const DataReader& file) {
  BackSounds& s = g_state.sounds;
  s.count = 0;
  const DataReader sounds = file.Sub("sounds");
  if (!sounds.Exists()) {
    LogDataWarning(file.file(), "sounds", "table not found, read as no ambient sounds");
    return;
  }
  // A count of -1 becomes 0 and one of 25 becomes 20, so the slots below stay inside the arrays.
  const int count = std::clamp(sounds.Int("sound_surr_num"), 0, BackSounds::kMax);
  const DataReader names = sounds.Sub("sound_surr_name");
  const DataReader times = sounds.Sub("sound_surr_time");
  for (int i = 1; i <= count; ++i) {
    const DataReader time = times.Sub(i);
    if (!time.Exists()) {
      // Without bounds it would play every frame.
      LogDataWarning(file.file(), (boost::format("sounds.sound_surr_time[%1%]") % i).str(),
                     "{min, max} expected, the sound is skipped");
      continue;
    }
    // Slot k falls behind i once an entry is skipped: with entry 2 of 3 lacking its times, entries
    // 1 and 3 land in slots 0 and 1.
    const int k = s.count++;
    s.names[k] = names.Text(i);
    s.minMs[k] = time.Int(1);
    s.maxMs[k] = time.Int(2);
    s.intervalMs[k] = RandomBelow(s.minMs[k], s.maxMs[k]);
    // Elapsed time starts at a random value too, so the first wait differs from the later ones. An
    // interval of 3000 with 2500 already elapsed plays after a little more than 500 ms.
    s.elapsedMs[k] = RandomBelow(s.minMs[k], s.maxMs[k]);
  }
}

// The picture is a stand-in until the kind has scenery: a background without one shows none,
// without a line.
bool HasStillPicture(const std::string& name) {
  return DataReader::Global(qelt_engine::Lua::State::Instance(), "NODES", kEngineDataFile)
      .Quiet()
      .Sub(name)
      .Exists();
}

void UpdateSounds() {
  BackSounds& s = g_state.sounds;
  for (int i = 0; i < s.count; ++i) {
    s.elapsedMs[i] += qelt_engine::GetFrameDeltaMs();
    if (s.elapsedMs[i] > s.intervalMs[i]) {
      qelt_engine::Sound::Play(s.names[i], kAmbientFadeMs);
      // Time past the interval is dropped, so a long frame starts a sound at most once.
      s.elapsedMs[i] = 0;
      s.intervalMs[i] = RandomBelow(s.minMs[i], s.maxMs[i]);
    }
  }
}

}  // namespace

void Load(const std::string& name, int scenario) {
  CallLog::Scope log("_G_BACK::Load", name + ", " + std::to_string(scenario));
  if (g_state.texturesLoaded) Unload();
  g_state.name = name;
  g_state.scenario = scenario;
  // Cleared before the file runs, so the failure path below can return without leaving the
  // previous background's groups, sounds or kind behind.
  g_state.textureGroupCount = 0;
  g_state.sounds.count = 0;
  g_state.kind = nullptr;
  g_state.stillPicture.reset();

  const std::string path = "config_gamedata\\g_back\\" + name + ".lua";
  if (BackLua().DoFile(path) != 0) {
    // Reading on would show what earlier files left in BackLua as if it were this background.
    qelt_engine::LogF(qelt_engine::LogLevel::Error, kModule, __LINE__,
                      boost::format("background [%1%] not loaded") % name);
    // Both flags are set even though nothing was read: LoadedName still reports this background,
    // and the next Load passes through Unload, which finds no kind and no groups to release.
    g_state.texturesLoaded = true;
    g_state.loaded = true;
    return;
  }
  const DataReader file = DataReader::Globals(BackLua(), path);
  LoadGroups(file);
  g_state.texturesLoaded = true;
  LoadSounds(file);
  g_state.kind = KindOfBackground(name);
  if (g_state.kind != nullptr) {
    g_state.kind->Init(scenario, path);
    if (!g_state.kind->built() && HasStillPicture(name))
      g_state.stillPicture = qelt_engine::NodeFactory::Instance().LoadNamedNode(name);
  }
  g_state.loaded = true;
}

void Unload() {
  CallLog::Scope log("_G_BACK::Unload");
  if (!g_state.loaded) return;
  // The kind lets go of its scenery before the texture groups are unloaded. The kind pointer
  // itself stays set afterwards, so the loaded flag is what keeps the per-frame calls away from
  // it.
  if (g_state.kind != nullptr) g_state.kind->Release();
  for (int i = 0; i < g_state.textureGroupCount; ++i)
    qelt_engine::ResourceManager::UnloadGroup(GroupName(g_state.textureGroups[i]));
  g_state.stillPicture.reset();
  g_state.texturesLoaded = false;
  g_state.loaded = false;
}

void Input() {
  if (g_state.loaded && g_state.kind != nullptr) g_state.kind->Input();
}

void Update() {
  if (!g_state.loaded) return;
  if (g_state.kind != nullptr) g_state.kind->Update();
  UpdateSounds();
}

void Render() {
  if (!g_state.loaded || g_state.kind == nullptr) return;
  // The still picture replaces only the kind's drawing; its Input and Update go on being called.
  if (g_state.stillPicture)
    qelt_engine::UpdateAndDrawTree(g_state.stillPicture);
  else
    g_state.kind->Render();
}

const std::string& LoadedName() {
  // Static because the function returns a reference, which must outlive the call. The other branch
  // refers to g_state.name, whose text changes with the next Load.
  static const std::string kNone;
  return g_state.loaded ? g_state.name : kNone;
}
int LoadedScenario() { return g_state.loaded ? g_state.scenario : 0; }
const BackState& State() { return g_state; }

void ResetForTests() {
  g_state = BackState();
  ResetBackKindsForTests();
  ResetBackLuaForTests();
}

}  // namespace tolvarin::_G_BACK
