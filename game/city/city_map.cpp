/*
 * Drives the city map as a whole, handing set-up, input, updates and drawing to the buildings,
 * townspeople, guide, tree, disasters and treasures in a fixed order. The city_map functions keep
 * clocks and status rules in state and reach the game through GamePorts. Settings and time ranges
 * come from m_common, the townspeople's general status from the status tables. Init has to run
 * before the frame calls; later, Reset brings the map back to the profile and Refresh brings it to
 * a new story step. The hover claims are shared by the map objects and last for one Input pass.
 */
#include "game/city/city_map.h"

#include <algorithm>
#include <array>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/base/unset.h"
#include "game/city/buildings.h"
#include "game/city/draw_queue.h"
#include "game/city/map_hud.h"
#include "game/city/olive_tree.h"
#include "game/city/treasures.h"
#include "game/city/water.h"
#include "game/profile/player_profile.h"
#include "game/story/disasters.h"
#include "game/story/guide.h"
#include "game/story/save_points.h"
#include "game/story/speech_window_nodes.h"
#include "game/story/townspeople.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin {

MapView _M_MAIN;

namespace {

using city_map::Range;
namespace Sound = qelt_engine::Sound;

const char* const kRiverLoop = "m_ambient_river_loop";
const char* const kWindLoop = "m_ambient_wind_loop";
constexpr int kRiverPan = 70;
constexpr int kLoopFadeMs = 2000;
constexpr int kDefaultFade = -1;

DataReader Common() { return DataReader::Global(GameLua(), "m_common", kGameDataFile); }

Range ModelRange(IntRange r) { return Range{r.min, r.max}; }

// The status table of that name in m_event_status.lua, else its "default" (empty when that is
// missing too, which is logged).
DataReader StatusTable(const std::string& name) {
  qelt_engine::Lua::State& lua = MapLua(kMapEventStatus);
  const DataReader table = DataReader::Global(lua, name, MapFileName(kMapEventStatus));
  if (table.Exists()) return table;
  return DataReader::Require(lua, "default", MapFileName(kMapEventStatus));
}

// Ties a key of m_common to a field of MapSettings through a pointer to member, so one loop in
// ReadSettings fills them all. A further whole-number setting needs a field there and a row in the
// table below.
struct IntSetting {
  const char* key;
  int city_map::MapSettings::*field;
};
const IntSetting kCommonInts[] = {
    {"man_icon_general_time", &city_map::MapSettings::manIconGeneralTime},
    {"man_dtext_time_default", &city_map::MapSettings::manDtextTimeDefault},
    {"man_click_mode_time", &city_map::MapSettings::manClickModeTime},
    {"man_qa_stext_default_ver", &city_map::MapSettings::manQaStextDefaultVer},
    {"build_bquest_ver_time", &city_map::MapSettings::buildBquestVerTime},
    {"general_icon_good_num", &city_map::MapSettings::generalIconGoodNum},
    {"general_icon_bad_num", &city_map::MapSettings::generalIconBadNum},
    {"general_icon_build_bad_num", &city_map::MapSettings::generalIconBuildBadNum},
    {"general_stext_good_num", &city_map::MapSettings::generalStextGoodNum},
    {"general_stext_bad_num", &city_map::MapSettings::generalStextBadNum},
    {"general_stext_build_good_num", &city_map::MapSettings::generalStextBuildGoodNum},
    {"general_stext_build_bad_num", &city_map::MapSettings::generalStextBuildBadNum},
    {"def_edip_dtext_time_max", &city_map::MapSettings::defEdipDtextTimeMax},
    {"def_edip_dtext_time_min", &city_map::MapSettings::defEdipDtextTimeMin},
    {"def_edip_dtext_len_max", &city_map::MapSettings::defEdipDtextLenMax},
};

city_map::MapSettings ReadSettings(const DataReader& common) {
  city_map::MapSettings settings;
  // The dot binds tighter than the pointer-to-member operator, so this reads as
  // settings.*(s.field). The numbers are stored as read, without a range check.
  for (const IntSetting& s : kCommonInts) settings.*s.field = common.Int(s.key);
  settings.manClickModeDtextWtype = common.Text("man_click_mode_dtext_wtype");
  settings.swinMaxSizes =
      DataReader::Require(GameLua(), "m_man_swin", kGameDataFile).Int("swin_max_sizes");
  return settings;
}

city_map::ClockSetup ReadClockSetup(const DataReader& common) {
  city_map::ClockSetup setup;
  // Bounds the count to the room in setup.ambient; a negative count becomes 0.
  setup.ambientCount = std::clamp(common.Int("num_ambient_sounds"), 0, city_map::kMaxAmbient);
  // With a count of 0 neither list is asked for, so their absence is not reported.
  if (setup.ambientCount > 0) {
    const DataReader names = common.RequireSub("ambient_sound_name");
    const DataReader times = common.RequireSub("ambient_sound_time");
    for (int i = 0; i < setup.ambientCount; ++i) {
      city_map::AmbientSound& a = setup.ambient[i];
      a.name = names.Text(i + 1);
      // A missing list is said once, above, not for each of its entries.
      const Range r = times.Exists() ? ModelRange(times.RequireRange(i + 1)) : Range();
      a.minMs = r.min;
      a.maxMs = r.max;
    }
  }
  if (!common.Exists()) return setup;  // Init has said so; every range reads {0, 0}
  // The stop time of the river and the play time of the wind are read at their first change; they
  // are looked at here only so that a missing one is said once.
  setup.riverPlayTime = ModelRange(common.RequireRange("ambient_sound_river_play_time"));
  common.RequireRange("ambient_sound_river_stop_time");
  setup.windStopTime = ModelRange(common.RequireRange("ambient_sound_wind_stop_time"));
  common.RequireRange("ambient_sound_wind_play_time");
  setup.ambientEventTime = ModelRange(common.RequireRange("acbe_time"));
  return setup;
}

// The model's ports on the game: the shared random sequence, the map objects, the HUD's flags,
// the profile, m_common and the sound engine.
class GamePorts final : public city_map::RandomSource,
                        public city_map::MapWorld,
                        public city_map::MapSound {
 public:
  int Below(int a, int b) override { return RandomBelow(a, b); }

  bool IsBuilt(const std::string& build) const override { return _M_BUILD_LIST::IsBuilt(build); }
  bool IsClickEventRunning() const override { return _M_BUILD_LIST::IsClickEventRunning(); }
  bool IsCrashRunning() const override { return _M_CRASH::IsRunning(); }
  // Builds a fresh copy at each call, so the model sees the flags as they are at that moment and
  // does not depend on the HUD's own variables.
  city_map::HudFlags Hud() const override {
    city_map::HudFlags hud;
    hud.open = IsScreenOpen(ScreenId::MapHud);
    hud.reelRunning = _A3_MAP::reelRunning;
    hud.danger = _A3_MAP::danger;
    hud.panelMode = _A3_MAP::panelMode;
    hud.buying = _A3_MAP::buying;
    return hud;
  }
  int Chapter() const override { return CurrentProfile.chapter; }
  int LevelCommon() const override { return CurrentProfile.level_common; }
  // Quiet: Init has said what is wrong with these ranges; a toggle says it no more.
  Range ReadRange(const char* key) const override {
    return ModelRange(Common().Quiet().Range(key));
  }
  void AutoClick(const char* build) override { _M_BUILD_LIST::AutoClick(build); }
  void ApplySavePoint(const std::string& name) override { tolvarin::ApplySavePoint(name); }

  void PlayAmbient(const std::string& name) override { Sound::Play(name, kDefaultFade); }
  // The river needs a pan, so it goes through PlayEx with its other two values left unset. The
  // wind needs none and starts with a fade of 2000 ms.
  void StartLoop(city_map::Loop loop) override {
    if (loop == city_map::Loop::kRiver)
      Sound::PlayEx(kRiverLoop, kUnset, kRiverPan, kUnset);
    else
      Sound::Play(kWindLoop, kLoopFadeMs);
  }
  // The slow flag gives both loops the same 2000 ms fade; otherwise the default fade is passed.
  void StopLoop(city_map::Loop loop, bool slow) override {
    Sound::Stop(loop == city_map::Loop::kRiver ? kRiverLoop : kWindLoop,
                slow ? kLoopFadeMs : kDefaultFade);
  }
};

GamePorts g_ports;
// The same object fills all three ports. Both globals live as long as the program, so the clocks
// can be given them in any frame.
city_map::MapPorts g_map_ports{g_ports, g_ports, g_ports};

// The open windows of the townspeople and the guide, found anew each frame.
constexpr int kGuideOwner = -1;
// The additional slot is the guide's: if all kMaxMen townspeople show a window, the guide's area
// lands at index kMaxMen.
std::array<SpeechArea, _M_MAN_LIST::kMaxMen + 1> g_speech_areas;

// Of two windows that overlap, the newer word stays. A townsperson hidden in a house shows no
// window, so it covers nothing.
void PartSpeechWindows() {
  int count = 0;
  for (int i = 0; i < _M_MAN_LIST::Count(); ++i) {
    const _M_MAN& man = _M_MAN_LIST::At(i);
    if (!man.exists || man.actionType == QuestActionType::kNoDraw) continue;
    // The area is written into the next free slot, which is kept only when the call returns true;
    // otherwise the next window reuses it.
    if (SpeechWindowArea(man.speech, man.x, man.y, &g_speech_areas[count])) {
      // Closing goes by owner and not by slot, because silent townspeople are skipped: if number 0
      // shows no window, slot 0 can belong to number 1.
      g_speech_areas[count].owner = i;
      ++count;
    }
  }
  const EdipRecord& guide = _M_EDIP::Record();
  if (SpeechWindowArea(guide.speech, guide.x, guide.y, &g_speech_areas[count])) {
    g_speech_areas[count].owner = kGuideOwner;
    ++count;
  }
  // A single window has nothing to overlap.
  if (count < 2) return;
  SeparateSpeechAreas(g_speech_areas.data(), count);
  for (int k = 0; k < count; ++k) {
    if (!g_speech_areas[k].close) continue;
    // The guide is tested first, since its owner value of -1 is no position in the townspeople's
    // list.
    if (g_speech_areas[k].owner == kGuideOwner)
      _M_EDIP::CloseSpeechWindow();
    else
      _M_MAN_LIST::At(g_speech_areas[k].owner).ShowSpeechWindow("empty", "full", -1);
  }
}

}  // namespace

