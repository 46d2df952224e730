/*
 * Runs the city map by calling its parts in turn and keeping the timers for sounds and random
 * events. Init reads the settings, sets up the parts and only then hands out moods to the
 * townspeople. Each Update moves the parts first, then either fires a due save point or advances
 * the ambient timers. Those timers share one pattern: add the frame's milliseconds, act once the
 * drawn interval is passed, then start again from 0 with a new draw. Render lets the parts fill
 * the draw queue, flushes it and draws the overlays on top.
 */
#include "game/citymap/m_main.h"

#include <algorithm>
#include <boost/format.hpp>

#include "game/citymap/a3_map.h"
#include "game/citymap/m_back.h"
#include "game/citymap/m_build_list.h"
#include "game/citymap/m_drawqueue.h"
#include "game/citymap/m_olive.h"
#include "game/citymap/m_treasure.h"
#include "game/shell/call_log.h"
#include "game/shell/game_start.h"
#include "game/shell/key_bindings.h"
#include "game/shell/player_profile.h"
#include "game/shell/screens.h"
#include "game/story/m_crash.h"
#include "game/story/m_edip.h"
#include "game/story/m_man_list.h"
#include "game/story/save_points.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin {

MapController _M_MAIN;

namespace {

using qelt_engine::Lua::StackValue;
namespace Sound = qelt_engine::Sound;

const char* const kModule = "m_main";
const char* const kRiverLoop = "m_ambient_river_loop";
const char* const kWindLoop = "m_ambient_wind_loop";
constexpr int kRiverPan = 70;
constexpr int kLoopFadeMs = 2000;
constexpr int kUnchanged = -1000;

// Bounds in milliseconds as the Lua data gives them. Neither their order nor their sign is checked
// here, so the data must keep min below max.
struct Range {
  int min = 0, max = 0;
  int Draw() const { return RandomBelow(min, max); }
};

// The line number is a parameter so that the log points to the place that missed the table and not
// to this helper.
void LogMissing(int line, const std::string& table, const char* file) {
  qelt_engine::LogF(qelt_engine::LogLevel::Error, kModule, line,
                    boost::format("table [%1%] not found in %2%: read as empty") % table % file);
}

StackValue Common() { return GameLua().GetGlobal("m_common"); }

// Lets callers read key after key without testing the table first: when it is missing, each of
// them reads 0.
int IntOf(const StackValue& table, const char* key) {
  return table.IsTable() ? table[key].ToInt() : 0;
}

// value as {min, max}; not a table reads {0, 0}, with a line naming it when what is given.
Range RangeOf(const StackValue& value, const std::string& what) {
  Range r;
  if (value.IsTable()) {
    // Lua counts from 1, so {4000, 9000} becomes min 4000 and max 9000.
    r.min = value[1].ToInt();
    r.max = value[2].ToInt();
  } else if (!what.empty()) {
    LogMissing(__LINE__, what, "qelt_game.lua");
  }
  return r;
}

// m_common[key] as {min, max}; logged only when asked (Init), not at every toggle.
Range CommonRange(const StackValue& common, const char* key, bool log) {
  // Quiet even when log is set: Init has already reported m_common itself, and a line for each
  // range in it would add nothing.
  if (!common.IsTable()) return Range();
  return RangeOf(common[key], log ? std::string("m_common.") + key : std::string());
}

bool IsAmbientVoice(const std::string& name) {
  return name == "m_ambient_voices_1" || name == "m_ambient_voices_2" ||
         name == "m_ambient_voices_3";
}

// The status table of that name in m_event_status.lua, else its "default" (nil when that is
// missing too, which is logged).
StackValue StatusTable(const std::string& name) {
  qelt_engine::Lua::State& lua = MapLua(kMapEventStatus);
  StackValue table = lua.GetGlobal(name);
  if (table.IsTable()) return table;
  // The fallback can be missing too, so callers still have to test the result with IsTable.
  table = lua.GetGlobal("default");
  if (!table.IsTable()) LogMissing(__LINE__, "default", "m_event_status.lua");
  return table;
}

// When a building is offered for an ambient event: at any time, only once it is built, or only as
// long as it is not.
enum class Listed { Always, WhileStanding, WhileMissing };
struct AmbientEventBuild {
  const char* name;
  Listed when;
};
// The list must fill all kMaxAmbientEvents places. A shorter one would still compile, but its last
// entries would have a null name and count as Always, the enum's first value. 17 entries are
// Always, 2 WhileStanding and 3 WhileMissing.
const AmbientEventBuild kAmbientEventBuilds[MapController::kMaxAmbientEvents] = {
    {"build_yard", Listed::Always},          {"build_sheep", Listed::Always},
    {"build_paladium", Listed::Always},      {"build_hospital", Listed::Always},
    {"build_bridge", Listed::Always},        {"build_forum", Listed::WhileStanding},
    {"build_academy", Listed::Always},       {"build_garden", Listed::Always},
    {"build_sathene", Listed::Always},       {"build_port", Listed::Always},
    {"build_wall", Listed::WhileStanding},   {"build_stadium", Listed::Always},
    {"build_wind", Listed::Always},          {"build_lighthouse", Listed::WhileMissing},
    {"build_mill", Listed::WhileMissing},    {"build_ztemple", Listed::Always},
    {"build_theatre", Listed::Always},       {"build_szeus", Listed::Always},
    {"build_stable", Listed::Always},        {"build_philosofy", Listed::Always},
    {"build_pottery", Listed::WhileMissing}, {"build_parfenon", Listed::Always},
};

// The short names that GetBuildShortName accepts. The guide's building, the landscape, the river,
// the sea and the four trees of the building list have none.
const char* const kShortNames[] = {
    "house1",   "house2",     "house3",  "academy",  "bridge",   "forum",     "garden",
    "hospital", "lighthouse", "mill",    "paladium", "parfenon", "philosofy", "port",
    "pottery",  "road",       "sathene", "sheep",    "stable",   "stadium",   "szeus",
    "theatre",  "tower",      "wall",    "well",     "wind",     "yard",      "ztemple"};

}  // namespace

