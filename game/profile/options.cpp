/*
 * Keeps the global Options and moves it to and from a small Lua file. LoadOptions runs the file in
 * a data-only Lua state and takes over the volumes and the mouse level only when they are in
 * range. SaveOptions writes the text from OptionsText, whose keys must stay the ones LoadOptions
 * reads.
 */
#include "game/profile/options.h"

#include "game/base/data_reader.h"
#include "game/profile/user_files.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace tolvarin {
namespace {

const char* const kModule = "options";
const wchar_t* const kFileName = L"options.lua";

// Levels are found again by exact comparison, so a changed value here makes a speed held from the
// old table save as level 1.
const float kMouseSpeeds[kMouseLevels] = {0.6f, 0.8f, 1.1f, 1.4f, 1.7f,
                                          2.0f, 2.3f, 2.6f, 2.9f, 3.2f};

}  // namespace

OptionsRecord Options;

float MouseSpeedOfLevel(int level) {
  return level >= 1 && level <= kMouseLevels ? kMouseSpeeds[level - 1] : 0.0f;
}

int MouseLevelOfSpeed(float speed) {
  // Exact comparison works for speeds taken from the table: 2.0f gives level 6, while 2.1f matches
  // nothing and gives 1.
  for (int level = 1; level <= kMouseLevels; ++level)
    if (kMouseSpeeds[level - 1] == speed) return level;
  return 1;
}

void SetDefaultOptions() { Options = OptionsRecord(); }

void LoadOptions() {
  qelt_engine::Lua::State lua(qelt_engine::Lua::State::Libraries::kDataOnly);
  if (RunUserFile(&lua, kFileName) != 0) {
    if (!UserFileTaken(kFileName)) return;  // a first start
    qelt_engine::Log(qelt_engine::LogLevel::Error, kModule, __LINE__,
                     "options [options.lua] can't be read; the defaults are used");
    KeepUserFileAside(kFileName, "damaged");
    return;
  }
  const DataReader file = DataReader::Globals(lua, "options.lua");
  const int level = file.Int("mouse_sen");
  // A missing mouse_sen reads as 0 and fails the range check, so the current speed stays.
  if (level >= 1 && level <= kMouseLevels) Options.mouse_speed = MouseSpeedOfLevel(level);
  // A missing volume keeps its value (it would read as 0, a valid volume); any other value reads
  // as a number, what is none as 0.
  const struct {
    const char* key;
    int* into;
  } volumes[] = {{"sound_volume", &Options.sound_volume}, {"music_volume", &Options.music_volume}};
  for (const auto& volume : volumes) {
    if (!file.Has(volume.key)) continue;
    // A volume of 101 or -1 is ignored, not clamped.
    const int v = file.Int(volume.key);
    if (v >= 0 && v <= 100) *volume.into = v;
  }
  // Without the key the system cursor is off: files have always been read that way.
  Options.is_cursor_system = file.Bool("is_cursor_system");
}

std::string OptionsText(const OptionsRecord& options) {
  std::string text;
  // The default speed 2.0f is written as "mouse_sen = 6;", a plain Lua assignment.
  text += "mouse_sen = " + std::to_string(MouseLevelOfSpeed(options.mouse_speed)) + ";\n";
  text += "sound_volume = " + std::to_string(options.sound_volume) + ";\n";
  text += "music_volume = " + std::to_string(options.music_volume) + ";\n";
  text += options.is_cursor_system ? "is_cursor_system = true;\n" : "is_cursor_system = false;\n";
  return text;
}

void SaveOptions() { WriteUserFile(kFileName, OptionsText(Options)); }

}  // namespace tolvarin
