// The city map's screen driven by the game's own frame and render dispatch on the headless back
// end: its data read into the map's state, the ambient sounds and voices, the river, the deferred
// save point, the buildings' ambient events, the general status and the data it can do without.
#include "game/city/city_map.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/city/buildings.h"
#include "game/city/map_hud.h"
#include "game/profile/player_profile.h"
#include "game/story/disasters.h"
#include "game/story/save_points.h"
#include "game/story/townspeople.h"
#include "tests/support/build_names.h"
#include "tests/support/shell_test.h"

namespace tolvarin {
namespace {

// Pairs one apart, so that every draw gives its lower bound. The voices and the birds are due at
// once (their first elapsed time equals their interval).
const char* const kCommon = R"(
  m_common = {
    num_ambient_sounds = 2,
    ambient_sound_name = { "m_ambient_voices_1", "m_ambient_birds" },
    ambient_sound_time = { { 1000, 1001 }, { 1000, 1001 } },
    ambient_sound_river_play_time = { 3000, 3001 },
    ambient_sound_river_stop_time = { 2000, 2001 },
    ambient_sound_wind_play_time = { 4000, 4001 },
    ambient_sound_wind_stop_time = { 5000, 5001 },
    acbe_time = { 60000, 60001 },
    general_status_bad_per = { 0, 0, 0, 0, 100 },
    general_status_bad_build_per = 100,
    general_status_good_build_per = 0,
    general_stext_bad_num = 1, general_stext_build_bad_num = 1, general_icon_build_bad_num = 2,
    general_icon_bad_num = 1, general_stext_good_num = 1, general_icon_good_num = 1,
    man_click_mode_dtext_wtype = "dtext", man_icon_general_time = 8000,
  }
  m_man_swin = { swin_max_sizes = 3 }
)";

class MapViewTest : public tolvarin_test::ShellTest {
 protected:
  void SetUp() override {
    frame_func_ = GameFrame;
    qelt_engine::Core::SetRenderFunc(GameRender);
    ShellTest::SetUp();
    ASSERT_EQ(GameLua().DoString(kCommon), 0);
    ASSERT_EQ(MapLua(kMapEventStatus)
                  .DoString("default = { builds_done = {}, icons = { maxi = 2, veri = 40 } }"),
              0);
    ASSERT_EQ(MapLua(kMapEventMain).DoString("default = {} build_house1_2 = {}"), 0);
    CurrentProfile.chapter = 0;
    CurrentProfile.level_common = 2;
    tolvarin_test::RunBuildNames();
    // What the buildings' hover texts start on every reload.
    ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(
                  "FX = FX or {} FX.noalpha = { stopflags = 1, pos = { 0, 0, 0, 0 } }"),
              0);
  }

  void StartMap() {
    ASSERT_TRUE(_M_MAIN.Init());
    _M_MAIN.Open();
    hge_->ClearLogLines();
  }
  void Frames(int n, int ms = 16) {
    for (int i = 0; i < n; ++i) Frame(ms);
  }
  int Played(const std::string& name) const {
    return CountLogLines("sound not found [" + name + "]");
  }
  // The profile's flag, and the buildings reloaded from it as a map reset does.
  static void Build(const char* name, bool built) {
    CurrentProfile.is_map_build[_M_BUILD_LIST::PositionOf(name)] = built;
    _M_BUILD_LIST::ReloadAll();
  }
};

