// A townsperson under the pointer: its name fades in after 500 ms, a click logs, says a remark,
// and restarts the stable horse's quest; who is never hovered; which text a click says.
#include <gtest/gtest.h>

#include <string>

#include "game/base/call_log.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/city/city_map.h"
#include "game/city/map_hud.h"
#include "game/story/townspeople.h"
#include "game/ui/hit_areas.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/game/story/story_test_support.h"

namespace tolvarin {
namespace {

// Moves a simulated mouse over townspeople at known places and checks what hovering and clicking
// do to them. MapFrame stands in for one frame of the map: it advances the clock, clears the
// shared hover flags, then runs the roster's Input and Update. ClickAt builds a whole click from
// two such frames. The last test leaves the map out and checks the choice of a remark's text with
// a fixed roll.
const char* const kEngine = R"(
  texts = { man_names = { "Nobody", "Ann", "Bob" },
            man_status = { status_walk = "On my way.", general_t = "All is well." } }
  NODES = NODES or {}
  NODES["empty"] = { type = 0,
    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
)";

class ManInputTest : public tolvarin_test::StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    // The side on which a name appears depends on the middle of the screen, here 512, so man_ann
    // at x = 300 is in the left half.
    qelt_engine::EngineSettings.screen_width = 1024;
    InitKeyBindings();
    ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(kEngine), 0);
    ASSERT_EQ(
        GameLua().DoString(
            "m_common.man_click_mode_time = 2500 m_common.man_click_mode_dtext_wtype = 'dtext'"),
        0);
    ResetIntersectsForTests();
    // The hit area is relative to the townsperson. With man_ann at (300, 300), the pointer at
    // (305, 290) is 5 to the right and 10 up, inside it.
    ASSERT_EQ(Intersects().DoString("map = { man = { nr = 1, rect = { { -12, -38, 24, 38 } } } }"),
              0);
    // These quests must be in place before Init, which starts one. Their actions last 100000 ms,
    // so none ends by itself during a test.
    ASSERT_EQ(MapLua(kMapQuest).DoString(R"(
      q_walk = { term = {}, actions = {
        { type = "qa_stayanim_time", node = "stand", ttime = { 100000, 100001 }, dirx = -1,
          status_text = { "status_walk", 100 } } } }
      q_stable_click = { term = {}, actions = {
        { type = "qa_pause", ttime = { 100000, 100001 } } } }
    )"),
              0);
    _M_MAN_LIST::Init();
    // Ann stands alone at (300, 300); cid the sheep at (600, 300).
    Man(0).x = Man(0).y = 300;
    Man(2).x = 600;
    Man(2).y = 300;
  }
  void TearDown() override {
    // The hover flags and hit areas are global, and a flag left set would keep the pointer from
    // the next test's townspeople.
    _M_MAIN.hoverTaken = _M_MAIN.manHoverTaken = false;
    ResetIntersectsForTests();
    StoryTest::TearDown();
  }
  static _M_MAN& Man(int i) { return _M_MAN_LIST::At(i); }
  void MapFrame(int ms = 10) {
    Frame(ms);
    // Hovering is claimed anew each frame. Without this, last frame's claim would make Input pass
    // over everybody.
    _M_MAIN.hoverTaken = _M_MAIN.manHoverTaken = false;
    WantedCursorName = "cursor_menu";
    _M_MAN_LIST::Input();
    _M_MAN_LIST::Update();
  }
  void ClickAt(float x, float y) {
    hge_->MoveMouse(x, y);
    hge_->Click();
    MapFrame();
    // The release has a frame of its own, so the next ClickAt starts with the button up.
    hge_->KeyUp(platform::HGEK_LBUTTON);
    MapFrame();
  }
  static bool Logged(const std::string& text) {
    for (const std::string& e : CallLog::Entries())
      if (e == "GameLog(" + text + ")") return true;
    return false;
  }
};

TEST_F(ManInputTest, TheNameFadesInAfterHalfASecondOfRest) {
  _M_MAN& ann = Man(0);
  hge_->MoveMouse(305, 290);
  for (int i = 0; i < 5; ++i) MapFrame(100);
  EXPECT_TRUE(_M_MAIN.manHoverTaken);
  EXPECT_EQ(WantedCursorName, "cursor_hand");
  EXPECT_FALSE(ann.hover.textVisible) << "500 ms is not past";
  MapFrame(100);
  EXPECT_TRUE(ann.hover.textVisible) << "the first frame past 500 ms";
  EXPECT_EQ(ann.hover.side, 0) << "left of the middle";

  // Leaving fades the text out over 250 ms; leaving before it showed fades nothing.
  hge_->MoveMouse(100, 700);
  MapFrame(100);
  EXPECT_TRUE(ann.hover.textVisible);
  for (int i = 0; i < 2; ++i) MapFrame(100);
  EXPECT_FALSE(ann.hover.textVisible);
  hge_->MoveMouse(305, 290);
  // The rest starts from 0 again, and 300 ms is too short to show the name. Had it been shown, it
  // would still be fading one frame after leaving.
  for (int i = 0; i < 3; ++i) MapFrame(100);
  hge_->MoveMouse(100, 700);
  MapFrame(100);
  EXPECT_FALSE(ann.hover.textVisible);
}

