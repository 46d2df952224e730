// The guide on a small data set: his set-up within its caps, a save point's behaviour set, the
// priority quests after the pause, the menu's choice, the map events, his hover and click, the
// idle clock, his walks to the nearest area and to a random one, and broken quests.
#include "game/story/guide.h"

#include <gtest/gtest.h>

#include <string>

#include "game/base/call_log.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/city/city_map.h"
#include "game/city/map_hud.h"
#include "game/ui/hit_areas.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/game/story/story_test_support.h"

namespace tolvarin {
namespace {

// Drives the guide through small Lua tables and checks his record after each step. The four
// snippets go into the Lua states for engine, guide, quests and map events before Init reads them.
// Tests then steer him through calls such as RunQuest, ApplySavePoint and OnMapEvent, or by
// writing to his record, and let time pass with GuideFrame. Many quests are one long pause, so
// questName stays until something else changes it. Each walk is followed by such a pause, so
// actionIndex 2 means that the walk has ended.
const char* const kEngine = R"(
  texts = { man_names = { "Nobody", "Edip" }, man_edip = {} }
  local e = texts.man_edip
  local function groups(prefix, n)
    local t = {}
    for i = 1, n do t[i] = { prefix .. i } end
    return t
  end
  e.t30 = groups("a", 30)
  e.t40 = groups("b", 40)
  e.t150 = groups("c", 150)
  e.t100 = groups("d", 100)
  e.t8 = groups("g", 8)
  e.t_click = { { "click 1", "click 1b" } }
  e.t_idle = { { "idle 1" } }
  e.t_one = { { "one", "two", "three", "four", "five", "six" } }
  e.mon_treasure_first = { { "treasure!" }, { "other" } }
  e.build_house2_b_click = { { "standing" } }
  e.build_house2_u_click = { { "ruins" } }
  NODES = NODES or {}
  local function node(name, kind)
    NODES[name] = { type = kind, id = name,
      node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
  end
  for _, n in ipairs({ "empty", "m_edip_shadow", "m_edip_dtext_main", "m_edip_home_zzz",
                       "m_edip_home_rest" }) do node(n, 0) end
  node("empty_anim", 2)
  for _, s in ipairs({ "walk", "stand", "talk" }) do
    node("m_man_edip_" .. s .. "_l", 2)
    node("m_man_edip_" .. s .. "_r", 2)
  end
  FX = FX or {}
  FX.m_edip_home_zzz_dis = { stopflags = 1, lifetime = 400, pos = { 0, 0, 0, 0 },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 0, 0 } } }
  FX.t_walk = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
    velocity = { type = 1, param = 1, data = { 0, 60, 60, 100, 60, 60 } } }
)";

// Several lists exceed the guide's caps: 60 idle names and 60 pairs in many against 50 entries, 30
// + 40 menu groups against 50, and 150 + 100 monologue groups against 199 counted. start_rect is
// under 2 px wide, so he starts at its truncated corner, (100, 200).
const char* const kEdip = R"(
  name = 2
  type = "edip"
  start_rect = { 100.7, 200.2, 101.5, 201 }
  default_qa_minrect_dest_rect = { { 0, 0, 50, 50 } }
  idle_time = 1000
  quest_for_temp = "qt_temp"
  quest_for_restore = "qt_restore"
  quests_for_click = { "qt_click" }
  quests_for_point = { "qt_point" }
  quests_for_menu = { "qt_menu" }
  quests_for_monolog = { "qt_mono" }
  quests_for_build = { "qt_build" }
  quests_for_treasure = "qt_treasure"
  quests_for_bvariant = "qt_bvariant"
  quests_for_idle = {}
  for i = 1, 60 do quests_for_idle[i] = "qt_idle_" .. i end
  default_click = "t_click"
  default_idle = "t_idle"
  default_menu = { "t30", "t40" }
  default_ver_behavior = { active = 7, monolog = 0, build = 0, idle = 0 }
  default_menu_ver = { active = 30, monolog = 20 }
  default_active = { "active_a" }
  active_a = { { "qt_a", 10 }, { "qt_b", 20 } }
  many = {}
  for i = 1, 60 do many[i] = { "qt_m" .. i, i } end
  mono_keys = { "t150", "t100" }
)";

