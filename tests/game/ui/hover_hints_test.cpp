/*
 * Runs hover hints inside a started engine on Lua tables written by the fixture, and checks when a
 * hint opens, where its window lies and how it goes away. A test loads one managers list into
 * manager_, moves the mouse and steps frames; the Frame and Render callbacks reach the same object
 * through g_manager. Time is counted in frames of 16 ms unless a test sets another delta. Results
 * are read between frames from the hint's state, the quads of the last frame and the log, where
 * sounds and effects that cannot be found leave lines to count.
 */
#include "game/ui/hover_hints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/hit_areas.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/support/started_engine_test.h"

namespace tolvarin_test {
namespace {

using tolvarin::CoverManager;
using tolvarin::CoverNode;

// The image dot has its hot spot at 0, 0 and content sits at 0, 0, so the quad's first corner
// falls exactly on pointer plus window hotspot. The corner nodes carry no image, which leaves one
// textured quad per drawn hint. The lifetime of hide is what the fade test counts out in frames.
const char* const kEngineFile = R"(
shared_config_dir = "config\\"
IMAGES = { dot = { tex = "none", x = 0, y = 0, w = 10, h = 10, hot_spot = { 0, 0 } } }
local function node(id, type, image)
  return { type = type or 0, id = id, image = image,
           node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
NODES = {
  noimage = node("noimage"),
  win_lu = node("lu"), win_ru = node("ru"), win_rd = node("rd"), win_ld = node("ld"),
  content = node("content", 1, "dot"),
}
FX = {
  show = { stopflags = 1, lifetime = 100, pos = { 0, 0, 0, 0 },
           color_a = { type = 1, param = 0, data = { 0, 0, 0, 100, 255, 255 } } },
  hide = { stopflags = 1, lifetime = 100, pos = { 0, 0, 0, 0 },
           color_a = { type = 1, param = 0, data = { 0, 255, 255, 100, 0, 0 } } },
}
)";

// Areas: a (0..100, 0..100) and b (200..300, 0..100) in the upper left; all, the whole screen;
// h0 .. h9 far off the screen except h2 (400..500, 400..500) and h7 (450..550, 400..500), which
// overlap.
const char* const kIntersectsFile = R"(
areas = {
  a = { nr = 1, rect = { { 0, 0, 100, 100 } } },
  b = { nr = 1, rect = { { 200, 0, 100, 100 } } },
  all = { nr = 1, rect = { { 0, 0, 1024, 768 } } },
}
for i = 0, 9 do areas["h" .. i] = { nr = 1, rect = { { 5000 + 200 * i, 0, 100, 100 } } } end
areas.h2.rect[1] = { 400, 400, 100, 100 }
areas.h7.rect[1] = { 450, 400, 100, 100 }
)";

// Group g holds the defaults and an entry overrides just what it names: b keeps window w but opens
// with time 0. nostyle, nospot and flat are there to fail: an unknown window, a hotspot table with
// two of its four corners, and a number in place of a table. The loops fill their lists in slot
// order, so h0 lands in slot 0 of ten and n1 in slot 0 of sixty.
const char* const kCoverFile = R"(
covernodes = {
  g = {
    default_ttime = 500, default_win = "w", default_intersect_group = "areas",
    default_fx_app = "show", default_fx_dis = "hide",
    sound_app_name = "snd_app", sound_dis_name = "snd_dis",
    a = { intersect = "a", node = "content" },
    b = { intersect = "b", ttime = 0, node = "content" },
    c = { intersect = "all", ttime = 0, node = "content" },
    nofx = { intersect = "a", ttime = 0, node = "content", fx_dis = "missing_fx" },
    nostyle = { intersect = "a", win = "absent" },
    nospot = { intersect = "a", win = "w_nospot" },
    flat = 5,
  },
}
windows = {
  w = { node = { left_up = "win_lu", right_up = "win_ru", right_down = "win_rd",
                 left_down = "win_ld" },
        hotspot = { left_up = { 20, 30 }, right_up = { -120, 30 }, right_down = { -120, -60 },
                    left_down = { 20, -60 } } },
  w_nospot = { node = {}, hotspot = { left_up = { 0, 0 }, right_up = { 0, 0 } } },
}
managers = {
  screen = { { "g", "a" }, { "g", "b" } },
  whole = { { "g", "c" } },
  nofx = { { "g", "nofx" } },
  broken = { { "g", "a" }, { "nogroup", "x" }, { "g", "b" } },
  ten = {}, sixty = {},
}
for i = 0, 9 do
  covernodes.g["h" .. i] = { intersect = "h" .. i }
  managers.ten[i + 1] = { "g", "h" .. i }
end
for i = 1, 60 do
  covernodes.g["n" .. i] = { intersect = "a" }
  managers.sixty[i] = { "g", "n" .. i }
end
)";