bool MapController::Init() {
  qelt_engine::ResourceManager::LoadGroup("300");
  enabled = true;
  lowEffects.Reset(kLowEffectsLayer);
  highEffects.Reset(kHighEffectsLayer);

  const StackValue common = Common();
  if (!common.IsTable()) LogMissing(__LINE__, "m_common", "qelt_game.lua");
  man_icon_general_time = IntOf(common, "man_icon_general_time");
  man_dtext_time_default = IntOf(common, "man_dtext_time_default");
  man_click_mode_time = IntOf(common, "man_click_mode_time");
  man_click_mode_dtext_wtype =
      common.IsTable() ? common["man_click_mode_dtext_wtype"].ToString() : std::string();
  man_qa_stext_default_ver = IntOf(common, "man_qa_stext_default_ver");
  build_bquest_ver_time = IntOf(common, "build_bquest_ver_time");
  general_icon_good_num = IntOf(common, "general_icon_good_num");
  general_icon_bad_num = IntOf(common, "general_icon_bad_num");
  general_icon_build_bad_num = IntOf(common, "general_icon_build_bad_num");
  general_stext_good_num = IntOf(common, "general_stext_good_num");
  general_stext_bad_num = IntOf(common, "general_stext_bad_num");
  general_stext_build_good_num = IntOf(common, "general_stext_build_good_num");
  general_stext_build_bad_num = IntOf(common, "general_stext_build_bad_num");
  def_edip_dtext_time_max = IntOf(common, "def_edip_dtext_time_max");
  def_edip_dtext_time_min = IntOf(common, "def_edip_dtext_time_min");
  def_edip_dtext_len_max = IntOf(common, "def_edip_dtext_len_max");
  const StackValue swin = GameLua().GetGlobal("m_man_swin");
  if (!swin.IsTable()) LogMissing(__LINE__, "m_man_swin", "qelt_game.lua");
  swinMaxSizes = IntOf(swin, "swin_max_sizes");

  shownManIcons = 0;
  maxManIcons = 0;
  hoverTaken = false;

  _M_BACK.Init();
  _M_BUILD_LIST::Init();
  _M_MAN_LIST::Init();
  _M_EDIP::Init();
  _M_OLIVE::Init();
  _M_CRASH::Init();
  _M_TREASURE::Init();

  // Has to follow both the counts read above, from which it draws text and icon variants, and the
  // setup of the townspeople, to whom it gives the result. It also sets maxManIcons, which was
  // just cleared.
  UpdateGeneralStatus("default");

  // The clamp keeps the loop inside the ambient array. A count above 0 can only come from a real
  // table, which is why common is indexed below without another test.
  ambientCount = std::clamp(IntOf(common, "num_ambient_sounds"), 0, kMaxAmbient);
  if (ambientCount > 0) {
    const StackValue names = common["ambient_sound_name"];
    const StackValue times = common["ambient_sound_time"];
    if (!names.IsTable()) LogMissing(__LINE__, "m_common.ambient_sound_name", "qelt_game.lua");
    if (!times.IsTable()) LogMissing(__LINE__, "m_common.ambient_sound_time", "qelt_game.lua");
    for (int i = 0; i < ambientCount; ++i) {
      AmbientSound& a = ambient[i];
      a.name = names.IsTable() ? names[i + 1].ToString() : std::string();
      const Range r =
          times.IsTable()
              ? RangeOf(times[i + 1],
                        (boost::format("m_common.ambient_sound_time[%1%]") % (i + 1)).str())
              : Range();
      a.minMs = r.min;
      a.maxMs = r.max;
      // The interval and the starting point are separate draws from one range. With an interval of
      // 4000 and a start of 3000 the sound comes about 1000 ms later; a start beyond the interval
      // plays it at the first update that counts it.
      a.intervalMs = r.Draw();
      // Part-way into the first interval, so that the sounds do not all wait a whole one.
      a.elapsedMs = r.Draw();
    }
  }

  // The river counts as playing without a sound: it is first heard after a playing and a silent
  // phase.
  riverPlaying = true;
  // With 3000 drawn here and 5000 for the silent phase that follows, the river is first heard
  // after about 8000 ms.
  riverIntervalMs = CommonRange(common, "ambient_sound_river_play_time", true).Draw();
  riverElapsedMs = 0;
  // The result is dropped on purpose: the call only logs a missing table now, since the later
  // toggles read it without logging.
  CommonRange(common, "ambient_sound_river_stop_time", true);
  // The wind starts in its silent phase, so it is first heard after this one interval.
  windPlaying = false;
  windElapsedMs = 0;
  windIntervalMs = CommonRange(common, "ambient_sound_wind_stop_time", true).Draw();
  CommonRange(common, "ambient_sound_wind_play_time", true);

  pendingSavePoint = false;
  delayedCalls.Clear();

  ambientEventsOn = true;
  const Range events = CommonRange(common, "acbe_time", true);
  ambientEventMinMs = events.min;
  ambientEventMaxMs = events.max;
  ambientEventElapsedMs = 0;
  ambientEventIntervalMs = RandomBelow(ambientEventMinMs, ambientEventMaxMs);
  // -1 matches no position, so the first picks are not held back by the memory.
  lastAmbientEvents = {{-1, -1, -1}};
  lastAmbientEventSlot = 0;

  initialised_ = true;
  return true;
}

