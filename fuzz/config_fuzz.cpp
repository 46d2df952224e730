// config.lua, the engine settings file of the per-user folder, through the loader start-up runs
// (Config::Load); a file that loads is saved again and must load back to the same settings.
// The input runs on the engine's own budget for per-user files: one that loops or grows without
// end ends as a damaged file, as it does in the game.
#include <cstdint>
#include <cstdlib>

#include "fuzz/started_engine.h"
#include "qelt_engine/core/qelt_config.h"
#include "qelt_engine/core/qelt_core.h"

namespace {

using qelt_engine::EngineSettingsRecord;

// -1 in either full-screen size means "not set" for the pair, and that is how the file keeps it.
bool SameSettings(const EngineSettingsRecord& a, const EngineSettingsRecord& b) {
  const bool a_set = a.fullscreen_width != -1 && a.fullscreen_height != -1;
  const bool b_set = b.fullscreen_width != -1 && b.fullscreen_height != -1;
  if (a_set != b_set) return false;
  if (a_set &&
      (a.fullscreen_width != b.fullscreen_width || a.fullscreen_height != b.fullscreen_height))
    return false;
  return a.screen_width == b.screen_width && a.screen_heigth == b.screen_heigth &&
         a.screen_bpp == b.screen_bpp && a.fullscreen == b.fullscreen &&
         a.custom_cursor == b.custom_cursor && a.sound_volume == b.sound_volume &&
         a.music_volume == b.music_volume;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz_support::StartedEngine& engine = fuzz_support::StartedEngine::Get();
  engine.Clean();
  engine.WriteUserFile("config.lua", data, size);

  qelt_engine::Core::SetDefaults();
  qelt_engine::Config::Load();
  const EngineSettingsRecord loaded = qelt_engine::EngineSettings;

  qelt_engine::Config::Save();
  qelt_engine::Core::SetDefaults();
  qelt_engine::Config::Load();
  if (!SameSettings(loaded, qelt_engine::EngineSettings))
    fuzz_support::Finding("saved config.lua reads back to other settings");
  return 0;
}