// hold gives a pause of 100 s, longer than a test lets one quest run, so such a quest does not end
// by itself. qt_two_texts and qt_one_text share the key t8 and differ in their number of qa_dtext
// actions, which decides the group they start at.
const char* const kQuests = R"(
  local function hold(dtext)
    return { term = {}, dtext = dtext, actions = { { type = "qa_pause", ttime = { 100000, 100001 } } } }
  end
  for _, n in ipairs({ "qt_temp", "qt_restore", "qt_point", "qt_menu", "qt_mono", "qt_build",
                       "qt_treasure", "qt_bvariant", "qt_a", "qt_b", "qt_p1", "qt_p3", "qe_temp",
                       "qe_welcome", "qe_click_olive_monolog_fast", "qe_click_olive_watering_fast",
                       "qe_click_fromhome_fast", "qe_click_tohome_rest_fast" }) do
    _G[n] = hold()
  end
  qt_click = { term = {}, actions = { { type = "qa_dtext", node = "talk" } } }
  qe_instantdtext = qt_click
  qe_pause500 = { term = {}, actions = { { type = "qa_pause", ttime = { 500, 501 } } } }
  qt_no_actions = { term = {}, actions = {} }
  local after = { type = "qa_pause", ttime = { 100000, 100001 } }
  local function walk(kind, rects)
    return { term = {}, actions = { { type = kind, dest_rect = rects, fx = "t_walk", node = "walk" },
                                    after } }
  end
  qt_min_inside = walk("qa_minrect", { { 300, 300, 310, 310 }, { 90, 190, 110, 210 } })
  qt_min_near = walk("qa_minrect", { { 104, 150, 200, 199 } })
  qt_min_far = walk("qa_minrect", { { 300, 200, 310, 210 } })
  qt_min_default = walk("qa_minrect", nil)
  qt_rnd = walk("qa_rndrect", { { 100, 200, 130, 230 }, { 250, 200, 280, 230 } })
  local say = { type = "qa_dtext", node = "talk" }
  qt_two_texts = { term = {}, dtext = "t8", actions = { say, say } }
  qt_one_text = { term = {}, dtext = "t8", actions = { say, after } }
)";

// sp sets all four weights to 0, so once its three points are used up nothing is left to choose.
// Its second point gives neither quest nor text, plain falls back to the defaults, and t_missing
// is a key without groups.
const char* const kEvents = R"(
  sp = { ver = { { active = 0, monolog = 0, build = 0, idle = 0 } }, active = { "many" },
         monolog = "mono_keys",
         point = { { "qt_p1", "t_one" }, { "", "" }, { "qt_p3", "" } } }
  plain = {}
  silent = { point = { { "qt_p1", "t_missing" } } }
)";