TEST_F(MapViewTest, InitReadsTheSettingsAndStartsTheTimers) {
  StartMap();
  EXPECT_TRUE(_M_MAIN.enabled);
  EXPECT_EQ(_M_MAIN.state.settings.manIconGeneralTime, 8000);
  EXPECT_EQ(_M_MAIN.state.settings.manClickModeDtextWtype, "dtext");
  EXPECT_EQ(_M_MAIN.state.settings.swinMaxSizes, 3);
  EXPECT_EQ(_M_MAIN.state.ambientCount, 2);
  EXPECT_EQ(_M_MAIN.state.ambient[1].name, "m_ambient_birds");
  EXPECT_EQ(_M_MAIN.state.ambient[1].intervalMs, 1000);
  EXPECT_EQ(_M_MAIN.state.ambient[1].elapsedMs, 1000);
  EXPECT_TRUE(_M_MAIN.state.riverPlaying);
  EXPECT_EQ(_M_MAIN.state.riverIntervalMs, 3000);
  EXPECT_FALSE(_M_MAIN.state.windPlaying);
  EXPECT_EQ(_M_MAIN.state.windIntervalMs, 5000);
  EXPECT_EQ(_M_MAIN.state.ambientEventIntervalMs, 60000);
  EXPECT_EQ(_M_MAIN.state.maxManIcons, 2);
  EXPECT_TRUE(IsScreenOpen(ScreenId::CityMap));
}

TEST_F(MapViewTest, EachSettingIsReadFromItsOwnKey) {
  using S = city_map::MapSettings;
  const std::pair<const char*, int S::*> settings[] = {
      {"man_icon_general_time", &S::manIconGeneralTime},
      {"man_dtext_time_default", &S::manDtextTimeDefault},
      {"man_click_mode_time", &S::manClickModeTime},
      {"man_qa_stext_default_ver", &S::manQaStextDefaultVer},
      {"build_bquest_ver_time", &S::buildBquestVerTime},
      {"general_icon_good_num", &S::generalIconGoodNum},
      {"general_icon_bad_num", &S::generalIconBadNum},
      {"general_icon_build_bad_num", &S::generalIconBuildBadNum},
      {"general_stext_good_num", &S::generalStextGoodNum},
      {"general_stext_bad_num", &S::generalStextBadNum},
      {"general_stext_build_good_num", &S::generalStextBuildGoodNum},
      {"general_stext_build_bad_num", &S::generalStextBuildBadNum},
      {"def_edip_dtext_time_max", &S::defEdipDtextTimeMax},
      {"def_edip_dtext_time_min", &S::defEdipDtextTimeMin},
      {"def_edip_dtext_len_max", &S::defEdipDtextLenMax},
  };
  // A value of its own for each key, so that a key read into the wrong setting shows.
  std::string lua;
  for (size_t i = 0; i < std::size(settings); ++i)
    lua += std::string("m_common.") + settings[i].first + " = " + std::to_string(101 + i) + "\n";
  ASSERT_EQ(GameLua().DoString(lua), 0);
  StartMap();
  for (size_t i = 0; i < std::size(settings); ++i)
    EXPECT_EQ(_M_MAIN.state.settings.*settings[i].second, static_cast<int>(101 + i))
        << settings[i].first;
}

