// The city's buildings on the headless back end: their looks in the draw queue, the hover text,
// the click gate with the map's switches, the construction of a bought variant and its booking,
// the save points and map resets, and the data they can do without.
#include "game/city/building.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/base/call_log.h"
#include "game/base/game_data.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/city/buildings.h"
#include "game/city/city_map.h"
#include "game/city/draw_queue.h"
#include "game/city/map_hud.h"
#include "game/profile/player_profile.h"
#include "game/story/disasters.h"
#include "game/story/save_points.h"
#include "game/ui/hit_areas.h"
#include "tests/support/shell_test.h"

namespace tolvarin {
namespace {

// Every time range here holds the single value 600000 ms, ten minutes, while the longest test runs
// about 5.5 seconds of frames, so none of these clocks falls due. Restore looks for the four names
// of build_open to see whether the chapter is complete.
const char* const kGame = R"(
  m_common = {
    ambient_sound_river_play_time = { 600000, 600001 },
    ambient_sound_river_stop_time = { 600000, 600001 },
    ambient_sound_wind_play_time = { 600000, 600001 },
    ambient_sound_wind_stop_time = { 600000, 600001 },
    acbe_time = { 600000, 600001 },
    general_status_bad_per = { 0, 0, 0, 0, 0 },
  }
  m_man_swin = { swin_max_sizes = 3 }
  levels_levels = {
    chapter_1 = { build_open = { "build_house1", "build_mill", "build_well", "build_sea" } },
  }
)";

// The well and the mill overlap between x 250 and 300; the mill's variant 3 lists 31 items; the
// road has no table of its own.
const char* const kBuilds = R"(
  different_builds = { "build_well", "build_mill", "build_house1", "build_edip", "build_road",
                       "build_sea" }
  cost_gold = { build_well = { 100, 200, 300 }, build_mill = { 150, 250, 350 } }
  build_well = {
    gra_unbuild = { { "t_well_ruin", 1 } },
    gra_build_1 = { { "t_well_a", 0 } },
    gra_build_2 = { { "t_well_b", 1 }, { "t_well_b_roof", 10002 } },
    gra_build_3 = { { "t_well_c", 1300 }, { "t_well_c", 3 } },
    intersect_u = "well_u", intersect_b = "well_b", shop_pos = { 300, 200 },
    cuevent_table = { { intersect = "well_u_door", table = {} } },
    cbevent_table = { { intersect = "well_b_side", table = {} },
                      { intersect = "well_b_door", table = {} } },
  }
  build_mill = {
    gra_unbuild = { { "t_mill_ruin", 1 } },
    gra_build_3 = {},
    intersect_u = "mill_u", intersect_b = "mill_u",
    cuevent_table = { { intersect = "mill_u", table = {} } },
    cbevent_table = { { intersect = "mill_u", table = {} } },
  }
  for i = 1, 31 do build_mill.gra_build_3[i] = { "t_mill_c", 1 } end
  build_house1 = { gra_unbuild = { { "t_house_ruin", 1 } }, gra_build_1 = { { "t_house_a", 1 } } }
  build_edip = {
    gra_unbuild = { { "t_edip", 1 } },
    intersect_u = "edip",
    cuevent_table = { { intersect = "edip_door", table = {} } },
  }
  build_sea = {}
)";

// A rect is x, y, width and height: mill_u starts at 250, is 400 wide and ends at 650. The tests
// aim by these numbers, so (120, 170) is in both doors of the well but below well_b_side, which
// ends at y 120.
const char* const kIntersects = R"(
  map = {
    well_u = { nr = 1, rect = { { 100, 100, 200, 100 } } },
    well_b = { nr = 1, rect = { { 100, 100, 200, 100 } } },
    well_u_door = { nr = 1, rect = { { 100, 150, 50, 50 } } },
    well_b_side = { nr = 1, rect = { { 100, 100, 20, 20 } } },
    well_b_door = { nr = 1, rect = { { 100, 150, 50, 50 } } },
    mill_u = { nr = 1, rect = { { 250, 100, 400, 100 } } },
    edip = { nr = 1, rect = { { 700, 100, 100, 100 } } },
    edip_door = { nr = 1, rect = { { 700, 100, 20, 20 } } },
  }
)";