// The engine callbacks are plain functions with no user argument, so they find the manager under
// test here. It does not own the manager, and it is null until SetUp ends and again once TearDown
// begins, when a frame must not touch one.
CoverManager* g_manager = nullptr;

// False keeps the HGE loop running; true would ask it to end.
bool Frame() {
  if (g_manager != nullptr) g_manager->Input();
  return false;
}
bool Render() {
  if (g_manager != nullptr) g_manager->Render();
  return false;
}

class CoverManagerTest : public qelt_test::StartedEngineTest {
 protected:
  // The Lua files and the frame function are in place before the base SetUp runs. Both hint tables
  // live outside the fixture, so they are reset before loading and nothing carries over from
  // another test. Clearing the log afterwards makes line counts start from zero.
  void SetUp() override {
    engine_.program().Write("qelt_engine.lua", kEngineFile);
    engine_.program().Write("config/intersects.lua", kIntersectsFile);
    engine_.program().Write("config/covernode.lua", kCoverFile);
    frame_func_ = Frame;
    qelt_test::StartedEngineTest::SetUp();
    qelt_engine::Core::SetRenderFunc(Render);
    qelt_engine::EngineSettings.screen_width = 1024;
    qelt_engine::EngineSettings.screen_heigth = 768;
    tolvarin::ResetIntersectsForTests();
    tolvarin::ResetCoverNodesForTests();
    tolvarin::LoadIntersects();
    tolvarin::LoadCoverNodes();
    hge_->SetFrameDelta(0.016f);
    hge_->ClearLogLines();
    g_manager = &manager_;
  }
  // The pointer goes first so that no callback reaches the manager from here on. manager_ itself
  // would live until the fixture object is destroyed, after the base TearDown, so its hints are
  // dropped now by assigning an empty manager.
  void TearDown() override {
    g_manager = nullptr;
    manager_ = CoverManager();
    tolvarin::ResetIntersectsForTests();
    tolvarin::ResetCoverNodesForTests();
    qelt_test::StartedEngineTest::TearDown();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) hge_->StepFrame();
  }
  // The content's quad of the last frame (the only textured picture the hints draw).
  int QuadCount() const { return static_cast<int>(hge_->last_frame_quads().size()); }
  // at(0) throws when nothing was drawn, so a test asserts QuadCount() first.
  float QuadX() const { return hge_->last_frame_quads().at(0).v[0].x; }
  float QuadY() const { return hge_->last_frame_quads().at(0).v[0].y; }

  CoverManager manager_;
};

// 31 frames of 16 ms make 496 ms, just short of 500; the 32nd makes 512. The missing sound is
// deliberate: its log line shows that the appear sound was asked for exactly once.
TEST_F(CoverManagerTest, AHintOfFiveHundredMsOpensInThe32ndFrameOf16Ms) {
  manager_.Load("screen");
  const CoverNode& a = manager_.GetCover(0);
  EXPECT_EQ(a.GetTtime(), 500);  // the group's default
  hge_->MoveMouse(50, 50);
  Frames(31);
  EXPECT_FALSE(a.IsShown());
  EXPECT_TRUE(a.IsWaiting());
  EXPECT_EQ(a.GetRestTimer(), 496);
  EXPECT_EQ(QuadCount(), 0);
  Frames(1);
  EXPECT_TRUE(a.IsShown());
  EXPECT_TRUE(a.IsDrawn());
  EXPECT_FALSE(a.IsWaiting());
  EXPECT_EQ(QuadCount(), 1);
  EXPECT_EQ(CountLogLines("sound not found [snd_app]"), 1);
}