class EdipTest : public tolvarin_test::StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    qelt_engine::EngineSettings.screen_width = 1024;
    InitKeyBindings();
    ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(kEngine), 0);
    ASSERT_EQ(GameLua().DoString("m_common.def_edip_dtext_time_max = 5000 "
                                 "m_common.def_edip_dtext_time_min = 1500 "
                                 "m_common.def_edip_dtext_len_max = 100"),
              0);
    ASSERT_EQ(MapLua(kMapEdip).DoString(kEdip), 0);
    ASSERT_EQ(MapLua(kMapQuest).DoString(kQuests), 0);
    ASSERT_EQ(MapLua(kMapEventEdip).DoString(kEvents), 0);
    ResetIntersectsForTests();
    // The hit area is relative to where he stands. The hover test puts the mouse at (105, 190)
    // while he is at (100, 200), an offset of (5, -10), which lies inside.
    ASSERT_EQ(Intersects().DoString("map = { man = { nr = 1, rect = { { -12, -38, 24, 38 } } } }"),
              0);
    // Comes last because it fills the guide's record from the tables loaded above.
    _M_EDIP::Init();
  }
  void TearDown() override {
    _M_MAIN.hoverTaken = false;
    ResetIntersectsForTests();
    StoryTest::TearDown();
  }
  // A live reference to the module's record: tests read results through it and also write fields
  // to set up a state.
  static EdipRecord& Guide() { return _M_EDIP::RecordForTests(); }
  // The clock moves first, so Input and Update work with this frame's time. hoverTaken is cleared
  // in between, so a true value afterwards was set by this frame's Input or Update.
  void GuideFrame(int ms = 16) {
    Frame(ms);
    _M_MAIN.hoverTaken = false;
    _M_EDIP::Input();
    _M_EDIP::Update();
  }
  static bool Logged(const std::string& text) {
    for (const std::string& e : CallLog::Entries())
      if (e == "GameLog(" + text + ")") return true;
    return false;
  }
};

TEST_F(EdipTest, InitReadsItsListsAndDefaultTextsWithinTheirCapsAndRunsTheTempQuest) {
  const EdipRecord& g = Guide();
  EXPECT_EQ(g.displayName, "Edip");
  EXPECT_FLOAT_EQ(g.x, 100) << "a start rectangle under 2 px wide gives its truncated x1";
  EXPECT_FLOAT_EQ(g.y, 200);
  for (int i = 0; i < 50; ++i) {
    EXPECT_TRUE(g.idleQuests.enabled[static_cast<std::size_t>(i)]);
    EXPECT_EQ(g.idleQuests.weight[static_cast<std::size_t>(i)], 10);
  }
  EXPECT_EQ(g.idleQuests.quest[49], "qt_idle_50") << "60 names: the first 50";
  // Two keys of 30 and 40 groups: the 30 of the first and the first 20 of the second.
  EXPECT_EQ(g.defaultMenu.count(), 50);
  EXPECT_EQ(g.defaultMenu.group(29).lines[0], "a30");
  EXPECT_EQ(g.defaultMenu.group(30).lines[0], "b1");
  EXPECT_EQ(g.defaultMenu.group(49).lines[0], "b20");
  EXPECT_EQ(g.defaultClick.group(0).lineCount, 2);
  EXPECT_TRUE(g.running);
  EXPECT_EQ(g.questName, "qt_temp") << "Reset leaves only the temp weight";
  for (int m = 0; m < edip::kMemories; ++m) EXPECT_EQ(g.recent.memory(m)[0], -1);
}