TEST_F(MapViewTest, TheAmbientSoundCountIsTakenUpToTwentyAndBelowOneAsNone) {
  // The data always lists 25 sounds, each due on the first update.
  ASSERT_EQ(GameLua().DoString(R"(
    m_common.ambient_sound_name, m_common.ambient_sound_time = {}, {}
    for i = 1, 25 do
      m_common.ambient_sound_name[i] = "m_ambient_" .. i
      m_common.ambient_sound_time[i] = { 1000, 1001 }
    end
  )"),
            0);
  const struct {
    int given, count;
  } cases[] = {{25, 20}, {21, 20}, {20, 20}, {1, 1}, {0, 0}, {-3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    ASSERT_EQ(GameLua().DoString("m_common.num_ambient_sounds = " + std::to_string(c.given)), 0);
    _M_MAIN.ResetForTests();
    StartMap();
    EXPECT_EQ(_M_MAIN.state.ambientCount, c.count);
    Frames(1);
    for (int i = 1; i <= 25; ++i)
      EXPECT_EQ(Played("m_ambient_" + std::to_string(i)), i <= c.count ? 1 : 0) << i;
    _M_MAIN.Close();
  }
}

TEST_F(MapViewTest, AmbientVoicesWaitForTheThirdLevelOfTheFirstChapter) {
  CurrentProfile.level_common = 1;
  StartMap();
  // 100 frames of 16 ms: the birds play at once and again after their interval; the voices are
  // held, their time standing still.
  Frames(100);
  EXPECT_EQ(Played("m_ambient_birds"), 2);
  EXPECT_EQ(Played("m_ambient_voices_1"), 0);
  EXPECT_EQ(_M_MAIN.state.ambient[0].elapsedMs, 1000);

  CurrentProfile.level_common = 2;
  Frames(1);
  EXPECT_EQ(Played("m_ambient_voices_1"), 1);
  EXPECT_EQ(_M_MAIN.state.ambient[0].elapsedMs, 0);

  // Only the first chapter holds them.
  CurrentProfile.chapter = 1;
  CurrentProfile.level_common = 0;
  Frames(63);
  EXPECT_EQ(Played("m_ambient_voices_1"), 2);
}

TEST_F(MapViewTest, ADisasterHoldsTheAmbientSoundsButNotTheRiverAndTheWind) {
  StartMap();
  Frames(1);
  const int voices = _M_MAIN.state.ambient[0].elapsedMs;
  const int birds = _M_MAIN.state.ambient[1].elapsedMs;
  _M_CRASH::SetRunningForTests(true);
  Frames(100);
  EXPECT_EQ(_M_MAIN.state.ambient[0].elapsedMs, voices);
  EXPECT_EQ(_M_MAIN.state.ambient[1].elapsedMs, birds);
  EXPECT_EQ(_M_MAIN.state.riverElapsedMs, 16 * 101);
  EXPECT_EQ(_M_MAIN.state.windElapsedMs, 16 * 101);
  EXPECT_FALSE(_M_MAIN.state.ambientEventsOn);
  _M_CRASH::SetRunningForTests(false);
  Frames(1);
  EXPECT_EQ(_M_MAIN.state.ambient[1].elapsedMs, birds + 16);
}

TEST_F(MapViewTest, TheRiverIsFirstHeardAfterAPlayingAndASilentPhaseAndAtOnceAfterAClose) {
  StartMap();
  std::vector<int> toggles;
  bool playing = _M_MAIN.state.riverPlaying;
  for (int frame = 1; frame <= 320; ++frame) {
    Frame(16);
    if (_M_MAIN.state.riverPlaying != playing) {
      toggles.push_back(frame);
      playing = _M_MAIN.state.riverPlaying;
    }
  }
  // Silent at 3008 ms (a play interval of 3000 that played nothing), heard 2016 ms later.
  EXPECT_EQ(toggles, (std::vector<int>{188, 314}));
  EXPECT_EQ(Played("m_ambient_river_loop"), 1) << "started once";
  EXPECT_TRUE(_M_MAIN.state.riverPlaying);

  _M_MAIN.Close();
  EXPECT_FALSE(_M_MAIN.state.riverPlaying);
  EXPECT_FALSE(_M_MAIN.state.windPlaying);
  Frames(50);  // closed: nothing runs
  EXPECT_FALSE(_M_MAIN.state.riverPlaying);
  EXPECT_EQ(_M_MAIN.state.windElapsedMs, 0);
  _M_MAIN.Open();
  Frames(1);
  EXPECT_TRUE(_M_MAIN.state.riverPlaying);
  EXPECT_EQ(_M_MAIN.state.riverIntervalMs, 3000);
  EXPECT_EQ(_M_MAIN.state.windElapsedMs, 16);
}

TEST_F(MapViewTest, ADeferredSavePointFiresAfter15000MsOfOpenMapAndEndsThatFrame) {
  StartMap();
  _M_MAIN.state.pendingSavePointName = "build_house1_2";
  _M_MAIN.state.pendingSavePointTimer.Start(15000);
  _M_MAIN.state.pendingSavePoint = true;
  Frames(500);
  // Closed for a while: the wait stands still.
  CloseScreen(ScreenId::CityMap);
  Frames(300);
  _M_MAIN.Open();
  Frames(437);  // 937 open frames: 14992 ms
  EXPECT_TRUE(_M_MAIN.state.pendingSavePoint);
  EXPECT_EQ(LastSavePoint(), "");
  const int birds = _M_MAIN.state.ambient[1].elapsedMs;
  const int river = _M_MAIN.state.riverElapsedMs;
  Frames(1);  // 15008 ms
  EXPECT_FALSE(_M_MAIN.state.pendingSavePoint);
  EXPECT_EQ(LastSavePoint(), "build_house1_2");
  // The rest of that frame's update did not run.
  EXPECT_EQ(_M_MAIN.state.ambient[1].elapsedMs, birds);
  EXPECT_EQ(_M_MAIN.state.riverElapsedMs, river);
  Frames(1);
  EXPECT_EQ(_M_MAIN.state.riverElapsedMs, river + 16);
}

TEST_F(MapViewTest, ABuildingPlaysItsAmbientEventWhenTheMapIsNotBusy) {
  ASSERT_EQ(GameLua().DoString("m_common.acbe_time = { 100, 101 }"), 0);
  StartMap();
  Frames(7);  // 112 ms
  EXPECT_EQ(_M_BUILD_LIST::AutoClickCount(), 1);
  EXPECT_NE(_M_MAIN.GetBuildShortName(_M_BUILD_LIST::LastAutoClick()), "");

  struct Busy {
    const char* what;
    void (*set)(bool);
  };
  const Busy busy[] = {
      {"a disaster", [](bool on) { _M_CRASH::SetRunningForTests(on); }},
      {"a reel", [](bool on) { _A3_MAP::reelRunning = on; }},
      {"the danger music", [](bool on) { _A3_MAP::danger = on; }},
      {"the shop",
       [](bool on) {
         _A3_MAP::panelMode = on ? 1 : 0;
         on ? OpenScreen(ScreenId::MapHud) : CloseScreen(ScreenId::MapHud);
       }},
      {"a building being raised",
       [](bool on) {
         _A3_MAP::buying = on;
         on ? OpenScreen(ScreenId::MapHud) : CloseScreen(ScreenId::MapHud);
       }},
  };
  for (const Busy& b : busy) {
    SCOPED_TRACE(b.what);
    const int clicks = _M_BUILD_LIST::AutoClickCount();
    b.set(true);
    Frames(20);
    EXPECT_FALSE(_M_MAIN.state.ambientEventsOn);
    EXPECT_EQ(_M_BUILD_LIST::AutoClickCount(), clicks);
    b.set(false);
    Frames(7);
    EXPECT_EQ(_M_BUILD_LIST::AutoClickCount(), clicks + 1);
  }
  // The shop flag alone, with the HUD closed, holds nothing.
  _A3_MAP::panelMode = 1;
  const int clicks = _M_BUILD_LIST::AutoClickCount();
  Frames(7);
  EXPECT_EQ(_M_BUILD_LIST::AutoClickCount(), clicks + 1);
}

TEST_F(MapViewTest, TheGeneralStatusSpeaksOfTheFirstFourMissingBuildings) {
  ASSERT_EQ(MapLua(kMapEventStatus).DoString(R"(
    many_missing = {
      builds_done = { "build_port", "build_mill", "build_well", "build_wind", "build_yard",
                      "build_road" },
      icons = { maxi = 3, veri = 40, per_bad = -1 },
    }
    no_chance = { builds_done = {}, icons = { maxi = 1, veri = 5 } }
  )"),
            0);
  StartMap();
  // The current progress has the table; nothing stands.
  StartMap();
  // After the map's set-up, which builds the cast from m_man.lua.
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(_M_MAN_LIST::AddForTests("fisher"));
  CurrentProfile.level_type = "level_basic";
  CurrentProfile.level_num = 0;
  ASSERT_EQ(GetSavePointName(), "ch_01_level_01");
  ASSERT_EQ(MapLua(kMapEventStatus).DoString("ch_01_level_01 = many_missing"), 0);

  _M_MAIN.UpdateGeneralStatus("many_missing");
  EXPECT_EQ(_M_MAIN.state.builds.buildsDoneCount, 6);
  EXPECT_EQ(_M_MAIN.state.builds.missingCount, 4);
  EXPECT_EQ(_M_MAIN.state.builds.standingCount, 0);
  EXPECT_EQ(_M_MAIN.state.maxManIcons, 3);
  const std::set<std::string> first_four = {"port", "mill", "well", "wind"};
  for (int i = 0; i < _M_MAN_LIST::Count(); ++i) {
    const _M_MAN& man = _M_MAN_LIST::At(i);
    // per_bad -1: general_status_bad_per[5], 100 %, counts; every status speaks of a building.
    EXPECT_FALSE(man.generalGood);
    EXPECT_EQ(man.generalIconChance, 40);
    const std::string b = man.generalText.substr(std::string("general_build_").size(), 4);
    EXPECT_EQ(first_four.count(b), 1u) << man.generalText;
    EXPECT_EQ(man.generalText.substr(man.generalText.size() - 6), "_bad_1");
    EXPECT_EQ(man.generalIcon.rfind("icon_build_" + b, 0), 0u) << man.generalIcon;
  }

  // Nothing missing: the bad status speaks of the townsperson's kind instead.
  for (const char* b :
       {"build_port", "build_mill", "build_well", "build_wind", "build_yard", "build_road"})
    Build(b, true);
  ASSERT_EQ(GameLua().DoString("m_common.general_status_bad_per[1] = 100"), 0);
  _M_MAIN.UpdateGeneralStatus("many_missing");
  EXPECT_EQ(_M_MAIN.state.builds.standingCount, 4);
  EXPECT_EQ(_M_MAN_LIST::At(0).generalText, "general_fisher_bad_1");
  EXPECT_EQ(_M_MAN_LIST::At(0).generalIcon, "icon_bad_1");

  // per_bad missing reads 0: every status is good.
  _M_MAIN.UpdateGeneralStatus("no_chance");
  EXPECT_EQ(_M_MAIN.state.maxManIcons, 1);
  for (int i = 0; i < _M_MAN_LIST::Count(); ++i) {
    EXPECT_TRUE(_M_MAN_LIST::At(i).generalGood);
    EXPECT_EQ(_M_MAN_LIST::At(i).generalText, "general_fisher_good_1");
    EXPECT_EQ(_M_MAN_LIST::At(i).generalIcon, "icon_good_1");
  }
  // An unknown status name falls back to "default".
  _M_MAIN.UpdateGeneralStatus("no_such_status");
  EXPECT_EQ(_M_MAIN.state.maxManIcons, 2);
  EXPECT_EQ(CountLogLines("| Error"), 0);
}

TEST_F(MapViewTest, ABuildsDoneListLongerThanTenIsSplitOnlyUpToItsTenth) {
  // Eleventh and twelfth stand where the first ten do not, and the other way round: either would
  // show in the counts if they were read.
  const char* const names[] = {"build_academy",  "build_bridge", "build_forum",    "build_garden",
                               "build_hospital", "build_mill",   "build_paladium", "build_port",
                               "build_road",     "build_sheep",  "build_wall",     "build_well"};
  std::string list;
  for (const char* n : names) list += std::string("\"") + n + "\", ";
  ASSERT_EQ(MapLua(kMapEventStatus).DoString("ch_01_level_01 = { builds_done = { " + list + "} }"),
            0);
  StartMap();
  CurrentProfile.level_type = "level_basic";
  CurrentProfile.level_num = 0;
  ASSERT_EQ(GetSavePointName(), "ch_01_level_01");
  const struct {
    bool first_ten_built;
    int standing, missing;
  } cases[] = {{true, 4, 0}, {false, 0, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first_ten_built);
    for (int i = 0; i < 12; ++i) Build(names[i], (i < 10) == c.first_ten_built);
    _M_MAIN.ReadBuildsDone();
    EXPECT_EQ(_M_MAIN.state.builds.buildsDoneCount, 12);
    EXPECT_EQ(_M_MAIN.state.builds.standingCount, c.standing);
    EXPECT_EQ(_M_MAIN.state.builds.missingCount, c.missing);
    for (int i = 0; i < city_map::kBuildsDoneRoom; ++i)
      EXPECT_EQ(_M_MAIN.state.builds.buildsDone[i], names[i]);
    const auto& split = c.first_ten_built ? _M_MAIN.state.builds.standingBuilds
                                          : _M_MAIN.state.builds.missingBuilds;
    for (int i = 0; i < city_map::kBuildsDoneRoom; ++i) EXPECT_EQ(split[i], names[i]);
  }
}

TEST_F(MapViewTest, MissingTablesAreLoggedAndTheMapStillRuns) {
  ASSERT_EQ(GameLua().DoString("m_common = nil m_man_swin = nil"), 0);
  ASSERT_EQ(MapLua(kMapEventStatus).DoString("default = nil"), 0);
  EXPECT_TRUE(_M_MAIN.Init());
  _M_MAIN.Open();
  EXPECT_GE(CountLogLines("[qelt_game.lua] m_common: table not found"), 1);
  EXPECT_EQ(CountLogLines("[qelt_game.lua] m_man_swin: table not found"), 1);
  EXPECT_GE(CountLogLines("[m_event_status.lua] default: table not found"), 1);
  EXPECT_EQ(_M_MAIN.state.ambientCount, 0);
  EXPECT_EQ(_M_MAIN.state.maxManIcons, 0);
  Frames(200);
  EXPECT_TRUE(IsScreenOpen(ScreenId::CityMap));

  // Pairs and lists that m_common lacks read as empty, each said once.
  ASSERT_EQ(
      GameLua().DoString("m_common = { num_ambient_sounds = 3, ambient_sound_time = { {1, 2} } }"),
      0);
  hge_->ClearLogLines();
  _M_MAIN.ResetForTests();
  EXPECT_TRUE(_M_MAIN.Init());
  EXPECT_EQ(_M_MAIN.state.ambientCount, 3);
  EXPECT_EQ(CountLogLines("[qelt_game.lua] m_common.ambient_sound_name: table not found"), 1);
  EXPECT_EQ(CountLogLines("[qelt_game.lua] m_common.ambient_sound_time[2]: range not found"), 1);
  EXPECT_EQ(CountLogLines("[qelt_game.lua] m_common.acbe_time: range not found"), 1);
  EXPECT_EQ(CountLogLines("[qelt_game.lua] m_common.effects_river_vdark_1: table not found"), 1);
  EXPECT_EQ(
      CountLogLines("[qelt_game.lua] m_common.ambient_sound_river_stop_time: range not found"), 1);
  _M_MAIN.Open();
  Frames(100);  // the empty names play nothing; the timers of 0 fire every frame
  EXPECT_TRUE(IsScreenOpen(ScreenId::CityMap));
}

TEST_F(MapViewTest, AMistypedRangeIsSaidOnceAtInitAndNotAtEveryToggle) {
  // Both river times read as {0, 0}: the river toggles every frame and reads them each time.
  ASSERT_EQ(GameLua().DoString("m_common.ambient_sound_river_play_time = 'soon' "
                               "m_common.ambient_sound_river_stop_time = 'soon'"),
            0);
  ASSERT_TRUE(_M_MAIN.Init());
  _M_MAIN.Open();
  Frames(30);
  for (const char* key : {"play", "stop"})
    EXPECT_EQ(CountLogLines(std::string("[qelt_game.lua] m_common.ambient_sound_river_") + key +
                            "_time: a range {min, max} expected, read as {0, 0}"),
              1)
        << key;
  EXPECT_GE(Played("m_ambient_river_loop"), 10);
}

}  // namespace
}  // namespace tolvarin