void MapController::Open() {
  CallLog::Scope log("_M_MAIN::Open");
  OpenScreen(ScreenId::CityMap);
}

// Only the river and the wind are set to a new phase. The timers of the other ambient sounds and
// of the ambient events keep their values and continue when updates resume.
void MapController::Close() {
  CallLog::Scope log("_M_MAIN::Close");
  CloseScreen(ScreenId::CityMap);
  lowEffects.StopAll();
  highEffects.StopAll();
  const StackValue common = Common();
  riverPlaying = false;
  Sound::Stop(kRiverLoop, -1);
  riverIntervalMs = CommonRange(common, "ambient_sound_river_stop_time", false).Draw();
  // The river sounds again at the first update after the map reopens.
  riverElapsedMs = riverIntervalMs;
  // Unlike the river, the wind has to wait out a whole new silent phase after the map reopens.
  windPlaying = false;
  Sound::Stop(kWindLoop, -1);
  windIntervalMs = CommonRange(common, "ambient_sound_wind_stop_time", false).Draw();
  windElapsedMs = 0;
  _M_CRASH::StopLoopSounds();
}

// The full restart, against Refresh: the buildings reload their profile state, the treasures are
// placed anew and both effect pools are emptied.
void MapController::Reset() {
  CallLog::Scope log("_M_MAIN::Reset");
  lowEffects.StopAll();
  highEffects.StopAll();
  _M_BUILD_LIST::ReloadAll();
  _M_MAN_LIST::Reset();
  _M_EDIP::ResetOnMapReset();
  _M_OLIVE::Reset();
  _M_CRASH::Clear();
  _M_TREASURE::Place();
  // Calls and a save point still waiting belong to the state that was just discarded; left in
  // place, they would act on the new one.
  delayedCalls.Clear();
  pendingSavePoint = false;
}