TEST_F(EdipTest, ASavePointSetsItsListsTextsAndPrioritiesThenPauses) {
  _M_EDIP::ApplySavePoint("sp");
  const EdipRecord& g = Guide();
  EXPECT_EQ(g.weights.temp, 0);
  EXPECT_EQ(g.active.quest[48], "qt_m49");
  EXPECT_EQ(g.active.quest[49], "qt_m60") << "pairs past the fiftieth replace entry 49";
  EXPECT_EQ(g.active.weight[49], 60);
  // 150 + 100 groups: 199 counted, the rest written into group 199.
  EXPECT_EQ(g.monologTexts.count(), 199);
  // c1 to c150 fill indices 0 to 149, so d1 lands at 150 and d49 at 198. d50 to d100 are then
  // written one over another into 199, which leaves d100.
  EXPECT_EQ(g.monologTexts.group(198).lines[0], "d49");
  EXPECT_EQ(g.monologTexts.group(199).lines[0], "d100");
  EXPECT_EQ(g.clickTexts.count(), 1) << "no key: the default set";
  struct Entry {
    int weight;
    std::string quest;
    bool hasText;
  };
  // A weight is 101 plus the point's place in its list, and the smallest runs first, so points run
  // in the order written. The second has an empty name and takes qt_point, the only name in
  // quests_for_point.
  const Entry expected[] = {{101, "qt_p1", true}, {102, "qt_point", false}, {103, "qt_p3", false}};
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(g.priority.enabled[k]);
    EXPECT_EQ(g.priority.weight[k], expected[k].weight);
    EXPECT_EQ(g.priority.quest[k], expected[k].quest) << "an empty name: the point list's";
    EXPECT_EQ(g.priorityHasText[k], expected[k].hasText);
  }
  EXPECT_EQ(g.priorityTexts[0].lineCount, 5) << "one group of at most five lines";
  EXPECT_EQ(g.priorityTexts[0].lines[4], "five");
  EXPECT_FALSE(g.priority.enabled[3]);
  EXPECT_EQ(g.questName, "qe_pause500");

  // A name without a table changes nothing.
  _M_EDIP::Reset();
  _M_EDIP::ApplySavePoint("nowhere");
  // Reset brought temp back to 10, and applying sp had set it to 0, so 10 shows that the unknown
  // name was ignored.
  EXPECT_EQ(Guide().weights.temp, 10);
  // An empty set takes the defaults.
  _M_EDIP::ApplySavePoint("plain");
  EXPECT_EQ(Guide().weights.active, 7);
  EXPECT_EQ(Guide().active.quest[1], "qt_b");
  EXPECT_EQ(Guide().menuTexts.count(), 50);
}

TEST_F(EdipTest, PrioritiesRunAfterThePauseOnePerChoiceAndWaitWhileTheMenuIsOpen) {
  _M_EDIP::ApplySavePoint("sp");
  // 40 frames of 16 ms make 640 ms, enough to pass the 500 ms pause; the loop stops as soon as the
  // quest changes.
  for (int i = 0; i < 40 && Guide().questName == "qe_pause500"; ++i) GuideFrame(16);
  EdipRecord& g = Guide();
  EXPECT_EQ(g.questName, "qt_p1");
  EXPECT_EQ(g.behaviour, "point");
  EXPECT_EQ(g.lines.lines[0], "one");
  _M_EDIP::ChooseBehaviour();
  EXPECT_EQ(g.questName, "qt_point");

  g.mainMenuOpen = true;
  // The save point set temp to 0, so the menu draws between active and monolog. The result is
  // random, so the check is only that it is not a point.
  _M_EDIP::ChooseBehaviour();
  EXPECT_NE(g.behaviour, "point") << "the menu's choice";
  EXPECT_TRUE(g.priority.enabled[2]) << "waiting";
  g.mainMenuOpen = false;
  _M_EDIP::ChooseBehaviour();
  EXPECT_EQ(g.questName, "qt_p3");

  // Every weight 0 now: nothing is chosen and the previous quest starts again.
  g.actionIndex = 5;
  _M_EDIP::ChooseBehaviour();
  EXPECT_FALSE(g.chosen);
  EXPECT_EQ(g.questName, "qt_p3");
  EXPECT_EQ(g.actionIndex, 1);
}

TEST_F(EdipTest, OnTheMenuTheTempQuestAlwaysWinsWhileItHasWeight) {
  EdipRecord& g = Guide();
  g.mainMenuOpen = true;
  g.behaviour = "active";
  for (int i = 0; i < 20; ++i) {
    // In an ordinary draw some of the 20 seeds could let another behaviour win. While temp has
    // weight the draw is taken as total - 1, which falls in the last band, temp's own.
    qelt_engine::SeedRandom(static_cast<std::uint32_t>(i));
    _M_EDIP::ChooseBehaviour();
    EXPECT_EQ(g.questName, "qt_temp");
  }
  EXPECT_EQ(g.behaviour, "active") << "the label stays";
}