// The tests tell look items apart by y alone, so each has its own: 180 the ruined well, 181 to 183
// its variants, 100 the roof. The two construction effects differ in x, 777 and 778. Moving a by-y
// item also changes its expected row.
const char* const kEngine = R"(
  NODES = NODES or {}
  local function at(name, x, y)
    NODES[name] = {
      type = 0,
      node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
    }
  end
  at("empty", 0, 0)
  at("t_well_ruin", 150, 180) at("t_well_a", 150, 181) at("t_well_b", 150, 182)
  at("t_well_b_roof", 150, 100) at("t_well_c", 150, 183) at("t_mill_ruin", 300, 190)
  at("t_mill_c", 300, 191) at("t_house_ruin", 400, 300) at("t_house_a", 400, 301)
  at("t_edip", 700, 150)
  at("m_b_construct_well", 777, 0) at("m_b_construct_well_2", 778, 0)
  FX = FX or {}
  FX["m_build_app"] = { stopflags = 1, lifetime = 100000, pos = { 0, 0, 0, 0 } }
  texts = texts or {}
  texts.build_restored_names = { build_well = "The well" }
  texts.build_notrestored_names = { build_well = "The old well" }
)";

// Scripted tables supply the data, while the buildings, the map and the profile are the program's
// globals. Tests set the profile before they start the map, because the buildings take their state
// from it at Init and Reset; a save point leaves that state alone.
class BuildTest : public tolvarin_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    qelt_engine::EngineSettings.screen_width = 1024;
    InitKeyBindings();
    ASSERT_EQ(GameLua().DoString(kGame), 0);
    ASSERT_EQ(MapLua(kMapEventStatus).DoString("default = { builds_done = {}, icons = {} }"), 0);
    ASSERT_EQ(MapLua(kMapEventMain).DoString("default = {}"), 0);
    ASSERT_EQ(MapLua(kMapEdip).DoString("quest_for_restore = 'q_edip_restore'"), 0);
    ASSERT_EQ(MapLua(kMapBuilds).DoString(kBuilds), 0);
    ASSERT_EQ(Intersects().DoString(kIntersects), 0);
    ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(kEngine), 0);
    // Must follow kBuilds, whose different_builds it reads. The order of that list is also the
    // index into the profile's arrays: build_well 0, build_mill 1, build_house1 2.
    _M_BUILD_LIST::ReadNames();
    CurrentProfile.gold = 1000;
  }

  // An ASSERT in this helper returns from the helper only, so the test itself goes on after a
  // failure. The log is cleared last; a test about messages of Init has to call Init and Open
  // directly.
  void StartMap(const std::string& savePoint = "ch_01_level_05") {
    ASSERT_TRUE(_M_MAIN.Init());
    _M_MAIN.Open();
    ApplySavePoint(savePoint);
    hge_->ClearLogLines();
  }
  // IndexOf answers 0 for an unknown name, so a misspelt one gives the well here and no failure.
  static _M_BUILD& Build(const char* name) {
    return _M_BUILD_LIST::At(_M_BUILD_LIST::IndexOf(name));
  }
  // Changes the profile only; the map shows it after the next Init or Reset. Variants count from
  // 0, so 1 means gra_build_2 and the second price. The name must be in the list, since PositionOf
  // gives -1 for others and the result is an index.
  static void Profile(const char* name, bool built, int variant) {
    const int i = _M_BUILD_LIST::PositionOf(name);
    CurrentProfile.is_map_build[i] = built;
    CurrentProfile.build_variant[i] = variant;
  }

  // One frame of the map's input and update, as the game runs them while screen 29 is open.
  void MapFrame(int ms = 10) {
    // Put back before every frame, so a cursor_hand read afterwards was set by this frame and is
    // not left from an earlier hover.
    WantedCursorName = "cursor_menu";
    Frame(ms);
    _M_MAIN.Input();
    _M_MAIN.Update();
  }
  void MapFrames(int n, int ms = 10) {
    for (int i = 0; i < n; ++i) MapFrame(ms);
  }
  void Point(float x, float y) { hge_->MoveMouse(x, y); }
  // A left click at the pointer: the press shows in one frame, the release in the next.
  void ClickHere() {
    hge_->Click();
    MapFrame();
    hge_->KeyUp(platform::HGEK_LBUTTON);
    MapFrame();
  }

  // The nodes the buildings push into the draw queue this frame, as (row, x of the node).
  static std::vector<std::pair<int, float>> Queued() {
    // The second value of each pair is the node's y, the mark kEngine gives every look item. Rows
    // ascend and slots keep their order within a row, so whole lists can be compared.
    _M_BUILD_LIST::Render();
    std::vector<std::pair<int, float>> out;
    for (int row = 0; row < MapDrawQueue::kRows; ++row)
      for (int s = 0; s < _M_DRAWQUEUE.GetRowCount(row); ++s)
        out.emplace_back(row, _M_DRAWQUEUE.GetSlot(row, s)->GetPosition().y);
    _M_DRAWQUEUE.ResetForTests();
    return out;
  }

  static int Entries(const std::string& entry) {
    const auto& e = CallLog::Entries();
    return static_cast<int>(std::count(e.begin(), e.end(), entry));
  }
  static bool Logged(const std::string& text) {
    for (const std::string& e : CallLog::Entries())
      if (e == "GameLog(" + text + ")") return true;
    return false;
  }
};

