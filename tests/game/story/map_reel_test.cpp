// The reel window on the story's small city: what each action does, how bad reel data ends the
// reel, and which calls its start and end make.
#include "game/story/map_reel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/base/call_log.h"
#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/city/city_map.h"
#include "game/city/map_hud.h"
#include "game/profile/player_profile.h"
#include "game/story/save_points.h"
#include "platform/hge.h"
#include "tests/game/story/story_test_support.h"

namespace tolvarin {
namespace {

using Calls = std::vector<std::string>;

// One reel for each rule under test. ttime -2 waits for Continue and 0 does not wait. "steps" puts
// its only wait last, "not_a_table" breaks at its second action after a valid first one, and
// "loop" runs a save point that starts "loop" again.
constexpr const char* kReels = R"(
  a30_reel = {
    steps = { actions = {
      { type = "a3_forb", data = "play", ttime = 0 },
      { type = "run_minigame", data = "p_crash_3", ttime = 0 },
      { type = "save_point", data = "build_house1", ttime = 0 },
      { type = "edip_quest", data = "qe_walk", ttime = 0 },
      { type = "man_quest", data = "q_talk", man_name = "man_ann", ttime = 0 },
      { type = "unknown", data = "ignored", ttime = -2 },
    } },
    other = { actions = { { type = "pause", ttime = -2 } } },
    firstbuild = { actions = { { type = "pause", ttime = 0 } } },
    empty = {},
    not_a_table = { actions = { { type = "pause", ttime = 0 }, 5 } },
    bad_goto = { actions = { { type = "win_yes_no", ttime = -2, yes_goto = 0, no_goto = -1 } } },
    loop = { actions = { { type = "run_point", data = "loop_point", ttime = -2 } } },
    no_button = { actions = { { type = "win_ok", data = "", win_node = "", ok_name = "nothing",
                                ttime = -2 } } },
  }
)";

class ReelTest : public tolvarin_test::StoryTest {
 protected:
  // The second script closes the circle: loop_point names the reel "loop", whose only action runs
  // loop_point.
  void SetUp() override {
    StoryTest::SetUp();
    ASSERT_EQ(GameLua().DoString(kReels), 0);
    ASSERT_EQ(MapLua(kMapEventMain)
                  .DoString("default = { events = {} }\n"
                            "loop_point = { events = { reel = 'loop' } }"),
              0);
  }
  // Input comes before Update, so a release or an answer is already known when the same frame
  // decides whether the action ends.
  void ReelFrame(int ms = 16) {
    Frame(ms);
    _A30_REEL::Input();
    _A30_REEL::Update();
    // Drawing advances the window's effects.
    _A30_REEL::Render();
  }
  // Entries are compared whole, arguments included, so a call with another argument is not
  // counted.
  static int Count(const Calls& calls, const std::string& entry) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), entry));
  }
};

TEST_F(ReelTest, ImmediateActionsRunInOneGoUpToTheFirstWait) {
  CallLog::Start();
  _A30_REEL::Start("steps");
  EXPECT_TRUE(IsScreenOpen(ScreenId::MapReel));
  EXPECT_FALSE(_M_MAIN.IsEnabled());
  EXPECT_TRUE(_A3_MAP::reelRunning);
  // No frame has run yet, so the first action must have run inside Start itself, after Start had
  // set its own filter.
  EXPECT_EQ(_A3_MAP::buttonFilter, "play") << "the reel's a3_forb follows the start's \"all\"";
  // None of these frames releases the last action, as only Continue ends a ttime of -2. The index
  // therefore stays at 5, the sixth action.
  for (int i = 0; i < 6; ++i) ReelFrame();
  const Calls calls = CallLog::Entries();
  CallLog::Stop();
  EXPECT_EQ(CurrentProfile.run_minigame, "p_crash_3");
  EXPECT_EQ(CurrentProfile.save_point, "build_house1");
  EXPECT_EQ(Count(calls, "_M_EDIP::RunQuest(qe_walk)"), 1);
  EXPECT_EQ(Count(calls, "_M_MAN_LIST::AddQuest(man_ann, q_talk, 101)"), 1);
  EXPECT_EQ(_A30_REEL::RunnerForTests().index(), 5) << "an unknown type is a pause of ttime";
  EXPECT_TRUE(_A30_REEL::IsRunning());
  // A pause has no window to hide, so one frame after Continue is enough to finish the reel and
  // give the map back.
  _A30_REEL::Continue();
  ReelFrame();
  EXPECT_FALSE(_A30_REEL::IsRunning());
  EXPECT_FALSE(IsScreenOpen(ScreenId::MapReel));
  EXPECT_TRUE(_M_MAIN.IsEnabled());
  EXPECT_FALSE(_A3_MAP::reelRunning);
  EXPECT_EQ(_A3_MAP::buttonFilter, "");
}