void MapController::Refresh() {
  // Only the low pool is emptied here, so effects in the high pool last through a save point,
  // while Reset ends them as well.
  lowEffects.StopAll();
  _M_BUILD_LIST::ResetAll();
  _M_MAN_LIST::RefreshPresence();
  _M_EDIP::Reset();
  _M_OLIVE::Refresh();
  _M_CRASH::ResetEffects();
  _M_TREASURE::Refresh();
  delayedCalls.Clear();
  pendingSavePoint = false;
}

void MapController::Input() {
  // Both flags describe a single frame. They are cleared before any part runs, so that the first
  // part to claim the pointer can be seen by those after it.
  hoverTaken = false;
  manHoverTaken = false;
  if (enabled) {
    _M_TREASURE::Input();
    _M_EDIP::Input();
    _M_MAN_LIST::Input();
  }
  // The tree checks enabled itself: it still answers a reel that waits for it.
  _M_OLIVE::Input();
  if (enabled) {
    _M_BUILD_LIST::Input();
    // A click released away from every townsperson closes the speech windows. The test needs this
    // frame's manHoverTaken, so it must stay behind the townspeople's Input.
    if (!manHoverTaken && KeyClick.IsReleased()) _M_MAN_LIST::CloseSpeechWindows("");
  }
}

void MapController::Update() {
  _M_MAN_LIST::Update();
  _M_EDIP::Update();
  _M_BUILD_LIST::Update();
  _M_CRASH::Update();
  // Counted afresh once the parts have moved; CanShowManIcon compares this number with
  // maxManIcons.
  shownManIcons = _M_MAN_LIST::CountIconsShown();
  delayedCalls.Update(-1.0f);

  // The timer is only advanced while a save point is pending, because the second test is skipped
  // otherwise.
  if (pendingSavePoint && pendingSavePointTimer.Update()) {
    pendingSavePoint = false;
    // The flag is cleared and the name copied before the call, as ApplySavePoint leads back into
    // Refresh, which changes this object's pending state. The copy keeps the argument unchanged
    // whatever happens to the field.
    const std::string name = pendingSavePointName;
    ApplySavePoint(name);
    // The ambient timers skip this frame, so no event is started on a map that was refreshed a
    // moment ago.
    return;
  }

  const int ms = qelt_engine::GetFrameDeltaMs();
  UpdateAmbientEvents(ms);
  UpdateAmbientSounds(ms);
  UpdateRiver(ms);
  UpdateWind(ms);
}

// The equality covers both conditional kinds: WhileStanding gives true and needs a built building,
// WhileMissing gives false and needs one that is not built. With nothing built the list has 17 + 3
// = 20 entries, with everything built 17 + 2 = 19, so it is never empty.
int MapController::ListAmbientEventBuilds(std::array<const char*, kMaxAmbientEvents>* list) const {
  int count = 0;
  for (const AmbientEventBuild& b : kAmbientEventBuilds) {
    const bool listed = b.when == Listed::Always ||
                        (b.when == Listed::WhileStanding) == _M_BUILD_LIST::IsBuilt(b.name);
    if (listed) (*list)[count++] = b.name;
  }
  return count;
}

// Remembers positions in the list and not buildings: when a building is finished the list shifts,
// and the same number may then stand for another building.
int MapController::PickAmbientEvent(int count) {
  const auto recent = [this](int r) {
    return std::find(lastAmbientEvents.begin(), lastAmbientEvents.end(), r) !=
           lastAmbientEvents.end();
  };
  int r = RandomBelow(0, count);
  // One draw came before the loop, so at most nine more follow. The tenth is kept even if it is a
  // recent one, which bounds the work when count is small.
  for (int draws = 1; draws < kAmbientEventDraws && recent(r); ++draws) r = RandomBelow(0, count);
  // The three places form a ring whose slot points to the oldest pick. With {4, 7, 2} and slot 1,
  // a pick of 9 gives {4, 9, 2} and moves the slot to 2.
  lastAmbientEvents[lastAmbientEventSlot] = r;
  lastAmbientEventSlot = (lastAmbientEventSlot + 1) % 3;
  return r;
}