TEST_F(EdipTest, MapEventsStartTheirReactionsAndBuildingClicksSayTheirRemarks) {
  struct Case {
    const char* event;
    bool restored;
    bool atHome;
    const char* quest;  // "" the guide goes on with qt_a
    const char* line;
  };
  // build_edip picks its quest by atHome, and build_house2 its text by restored. build_well has no
  // remark texts in kEngine, so it must leave qt_a running just like an event that has no
  // reaction.
  const Case cases[] = {
      {"welcome", false, false, "qe_welcome", ""},
      {"bvariant", false, false, "qt_bvariant", ""},
      {"treasure_first", false, false, "qt_treasure", "treasure!"},
      {"treasure", false, false, "", ""},
      {"build_edip", false, false, "qe_click_tohome_rest_fast", ""},
      {"build_edip", false, true, "qe_click_fromhome_fast", ""},
      {"build_house2", true, false, "qt_click", "standing"},
      {"build_house2", false, false, "qt_click", "ruins"},
      {"build_well", true, false, "", ""},  // no remarks: not interrupted
      {"build_road", true, false, "", ""},
      {"build_tree1", true, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.event << (c.restored ? " restored" : ""));
    // Each case starts from the same long pause, so a changed questName can only come from the
    // event.
    _M_EDIP::RunQuest("qt_a");
    Guide().atHome = c.atHome;
    _M_EDIP::OnMapEvent(c.event, c.restored);
    const std::string quest = *c.quest ? c.quest : "qt_a";
    EXPECT_EQ(Guide().questName, quest);
    // mon_treasure_first has two groups and the first is expected, so this text is not drawn at
    // random.
    if (*c.line) {
      EXPECT_TRUE(Guide().hasText);
      EXPECT_EQ(Guide().texts[0].lines[0], c.line);
    }
    if (!*c.quest) {
      EXPECT_EQ(Guide().atHome, c.atHome) << "left alone";
    }
  }
  _M_EDIP::OnMapEvent("olive", false);
  EXPECT_TRUE(Guide().questName == "qe_click_olive_monolog_fast" ||
              Guide().questName == "qe_click_olive_watering_fast");
}

TEST_F(EdipTest, InstantTextSaysOneGroupOfUpToFiveLinesOrNothing) {
  _M_EDIP::SayInstantText("t_one");
  EXPECT_EQ(Guide().questName, "qe_instantdtext");
  EXPECT_EQ(Guide().texts[0].lineCount, 5);
  // No frame has passed: the quest's first action, a qa_dtext, opens its window within the call
  // itself.
  EXPECT_TRUE(Guide().speech.open);
  EXPECT_EQ(Guide().speech.text, "one");
  _M_EDIP::RunQuest("qt_a");
  _M_EDIP::SayInstantText("no_such_key");
  EXPECT_EQ(Guide().questName, "qt_a");
}

TEST_F(EdipTest, TheHoverTextFadesInPast500MsAndAClickLogsAndAnswers) {
  _M_EDIP::ApplySavePoint("plain");  // the default click texts
  _M_EDIP::RunQuest("qt_a");
  CallLog::Start();
  hge_->MoveMouse(105, 190);
  for (int i = 0; i < 5; ++i) GuideFrame(100);
  EXPECT_TRUE(_M_MAIN.hoverTaken);
  EXPECT_FALSE(Guide().hover.textVisible) << "500 ms is not past";
  GuideFrame(1);
  EXPECT_TRUE(Guide().hover.textVisible) << "501 ms";

  // Press and release get a frame each, so Input has run after both before the log is checked.
  hge_->Click();
  GuideFrame();
  hge_->KeyUp(platform::HGEK_LBUTTON);
  GuideFrame();
  EXPECT_TRUE(Logged("+++ CLICK EDIP: +++"));
  EXPECT_EQ(Guide().questName, "qt_click");
  EXPECT_TRUE(Guide().speech.open);
  EXPECT_EQ(Guide().speech.text, "click 1");
  CallLog::Stop();

  // At home he can be neither hovered nor clicked.
  CallLog::Start();
  _M_EDIP::RunQuest("qt_a");
  // The mouse has not moved and is still over his hit area, so only atHome keeps him from being
  // hovered.
  Guide().atHome = true;
  hge_->Click();
  GuideFrame();
  hge_->KeyUp(platform::HGEK_LBUTTON);
  GuideFrame();
  EXPECT_FALSE(Logged("+++ CLICK EDIP: +++"));
  EXPECT_FALSE(_M_MAIN.hoverTaken);
  EXPECT_EQ(Guide().questName, "qt_a");
  CallLog::Stop();
}