bool MapView::Init() {
  qelt_engine::ResourceManager::LoadGroup("300");
  enabled = true;
  lowEffects.Reset(kLowEffectsLayer);
  highEffects.Reset(kHighEffectsLayer);

  // Require reports a missing m_common here, once; the later steps of the set-up then carry on
  // with what an empty table gives.
  const DataReader common = DataReader::Require(GameLua(), "m_common", kGameDataFile);
  state.settings = ReadSettings(common);

  state.shownManIcons = 0;
  state.maxManIcons = 0;
  hoverTaken = false;

  _M_BACK.Init();
  _M_BUILD_LIST::Init();
  _M_MAN_LIST::Init();
  _M_EDIP::Init();
  _M_OLIVE::Init();
  _M_CRASH::Init();
  _M_TREASURE::Init();

  // Has to follow the settings and the set-up of the townspeople, as it uses the first and walks
  // the second. The chances come from the "default" table, but ReadBuildsDone inside still goes by
  // the current save point.
  UpdateGeneralStatus("default");

  city_map::StartClocks(state, ReadClockSetup(common), g_ports);
  delayedCalls.Clear();

  initialised_ = true;
  return true;
}

void MapView::Open() {
  CallLog::Scope log("_M_MAIN::Open");
  OpenScreen(ScreenId::CityMap);
}