void MapController::UpdateAmbientEvents(int ms) {
  // Worked out anew each frame. The shop and a building being raised only count while the map HUD
  // is open, so values left behind by a closed HUD do not block the events.
  ambientEventsOn =
      !(_M_BUILD_LIST::IsClickEventRunning() || _M_CRASH::IsRunning() ||
        _A3_MAP::reel_controls_hud || _A3_MAP::danger ||
        (IsScreenOpen(ScreenId::MapHud) && (_A3_MAP::panel_mode == 1 || _A3_MAP::buying)));
  // The time already gathered is kept, so after a pause the wait goes on where it stopped.
  if (!ambientEventsOn) return;
  ambientEventElapsedMs += ms;
  if (ambientEventElapsedMs <= ambientEventIntervalMs) return;
  // The timer restarts from 0 and the overshoot is dropped: 5016 ms against an interval of 5000
  // does not shorten the next wait.
  ambientEventElapsedMs = 0;
  ambientEventIntervalMs = RandomBelow(ambientEventMinMs, ambientEventMaxMs);
  std::array<const char*, kMaxAmbientEvents> list{};
  const int count = ListAmbientEventBuilds(&list);
  _M_BUILD_LIST::AutoClick(list[PickAmbientEvent(count)]);
}

void MapController::UpdateAmbientSounds(int ms) {
  // While the crash runs, all these timers stand still; the river and the wind keep counting.
  if (_M_CRASH::IsRunning()) return;
  // The voices wait until level_common reaches 2 in chapter 0; in any other chapter they are free
  // at once.
  const bool voices_held = CurrentProfile.chapter == 0 && CurrentProfile.level_common < 2;
  for (int i = 0; i < ambientCount; ++i) {
    AmbientSound& a = ambient[i];
    // Skipped before its time is added, so a held voice does not build up a wait that would end
    // the moment it is released.
    if (voices_held && IsAmbientVoice(a.name)) continue;
    a.elapsedMs += ms;
    if (a.elapsedMs > a.intervalMs) {
      Sound::Play(a.name, -1);
      a.elapsedMs = 0;
      a.intervalMs = RandomBelow(a.minMs, a.maxMs);
    }
  }
}

// Switches between a playing and a silent phase. Each switch draws the length of the phase it
// enters from that phase's own range.
void MapController::UpdateRiver(int ms) {
  riverElapsedMs += ms;
  if (riverElapsedMs <= riverIntervalMs) return;
  // The table is fetched only on the frame of a switch; most frames return above.
  const StackValue common = Common();
  if (riverPlaying) {
    Sound::Stop(kRiverLoop, kLoopFadeMs);
    riverPlaying = false;
    riverIntervalMs = CommonRange(common, "ambient_sound_river_stop_time", false).Draw();
  } else {
    // Started through PlayEx because the river needs a pan; the stop above fades over kLoopFadeMs.
    Sound::PlayEx(kRiverLoop, kUnchanged, kRiverPan, kUnchanged);
    riverPlaying = true;
    riverIntervalMs = CommonRange(common, "ambient_sound_river_play_time", false).Draw();
  }
  riverElapsedMs = 0;
}

// Works as UpdateRiver does, with its own ranges, and hands the fade time to the start as well as
// to the stop.
void MapController::UpdateWind(int ms) {
  windElapsedMs += ms;
  if (windElapsedMs <= windIntervalMs) return;
  const StackValue common = Common();
  if (windPlaying) {
    Sound::Stop(kWindLoop, kLoopFadeMs);
    windPlaying = false;
    windIntervalMs = CommonRange(common, "ambient_sound_wind_stop_time", false).Draw();
  } else {
    Sound::Play(kWindLoop, kLoopFadeMs);
    windPlaying = true;
    windIntervalMs = CommonRange(common, "ambient_sound_wind_play_time", false).Draw();
  }
  windElapsedMs = 0;
}