TEST_F(EdipTest, TheIdleClockCountsOnlyWhileTheHudTakesInputAndNotInItsBackMode) {
  map_hud::HudState& hud = _A3_MAP::StateForTests();
  struct Case {
    bool inputActive;
    bool hudOpen;
    int panelMode;
    bool counts;
  };
  const Case cases[] = {
      {false, true, 0, false},
      {true, true, 1, false},  // back mode
      {true, true, 0, true},
      {true, false, 1, true},  // back mode counts only while the HUD is open
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.inputActive << c.hudOpen << c.panelMode);
    _M_EDIP::Reset();
    hud.playLive = c.inputActive;
    hud.panelMode = c.panelMode;
    if (c.hudOpen)
      OpenScreen(ScreenId::MapHud);
    else
      CloseScreen(ScreenId::MapHud);
    // Ten frames of 100 ms reach idle_time, 1000, exactly. The comparison is strict, so the flag
    // comes only with the extra millisecond, at 1001.
    for (int i = 0; i < 10; ++i) GuideFrame(100);
    EXPECT_EQ(Guide().idleTimer, c.counts ? 1000 : 0);
    EXPECT_FALSE(Guide().idleElapsed) << "1000 ms is not past";
    GuideFrame(1);
    EXPECT_EQ(Guide().idleElapsed, c.counts);
  }
  CloseScreen(ScreenId::MapHud);
  // The HUD state is shared with the module, so the values set by the cases are replaced with
  // fresh ones.
  hud = map_hud::HudState();
}

TEST_F(EdipTest, AWalkToTheNearestAreaEndsAtOnceWhenInsideOrUnderFivePixels) {
  struct Case {
    const char* quest;
    bool noDefaults;
    bool endsAtOnce;
  };
  // For qt_min_near the nearest point to (100, 200) is (104, 199), about 4.1 px away and under the
  // limit of 5. For the default area it is (50, 50), about 158 px away, so he has to walk.
  const Case cases[] = {
      {"qt_min_inside", false, true},  // the second area holds him
      {"qt_min_near", false, true},    // 4 px away
      {"qt_min_far", false, false},
      {"qt_min_default", false, false},  // the default area at (0, 0) .. (50, 50)
      {"qt_min_default", true, true},    // no area at all: logged, ends
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.quest << (c.noDefaults ? " without defaults" : ""));
    // An earlier case may have moved him, and the distances hold only from this spot.
    Guide().x = 100;
    Guide().y = 200;
    const int defaults = Guide().rectCount;
    if (c.noDefaults) Guide().rectCount = 0;
    _M_EDIP::RunQuest(c.quest);
    GuideFrame();
    EXPECT_EQ(Guide().actionIndex, c.endsAtOnce ? 2 : 1);
    if (!c.endsAtOnce) {
      // body[0] is the _l node even for qt_min_far, whose area lies to his right, so the index
      // does not follow the direction of the walk.
      EXPECT_EQ(Guide().body[0]->GetId(), "m_man_edip_walk_l");
    }
    Guide().rectCount = defaults;
  }
  EXPECT_EQ(CountLogLines("qa_minrect without a rectangle"), 1);
  _M_EDIP::RunQuest("qt_min_default");
  Guide().rectCount = 0;
  _M_EDIP::RunQuest("qt_min_default");
  EXPECT_EQ(CountLogLines("qa_minrect without a rectangle"), 1) << "once per quest name";
}