// The drawn look follows the state: rows by the code (y 182 for by-y, 768 for the top, the row of
// 1000 + r), nothing for code 3 nor for a variant outside 0..2.
TEST_F(BuildTest, EachStateDrawsItsLookByTheItemsCodes) {
  // The codes in kBuilds give the rows. The ruin's code 1 puts it in the row of its y, 180; code 0
  // means row 0. Variant 2 lists one node twice, with 1300 for row 300 and 3 for nothing, hence
  // one pair. With variant 3 or -1 not even the ruin is drawn.
  const struct {
    bool built;
    int variant;
    std::vector<std::pair<int, float>> queued;
  } cases[] = {
      {false, 0, {{180, 180.0f}}},
      {true, 0, {{0, 181.0f}}},
      {true, 1, {{182, 182.0f}, {768, 100.0f}}},
      {true, 2, {{300, 183.0f}}},
      {true, 3, {}},
      {true, -1, {}},
  };
  StartMap();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.built << " variant " << c.variant);
    Profile("build_well", c.built, c.variant);
    _M_MAIN.Reset();
    // Leaves the well's items only: y 190 is the mill's ruin, 300 the first house's and 150
    // build_edip.
    std::vector<std::pair<int, float>> well;
    for (const auto& q : Queued())
      if (q.second >= 100.0f && q.second < 190.0f && q.second != 150.0f) well.push_back(q);
    EXPECT_EQ(well, c.queued);
  }
}

TEST_F(BuildTest, ALookListKeepsItsFirst30ItemsAndSaysSoOnce) {
  Profile("build_mill", true, 2);
  ASSERT_TRUE(_M_MAIN.Init());
  EXPECT_EQ(Build("build_mill").lookCount, 30);
  _M_MAIN.Reset();
  _M_BUILD_LIST::ShowPreview("build_mill", 2);
  EXPECT_EQ(Build("build_mill").previewCount, 30);
  EXPECT_EQ(CountLogLines("build_mill.gra_build_3: 31 look items, only the first 30 kept"), 1);
}