// Frame time is taken in whole milliseconds. Three frames of 0.5 ms add nothing, although together
// they last 1.5 ms, and a timer still at 0 does not open even a hint whose time is 0.
TEST_F(CoverManagerTest, ATimeOfZeroOpensInTheFirstFrameOfAMillisecond) {
  manager_.Load("screen");
  const CoverNode& b = manager_.GetCover(1);
  EXPECT_EQ(b.GetTtime(), 0);  // its own
  hge_->MoveMouse(250, 50);
  hge_->SetFrameDelta(0.0005f);
  Frames(3);
  EXPECT_FALSE(b.IsShown());
  EXPECT_TRUE(b.IsWaiting());
  hge_->SetFrameDelta(0.001f);
  Frames(1);
  EXPECT_TRUE(b.IsShown());
}

TEST_F(CoverManagerTest, LeavingBeforeTheTimeOpensNothingAndABackStartsFromZero) {
  manager_.Load("screen");
  const CoverNode& a = manager_.GetCover(0);
  hge_->MoveMouse(50, 50);
  Frames(25);
  EXPECT_EQ(a.GetRestTimer(), 400);
  // x = 150 lies in the gap between area a, which ends at 100, and area b, which starts at 200, so
  // neither hint is under the pointer.
  hge_->MoveMouse(150, 50);
  Frames(1);
  EXPECT_FALSE(a.IsWaiting());
  Frames(40);
  EXPECT_FALSE(a.IsShown());
  hge_->MoveMouse(50, 50);
  Frames(1);
  // 16 and not 416: the 400 ms gathered before leaving are lost, and the hint again needs 32
  // frames.
  EXPECT_EQ(a.GetRestTimer(), 16);
  Frames(30);
  EXPECT_FALSE(a.IsShown());
  Frames(1);
  EXPECT_TRUE(a.IsShown());
}

// The screen centre is 512, 384. A window hangs away from the nearer edges: at 700, 500 the
// offsets -120, -60 put it at 580, 440. The cases on the centre lines fix the ties: y = 384
// belongs to the lower half, while x = 512 counts as right in the upper half and as left in the
// lower one.
TEST_F(CoverManagerTest, TheQuadrantOfThePointerChoosesTheWindow) {
  struct Case {
    float x, y;
    tolvarin::CoverQuadrant quadrant;
    const char* window;
    float hx, hy;
  };
  using namespace tolvarin;
  for (const Case& c : std::vector<Case>{{100, 100, kCoverLeftUp, "lu", 20, 30},
                                         {700, 100, kCoverRightUp, "ru", -120, 30},
                                         {700, 500, kCoverRightDown, "rd", -120, -60},
                                         {100, 500, kCoverLeftDown, "ld", 20, -60},
                                         {512, 100, kCoverRightUp, "ru", -120, 30},
                                         {512, 500, kCoverLeftDown, "ld", 20, -60},
                                         {511.5f, 383.5f, kCoverLeftUp, "lu", 20, 30},
                                         {512, 384, kCoverLeftDown, "ld", 20, -60},
                                         {513, 384, kCoverRightDown, "rd", -120, -60}}) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    EXPECT_EQ(ChooseCoverQuadrant(c.x, c.y, 1024, 768), c.quadrant);
    // Loading again makes the hint idle. Without it the hint from the previous case would still be
    // open and would keep that case's window.
    manager_.Load("whole");
    hge_->MoveMouse(c.x, c.y);
    Frames(1);
    const CoverNode& hint = manager_.GetCover(0);
    ASSERT_TRUE(hint.IsShown());
    EXPECT_EQ(hint.GetWindowNode()->GetId(), c.window);
    EXPECT_EQ(hint.GetWindowNode()->GetPosition().x, c.hx);
    EXPECT_EQ(hint.GetWindowNode()->GetPosition().y, c.hy);
    ASSERT_EQ(QuadCount(), 1);
    EXPECT_FLOAT_EQ(QuadX(), c.x + c.hx);
    EXPECT_FLOAT_EQ(QuadY(), c.y + c.hy);
  }
  // Odd screen sizes halve to whole pixels.
  EXPECT_EQ(ChooseCoverQuadrant(400, 10, 801, 601), kCoverRightUp);
  // 801 halves to 400 and 601 to 300. With a half of 400.5 the x of 400 above would have counted
  // as left.
  EXPECT_EQ(ChooseCoverQuadrant(399.5f, 299.5f, 801, 601), kCoverLeftUp);
}