TEST_F(EdipTest, APriorityQuestsRandomWalkStaysWithin50PixelsOthersGoFurther) {
  // The near area lies within 41 px of (100, 200), the far one 150 px and more.
  int far = 0;
  for (const char* label : {"point", "active"}) {
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(testing::Message() << label << " seed " << seed);
      qelt_engine::SeedRandom(seed);
      Guide().x = 100;
      Guide().y = 200;
      // The limit on the distance depends on this label, not on the quest: qt_rnd is the same in
      // both rounds.
      Guide().behaviour = label;
      _M_EDIP::RunQuest("qt_rnd");
      // At most 600 frames of 16 ms, 9.6 s, so a walk that does not end fails the check below
      // instead of hanging the test.
      for (int i = 0; i < 600 && Guide().actionIndex == 1; ++i) GuideFrame(16);
      ASSERT_EQ(Guide().actionIndex, 2);
      const bool isFar = Guide().x >= 250;
      if (std::string(label) == "point") {
        EXPECT_FALSE(isFar);
      } else if (isFar) {
        ++far;
      }
    }
  }
  EXPECT_GT(far, 0) << "outside a priority quest the limit is 500 px";
}

TEST_F(EdipTest, AQuestsOwnTextsStartAtGroupZeroUnlessItSpeaksOnce) {
  int moved = 0;
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    qelt_engine::SeedRandom(seed);
    _M_EDIP::RunQuest("qt_two_texts");
    EXPECT_EQ(Guide().textIndex, 0);
    EXPECT_EQ(Guide().textCount, 8);
    _M_EDIP::RunQuest("qt_one_text");
    // A random start can be group 0 by chance, so one seed proves nothing; at least one of the six
    // must give another of the 8 groups.
    if (Guide().textIndex != 0) ++moved;
  }
  EXPECT_GT(moved, 0) << "one qa_dtext: a random group";
}

TEST_F(EdipTest, AQuestWithoutActionsOrTableEndsAtItsNextTick) {
  for (const char* quest : {"qt_no_actions", "qt_nowhere"}) {
    SCOPED_TRACE(quest);
    _M_EDIP::RunQuest(quest);
    EXPECT_EQ(Guide().questName, quest) << "not chosen again within the call";
    // The new choice comes with the frame. Only temp has weight after Init, so it is bound to be
    // qt_temp.
    GuideFrame();
    EXPECT_EQ(Guide().questName, "qt_temp");
  }
}

TEST_F(EdipTest, APointKeyWithoutGroupsGivesNoLinesAndIsReportedOnce) {
  for (int i = 0; i < 2; ++i) {
    _M_EDIP::ApplySavePoint("silent");
    // The flag follows the key in the data, not the groups found, so an entry can be marked as
    // having text and still hold zero lines.
    EXPECT_TRUE(Guide().priorityHasText[0]);
    EXPECT_EQ(Guide().priorityTexts[0].lineCount, 0);
  }
  EXPECT_EQ(CountLogLines("man_edip.t_missing"), 1);
  // Its quest then runs with no lines to say.
  _M_EDIP::ChooseBehaviour();
  EXPECT_EQ(Guide().questName, "qt_p1");
  EXPECT_TRUE(Guide().hasText);
  EXPECT_EQ(Guide().texts[0].lineCount, 0);
}

TEST_F(EdipTest, InterruptFadesTheSleepSignAndClosesAnOpenWindow) {
  EdipRecord& g = Guide();
  _M_EDIP::SayInstantText("t_one");
  ASSERT_TRUE(g.speech.open);
  g.sleeping = true;
  g.atHome = true;
  _M_EDIP::Interrupt();
  EXPECT_FALSE(g.speech.open);
  EXPECT_FALSE(g.sleeping);
  EXPECT_FALSE(g.atHome);
  // sleeping is already false while the sign still runs its fade, so the flag and the node do not
  // finish together.
  EXPECT_TRUE(g.sleepNode->GetFx()) << "fading out";
}

}  // namespace
}  // namespace tolvarin