// The profile calls the road built, yet without a table it counts as a ruin with an empty look.
// StartMap would clear the line that Init logs, so the steps are written out here.
TEST_F(BuildTest, AMissingTableIsSaidOnceAndLeavesAnEmptyRuinThatTakesNoClicks) {
  Profile("build_road", true, 0);
  hge_->ClearLogLines();
  ASSERT_TRUE(_M_MAIN.Init());
  _M_MAIN.Open();
  EXPECT_EQ(CountLogLines("build_road: building table missing"), 1);
  _M_MAIN.Reset();
  ApplySavePoint("ch_01_level_05");
  EXPECT_EQ(CountLogLines("build_road: building table missing"), 1);
  EXPECT_FALSE(_M_BUILD_LIST::IsBuilt("build_road"));
  EXPECT_EQ(Build("build_road").lookCount, 0);
  CallLog::Start();
  _M_BUILD_LIST::AutoClick("build_road");
  _M_BUILD_LIST::AutoClick("build_well");
  EXPECT_EQ(Entries("_M_EDIP::OnMapEvent(build_road)"), 0);
  EXPECT_EQ(Entries("_M_EDIP::OnMapEvent(build_well)"), 1) << "the rest of the map goes on";
}

TEST_F(BuildTest, TheHoverTextFadesInAfter500MsAndTheLaterBuildingWinsAnOverlap) {
  StartMap();
  Point(275, 150);  // over the well and the mill
  // 50 frames of 10 ms make exactly 500 ms, which is not past the limit; the 1 ms frame after them
  // makes 501.
  MapFrames(50);
  EXPECT_FALSE(Build("build_mill").hover.textVisible);
  MapFrame(1);
  EXPECT_TRUE(Build("build_mill").hover.textVisible);
  EXPECT_EQ(Build("build_mill").hover.side, 0);
  EXPECT_FALSE(Build("build_well").hover.hovering) << "the mill, later in the list, took it";
  EXPECT_EQ(CountLogLines("sound not found [city_covertext_app]"), 1);

  Point(512, 150);  // the mill only, on the right half
  MapFrame();
  EXPECT_EQ(Build("build_mill").hover.side, 0) << "chosen once per hover";
  Point(900, 600);
  // This frame already counts 10 ms of the fade-out; the 24 after it bring 250, which still shows
  // the text, and the next one makes 260.
  MapFrame();
  MapFrames(24);  // 250 ms since the fade-out began
  EXPECT_TRUE(Build("build_mill").hover.textVisible);
  MapFrame();
  EXPECT_FALSE(Build("build_mill").hover.textVisible);

  Point(512, 150);
  // A new hover, so the side is chosen again: x 512 belongs to the right half of the 1024 wide
  // screen.
  MapFrames(51);
  EXPECT_EQ(Build("build_mill").hover.side, 1);
}

TEST_F(BuildTest, TheHoverTextNodesHoldTheStatesTitle) {
  Profile("build_well", false, 0);
  StartMap();
  EXPECT_EQ(Build("build_well").hoverTexts[0]->GetText(), L"The old well");
  // The building counts as restored from this call on, so its title changes to the one in
  // build_restored_names with no frame, save point or reset in between.
  Build("build_well").StartConstruction(0);
  EXPECT_EQ(Build("build_well").hoverTexts[1]->GetText(), L"The well");
}