// The quadrant is chosen once, on opening. After the move the window still uses the upper left
// offsets, 700 + 20 and 500 + 30; a fresh choice would have given 580, 440.
TEST_F(CoverManagerTest, AnOpenHintFollowsThePointerButKeepsItsWindow) {
  manager_.Load("whole");
  hge_->MoveMouse(100, 100);
  Frames(1);
  hge_->MoveMouse(700, 500);
  Frames(1);
  const CoverNode& hint = manager_.GetCover(0);
  EXPECT_EQ(hint.GetWindowNode()->GetId(), "lu");
  ASSERT_EQ(QuadCount(), 1);
  EXPECT_FLOAT_EQ(QuadX(), 720);
  EXPECT_FLOAT_EQ(QuadY(), 530);
}

TEST_F(CoverManagerTest, AClosingHintFadesWhereItWasThenGoesIdle) {
  manager_.Load("screen");
  const CoverNode& a = manager_.GetCover(0);
  hge_->MoveMouse(50, 50);
  Frames(32);
  ASSERT_TRUE(a.IsShown());
  hge_->MoveMouse(150, 150);
  Frames(1);
  EXPECT_FALSE(a.IsShown());
  EXPECT_TRUE(a.IsDrawn());
  EXPECT_EQ(CountLogLines("sound not found [snd_dis]"), 1);
  ASSERT_EQ(QuadCount(), 1);
  EXPECT_FLOAT_EQ(QuadX(), 70);  // where the pointer was, not where it is
  int drawn_frames = 1;
  // The limit of 100 ends the loop if the fade never does. The count starts at 1 for the frame
  // that closed the hint. Six frames cover 96 ms, the seventh passes 100, and the frame after it
  // finds the effect over and draws nothing.
  while (a.IsDrawn() && drawn_frames < 100) {
    Frames(1);
    if (a.IsDrawn()) ++drawn_frames;
  }
  // 100 ms of FX in frames of 16 ms, the FX advancing as it is drawn.
  EXPECT_EQ(drawn_frames, 7);
  EXPECT_EQ(QuadCount(), 0);
  EXPECT_FALSE(a.IsWaiting());
  EXPECT_FALSE(a.IsShown());
}

// The pointer returns two frames into the fade, so the hint is drawn and waiting at once: the fade
// does not block the timer, and the hint opens again after its full time.
TEST_F(CoverManagerTest, AClosingHintComesBackWhenThePointerReturns) {
  manager_.Load("screen");
  const CoverNode& a = manager_.GetCover(0);
  hge_->MoveMouse(50, 50);
  Frames(32);
  hge_->MoveMouse(150, 150);
  Frames(2);
  hge_->MoveMouse(50, 50);
  Frames(1);
  EXPECT_TRUE(a.IsWaiting());
  EXPECT_TRUE(a.IsDrawn());
  Frames(40);
  EXPECT_TRUE(a.IsShown());
}

// The fade normally ends the drawing, so a disappear effect that is not found would leave the
// window up for good. The hint closes in the same frame instead.
TEST_F(CoverManagerTest, ADisappearFxThatCannotEndClosesTheHintAtOnce) {
  manager_.Load("nofx");
  const CoverNode& hint = manager_.GetCover(0);
  hge_->MoveMouse(50, 50);
  Frames(1);
  ASSERT_TRUE(hint.IsShown());
  hge_->MoveMouse(150, 150);
  Frames(1);
  EXPECT_EQ(CountLogLines("fx descriptor [missing_fx] not found"), 1);
  EXPECT_FALSE(hint.IsDrawn());
  EXPECT_EQ(QuadCount(), 0);
}

TEST_F(CoverManagerTest, AnEarlierSlotTakesOverFromAnOpenLaterOne) {
  manager_.Load("ten");
  const CoverNode& two = manager_.GetCover(2);
  const CoverNode& seven = manager_.GetCover(7);
  // In both areas: the earlier slot wins, and the later one is never even tested.
  hge_->MoveMouse(470, 450);
  // Both hints use the group's 500 ms, so 32 frames open slot 2. Slot 7 is under the pointer just
  // as long, yet its timer never starts.
  Frames(32);
  EXPECT_TRUE(two.IsShown());
  EXPECT_FALSE(seven.IsWaiting());
  Frames(20);
  EXPECT_FALSE(seven.IsWaiting());
  EXPECT_FALSE(seven.IsShown());

  // Only in slot 7's area: slot 2 closes, and slot 7 opens after its own time.
  hge_->MoveMouse(520, 450);
  Frames(1);
  EXPECT_FALSE(two.IsShown());
  // 40 frames leave room for the 32 that slot 7 needs and for the fade of slot 2, which is over
  // well before.
  Frames(40);
  ASSERT_TRUE(seven.IsShown());
  ASSERT_FALSE(two.IsDrawn());

  // Back into the overlap: slot 7 closes in the same frame and slot 2's timer starts.
  hge_->MoveMouse(470, 450);
  Frames(1);
  EXPECT_FALSE(seven.IsShown());
  EXPECT_TRUE(seven.IsDrawn());
  EXPECT_TRUE(two.IsWaiting());
  EXPECT_EQ(two.GetRestTimer(), 16);
  Frames(31);
  EXPECT_TRUE(two.IsShown());
  EXPECT_FALSE(seven.IsShown());
}