// The parts called before the flush take their depth from the queue. What is called after it is
// drawn on top of every row, whatever its place on the map.
void MapController::Render() {
  _M_BACK.Render();
  _M_MAN_LIST::Render();
  _M_EDIP::Render();
  _M_BUILD_LIST::Render();
  _M_OLIVE::Render();
  _M_TREASURE::Render();
  // Has to come after the last part that queues nodes; a part moved below it would miss this
  // frame's drawing.
  _M_DRAWQUEUE.Flush();
  _M_CRASH::Render();
  _M_EDIP::RenderSpeechWindow();
  // With the map disabled the cover texts disappear, but the picture and the guide's speech window
  // stay.
  if (enabled) {
    _M_MAN_LIST::RenderCoverTexts();
    _M_BUILD_LIST::RenderCoverTexts();
    _M_EDIP::RenderCoverText();
    _M_OLIVE::RenderCoverText();
  }
  // The pools are stepped during Render and regardless of enabled, so effects run on while the map
  // takes no input.
  lowEffects.Update();
  highEffects.Update();
}

// Splits the buildings that the current progress lists into those that stand and those that do
// not, keeping the table's order in both. The arrays are not cleared, so only the entries below
// the counts are valid.
void MapController::ReadBuildsDone() {
  const StackValue table = StatusTable(GetSavePointName());
  const StackValue done = table.IsTable() ? table["builds_done"] : table;
  // Holds the full length of the table: with 12 names it is 12, although only the first 10 are
  // read.
  buildsDoneCount = done.IsTable() ? done.Length() : 0;
  const int listed = std::min(buildsDoneCount, kBuildsDoneRoom);
  missingCount = 0;
  standingCount = 0;
  for (int i = 0; i < listed; ++i) {
    buildsDone[i] = done[i + 1].ToString();
    if (_M_BUILD_LIST::IsBuilt(buildsDone[i]))
      standingBuilds[standingCount++] = buildsDone[i];
    else
      missingBuilds[missingCount++] = buildsDone[i];
  }
  // Limited after the split, so with 6 missing buildings the first 4 can be drawn and the count
  // reads 4. The limit also keeps the index into general_status_bad_per between 1 and 5.
  missingCount = std::min(missingCount, kMaxCountedBuilds);
  standingCount = std::min(standingCount, kMaxCountedBuilds);
}

// Gives every existing townsperson a random good or bad mood with an icon and a text. The icon
// settings come from the named status, but the buildings come from the current save point's table,
// whatever name is passed.
void MapController::UpdateGeneralStatus(const std::string& statusName) {
  const StackValue table = StatusTable(statusName);
  const StackValue icons = table.IsTable() ? table["icons"] : table;
  if (table.IsTable() && !icons.IsTable()) LogMissing(__LINE__, "icons", "m_event_status.lua");
  const int maxi = IntOf(icons, "maxi");
  const int veri = IntOf(icons, "veri");
  const int per_bad = IntOf(icons, "per_bad");

  ReadBuildsDone();

  const StackValue common = Common();
  int badPercent = 0;
  if (common.IsTable()) {
    // One percentage for each number of missing buildings, from none at index 1 to four at index
    // 5.
    const StackValue per = common["general_status_bad_per"];
    if (per.IsTable())
      badPercent = per[missingCount + 1].ToInt();
    else
      LogMissing(__LINE__, "m_common.general_status_bad_per", "qelt_game.lua");
  }
  // A status can set its own percentage; only a negative per_bad leaves the one chosen by missing
  // buildings. A missing icons table reads as 0, so everyone is then in a good mood.
  if (per_bad >= 0) badPercent = per_bad;
  const int badBuildPercent = IntOf(common, "general_status_bad_build_per");
  const int goodBuildPercent = IntOf(common, "general_status_good_build_per");
  maxManIcons = maxi;

  for (int i = 0; i < _M_MAN_LIST::Count(); ++i) {
    _M_MAN& man = _M_MAN_LIST::At(i);
    if (!man.exists) continue;
    std::string icon, text;
    // With 25 percent the draws 0 to 24 are bad and 25 to 99 good; 0 makes everyone good and 100
    // everyone bad.
    const bool good = !(RandomBelow(0, 100) < badPercent);
    if (!good) {
      const bool by_build = RandomBelow(0, 100) < badBuildPercent;
      // When the draw asks for a building but none is missing, the person's own type supplies the
      // text instead.
      if (by_build && missingCount > 0) {
        // For build_mill this can give the text general_build_mill_bad_2 with the icon
        // icon_build_mill_bad_1: the two variants are drawn separately, and the added 1 makes them
        // count from 1.
        const std::string& b = missingBuilds[RandomBelow(0, missingCount)];
        text = (boost::format("general_%1%_bad_%2%") % b %
                (RandomBelow(0, general_stext_build_bad_num) + 1))
                   .str();
        icon = (boost::format("icon_%1%_bad_%2%") % b %
                (RandomBelow(0, general_icon_build_bad_num) + 1))
                   .str();
      } else {
        text = (boost::format("general_%1%_bad_%2%") % man.stype %
                (RandomBelow(0, general_stext_bad_num) + 1))
                   .str();
        icon = (boost::format("icon_bad_%1%") % (RandomBelow(0, general_icon_bad_num) + 1)).str();
      }
    } else {
      const bool by_build = RandomBelow(0, 100) < goodBuildPercent;
      if (by_build && standingCount > 0) {
        const std::string& b = standingBuilds[RandomBelow(0, standingCount)];
        text = (boost::format("general_%1%_good_%2%") % b %
                (RandomBelow(0, general_stext_build_good_num) + 1))
                   .str();
      } else {
        text = (boost::format("general_%1%_good_%2%") % man.stype %
                (RandomBelow(0, general_stext_good_num) + 1))
                   .str();
      }
      // Shared by both good cases: the text may name a building, the icon never does.
      icon = (boost::format("icon_good_%1%") % (RandomBelow(0, general_icon_good_num) + 1)).str();
    }
    man.SetGeneralStatus(icon, veri, text, good);
  }
}