// Clicks on the ruined well (its door is a zone, the rest of it only hover area) and on the
// guide's house, by the player or by the map's ambient events, with the map's switches: the
// pointer's switches hold back the player's clicks, not the map's own.
TEST_F(BuildTest, TheClickGateWithTheStoryDangerAndTheMenuDuringADisaster) {
  // The player's click on the well needs a zone, while build_edip takes it anywhere in its area. A
  // locking save point stops the well for the player and for AutoClick, but not build_edip.
  // Danger, or the main menu open during a disaster, stops the player on both buildings and
  // AutoClick on neither.
  const struct {
    const char* savePoint;
    const char* building;
    bool automatic;
    bool onZone;
    bool danger;
    bool menuDuringCrash;
    bool accepted;
  } cases[] = {
      // savePoint        building      auto   zone   danger menu+crash accepted
      {"ch_01_level_05", "build_well", false, true, false, false, true},
      {"ch_01_level_05", "build_well", false, false, false, false, false},
      {"ch_01_level_02", "build_well", false, true, false, false, false},
      {"build_house1", "build_well", false, true, false, false, false},
      {"ch_01_level_05", "build_well", false, true, true, false, false},
      {"ch_01_level_05", "build_well", false, true, false, true, false},
      {"ch_01_level_05", "build_edip", false, true, false, false, true},
      {"ch_01_level_05", "build_edip", false, false, false, false, true},
      {"ch_01_level_01", "build_edip", false, false, false, false, true},
      {"ch_01_level_01", "build_edip", false, true, true, false, false},
      {"ch_01_level_01", "build_edip", false, true, false, true, false},
      {"ch_01_level_05", "build_well", true, false, true, false, true},
      {"ch_01_level_05", "build_well", true, false, false, true, true},
      {"ch_01_level_01_2", "build_well", true, false, false, false, false},
      {"ch_01_level_01_2", "build_edip", true, false, true, true, true},
  };
  StartMap();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.savePoint << " " << c.building << " auto " << c.automatic << " zone "
                 << c.onZone << " danger " << c.danger << " menu " << c.menuDuringCrash);
    ApplySavePoint(c.savePoint);
    _A3_MAP::danger = c.danger;
    _M_CRASH::SetRunningForTests(c.menuDuringCrash);
    if (c.menuDuringCrash) OpenScreen(ScreenId::MainMenu);
    const bool well = std::string(c.building) == "build_well";
    if (well)
      Point(c.onZone ? 120.0f : 200.0f, c.onZone ? 170.0f : 120.0f);
    else
      Point(c.onZone ? 710.0f : 790.0f, c.onZone ? 110.0f : 190.0f);
    MapFrame();
    // Started after the hover frame and stopped at the end of the row, so a count of 1 belongs to
    // this row's click.
    CallLog::Start();
    if (c.automatic) {
      Point(900, 600);
      _M_BUILD_LIST::AutoClick(c.building);
    } else {
      EXPECT_EQ(WantedCursorName == "cursor_hand", c.accepted) << "the hand shows while it counts";
      ClickHere();
    }
    EXPECT_EQ(Entries(std::string("_M_EDIP::OnMapEvent(") + c.building + ")"), c.accepted ? 1 : 0);
    const std::string line =
        std::string(c.automatic ? "+++ AUTO CBE BUILD: name = " : "+++ CLICK BUILD: name = ") +
        c.building + ", pos = 0 +++";
    EXPECT_EQ(Logged(line), c.accepted);
    CallLog::Stop();
    CloseScreen(ScreenId::MainMenu);
    _M_CRASH::SetRunningForTests(false);
    _A3_MAP::danger = false;
    Point(900, 600);
    MapFrame();
  }
}

TEST_F(BuildTest, AClickCountsOnReleaseAndNamesTheZoneItHit) {
  Profile("build_well", true, 0);
  StartMap();
  // The restored well lists well_b_side first and well_b_door second. At y 170 the point misses
  // the first, so the log names pos = 1; zones count from 0 in table order.
  Point(120, 170);  // the restored well's second zone
  CallLog::Start();
  hge_->Click();
  MapFrame();
  EXPECT_EQ(Entries("_M_EDIP::OnMapEvent(build_well)"), 0) << "not on the press";
  hge_->KeyUp(platform::HGEK_LBUTTON);
  MapFrame();
  EXPECT_TRUE(Logged("+++ CLICK BUILD: name = build_well, pos = 1 +++"));
  EXPECT_EQ(Entries("_M_EDIP::OnMapEvent(build_well)"), 1);
}