// Stops what would carry on without the screen: both effect pools, the map's clocks and the
// disasters' looping sounds. The map objects stay loaded, so Open need only open the screen again.
void MapView::Close() {
  CallLog::Scope log("_M_MAIN::Close");
  CloseScreen(ScreenId::CityMap);
  lowEffects.StopAll();
  highEffects.StopAll();
  city_map::CloseClocks(state, g_map_ports);
  _M_CRASH::StopLoopSounds();
}

// Goes further than Refresh: buildings are taken from the profile again, treasures are placed anew
// and both effect pools are stopped.
void MapView::Reset() {
  CallLog::Scope log("_M_MAIN::Reset");
  lowEffects.StopAll();
  highEffects.StopAll();
  _M_BUILD_LIST::ReloadAll();
  _M_MAN_LIST::Reset();
  _M_EDIP::ResetOnMapReset();
  _M_OLIVE::Reset();
  _M_CRASH::Clear();
  _M_TREASURE::Place();
  // Delayed calls and a pending save point belong to the state just left; kept, they would act on
  // the reloaded map.
  delayedCalls.Clear();
  state.pendingSavePoint = false;
  // A reel armed in one player's story must not run in the next player's profile.
  PendingReel.armed = false;
}

// Buildings keep their restored state and look, since ResetAll only calls LoadData. The high
// effects are left running, so a second construction effect already added there is not cut off,
// while the first one, in lowEffects, is stopped.
void MapView::Refresh() {
  lowEffects.StopAll();
  _M_BUILD_LIST::ResetAll();
  _M_MAN_LIST::RefreshPresence();
  _M_EDIP::Reset();
  _M_OLIVE::Refresh();
  _M_CRASH::ResetEffects();
  _M_TREASURE::Refresh();
  delayedCalls.Clear();
  state.pendingSavePoint = false;
}

// The order of the calls is the order of priority for the pointer. Buildings are asked last
// because they give way to whatever has set hoverTaken earlier in the frame.
void MapView::Input() {
  // The claims must be cleared before anything is asked: a claim left from the last frame would
  // make every building see the pointer as taken.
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
    // A click that lands on no townsperson closes their windows. It is tested at the end, when
    // manHoverTaken has its final value for the frame.
    if (!manHoverTaken && KeyClick.IsReleased()) _M_MAN_LIST::CloseSpeechWindows("");
  }
}

