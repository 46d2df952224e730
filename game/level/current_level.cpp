/*
 * Chooses the level to play, runs its Lua file, reads its mode and starts its music.
 * UpdateLevelType turns the profile's running level count into a list name and a row;
 * LoadLevelData reads that choice, or takes the castle file instead, and leaves the outcome in
 * CurrentLevel and in g_loaded. PlayLevelMusic finds its track by CurrentLevel.file, so it needs a
 * load before it.
 */
#include "game/level/current_level.h"

#include <algorithm>
#include <boost/format.hpp>
#include <set>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/unset.h"
#include "game/profile/options.h"
#include "game/profile/player_profile.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin {

CurrentLevelRecord CurrentLevel;

namespace {

using qelt_engine::LogLevel;

const char* const kModule = "current_level";
constexpr int kDuckFadeMs = 300;
constexpr int kDuckHoldMs = 2000;

// True only from a LoadLevelData that returned true until the next load, drop or test reset.
bool g_loaded = false;
// Chapters whose missing extra levels have been reported in this run.
std::set<int> g_reported_no_extra;

void LogError(int line, const boost::format& text) {
  qelt_engine::LogF(LogLevel::Error, kModule, line, text);
}

bool IsKnownMode(const std::string& mode) {
  return mode == "normal" || mode == "bonus" || mode == "puzzle" || mode == "crash" ||
         mode == "med";
}

// The row of the profile's progress: its file and value, or false with the reason logged.
bool ReadProgressRow(std::string* file, int* value) {
  const PlayerProfile& p = CurrentProfile;
  // The profile counts chapters and rows from 0, the Lua tables from 1: chapter 0, "level_basic"
  // and level_num 2 read row 3 of chapter_1.
  const std::string chapter_key = (boost::format("chapter_%1%") % (p.chapter + 1)).str();
  const DataReader levels = DataReader::Global(GameLua(), "levels_levels", kGameDataFile);
  const DataReader chapter = levels.Sub(chapter_key);
  const DataReader list = chapter.Sub(p.level_type);
  // Tested from the outermost table inwards, so the log names the first one that is missing and
  // not something beneath it.
  for (const DataReader* table : {&levels, &chapter, &list}) {
    if (!table->Exists()) {
      LogDataError(kGameDataFile, table->path(), "table not found: no level to play");
      return false;
    }
  }
  const DataReader row = list.Sub(p.level_num + 1);
  // The file must be a text: a number there is a row written wrong, not a file name.
  if (!row.Exists() || row.value()[1].Type() != qelt_engine::Lua::kString) {
    LogDataError(kGameDataFile, row.path(), "row with a level file not found: no level to play");
    return false;
  }
  *file = row.Text(1);
  *value = row.Int(2);
  return true;
}

// Runs the level file into CurrentLevel.lua with the layout keys cleared first.
bool RunLevelFile(const std::string& file) {
  // The folder comes from the engine's Lua state, while the file itself runs in the level's own.
  const std::string dir = DataReader::Globals(qelt_engine::Lua::State::Instance(), kEngineDataFile)
                              .Text("dir_leveldata");
  qelt_engine::Lua::State& lua = LevelLua();
  lua.DoString("tiles = nil predefined_element = nil");
  const std::string path = dir + file + ".lua";
  if (lua.DoFile(path) != 0) {
    LogError(__LINE__,
             boost::format("level file [%1%] could not be run: the level is not loaded") % path);
    return false;
  }
  return true;
}

// On false, mode is empty when the table or the name is missing, but still holds the text when the
// mode is merely unknown.
bool ReadMode(const std::string& file, std::string* mode) {
  const DataReader modes = DataReader::Global(GameLua(), "levels_mode", kGameDataFile);
  if (!modes.Exists()) {
    LogDataError(kGameDataFile, modes.path(),
                 (boost::format("table not found: level [%1%] has no mode") % file).str());
    mode->clear();
    return false;
  }
  const DataReader entry = modes.Sub(file);
  *mode = entry.Text("name");
  if (mode->empty()) {
    LogDataError(kGameDataFile, entry.path() + ".name", "mode not found: the level has no mode");
    return false;
  }
  if (!IsKnownMode(*mode)) {
    LogDataError(kGameDataFile, entry.path() + ".name",
                 (boost::format("the unknown mode [%1%]") % *mode).str());
    return false;
  }
  return true;
}

// Quiet, because a name without a sound is an ordinary answer here and not a data error to log.
bool HasSound(const std::string& name) {
  return DataReader::Global(qelt_engine::Lua::State::Instance(), "SOUNDS", kEngineDataFile)
      .Quiet()
      .Sub(name)
      .Exists();
}

// A negative count would pull down the bounds that UpdateLevelType adds up.
int AtLeastZero(int n) { return n > 0 ? n : 0; }

}  // namespace