TEST_F(BuildTest, AnAutomaticClickTakesZoneZeroUnlessTheStoryLocksIt) {
  StartMap();
  CallLog::Start();
  _M_BUILD_LIST::AutoClick("build_well");
  EXPECT_TRUE(Logged("+++ AUTO CBE BUILD: name = build_well, pos = 0 +++"));
  _M_BUILD_LIST::AutoClick("build_house1");  // no zones
  _M_BUILD_LIST::AutoClick("build_castle");  // no such building
  ApplySavePoint("ch_01_level_01_3");
  _M_BUILD_LIST::AutoClick("build_well");
  _M_BUILD_LIST::AutoClick("build_edip");
  EXPECT_EQ(Entries("_M_EDIP::OnMapEvent(build_well)"), 1);
  EXPECT_EQ(Entries("_M_EDIP::OnMapEvent(build_house1)"), 0);
  EXPECT_EQ(Entries("_M_EDIP::OnMapEvent(build_edip)"), 1);
}

// An unknown tutorial step falls back to the story's "default" entry, yet still locks the clicks.
TEST_F(BuildTest, ATutorialStepWithoutAnEntryStillLocksTheClicks) {
  StartMap("ch_01_level_01");
  // A point in the ruin's door, where a click counts at ch_01_level_05, so only the tutorial lock
  // can turn it down.
  Point(120, 170);
  CallLog::Start();
  ClickHere();
  EXPECT_EQ(Entries("_M_EDIP::OnMapEvent(build_well)"), 0);
}

TEST_F(BuildTest, ConstructionOfVariantTwoRunsItsPhaseAndRestoreBooksIt) {
  StartMap();
  _M_BUILD& well = Build("build_well");
  CallLog::Start();
  // Variant 1 means gra_build_2 with its two items. The call changes the building in memory and
  // disables the map at once, while the profile waits for Restore.
  _M_BUILD_LIST::StartConstruction("build_well", 1);
  EXPECT_EQ(Entries("_M_EDIP::RunQuest(q_edip_restore)"), 1);
  EXPECT_TRUE(_M_BUILD_LIST::IsBuilt("build_well")) << "restored from the start, in memory";
  EXPECT_FALSE(CurrentProfile.is_map_build[0]);
  EXPECT_FALSE(_M_MAIN.enabled);
  ASSERT_EQ(well.lookCount, 2);
  EXPECT_NE(well.look[0].node->GetFx(), nullptr) << "m_build_app on the by-y node";
  EXPECT_EQ(well.look[1].node->GetFx(), nullptr) << "none on the no-effect roof";
  ASSERT_NE(_M_MAIN.lowEffects.NodeAt(0), nullptr);
  EXPECT_EQ(_M_MAIN.lowEffects.NodeAt(0)->GetPosition().x, 777.0f);
  EXPECT_EQ(CountLogLines("sound not found [m_build_app]"), 1);

  Point(120, 170);
  // Both limits are checked on each side: no second effect at 4000 ms but one at 4010, still
  // constructing at 5500 ms and done at 5510.
  MapFrames(400);  // 4000 ms
  EXPECT_EQ(_M_MAIN.highEffects.NodeAt(0), nullptr);
  EXPECT_FALSE(well.hover.hovering) << "the pointer is ignored while it is raised";
  MapFrame();
  ASSERT_NE(_M_MAIN.highEffects.NodeAt(0), nullptr);
  EXPECT_EQ(_M_MAIN.highEffects.NodeAt(0)->GetPosition().x, 778.0f);
  MapFrames(149);  // 5500 ms
  EXPECT_TRUE(_M_BUILD_LIST::IsConstructing("build_well"));
  MapFrame();
  EXPECT_FALSE(_M_BUILD_LIST::IsConstructing("build_well"));

  CallLog::Start();
  // Restore books the purchase: state and variant go to the profile and the second price is paid,
  // 1000 - 200 = 800. The chapter's other three buildings are ruins, so the ordinary restored save
  // point follows.
  _M_BUILD_LIST::Restore("build_well");
  EXPECT_TRUE(CurrentProfile.is_map_build[0]);
  EXPECT_EQ(CurrentProfile.build_variant[0], 1);
  EXPECT_EQ(CurrentProfile.gold, 800);
  EXPECT_TRUE(Logged(
      "+++ BUILD RESTORED: name = build_well, variant = 1, cost = 200, common_gold = 800 +++"));
  EXPECT_EQ(Entries("ApplySavePoint(restored)"), 1);
  EXPECT_EQ(Entries("_M_EDIP::SayInstantText(build_well_restored)"), 1);
  EXPECT_EQ(Entries("_A3_MAP::AllowFinalBuyPanel"), 0);
}