std::string MapController::GetBuildShortName(const std::string& buildName) {
  // Searching backwards from position 0 can only match at the very start, so a name with the
  // prefix further in is refused.
  if (buildName.rfind("build_", 0) != 0) return std::string();
  const std::string rest = buildName.substr(6);
  for (const char* name : kShortNames)
    if (rest == name) return rest;
  // The prefix alone is not enough: build_road gives road, but build_river gives an empty string
  // because it is not in the list.
  return std::string();
}

// Each field is put back by hand, so a field added to the class needs a line here, or its value
// carries over from one test to the next.
void MapController::ResetForTests() {
  // The pools are emptied before they return to the default layer, the same order in which Close
  // precedes a new setup.
  lowEffects.StopAll();
  highEffects.StopAll();
  lowEffects.Reset(LayerNodePool::kDefaultLayer);
  highEffects.Reset(LayerNodePool::kDefaultLayer);
  enabled = false;
  hoverTaken = false;
  manHoverTaken = false;
  delayedCalls.Clear();
  ambientCount = 0;
  ambient.fill(AmbientSound());
  riverPlaying = windPlaying = false;
  riverIntervalMs = riverElapsedMs = windIntervalMs = windElapsedMs = 0;
  shownManIcons = maxManIcons = 0;
  man_icon_general_time = man_dtext_time_default = man_click_mode_time = 0;
  man_click_mode_dtext_wtype.clear();
  man_qa_stext_default_ver = build_bquest_ver_time = 0;
  general_icon_good_num = general_icon_bad_num = general_icon_build_bad_num = 0;
  general_stext_good_num = general_stext_bad_num = 0;
  general_stext_build_good_num = general_stext_build_bad_num = 0;
  buildsDoneCount = missingCount = standingCount = 0;
  buildsDone.fill(std::string());
  standingBuilds.fill(std::string());
  missingBuilds.fill(std::string());
  def_edip_dtext_time_max = def_edip_dtext_time_min = def_edip_dtext_len_max = 0;
  swinMaxSizes = 0;
  pendingSavePoint = false;
  pendingSavePointTimer = CountdownTimer();
  pendingSavePointName.clear();
  ambientEventsOn = false;
  ambientEventMinMs = ambientEventMaxMs = ambientEventElapsedMs = ambientEventIntervalMs = 0;
  lastAmbientEvents = {{-1, -1, -1}};
  lastAmbientEventSlot = 0;
  initialised_ = false;
  // The water and the draw queue are reset from here; the townspeople, the guide, the tree, the
  // crash and the treasures are not touched.
  _M_BACK.ResetForTests();
  _M_DRAWQUEUE.ResetForTests();
}

}  // namespace tolvarin