qelt_engine::Lua::State& LevelLua() {
  // The reference holds until the record is replaced, as ResetCurrentLevelForTests does.
  if (!CurrentLevel.lua) CurrentLevel.lua = std::make_unique<qelt_engine::Lua::State>();
  return *CurrentLevel.lua;
}

bool LoadLevelData() {
  CallLog::Scope log("LoadLevelData");
  // Cleared before anything can fail, so each early return leaves the level unloaded and without a
  // mode.
  g_loaded = false;
  CurrentLevel.mode.clear();
  std::string file;
  int value = 0;
  // A castle level does not look at the profile's progress, and its value stays 0.
  if (CurrentLevel.castle) {
    file = CurrentLevel.castle_file;
    if (file.empty()) {
      LogError(__LINE__, boost::format("the castle level has no file: no level to play"));
      CurrentLevel.file.clear();
      CurrentLevel.value = 0;
      return false;
    }
  } else if (!ReadProgressRow(&file, &value)) {
    CurrentLevel.file.clear();
    CurrentLevel.value = 0;
    return false;
  }
  // Set before the file runs, so after a failed run the record still names the level that was
  // tried.
  CurrentLevel.file = file;
  CurrentLevel.value = value;
  if (!RunLevelFile(file)) return false;
  std::string mode;
  const bool known = ReadMode(file, &mode);
  // Stored even when it is unknown; g_loaded is what tells whether the level can be played.
  CurrentLevel.mode = mode;
  g_loaded = known;
  return g_loaded;
}

bool LevelDataLoaded() { return g_loaded; }

void DropLevelData() { g_loaded = false; }

void UpdateLevelType() {
  PlayerProfile& p = CurrentProfile;
  // Keeps the table index between 0 and kChapters - 1; the profile's own chapter is not changed.
  const int chapter = std::clamp(p.chapter, 0, kChapters - 1);
  const ChapterLevelCount& counts = ChapterLevelCounts[chapter];
  const int basic = AtLeastZero(counts.basic);
  const int reserve = AtLeastZero(counts.reserve);
  const int extra = AtLeastZero(counts.extra);
  const int common = p.level_common;
  // With basic 10, reserve 5 and extra 3, a common of 9 gives basic row 9, 12 gives reserve row 2,
  // and 19 gives extra row (19 - 15) % 3 = 1. The extra levels go round without end.
  if (common < basic) {
    p.level_type = "level_basic";
    p.level_num = common;
  } else if (common < basic + reserve) {
    p.level_type = "level_reserve";
    p.level_num = common - basic;
  } else if (extra > 0) {
    p.level_type = "level_extra";
    p.level_num = (common - basic - reserve) % extra;
  } else {
    // Without extra levels the chapter stays on the last level it has.
    if (g_reported_no_extra.insert(chapter).second)
      qelt_engine::LogF(
          LogLevel::Error, kModule, __LINE__,
          boost::format("chapter_%1% has no extra levels: its last level repeats") % (chapter + 1));
    p.level_type = reserve > 0 ? "level_reserve" : "level_basic";
    // With 5 reserve levels the last row is 4. With no levels at all this is -1, which the next
    // line turns into row 0.
    const int last = (reserve > 0 ? reserve : basic) - 1;
    p.level_num = last > 0 ? last : 0;
  }
}

void PlayLevelMusic() {
  CallLog::Scope log("PlayLevelMusic");
  CurrentLevel.screen_active = true;
  const std::string music = DataReader::Global(GameLua(), "levels_music", kGameDataFile)
                                .Sub(CurrentLevel.file)
                                .Text("name");
  // Kept in the record even when the sound turns out to be missing.
  CurrentLevel.music = music;
  qelt_engine::Sound::PlayMusic(music, kUnset, kUnset);
  // The map's music must not go on under a level whose own is missing.
  if (!HasSound(music)) {
    qelt_engine::Sound::StopMusic(kUnset);
    return;
  }
  if (CurrentLevel.castle && Options.music_volume > 0) {
    // Half the player's volume: 50 ducks to 25. When the half is not above 0, the level is 3.
    const int level = Options.music_volume / 2 > 0 ? Options.music_volume / 2 : 3;
    qelt_engine::Sound::DuckVolume(music, level, kDuckFadeMs, kDuckHoldMs);
  }
}

void ResetCurrentLevelForTests() {
  CurrentLevel = CurrentLevelRecord();
  g_loaded = false;
  // Without this a later test would not see the error line that is logged once per chapter.
  g_reported_no_extra.clear();
}

}  // namespace tolvarin