TEST_F(CoverManagerTest, ALaterSlotWaitsWhileAnEarlierOneIsOpenElsewhere) {
  // A later hint can only start once the open one has closed: in the frame it closes, the later
  // slots are past the limit.
  manager_.Load("ten");
  hge_->MoveMouse(420, 450);  // slot 2 only
  Frames(32);
  ASSERT_TRUE(manager_.GetCover(2).IsShown());
  hge_->MoveMouse(520, 450);  // slot 7 only
  Frames(1);
  EXPECT_FALSE(manager_.GetCover(7).IsWaiting());
  Frames(1);
  EXPECT_TRUE(manager_.GetCover(7).IsWaiting());
}

// Unlike leaving the area, HideAll skips both the fade and the disappear sound. The pointer is
// still inside, so the timer starts over with the next frame: 1 + 30 frames are not enough, and
// the 32nd opens the hint and asks for the appear sound a second time.
TEST_F(CoverManagerTest, HideAllDropsTheWindowAtOnceAndItOpensAgainAfterItsTime) {
  manager_.Load("screen");
  const CoverNode& a = manager_.GetCover(0);
  hge_->MoveMouse(50, 50);
  Frames(32);
  ASSERT_TRUE(a.IsShown());
  manager_.HideAll();
  EXPECT_FALSE(a.IsShown());
  EXPECT_FALSE(a.IsDrawn());
  Frames(1);
  EXPECT_EQ(QuadCount(), 0);
  EXPECT_TRUE(a.IsWaiting());
  EXPECT_EQ(CountLogLines("sound not found [snd_dis]"), 0);
  EXPECT_EQ(CountLogLines("fx descriptor"), 0);
  Frames(30);
  EXPECT_FALSE(a.IsShown());
  Frames(1);
  EXPECT_TRUE(a.IsShown());
  EXPECT_EQ(CountLogLines("sound not found [snd_app]"), 2);
}

// Disabling the whole manager closes an open hint without fade or sound, and the timer stays off
// however long the pointer rests. The second half does the same for one hint by group and name;
// enabling it again takes the full 32 frames.
TEST_F(CoverManagerTest, DisabledHintsIgnoreThePointer) {
  manager_.Load("screen");
  const CoverNode& a = manager_.GetCover(0);
  hge_->MoveMouse(50, 50);
  Frames(32);
  ASSERT_TRUE(a.IsShown());
  manager_.SetEnabled(false);
  EXPECT_FALSE(a.IsShown() || a.IsDrawn() || a.IsWaiting());
  Frames(100);
  EXPECT_FALSE(a.IsShown() || a.IsWaiting());
  EXPECT_EQ(QuadCount(), 0);
  EXPECT_EQ(CountLogLines("sound not found [snd_dis]"), 0);

  manager_.SetEnabled(true);
  manager_.SetCoverEnabled("g", "a", false);
  EXPECT_FALSE(manager_.GetCover(1).IsShown());
  Frames(40);
  EXPECT_FALSE(a.IsWaiting());
  manager_.SetCoverEnabled("g", "a", true);
  Frames(32);
  EXPECT_TRUE(a.IsShown());
}

// The third argument is the name of the new area. The hint stays in slot 0 and keeps its time; 40
// frames over its old area would have been enough to open it.
TEST_F(CoverManagerTest, SetCoverParamMovesAHintToAnotherArea) {
  manager_.Load("screen");
  manager_.SetCoverParam("g", "a", "b");
  manager_.SetCoverParam("g", "missing", "a");  // nothing to change
  EXPECT_EQ(manager_.GetCover(0).GetIntersect(), "b");
  hge_->MoveMouse(50, 50);
  Frames(40);
  EXPECT_FALSE(manager_.GetCover(0).IsWaiting());
  hge_->MoveMouse(250, 50);
  Frames(1);
  EXPECT_TRUE(manager_.GetCover(0).IsWaiting());
}