TEST_F(BuildTest, RestoringTheLastOfTheChaptersBuildingsAppliesItsFinalLevel) {
  // These three and the well are the whole of chapter_1.build_open, so the well's booking
  // completes the chapter.
  Profile("build_house1", true, 0);
  Profile("build_mill", true, 0);
  Profile("build_sea", true, 0);
  StartMap();
  _M_BUILD_LIST::StartConstruction("build_well", 0);
  CallLog::Start();
  _M_BUILD_LIST::Restore("build_well");
  EXPECT_EQ(Entries("ApplySavePoint(ch_01_level_final)"), 1);
  EXPECT_EQ(Entries("_A3_MAP::AllowFinalBuyPanel"), 1);
  EXPECT_EQ(Entries("_M_EDIP::SayInstantText(build_well_restored)"), 0);
  EXPECT_EQ(CurrentProfile.level_type, "level_final");
  EXPECT_EQ(CurrentProfile.level_num, 0);
  EXPECT_EQ(LastSavePoint(), "ch_01_level_final");
}

TEST_F(BuildTest, TheFirstHouseAppliesItsOwnSavePointAndAMissingChapterCountsAsNotComplete) {
  // The profile counts chapters from 0, so 4 asks for chapter_5, which kGame lacks. With no list
  // to check, the chapter is not complete and Restore goes on to the first house's save point.
  CurrentProfile.chapter = 4;
  StartMap();
  _M_BUILD_LIST::StartConstruction("build_house1", 0);
  CallLog::Start();
  _M_BUILD_LIST::Restore("build_house1");
  EXPECT_EQ(CountLogLines("levels_levels.chapter_5: chapter table missing"), 1);
  EXPECT_EQ(Entries("ApplySavePoint(build_house1)"), 1);
  EXPECT_EQ(Entries("_M_EDIP::SayInstantText(build_house1_restored)"), 1);
  EXPECT_EQ(CurrentProfile.gold, 1000) << "no cost_gold entry: free";
}

TEST_F(BuildTest, SetCostsAndTheProfilesPricesSurviveASavePoint) {
  CurrentProfile.build_need_res_gold[1] = {0, 9, 9};  // a first value of 0 keeps cost_gold
  StartMap();
  _M_BUILD_LIST::SetCosts("build_well", 300, 400, 500);
  _M_BUILD_LIST::SetCosts("build_castle", 1, 2, 3);
  ApplySavePoint("ch_01_level_06");
  EXPECT_EQ(_M_BUILD_LIST::GetCost("build_well", 0), 300);
  EXPECT_EQ(_M_BUILD_LIST::GetCost("build_well", 1), 400);
  EXPECT_EQ(_M_BUILD_LIST::GetLastCost("build_well"), 500);
  // The extra parentheses keep the comma in the array's template arguments from splitting the
  // macro's arguments.
  EXPECT_EQ((CurrentProfile.build_need_res_gold[0]), (std::array<int, 3>{300, 400, 500}));
  // The leading 0 in the mill's profile entry makes all of it count as unset, so the 9 in last
  // place does not show either. An unknown name or a variant past the third costs 0.
  EXPECT_EQ(_M_BUILD_LIST::GetCost("build_mill", 0), 150);
  EXPECT_EQ(_M_BUILD_LIST::GetLastCost("build_mill"), 350);
  EXPECT_EQ(_M_BUILD_LIST::GetCost("build_castle", 0), 0);
  EXPECT_EQ(_M_BUILD_LIST::GetCost("build_well", 3), 0);
}