TEST_F(ManInputTest, AClickLogsAndSaysARemarkForTheClickTime) {
  CallLog::Start();
  ClickAt(305, 290);
  EXPECT_TRUE(Logged("+++ CLICK MAN: name = Ann +++"));
  EXPECT_TRUE(Man(0).speech.open);
  // The time comes from man_click_mode_time in the set-up, not from the default of 3000.
  EXPECT_EQ(Man(0).speech.displayTime, 2500);
  CallLog::Stop();
}

TEST_F(ManInputTest, AnimalsSayNothingAndTheStableHorseRestartsItsQuest) {
  CallLog::Start();
  ClickAt(605, 290);
  // man_cid's name number, 99, is beyond the three names loaded here, so the line is compared with
  // whatever displayName the record got.
  EXPECT_TRUE(Logged("+++ CLICK MAN: name = " + Man(2).displayName + " +++"));
  EXPECT_FALSE(Man(2).speech.open) << "a sheep says nothing";
  CallLog::Stop();

  Man(2).type = "horse_m_2";
  // The second click finds the horse already playing q_stable_click and must start it again. Its
  // place is set before each click, so the pointer hits it wherever it was left.
  for (int click = 0; click < 2; ++click) {
    Man(2).x = 600;
    Man(2).y = 300;
    ClickAt(605, 290);
    EXPECT_EQ(Man(2).questName, "q_stable_click") << click;
    EXPECT_EQ(Man(2).questWeight, 101);
  }
  EXPECT_FALSE(Man(2).speech.open);
}

TEST_F(ManInputTest, SomeTownspeopleAreNeverUnderThePointer) {
  const struct {
    const char* what;
    // The lambdas capture nothing, so they convert to plain function pointers.
    void (*set)(_M_MAN&);
  } cases[] = {
      {"never hovered by name", [](_M_MAN& m) { m.name = "man_stadium_bbe_1"; }},
      {"free", [](_M_MAN& m) { m.free = true; }},
      {"hidden", [](_M_MAN& m) { m.actionType = QuestActionType::kNoDraw; }},
      {"saying its quest's line", [](_M_MAN& m) { m.actionType = QuestActionType::kDText; }},
      {"its window open", [](_M_MAN& m) { m.speech.open = true; }},
      {"the map in danger", [](_M_MAN&) { _A3_MAP::danger = true; }},
  };
  for (const auto& c : cases) {
    _M_MAN& ann = Man(0);
    ann.Init("man_ann");
    ann.x = ann.y = 300;
    hge_->MoveMouse(305, 290);
    Frame(10);
    // The state is set just before Input, with no Update between them that could work out the free
    // flag again.
    c.set(ann);
    _M_MAIN.hoverTaken = _M_MAIN.manHoverTaken = false;
    ann.Input();
    EXPECT_FALSE(_M_MAIN.manHoverTaken) << c.what;
    // This flag belongs to the map, so the Init of the next case would not clear it.
    _A3_MAP::danger = false;
  }
  // The same record and pointer without any of the exceptions: the cases above would prove nothing
  // if man_ann were simply out of reach.
  Man(0).Init("man_ann");
  Man(0).x = Man(0).y = 300;
  _M_MAIN.hoverTaken = _M_MAIN.manHoverTaken = false;
  Man(0).Input();
  EXPECT_TRUE(_M_MAIN.manHoverTaken) << "none of these: under the pointer";
  _M_MAIN.hoverTaken = true;
  _M_MAIN.manHoverTaken = false;
  Man(0).Input();
  EXPECT_FALSE(_M_MAIN.manHoverTaken) << "another map object took the pointer first";
}

TEST(ManRemark, WhichTextAClickSays) {
  const struct {
    const char* what;
    // The first field says whether there is a status text and the second is its percent; then come
    // the quest icon and the general icon. The status text is said when the roll is below the
    // percent: at 30, a roll of 29 says it and 30 does not, and at 100 even 99 does.
    RemarkInput in;
    int roll;
    bool status;
    bool drawn;
  } cases[] = {
      {"no status text: the general text, nothing drawn",
       {false, 100, false, false},
       0,
       false,
       false},
      {"a quest icon with a status text", {true, 0, true, false}, 99, true, false},
      {"stextall says at 100", {true, 100, false, false}, 99, true, true},
      {"below the percent", {true, 30, false, false}, 29, true, true},
      {"at the percent", {true, 30, false, false}, 30, false, true},
      {"a general icon always takes the general text", {true, 100, false, true}, 0, false, true},
  };
  for (const auto& c : cases) {
    bool drawn = false;
    // The roll is passed as a function so the test can see whether it was asked for. With a
    // general icon it is drawn although it cannot change the answer.
    EXPECT_EQ(SaysStatusText(c.in,
                             [&] {
                               drawn = true;
                               return c.roll;
                             }),
              c.status)
        << c.what;
    EXPECT_EQ(drawn, c.drawn) << c.what;
  }
}

}  // namespace
}  // namespace tolvarin