TEST_F(ReelTest, StartOverARunningReelReplacesItWithoutFinishingIt) {
  _A30_REEL::Start("other");
  // The log starts after the first reel, so a Finish in it could only come from the second Start.
  CallLog::Start();
  _A30_REEL::Start("steps");
  const Calls calls = CallLog::Entries();
  CallLog::Stop();
  EXPECT_EQ(Count(calls, "_A30_REEL::Finish"), 0);
  EXPECT_EQ(_A30_REEL::ReelName(), "steps");
}

// "other" needs the Continue to end, while "firstbuild" has ttime 0 and would end without it. Both
// finish once, and only the calls to the guide differ.
TEST_F(ReelTest, OnlyFirstbuildLeavesTheGuideOnTheReelsQuest) {
  struct Case {
    const char* reel;
    int guideCalls;
  };
  for (const Case c : {Case{"firstbuild", 0}, Case{"other", 1}}) {
    SCOPED_TRACE(c.reel);
    _A30_REEL::Start(c.reel);
    CallLog::Start();
    _A30_REEL::Continue();
    ReelFrame();
    const Calls calls = CallLog::Entries();
    CallLog::Stop();
    EXPECT_EQ(Count(calls, "_A30_REEL::Finish"), 1);
    EXPECT_EQ(Count(calls, "_M_EDIP::Interrupt"), c.guideCalls);
    EXPECT_EQ(Count(calls, "_M_EDIP::ChooseBehaviour"), c.guideCalls);
  }
}

// Data that cannot run must be finished by the time Start returns, with the screen closed and the
// map enabled again. An empty reel is valid, so it is still running after Start and ends in the
// next frame.
TEST_F(ReelTest, ReelDataThatCannotRunFinishesAtOnceWithOneLine) {
  struct Case {
    const char* reel;
    const char* line;  // empty: a valid empty reel, finished at its first update without a line
  };
  for (const Case c :
       {Case{"no_such_reel", "reel table not found"}, Case{"not_a_table", "action is no table"},
        Case{"bad_goto", "goto below 0"}, Case{"empty", ""}}) {
    SCOPED_TRACE(c.reel);
    // Lines of the case before would otherwise be counted in this one.
    hge_->ClearLogLines();
    _A30_REEL::Start(c.reel);
    if (*c.line != '\0') {
      EXPECT_FALSE(_A30_REEL::IsRunning());
      EXPECT_EQ(CountLogLines(c.line), 1);
    } else {
      EXPECT_TRUE(_A30_REEL::IsRunning());
      ReelFrame();
      EXPECT_FALSE(_A30_REEL::IsRunning());
    }
    EXPECT_FALSE(IsScreenOpen(ScreenId::MapReel));
    EXPECT_FALSE(_A3_MAP::reelRunning);
    EXPECT_TRUE(_M_MAIN.IsEnabled());
  }
}

TEST_F(ReelTest, ASavePointStartingItsOwnReelIsRefusedPastEightStarts) {
  // With the HUD open a save point starts its reel at once instead of arming it, so each Start
  // happens inside the one before.
  OpenScreen(ScreenId::MapHud);
  _A30_REEL::Start("loop");
  // The outer Start counts as well: it and kMaxNestedStarts nested ones are accepted, and the next
  // is refused with one line.
  EXPECT_EQ(_A30_REEL::StartCount(), _A30_REEL::kMaxNestedStarts + 1);
  EXPECT_EQ(CountLogLines("refused"), 1);
  EXPECT_TRUE(_A30_REEL::IsRunning()) << "the deepest start runs on";
  EXPECT_EQ(_A30_REEL::RunnerForTests().index(), 0);
}

TEST_F(ReelTest, AWindowWithoutItsButtonWaitsForAClickInsteadOfForever) {
  _A30_REEL::Start("no_button");
  EXPECT_EQ(CountLogLines("waits for a click instead"), 1);
  // Press and release fall in separate frames, as the wait is ended by a release. The third frame
  // lets the update act on it.
  auto click = [&] {
    hge_->Click();
    ReelFrame();
    hge_->KeyUp(platform::HGEK_LBUTTON);
    ReelFrame();
    ReelFrame();
  };
  click();
  EXPECT_TRUE(_A30_REEL::IsRunning()) << "a click in the first 700 ms is ignored";
  // This runs 44 frames of 16 ms, 704 ms in all, which alone passes the 700 ms guard.
  for (int t = 0; t < 700; t += 16) ReelFrame();
  click();
  // No hiding FX in this data: the window counts as hidden and the reel ends.
  for (int i = 0; i < 60 && _A30_REEL::IsRunning(); ++i) ReelFrame();
  EXPECT_FALSE(_A30_REEL::IsRunning());
}

}  // namespace
}  // namespace tolvarin