TEST_F(BuildTest, ASavePointEndsAPreviewAndAConstructionAMapResetThrowsTheConstructionAway) {
  StartMap();
  _M_BUILD_LIST::ShowPreview("build_well", 2);
  // The guide's house, the mill's ruin, the well's preview and the first house's ruin.
  EXPECT_EQ(Queued(), (std::vector<std::pair<int, float>>{
                          {150, 150.0f}, {190, 190.0f}, {300, 183.0f}, {300, 300.0f}}));
  ApplySavePoint("ch_01_level_06");
  EXPECT_FALSE(Build("build_well").previewOn);

  _M_BUILD_LIST::StartConstruction("build_well", 2);
  // Ends the phase but leaves the well restored in memory, though nothing was booked; only the
  // reset reads the profile again and brings the ruin back.
  ApplySavePoint("ch_01_level_06");
  EXPECT_FALSE(_M_BUILD_LIST::IsConstructing("build_well"));
  EXPECT_TRUE(_M_BUILD_LIST::IsBuilt("build_well")) << "a save point keeps the state in memory";
  _M_MAIN.Reset();
  EXPECT_FALSE(_M_BUILD_LIST::IsBuilt("build_well")) << "the profile never had it";
}

TEST_F(BuildTest, NamesNoBuildingHasGetTheDefaultsAndChangeNothing) {
  StartMap();
  EXPECT_FALSE(_M_BUILD_LIST::IsBuilt("build_castle"));
  // 0 is also the well's index, so IndexOf cannot tell an unknown name from the first building;
  // PositionOf, with its -1, can.
  EXPECT_EQ(_M_BUILD_LIST::IndexOf("build_castle"), 0);
  EXPECT_EQ(_M_BUILD_LIST::IndexOf("build_mill"), 1);
  EXPECT_EQ(_M_BUILD_LIST::GetShopPos("build_castle").x, 0.0f);
  EXPECT_EQ(_M_BUILD_LIST::GetShopPos("build_well").x, 300.0f);
  _M_BUILD_LIST::StartConstruction("build_castle", 0);
  _M_BUILD_LIST::ShowPreview("build_castle", 0);
  _M_BUILD_LIST::Restore("build_castle");
  EXPECT_FALSE(_M_BUILD_LIST::IsConstructing("build_castle"));
  EXPECT_TRUE(_M_MAIN.enabled);
  EXPECT_EQ(CurrentProfile.gold, 1000);
  EXPECT_EQ(CurrentProfile.is_map_build, (std::array<bool, _M_BUILD_LIST::kMaxBuilds>{}));
}

TEST_F(BuildTest, OnlyTheFirst36NamesOfTheListAreKept) {
  ASSERT_EQ(
      MapLua(kMapBuilds).DoString("for i = 1, 40 do different_builds[i] = 'build_n' .. i end"), 0);
  hge_->ClearLogLines();
  _M_BUILD_LIST::ReadNames();
  _M_BUILD_LIST::ReadNames();
  EXPECT_EQ(CountLogLines("different_builds: 40 names, only the first 36 kept"), 1);
  EXPECT_EQ(_M_BUILD_LIST::NameAt(35), "build_n36");
  // Past the last kept name the list gives an empty string, and a dropped name is as unknown as
  // one never listed.
  EXPECT_EQ(_M_BUILD_LIST::NameAt(36), "");
  EXPECT_EQ(_M_BUILD_LIST::PositionOf("build_n37"), -1);
}

}  // namespace
}  // namespace tolvarin
