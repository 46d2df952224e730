/*
 * Carries EngineSettings to and from a Lua table named CONFIG. Load works on a copy: ReadFile lays
 * the file's values over it, KeepWindowValues undoes window sizes that do not fit, and the copy is
 * assigned back as the last step. A missing file ends Load quietly, while a damaged one is logged
 * and set aside. Save builds the whole table as text and writes it in one call, using the same
 * keys that ReadFile looks up.
 */
#include "qelt_engine/core/qelt_config.h"

#include <boost/format.hpp>
#include <locale>
#include <string>

#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/files/qelt_file_system.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace qelt_engine::Config {
namespace {

const char* const kModule = "qelt_config";
const wchar_t* const kFileName = L"config.lua";

// A key the table lacks reads as nil and leaves *into alone, so a file with a few keys changes
// just those settings.
void ReadInt(const Lua::StackValue& config, const char* key, int* into) {
  const Lua::StackValue value = config[key];
  if (!value.IsNil()) *into = value.ToInt();
}

void ReadBool(const Lua::StackValue& config, const char* key, bool* into) {
  const Lua::StackValue value = config[key];
  if (!value.IsNil()) *into = value.ToBool();
}

constexpr int kMaxScreenSize = 8192;

enum class ReadResult { kMissing, kDamaged, kRead };

// The settings the file gives, over the current ones.
ReadResult ReadFile(EngineSettingsRecord* settings) {
  FileSystem* files = Core::GetUserFileSystem();
  if (files == nullptr || !files->IsTaken(kFileName)) return ReadResult::kMissing;
  // Declared before the StackValues below, so it is destroyed after them and outlives every value
  // read from it.
  Lua::State lua(Lua::State::Libraries::kDataOnly);
  if (lua.DoStream(files->OpenRead(kFileName)) != 0) return ReadResult::kDamaged;
  const Lua::StackValue config = lua.GetGlobal("CONFIG");
  if (!config.IsTable()) return ReadResult::kDamaged;
  ReadInt(config, "screen_width", &settings->screen_width);
  ReadInt(config, "screen_heigth", &settings->screen_heigth);
  ReadInt(config, "screen_bpp", &settings->screen_bpp);
  ReadBool(config, "fullscreen", &settings->fullscreen);
  ReadBool(config, "custom_cursor", &settings->custom_cursor);
  ReadInt(config, "sound_volume", &settings->sound_volume);
  ReadInt(config, "music_volume", &settings->music_volume);
  const Lua::StackValue width = config["fullscreen_width"];
  const Lua::StackValue height = config["fullscreen_height"];
  // Both must be numbers or neither is taken: a file with a width of 1920 and no height leaves the
  // pair as it was.
  if (width.Type() == Lua::kNumber && height.Type() == Lua::kNumber) {
    settings->fullscreen_width = width.ToInt();
    settings->fullscreen_height = height.ToInt();
  }
  return ReadResult::kRead;
}

bool ScreenSizeFits(int v) { return v >= 1 && v <= kMaxScreenSize; }

// A window value the platform cannot open a window with would stop every later start: it takes
// the value it had before the file was read.
void KeepWindowValue(const char* key, int* value, int before, bool fits) {
  if (fits) return;
  LogF(LogLevel::Warning, kModule, __LINE__,
       boost::format("config value [%1%] = [%2%] is out of range; [%3%] is used") % key % *value %
           before);
  *value = before;
}

void KeepWindowValues(EngineSettingsRecord* s, const EngineSettingsRecord& before) {
  KeepWindowValue("screen_width", &s->screen_width, before.screen_width,
                  ScreenSizeFits(s->screen_width));
  KeepWindowValue("screen_heigth", &s->screen_heigth, before.screen_heigth,
                  ScreenSizeFits(s->screen_heigth));
  // The full-screen size goes as a pair; -1 is "not set".
  const bool unset = s->fullscreen_width == -1 && s->fullscreen_height == -1;
  // 1920 by 0 fails here and so does -1 by 1080; in both cases the two values go back together.
  const bool fits = ScreenSizeFits(s->fullscreen_width) && ScreenSizeFits(s->fullscreen_height);
  if (!unset && !fits) {
    LogF(LogLevel::Warning, kModule, __LINE__,
         boost::format("config values [fullscreen_width] = [%1%], [fullscreen_height] = [%2%] are "
                       "out of range; [%3%], [%4%] are used") %
             s->fullscreen_width % s->fullscreen_height % before.fullscreen_width %
             before.fullscreen_height);
    s->fullscreen_width = before.fullscreen_width;
    s->fullscreen_height = before.fullscreen_height;
  }
}

// The classic locale writes 1920 as plain digits; a locale with digit grouping could give 1,920,
// which Lua does not read as one number.
std::string Line(const char* format, int value) {
  return (boost::format(format, std::locale::classic()) % value).str();
}

}  // namespace

void Load() {
  EngineSettingsRecord settings = EngineSettings;
  ReadResult read = ReadResult::kDamaged;
  try {
    read = ReadFile(&settings);
  } catch (const Lua::Error&) {
    read = ReadResult::kDamaged;
  }
  if (read == ReadResult::kMissing) return;  // a first start
  if (read == ReadResult::kDamaged) {
    Log(LogLevel::Warning, kModule, __LINE__, "something wrong with config file");
    // The pointer is not null here: ReadFile returns kMissing for a null file system before it
    // does anything that can give kDamaged.
    Core::GetUserFileSystem()->KeepAside(kFileName, "damaged", kModule);
    return;
  }
  // EngineSettings is still untouched at this point, so it serves as the values from before the
  // read.
  KeepWindowValues(&settings, EngineSettings);
  EngineSettings = settings;
}

void Save() {
  FileSystem* files = Core::GetUserFileSystem();
  if (files == nullptr) return;
  const EngineSettingsRecord& s = EngineSettings;
  std::string text = "CONFIG = {\n";
  text += Line("screen_width = %1%;\n", s.screen_width);
  text += Line("screen_heigth = %1%;\n", s.screen_heigth);
  text += Line("screen_bpp = %1%;\n", s.screen_bpp);
  text += Line("fullscreen = %1%;\n", s.fullscreen ? 1 : 0);
  text += Line("custom_cursor = %1%;\n", s.custom_cursor ? 1 : 0);
  text += Line("sound_volume = %1%;\n", s.sound_volume);
  text += Line("music_volume = %1%;\n", s.music_volume);
  // If either is -1 both lines are left out, and the next Load finds no numbers and keeps the pair
  // it has.
  if (s.fullscreen_width != -1 && s.fullscreen_height != -1) {
    text += Line("fullscreen_width = %1%;\n", s.fullscreen_width);
    text += Line("fullscreen_height = %1%;\n", s.fullscreen_height);
  }
  text += "};\n";
  const OutputStreamHandle out = files->OpenWrite(kFileName);
  if (!out->IsOpen()) return;
  out->Write(text.data(), text.size());
}

}  // namespace qelt_engine::Config