// The pointer is outside both areas, so ShowAll depends on neither area nor timer. Closing this
// way is the ordinary kind, with one disappear sound per hint and a fade, unlike HideAll.
TEST_F(CoverManagerTest, ShowAllOpensAndClosesEveryHint) {
  manager_.Load("screen");
  hge_->MoveMouse(600, 600);
  manager_.ShowAll(true);
  EXPECT_TRUE(manager_.GetCover(0).IsShown());
  EXPECT_TRUE(manager_.GetCover(1).IsShown());
  manager_.ShowAll(false);
  EXPECT_FALSE(manager_.GetCover(0).IsShown());
  EXPECT_TRUE(manager_.GetCover(0).IsDrawn());
  EXPECT_EQ(CountLogLines("sound not found [snd_dis]"), 2);
}

// Names count from 1 and slots from 0, so n50 fills slot 49, the last one, and n51 to n60 are left
// out. AddCover on a full manager changes nothing.
TEST_F(CoverManagerTest, TheManagersListFillsAtMostFiftySlots) {
  manager_.Load("sixty");
  EXPECT_TRUE(manager_.IsPresent(49));
  EXPECT_EQ(manager_.FindCover("g", "n1"), 0);
  EXPECT_EQ(manager_.FindCover("g", "n50"), 49);
  EXPECT_EQ(manager_.FindCover("g", "n51"), -1);
  manager_.AddCover("g", "a");  // no room left
  EXPECT_EQ(manager_.FindCover("g", "a"), -1);

  // Loading again starts from slot 0 with every hint idle.
  manager_.Load("screen");
  EXPECT_EQ(manager_.FindCover("g", "a"), 0);
  EXPECT_EQ(manager_.FindCover("g", "b"), 1);
  EXPECT_FALSE(manager_.IsPresent(2));
  EXPECT_EQ(manager_.FindCover("g", "n1"), -1);
  EXPECT_TRUE(manager_.GetCover(0).IsEnabled());
}

// A bad entry is logged and skipped, and the next one moves up: b is third in the list but lands
// in slot 1. A list that does not exist leaves the manager empty, and frames still run.
TEST_F(CoverManagerTest, HintsAndInterfacesTheDataLacks) {
  manager_.Load("broken");
  EXPECT_EQ(CountLogLines("hover hint [nogroup].[x]"), 1);
  EXPECT_EQ(manager_.FindCover("g", "a"), 0);
  EXPECT_EQ(manager_.FindCover("g", "b"), 1) << "a hint that cannot load takes no slot";
  EXPECT_EQ(manager_.FindCover("nogroup", "x"), -1);

  manager_.Load("absent");
  EXPECT_EQ(CountLogLines("[covernode.lua] managers.absent: table not found"), 1);
  EXPECT_FALSE(manager_.IsPresent(0));
  hge_->MoveMouse(50, 50);
  Frames(40);
  EXPECT_EQ(QuadCount(), 0);
}

// The hints are loaded directly, without a manager. Each case goes one table deeper than a failed
// lookup before it; nospot gets as far as the third hotspot corner, since left_up and right_up are
// present. The error count makes sure loading stops at the first gap.
TEST_F(CoverManagerTest, AHintThatCannotLoadNamesTheFirstTableItLacks) {
  const struct {
    const char *group, *name, *line;
  } cases[] = {
      {"nogroup", "x", "[covernode.lua] covernodes.nogroup: table not found: hover hint"},
      {"g", "none", "[covernode.lua] covernodes.g.none: table not found: hover hint [g].[none]"},
      {"g", "flat", "[covernode.lua] covernodes.g.flat: table not found: hover hint [g].[flat]"},
      {"g", "nostyle", "[covernode.lua] windows.absent: table not found"},
      {"g", "nospot", "[covernode.lua] windows.w_nospot.hotspot.right_down: table not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    hge_->ClearLogLines();
    CoverNode hint;
    EXPECT_FALSE(hint.Load(c.group, c.name));
    EXPECT_FALSE(hint.IsEnabled());
    EXPECT_EQ(CountLogLines(c.line), 1);
    EXPECT_EQ(CountLogLines("| Error"), 1) << "one line per hint";
  }
}

}  // namespace
}  // namespace tolvarin_test