void MapView::Update() {
  _M_MAN_LIST::Update();
  _M_EDIP::Update();
  _M_BUILD_LIST::Update();
  _M_CRASH::Update();
  // Counted after the townspeople's update, so the state holds this frame's number when
  // UpdateClocks receives it.
  state.shownManIcons = _M_MAN_LIST::CountIconsShown();
  delayedCalls.Update(-1.0f);
  city_map::UpdateClocks(state, qelt_engine::GetFrameDeltaMs(), g_map_ports);
  // Last: every opening of the frame has been made, the walks of the frame are done.
  PartSpeechWindows();
}

void MapView::CloseSpeechWindows() {
  _M_MAN_LIST::CloseAllSpeechWindows();
  _M_EDIP::CloseSpeechWindow();
}

// Flush divides the picture: what is drawn directly before it lies under the queued nodes, and
// what follows lies over them. Buildings only queue their nodes, so their Render has to come
// before it to show in the same frame.
void MapView::Render() {
  _M_BACK.Render();
  _M_MAN_LIST::Render();
  _M_EDIP::Render();
  _M_BUILD_LIST::Render();
  _M_OLIVE::Render();
  _M_TREASURE::Render();
  _M_DRAWQUEUE.Flush();
  _M_CRASH::Render();
  // The effect pools hold the scaffolds and dust of a construction: under the speech windows.
  lowEffects.Update();
  highEffects.Update();
  _M_MAN_LIST::RenderSpeechWindows();
  _M_EDIP::RenderSpeechWindow();
  // Hover texts go on top and only while the map is enabled; speech windows are drawn in either
  // case.
  if (enabled) {
    _M_MAN_LIST::RenderCoverTexts();
    _M_BUILD_LIST::RenderCoverTexts();
    _M_EDIP::RenderCoverText();
    _M_OLIVE::RenderCoverText();
  }
}

// Goes by the current save point's table, or the default one. The names are cut to
// kBuildsDoneRoom, but the full length is passed as well: a list two names longer than the room
// gives listed equal to the room and total two above it.
void MapView::ReadBuildsDone() {
  const DataReader done = StatusTable(GetSavePointName()).Sub("builds_done");
  const int total = done.Length();
  const int listed = std::min(total, city_map::kBuildsDoneRoom);
  std::array<std::string, city_map::kBuildsDoneRoom> names;
  for (int i = 0; i < listed; ++i) names[i] = done.Text(i + 1);
  state.builds = city_map::SplitBuildsDone(names, listed, total, g_ports);
}

// Works out the chances once from the tables, then draws a status for each existing townsperson
// separately, so people under the same chances can end up with different icons and texts.
void MapView::UpdateGeneralStatus(const std::string& statusName) {
  const DataReader table = StatusTable(statusName);
  // Without the table itself its lack is said already.
  const DataReader icons = table.Exists() ? table.RequireSub("icons") : table.Sub("icons");
  const int maxi = icons.Int("maxi");
  const int veri = icons.Int("veri");
  const int perBad = icons.Int("per_bad");

  // Must run before the percentage is looked up, because it sets the missingCount used as the
  // index there, and before the loop, which passes state.builds on.
  ReadBuildsDone();

  const DataReader common = Common();
  // Entry 1 is for no missing building, so two missing ones read entry 3. Without m_common the
  // value is 0, and BadPercent combines it with the status table's per_bad.
  const int tableBadPercent =
      common.Exists()
          ? common.RequireSub("general_status_bad_per").Int(state.builds.missingCount + 1)
          : 0;
  city_map::StatusChances chances;
  chances.badPercent = city_map::BadPercent(tableBadPercent, perBad);
  chances.badBuildPercent = common.Int("general_status_bad_build_per");
  chances.goodBuildPercent = common.Int("general_status_good_build_per");
  state.maxManIcons = maxi;

  for (int i = 0; i < _M_MAN_LIST::Count(); ++i) {
    _M_MAN& man = _M_MAN_LIST::At(i);
    if (!man.exists) continue;
    const city_map::GeneralStatus status =
        city_map::ChooseGeneralStatus(chances, state.builds, state.settings, man.stype, g_ports);
    // Icon, text and the good flag come from this person's draw; veri is the table's number and
    // the same for everyone.
    man.SetGeneralStatus(status.icon, veri, status.text, status.good);
  }
}

// Leaves the pools on kDefaultLayer, not on the map's two layers, which only Init sets. The lists
// of buildings and townspeople are not touched here and need their own reset.
void MapView::ResetForTests() {
  lowEffects.StopAll();
  highEffects.StopAll();
  lowEffects.Reset(LayerNodePool::kDefaultLayer);
  highEffects.Reset(LayerNodePool::kDefaultLayer);
  enabled = false;
  hoverTaken = false;
  manHoverTaken = false;
  delayedCalls.Clear();
  state = city_map::MapState();
  initialised_ = false;
  _M_BACK.ResetForTests();
  _M_DRAWQUEUE.ResetForTests();
}

}  // namespace tolvarin
