/*
 * Applies a named story entry to the city map, and derives such a name from the player's progress.
 * ApplySavePointSteps resolves the entry, falling back to "default", then passes its parts on in
 * turn: the profile's save point, building event chances, townspeople commands, disaster effects,
 * guide and general status. A pending reel comes last, so it starts after the other steps have
 * run. The profile, PendingReel and the last requested name are shared state that outlives a call.
 */
#include "game/story/save_points.h"

#include <algorithm>
#include <boost/format.hpp>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/city/buildings.h"
#include "game/city/city_map.h"
#include "game/profile/player_profile.h"
#include "game/story/disasters.h"
#include "game/story/guide.h"
#include "game/story/map_reel.h"
#include "game/story/townspeople.h"

namespace tolvarin {

PendingReelState PendingReel;

namespace {

constexpr int kMaxEffects = 20;
constexpr int kMaxCommandNames = 100;

std::string g_last_save_point;

// The tables a Lua state has before any data file runs; a name from a profile must never reach
// them as if the story file had defined it.
bool IsLuaOwnGlobal(const std::string& name) {
  for (const char* own :
       {"_G", "string", "table", "math", "io", "os", "coroutine", "package", "debug"})
    if (name == own) return true;
  return false;
}

// The global table `name` of a story file, when the file defined one by that name.
DataReader StoryTable(MapFile file, const std::string& name) {
  // A reserved name still gives a reader labelled with the name asked for, but not one on Lua's
  // own table.
  qelt_engine::Lua::State& lua = MapLua(file);
  if (IsLuaOwnGlobal(name)) return DataReader(lua.GetGlobal(""), name, MapFileName(file));
  return DataReader::Global(lua, name, MapFileName(file));
}

// The tutorial runs without building events.
bool IsTutorialStep(const std::string& name) {
  for (const char* step :
       {"ch_01_level_01", "ch_01_level_01_2", "ch_01_level_01_3", "ch_01_level_02", "build_house1"})
    if (name == step) return true;
  return false;
}

void SetBuildingEventChances() {
  {
    CallLog::Scope log("_M_BUILD_LIST::ClearEventChances");
    _M_BUILD_LIST::ClearEventChances();
  }
  // The profile counts chapters from 0 and the data from 1: chapter 0 reads chapter_1.
  const DataReader chapter =
      DataReader::Global(GameLua(), "levels_levels", kGameDataFile)
          .Quiet()
          .Sub((boost::format("chapter_%1%") % (CurrentProfile.chapter + 1)).str());
  // The old chances are already cleared at this point, so a chapter without data sets none.
  if (!chapter.Exists()) return;
  const DataReader open = chapter.Sub("build_open");
  const DataReader chances =
      DataReader::Global(GameLua(), "m_common", kGameDataFile).Quiet().Sub("bue_ver");
  // The chance goes by position among the buildings still missing, not by position in build_open.
  int missing = 0;
  for (int i = 1; i <= 4; ++i) {
    const std::string name = open.Text(i);
    if (name.empty() || _M_BUILD_LIST::IsBuilt(name)) continue;
    ++missing;
    // With the first and third of four names built, the second name takes chance 1 and the fourth
    // takes chance 2.
    const int chance = chances.Int(missing);
    CallLog::Scope log("_M_BUILD_LIST::SetEventChance", name + ", " + std::to_string(chance));
    _M_BUILD_LIST::SetEventChance(name, chance);
  }
}

bool Listed(const std::vector<std::string>& names, const std::string& name) {
  for (const std::string& n : names)
    if (n == name) return true;
  return false;
}

// The modes form three groups: by name, for all, and for all except the names listed. The stop
// modes ignore quest and weight, and an unknown mode does nothing and logs nothing here.
void RunCommand(const DataReader& command) {
  const std::string mode = command.Text("mode");
  const std::vector<std::string> names = command.Texts("name", kMaxCommandNames);
  const std::string quest = command.Text("quest");
  const int weight = command.Int("ver");
  const bool restart = command.Bool("is_restart");

  const bool byName = mode == "start_normal" || mode == "stop_normal" || mode == "set_live_yes" ||
                      mode == "set_live_no";
  if (byName) {
    for (const std::string& name : names) {
      // The list's unused places read empty.
      if (name.empty()) continue;
      if (!_M_MAN_LIST::Has(name)) {
        LogDataWarning(command.file(), command.path() + ".name",
                       "no townsperson named [" + name + "]");
        continue;
      }
      if (mode == "start_normal") {
        // The quest is added before any restart, so that the new pick can already consider it.
        _M_MAN_LIST::AddQuest(name, quest, weight);
        if (restart) _M_MAN_LIST::RestartQuest(name);
      } else if (mode == "stop_normal") {
        _M_MAN_LIST::RestartQuestIfPresent(name);
      } else {
        _M_MAN_LIST::SetLive(name, mode == "set_live_yes");
      }
    }
  } else if (mode == "start_all") {
    _M_MAN_LIST::AddQuestToAll(quest, weight);
    if (restart) _M_MAN_LIST::RestartAllQuests();
  } else if (mode == "stop_all") {
    _M_MAN_LIST::RestartAllQuests();
  } else if (mode == "start_except" || mode == "stop_except") {
    for (int i = 0; i < _M_MAN_LIST::Count(); ++i) {
      _M_MAN& man = _M_MAN_LIST::At(i);
      // Here the names are the exceptions, so a misspelt one excludes nobody and draws no warning.
      if (!man.exists || Listed(names, man.name)) continue;
      if (mode == "start_except") man.AddQuest(quest, weight);
      if (mode == "stop_except" || restart) {
        man.StopQuest();
        man.PickQuest();
      }
    }
  }
}

void RunCommands(const std::string& listName) {
  DataReader list = StoryTable(kMapEventMan, listName);
  // Only a missing table falls back; one that exists but is empty runs no command.
  if (!list.Exists()) list = StoryTable(kMapEventMan, "default");
  for (int i = 1; i <= list.Length(); ++i) RunCommand(list.Sub(i));
}

}  // namespace

void ApplySavePoint(const std::string& name) {
  CallLog::Scope log("ApplySavePoint", name);
  ApplySavePointSteps(name);
}

void ApplySavePointSteps(const std::string& name) {
  const bool restored = name == "restored";
  // This has to be a copy: CurrentProfile.save_point is overwritten further down while the entry's
  // name is still needed.
  std::string entryName = restored ? CurrentProfile.save_point : name;
  // The name as asked for, not the entry found: an unknown tutorial step falls back to "default"
  // for its data but must still lock the buildings' clicks.
  if (!restored) g_last_save_point = name;
  {
    CallLog::Scope log("_M_MAIN::Refresh");
    _M_MAIN.Refresh();
  }

  const char* file = MapFileName(kMapEventMain);
  DataReader entry = StoryTable(kMapEventMain, entryName);
  if (!entry.Exists()) {
    if (entryName != "default")
      LogDataWarning(file, entryName, "save point not found, read as default");
    entryName = "default";
    entry = StoryTable(kMapEventMain, entryName);
    if (!entry.Exists()) LogDataError(file, "default", "table not found, read as empty");
  }

  const DataReader events = entry.Sub("events");
  // Used after the fallback, so an empty field of an unknown save point becomes "default", not the
  // name asked for. It returns by value, so the result outlives the temporary passed in.
  auto orOwnName = [&](const std::string& text) { return text.empty() ? entryName : text; };
  const std::string savePoint = orOwnName(entry.Text("save_point"));
  const std::string manEvents = orOwnName(events.Text("man"));
  const std::string edipEvents = orOwnName(events.Text("edip"));
  const std::string statusName = orOwnName(events.Text("status"));
  const std::string reel = events.Text("reel");

  // Only the first element of effect is read; none at all clears every effect and adds none.
  const DataReader effect = entry.Sub("effect");
  const bool hasEffects = effect.Length() >= 1;
  const DataReader first = hasEffects ? effect.Sub(1) : effect.Quiet();
  const bool clearEffects = hasEffects ? first.Bool("del_all_old") : true;
  const DataReader effects = first.Sub("eff");
  // Effects past the twentieth are dropped without a message.
  const int effectCount = hasEffects ? std::min(effects.Length(), kMaxEffects) : 0;

  // A later "restored" starts from this name: if entry A has save_point B, applying A stores B,
  // and the next restore reads table B. A restore writes the field as well.
  CurrentProfile.save_point = savePoint;
  // An entry without a reel does not disarm one armed earlier.
  if (!restored && !reel.empty()) {
    PendingReel.armed = true;
    PendingReel.name = reel;
    CallLog::RecordText("PendingReel := " + reel);
  }

  SetBuildingEventChances();
  // Tests the entry found, not the name asked for, so an unknown step read as "default" keeps its
  // chances. This runs on a restore too.
  if (IsTutorialStep(entryName)) {
    CallLog::Scope log("_M_BUILD_LIST::ClearEventChances");
    _M_BUILD_LIST::ClearEventChances();
  }

  if (!restored) {
    RunCommands(manEvents);
    // Clearing has to come before the adding, or it would wipe the entry's own effects.
    if (clearEffects) _M_CRASH::Clear();
    for (int i = 1; i <= effectCount; ++i) {
      const DataReader one = effects.Sub(i);
      _M_CRASH::Add(one.Text("name"), one.Int("tout"));
    }
  }

  _M_EDIP::ApplySavePoint(edipEvents);
  {
    CallLog::Scope log("_M_MAIN::UpdateGeneralStatus", statusName);
    _M_MAIN.UpdateGeneralStatus(statusName);
  }

  if (!restored && PendingReel.armed && IsScreenOpen(ScreenId::MapHud))
    _A30_REEL::Start(PendingReel.name);
}

std::string GetSavePointName() {
  const PlayerProfile& p = CurrentProfile;
  // Both numbers count from 0. Chapter 1 at level 0 gives ch_01_level_finish, named after the
  // chapter just completed, while chapter 1 at level 1 gives ch_02_level_02. Only chapter 0
  // therefore yields a name ending in _level_01.
  if (p.level_type == "level_basic" && p.level_num == 0 && p.chapter > 0)
    return (boost::format("ch_0%1%_level_finish") % p.chapter).str();
  const std::string cc = "0" + std::to_string(p.chapter + 1);
  std::string result;
  if (p.level_type == "level_basic") {
    // level_num 8 becomes 09 and level_num 9 becomes 10.
    const int level = p.level_num + 1;
    result = "ch_" + cc + "_level_" + (level >= 0 && level < 10 ? "0" : "") + std::to_string(level);
  }
  if (p.level_type == "level_reserve" && p.level_num == 0)
    result = "ch_" + cc + "_level_reserve_01";
  // Later reserve levels and all extra levels share one name without a number.
  if ((p.level_type == "level_reserve" && p.level_num >= 1) || p.level_type == "level_extra")
    result = "ch_" + cc + "_level_reserve";
  if (p.level_type == "level_final") result = "ch_" + cc + "_level_final";
  return result;
}

// Returns a reference to the live value, which the next save point changes; copy it to keep it.
const std::string& LastSavePoint() { return g_last_save_point; }

void ResetSavePointsForTests() {
  g_last_save_point.clear();
  PendingReel = PendingReelState();
}

}  // namespace tolvarin
