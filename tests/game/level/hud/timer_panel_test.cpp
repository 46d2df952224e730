// The timer panel on the level fixture: its set-up per mode, the fill it draws, its clock, warning
// and time out, and what it pays. Frames are 10 ms; the fixture's effects end at once, so a flight
// lands in the frame after its award unless a test gives it a length.
#include "game/level/hud/timer_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/base/call_log.h"
#include "game/base/game_data.h"
#include "game/base/key_bindings.h"
#include "game/base/node_pool.h"
#include "game/level/current_level.h"
#include "game/level/hud/timer_panel_nodes.h"
#include "game/level/level_scene.h"
#include "game/level/level_stats.h"
#include "game/profile/player_profile.h"
#include "platform/hge.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "tests/game/level/level_test_support.h"

namespace tolvarin_test {
namespace {

using namespace tolvarin;
namespace T = tolvarin::_G_INT_TIMER;

// Running totals of what the panel reports through its task hook. An award in flight or still
// being counted up shows here only once it is reported, so a test can compare these totals with
// the panel and the profile.
struct TaskCount {
  int score = 0;
  int gold = 0;
};
// File-wide because the hook is a plain function and can carry no state of its own. SetUp clears
// it, so one test's totals never reach the next.
TaskCount g_tasks;
// Adds amounts up rather than counting calls, so an award of 20 reported in several steps still
// totals 20. Types other than score and gold are dropped.
void CountTask(int type, int amount, int) {
  if (type == T::kTaskScore) g_tasks.score += amount;
  if (type == T::kTaskGold) g_tasks.gold += amount;
}

// A test changes the data with Game or Engine first, then calls Level, which initialises the panel
// from it, then drives frames. Data changed after Level may come too late to be read.
class TimerPanelTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // The values are picked so that results can be worked out by hand. A fill height of 100 makes
    // one percent of the time one pixel, and each kind of gold pays a different sum, so a mix-up
    // shows. The file t_crash has no entry in levels_timer, which makes it a level without time.
    Game(R"(
      g_interface = {
        supertime = 1.5, num_timer_bubbles = 3, timer_bubbles_time = { 100, 101 },
        bubble_start_x = { 5, 6 }, bubble_start_y = 300, bubble_end_y = 100,
        timer_back_pos = { 10, 20 }, timer_height = 100, timer_warning_time = 10000,
        timer_warning_time_bonus = 5000, fill_active_dark_k = 0.5, fill_active_dark_per = 20,
        timer_rise_time = 1000, timer_warning_sound_time = 1000, timer_puzzle_time = 10,
        timer_green_per = 50, timer_red_per = 20, timer_green_mult = 0.8, timer_red_mult = 0.5,
        timer_pos_score = { 900, 100 }, timer_pos_gold = { 900, 200 },
        timer_pos_coins = { 900, 250 }, timer_pos_time = { 900, 300 }, timer_add_time_k = 10,
        timer_pos_show = { 800, 0 }, timer_pos_hide = { 1100, 0 },
        need_num_score_time = 30, need_num_score_d = 5, need_num_gold_time = 30,
        need_num_gold_d = 1, bonus_time_score = { 1500, 1000, 800 }, bonus_time_score_d = 1,
        bonus_nominal_time = 2500, gold_tile = 10, gold_gem = 20, gold_coin = 30,
        gold_bunch = 40, gold_phoenix = 50, time_gamefield = 5000,
        tile_fly_pause_len = { 100, 500 }, tile_fly_pause_k = { 1, 2 },
        dpos_chest_prize_text = { 3, 4 },
      }
      levels_timer = { t_normal = { ttime = 60 }, t_puzzle = { ttime = 2 }, bonus = { ttime = 60 } }
      levels_crash.t_crash = { num_parts = 2, int_cover_node = 'empty',
        int_part_node = { 'crash_part', 'crash_part' },
        int_fcpart_main_node = { 'empty', 'empty' }, int_fcpart_shadow_node = { 'empty', 'empty' } }
    )");
    // The node crash_part is the one that int_part_node of t_crash names above. The text formats
    // are what the score, gold, combo and time pop-ups are built from.
    Engine(R"(
      NODES.crash_part = { type = 0, node_data = { x = 0, y = 0, hscale = 1, vscale = 1,
                                                    color = { 255, 255, 255, 255 } } }
      -- The two layouts' backs tell apart.
      NODES.g_int_timer_back.node_data = { x = 1, y = 0, hscale = 1, vscale = 1,
                                           color = { 255, 255, 255, 255 } }
      NODES.g_int_timer_back_notime.node_data = { x = 2, y = 0, hscale = 1, vscale = 1,
                                                  color = { 255, 255, 255, 255 } }
      g_int_common = { texts = { score_famefield = '+%1%', score_box = 'box %1%',
        gold_box = 'gold %1%', combo = 'combo x%1%', time_add = '+%1% s' } }
    )");
    // A hair above 10 ms, yet the tests count in whole steps of 10: three frames give a play time
    // of exactly 30.
    hge_->SetFrameDelta(0.01001f);
    hge_->StepFrame();
    InitKeyBindings();
    g_tasks = TaskCount();
  }

  // The ASSERT ends only this helper when the Lua code fails. The test is marked as failed but
  // runs on with the data unchanged.
  void Engine(const std::string& code) {
    ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(code), 0);
  }

  // May be called several times in one test, each call starting the panel afresh. It sets just
  // these four level fields. CurrentLevel.running, the profile and the win and fail requests are
  // left to the test, which sets or clears them itself where they matter.
  void Level(const char* mode, bool timed, bool castle = false, const char* file = "t_normal") {
    CurrentLevel.mode = mode;
    CurrentLevel.timed = timed;
    CurrentLevel.castle = castle;
    CurrentLevel.file = file;
    // Init comes after the four fields because the layout, the limit and the counters shown all
    // depend on them.
    T::Init();
    T::task_progress = CountTask;
  }

  // One frame of the panel with the field idle or busy: its update, its drawing (which moves its
  // nodes), and the effect pool freeing finished flights.
  void Frame(bool idle = true) {
    // Written before Update, because a time out is held back in any frame where the field is busy.
    LevelStats::field_idle = idle;
    T::Update();
    T::Render();
    _G_GAME::EffectPool().Update();
  }
  void Frames(int n, bool idle = true) {
    for (int i = 0; i < n; ++i) Frame(idle);
  }

  // The sounds and notices of n frames.
  std::vector<std::string> Recorded(int n) {
    // Start drops the entries of an earlier recording, so each call returns the calls of its own n
    // frames alone.
    CallLog::Start();
    Frames(n);
    CallLog::Stop();
    return CallLog::Entries();
  }
  // Compares whole entries, so the argument in the brackets has to match as well as the function
  // name.
  static int Count(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
};

// In a clocked level the limit is ttime in ms, so 60 becomes 60000, and with supertime 60 * 1.5 =
// 90 s becomes 90000. A puzzle keeps ttime as it is, so 2 means two turns. The crash row is
// flagged as timed but its file has no ttime: it ends up untimed, yet keeps the timed layout with
// its bubbles. Only the relaxed normal level gets the other back, at x = 2.
TEST_F(TimerPanelTest, InitSetsTheLevelUpByModeAndTiming) {
  struct Case {
    const char* what;
    const char* mode;
    bool timed;
    bool castle;
    const char* file;
    int supertime;
    int level_time;
    bool untimed;
    float back_x;
    int bubbles;
    int rank;
    bool score_shown;
    bool coins_shown;
  };
  const Case cases[] = {
      {"a timed normal level", "normal", true, false, "t_normal", 0, 60000, false, 1, 3, 0, true,
       false},
      {"supertime stretches ttime 60 to 90 s", "normal", true, false, "t_normal", 1, 90000, false,
       1, 3, 0, true, false},
      {"a relaxed normal level takes the untimed layout", "normal", false, false, "t_normal", 0,
       60000, true, 2, 0, 0, true, false},
      {"a puzzle counts turns, not ms", "puzzle", false, false, "t_puzzle", 0, 2, false, 1, 3, -1,
       true, false},
      {"a bonus level is timed even unflagged", "bonus", false, false, "bonus", 0, 60000, false, 1,
       3, -1, true, false},
      {"a castle level pays coins", "normal", true, true, "t_normal", 0, 60000, false, 1, 3, 0,
       false, true},
      {"a crash level hides score and gold", "crash", true, false, "t_crash", 0, 0, true, 1, 3, -1,
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Has to be set before Level, since the limit is worked out once, in Init.
    CurrentProfile.supertime = c.supertime;
    Level(c.mode, c.timed, c.castle, c.file);
    EXPECT_EQ(T::level_time, c.level_time);
    // The limit, the time left and the turns left all start from the same number. The mode decides
    // which of the last two is used up afterwards.
    EXPECT_EQ(T::time_left, static_cast<float>(c.level_time));
    EXPECT_EQ(T::turns_left, c.level_time);
    EXPECT_EQ(T::untimed, c.untimed);
    EXPECT_EQ(T::detail::Nodes().back->GetPosition().x, c.back_x);
    EXPECT_EQ(T::num_bubbles, c.bubbles);
    EXPECT_EQ(T::rank, c.rank);
    EXPECT_EQ(T::score_text->IsVisible(), c.score_shown);
    EXPECT_EQ(T::coins_text->IsVisible(), c.coins_shown);
    EXPECT_FALSE(T::running);
    EXPECT_EQ(T::main->GetPosition().x, 1100.0f) << "the panel starts off screen";
  }
}

// The table has three entries, for difficulties 0 to 2. The values 3 and -1 would index outside
// it, so both fall back to index 1, which holds 1000.
TEST_F(TimerPanelTest, TheTimeGoldRateTakesTheMiddleEntryOutsideTheDifficulties) {
  const std::pair<int, int> cases[] = {{0, 1500}, {1, 1000}, {2, 800}, {3, 1000}, {-1, 1000}};
  for (const auto& [dif, rate] : cases) {
    CurrentProfile.dif = dif;
    Level("normal", true);
    EXPECT_EQ(T::bonus_time_score, rate) << "difficulty " << dif;
  }
}

TEST_F(TimerPanelTest, ALevelWithoutTimeIsPlayedUntimedAndSaysSo) {
  // The timed flag is passed as true on purpose: the missing entry alone has to turn the level
  // untimed. Otherwise a limit of 0 would run out in the first frame.
  Level("normal", true, false, "no_such_level");
  EXPECT_EQ(CountLogLines("gives no time: the level is played untimed"), 1);
  EXPECT_TRUE(T::untimed);
  T::Resume();
  Frames(50);
  EXPECT_EQ(T::time_left, 0.0f);
  EXPECT_FALSE(_G_GAME::fail_requested) << "no time out without a clock";
  T::Render();
  EXPECT_EQ(T::fill_active->GetPosition().y, 20.0f) << "the fill is full";
}

TEST_F(TimerPanelTest, TooManyBubblesOrPartsAreCutToTwenty) {
  // Both numbers are cut to the same bound of 20, each with its own log line. They are changed
  // before Level because the cut happens in Init.
  Game("g_interface.num_timer_bubbles = 25; levels_crash.t_crash.num_parts = 30");
  Level("crash", true, false, "t_crash");
  EXPECT_EQ(T::num_bubbles, 20);
  EXPECT_EQ(T::crash_num_parts, 20);
  EXPECT_EQ(CountLogLines("num_timer_bubbles 25 is above 20, read as 20"), 1);
  EXPECT_EQ(CountLogLines("num_parts 30 is above 20, read as 20"), 1);
}

// The fill's y is 20 when full and grows by one pixel for each percent missing: 45000 of 60000 is
// 75 percent, so 20 + 25 = 45. At 0 the sum would be 120, but the sliver stops it at 118.
// Darkening starts below 20 percent and reaches the factor 0.5 at nothing left.
TEST_F(TimerPanelTest, TheFillStandsForTheTimeShown) {
  struct Case {
    const char* what;
    std::function<void()> set;
    float y;
    float shade;
  };
  const Case cases[] = {
      {"full time", [] {}, 20, 1},
      {"half time", [] { T::time_left = 30000; }, 70, 1},
      {"no time keeps a 2-px sliver, darkest", [] { T::time_left = 0; }, 118, 0.5f},
      {"above the limit is capped", [] { T::time_left = 90000; }, 20, 1},
      {"the rising fill follows its value, never dark",
       [] {
         // While the fill rises, its own value replaces time_left. 3000 of 60000 is 5 percent, so
         // y is 115. That is well under the 20 percent where a normal fill darkens, yet the shade
         // stays 1.
         T::fill_rising = true;
         T::fill_rise_value = 3000;
       },
       115, 1},
      {"the summary's fill",
       [] {
         T::summary_fill_on = true;
         T::summary_fill_time = 45000;
       },
       45, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level("normal", true);
    c.set();
    // Only Render runs here, so the state set by hand is drawn before an Update can move it.
    T::Render();
    EXPECT_FLOAT_EQ(T::fill_active->GetPosition().y, c.y);
    EXPECT_FLOAT_EQ(T::fill_active->GetLocalData().r, c.shade);
  }
  Level("normal", false);
  T::time_left = 0;
  T::Render();
  EXPECT_FLOAT_EQ(T::fill_active->GetPosition().y, 20) << "an untimed level is always full";
  EXPECT_FLOAT_EQ(T::fill_active->GetLocalData().r, 1) << "and never dark";
}

TEST_F(TimerPanelTest, TheDeveloperClockShowsThePlayTimeWhenAsked) {
  Level("normal", true);
  // 605000 ms is 605 s, that is 10 minutes and 5 seconds. The seconds are padded to two digits.
  T::play_time = 605000;
  T::Render();
  EXPECT_EQ(T::detail::Nodes().dbg_timer_text->GetText(), L"0") << "not without the flag";
  DebugFlags.is_dbg_timer = true;
  T::Render();
  EXPECT_EQ(T::detail::Nodes().dbg_timer_text->GetText(), L"10:05");
}

// The band follows from the share of the limit left. 36000 is 60 percent, above the green 50, so a
// frame costs its full 10 ms. 18000 is 30 percent, so it costs 10 * 0.8 = 8. 6000 is 10 percent,
// under the red 20, so it costs 10 * 0.5 = 5.
TEST_F(TimerPanelTest, TheClockSlowsInTheGreenAndRedBands) {
  const std::pair<float, float> cases[] = {{36000, 10}, {18000, 8}, {6000, 5}};
  for (const auto& [left, spent] : cases) {
    Level("normal", true);
    T::Resume();
    T::time_left = left;
    Frame();
    EXPECT_FLOAT_EQ(T::time_left, left - spent) << "from " << left;
  }
}

TEST_F(TimerPanelTest, OnlyTimedNormalBonusAndTimedCrashLevelsCountDown) {
  struct Case {
    const char* mode;
    bool timed;
    const char* file;
    bool counts;
  };
  // The crash rows borrow t_normal, because t_crash has no time and could not show that the flag
  // decides.
  const Case cases[] = {{"normal", true, "t_normal", true},
                        {"normal", false, "t_normal", false},
                        {"bonus", false, "bonus", true},
                        {"crash", true, "t_normal", true},
                        {"crash", false, "t_normal", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.timed ? " timed" : " relaxed"));
    Level(c.mode, c.timed, false, c.file);
    // Init leaves the panel stopped, so a test of the clock has to call Resume before its frames.
    T::Resume();
    Frames(3);
    EXPECT_EQ(T::time_left < 60000.0f, c.counts);
    EXPECT_EQ(T::play_time, 30) << "play time runs in every mode but the puzzle";
  }
}

// The hold wins over Resume: the panel is running, yet neither the time left nor the play time
// moves.
TEST_F(TimerPanelTest, AHeldClockStandsStill) {
  Level("normal", true);
  T::Resume();
  T::timer_hold = true;
  Frames(5);
  EXPECT_EQ(T::time_left, 60000.0f);
  EXPECT_EQ(T::play_time, 0);
}

// With timer_add_time_k = 10, each ms of play pours in 10 ms, so a 10 ms frame adds 100 and 30000
// takes 300 frames. Frame 299 is therefore still pending and frame 300 ends it. The second gain
// would reach 80000 and is cut to 60000.
TEST_F(TimerPanelTest, ThirtySecondsPourInThreeSecondsAndStopAtTheLimit) {
  Level("normal", true);
  T::Resume();
  // Holding the clock keeps the countdown out of the sums. The pour goes on regardless.
  T::timer_hold = true;
  T::time_left = 20000;
  T::BeginTimeAdd(30000);
  Frames(299);
  EXPECT_TRUE(T::time_add_pending);
  Frame();
  EXPECT_FALSE(T::time_add_pending);
  EXPECT_FLOAT_EQ(T::time_left, 50000);
  T::BeginTimeAdd(30000);
  Frames(300);
  EXPECT_FLOAT_EQ(T::time_left, 60000) << "never past the level's time";
}

// The warning sound belongs to each switch-on, while the notice is remembered for the whole level.
// That is why the second drop to 9000, under the warning time of 10000, plays the sound again but
// adds no notice.
TEST_F(TimerPanelTest, TheWarningGoesOnAndOffAndItsNoticeShowsOnce) {
  Level("normal", true);
  T::Resume();
  T::time_left = 9000;
  std::vector<std::string> calls = Recorded(1);
  EXPECT_TRUE(T::warning_on);
  EXPECT_EQ(Count(calls, "Sound::Play(g_int_timer_warning)"), 1);
  EXPECT_EQ(Count(calls, "node_pool.Add(nt_g_int_timer_warning_notify)"), 1);
  T::time_left = 20000;
  Frame();
  EXPECT_FALSE(T::warning_on) << "a gain above the warning time turns it off";
  T::time_left = 9000;
  calls = Recorded(1);
  EXPECT_TRUE(T::warning_on);
  EXPECT_EQ(Count(calls, "Sound::Play(g_int_timer_warning)"), 1);
  EXPECT_EQ(Count(calls, "node_pool.Add(nt_g_int_timer_warning_notify)"), 0) << "once a level";

  Level("bonus", true, false, "bonus");
  T::Resume();
  // 4000 lies under both the normal warning time and the bonus one of 5000, so the warning has to
  // come on and only the notice is held back.
  T::time_left = 4000;
  calls = Recorded(1);
  EXPECT_TRUE(T::warning_on);
  EXPECT_EQ(Count(calls, "node_pool.Add(nt_g_int_timer_warning_notify)"), 0)
      << "never in the file named bonus";
}

// With 5 ms left, the first 10 ms frame already uses the time up. The three busy frames only
// postpone the result, which comes in the first idle frame.
TEST_F(TimerPanelTest, TimeOutWaitsForTheIdleFieldAndWinsABonusLevel) {
  Level("normal", true);
  T::Resume();
  T::time_left = 5;
  Frames(3, false);
  EXPECT_FALSE(_G_GAME::fail_requested) << "the field is busy";
  Frame();
  EXPECT_TRUE(_G_GAME::fail_requested);
  EXPECT_FALSE(T::warning_on);

  // The requests are shared game state that outlives a level, so the failure from the first half
  // has to be cleared before the bonus half is checked.
  _G_GAME::fail_requested = false;
  Level("bonus", true, false, "bonus");
  T::Resume();
  T::time_left = 5;
  Frame();
  EXPECT_TRUE(_G_GAME::win_requested);
  EXPECT_FALSE(_G_GAME::fail_requested);
}

// The level has two turns, so the first leaves 1 of 2 and a fill target of 50 percent. The last
// one stops the level at once but only starts a wait: 20 frames make 200 ms with no failure yet,
// and frame 21 asks for it.
TEST_F(TimerPanelTest, APuzzlesLastTurnFailsTwoHundredMsLaterUnlessWonFirst) {
  for (const bool won_first : {false, true}) {
    SCOPED_TRACE(won_first ? "won first" : "last turn");
    _G_GAME::fail_requested = _G_GAME::win_requested = false;
    Level("puzzle", false, false, "t_puzzle");
    CurrentLevel.running = true;
    T::SpendPuzzleTurn();
    EXPECT_EQ(T::turns_left, 1);
    EXPECT_FLOAT_EQ(T::puzzle_fill_target, 50);
    EXPECT_TRUE(CurrentLevel.running);
    T::SpendPuzzleTurn();
    EXPECT_EQ(T::turns_left, 0);
    EXPECT_FALSE(CurrentLevel.running);
    // Set after the last turn but before the wait is over, as when that turn's move wins the
    // level. The end of the wait then must not ask for a failure too.
    _G_GAME::win_requested = won_first;
    Frames(20);
    EXPECT_FALSE(_G_GAME::fail_requested);
    Frame();
    EXPECT_EQ(_G_GAME::fail_requested, !won_first);
  }
  // Goes on from the loop's second pass, where no turns are left.
  T::SpendPuzzleTurn();
  EXPECT_EQ(T::turns_left, 0) << "never below 0";
  EXPECT_TRUE(T::turn_timer.IsRunning()) << "the wait starts again";
}

// With a limit of 0, the share of turns left cannot be worked out, so the target stays at 100. 30
// frames are 300 ms, longer than the 200 ms wait, so a failure wrongly started would show.
TEST_F(TimerPanelTest, APuzzleWithoutTurnsHasNoLimitToRunOutOf) {
  Level("puzzle", false, false, "no_such_level");
  CurrentLevel.running = true;
  T::SpendPuzzleTurn();
  EXPECT_EQ(T::turns_left, 0);
  EXPECT_FLOAT_EQ(T::puzzle_fill_target, 100) << "the fill stays full, nothing divides by 0";
  EXPECT_TRUE(CurrentLevel.running);
  Frames(30);
  EXPECT_FALSE(_G_GAME::fail_requested);
}

TEST_F(TimerPanelTest, NoRiseTimeShowsTheFillFullAtOnce) {
  Game("g_interface.timer_rise_time = 0");
  Level("normal", true);
  T::Show();
  Frame();
  EXPECT_FALSE(T::intro_on);
  EXPECT_FLOAT_EQ(T::fill_active->GetPosition().y, 20);
}

// An interval of 100 to 101 ms is not over after 10 frames but is after 11, so the frame of each
// start is known in advance. Resume is never called: bubbles rise without the clock.
TEST_F(TimerPanelTest, OneBubbleStartsPerInterval) {
  // The long lifetime keeps started bubbles on screen. With the fixture's effects, which end at
  // once, they could not add up to three.
  Engine(
      "for i = 1, 3 do FX['g_timer_bubble_' .. i] = { stopflags = 1, lifetime = 100000, "
      "pos = { 0, 0, 0, 0 } } end");
  Level("normal", true);
  auto visible = [] {
    int n = 0;
    for (int i = 0; i < T::num_bubbles; ++i) n += T::detail::Nodes().bubbles[i]->IsVisible();
    return n;
  };
  EXPECT_EQ(visible(), 0);
  Frames(10);
  EXPECT_EQ(visible(), 0);
  Frame();
  EXPECT_EQ(visible(), 1);
  Frames(11);
  EXPECT_EQ(visible(), 2);
  Frames(33);
  EXPECT_EQ(visible(), 3) << "none starts while all show";
}

// The rise takes 1000 ms, or 100 frames. After 1 + 99 frames the intro is still on, and two more
// frames are enough to end it.
TEST_F(TimerPanelTest, TheIntroRaisesTheFillFromEmptyToFull) {
  Level("normal", true);
  T::Show();
  Frame();
  EXPECT_TRUE(T::fill_rising);
  T::Render();
  EXPECT_GT(T::fill_active->GetPosition().y, 100.0f) << "almost empty at first";
  Frames(99);
  EXPECT_TRUE(T::intro_on);
  Frames(2);
  EXPECT_FALSE(T::intro_on);
  EXPECT_FALSE(T::fill_rising);

  Level("puzzle", false, false, "t_puzzle");
  T::Show();
  Frame();
  EXPECT_FALSE(T::intro_on) << "a puzzle's intro ends in its first frame";
}

// What each kind pays in each kind of level: after the award and two frames (the flight lands).
TEST_F(TimerPanelTest, AwardsAreGatedByTheLevel) {
  // The first argument of an award is its kind, and the same number means different things in
  // AddScore, AddGold and AddTime. An amount of 999 marks the kinds whose pay comes from the data:
  // if it were used, it would show in the result.
  struct Case {
    const char* what;
    const char* mode;
    bool timed;
    bool castle;
    std::function<void()> award;
    int score, gold, coins;
    bool time_pending;
  };
  const Case cases[] = {
      {"field score", "normal", true, false, [] { T::AddScore(5, 30, 0, 0); }, 30, 0, 0, false},
      {"no score in a castle", "normal", true, true, [] { T::AddScore(5, 30, 0, 0); }, 0, 0, 0,
       false},
      {"no score in a crash level", "crash", true, false, [] { T::AddScore(0, 30, 0, 0); }, 0, 0, 0,
       false},
      {"chest gold at once", "normal", true, false, [] { T::AddGold(0, 70, 0, 0); }, 0, 70, 0,
       false},
      {"chest gold nowhere in a crash level", "crash", true, false, [] { T::AddGold(0, 70, 0, 0); },
       0, 0, 0, false},
      {"a crash level's coin falls away", "crash", true, false, [] { T::AddGold(6, 70, 0, 0); }, 0,
       0, 0, false},
      {"a tile pays gold_tile, not the amount", "normal", true, false,
       [] { T::AddGold(4, 999, 0, 0); }, 0, 10, 0, false},
      {"a gem pays gold_gem", "normal", true, false, [] { T::AddGold(5, 999, 0, 0, 2); }, 0, 20, 0,
       false},
      {"a castle's laurel is one coin", "normal", true, true, [] { T::AddGold(5, 999, 0, 0); }, 0,
       0, 1, false},
      {"untimed chest time is 1000 score", "normal", false, false,
       [] { T::AddTime(3, 5000, 0, 0); }, 1000, 0, 0, false},
      {"untimed crash chest time is nothing", "crash", false, false,
       [] { T::AddTime(3, 5000, 0, 0); }, 0, 0, 0, false},
      {"untimed bonus time pours nothing", "bonus", false, false, [] { T::AddTime(0, 5000, 0, 0); },
       0, 0, 0, false},
      {"timed task time pours", "normal", true, false, [] { T::AddTime(0, 5000, 0, 0); }, 0, 0, 0,
       true},
      {"no time in a puzzle", "puzzle", false, false, [] { T::AddTime(0, 5000, 0, 0); }, 0, 0, 0,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A crash level uses its own file here, which has no time, so its rows run untimed whatever
    // the flag says.
    Level(c.mode, c.timed, c.castle, std::string(c.mode) == "crash" ? "t_crash" : "t_normal");
    c.award();
    Frames(2);
    EXPECT_EQ(T::score, c.score);
    // Gold moves from the waiting sum to the number shown as it is counted up. Adding the two
    // gives the award however far the count has come.
    EXPECT_EQ(T::gold + T::gold_number, c.gold);
    EXPECT_EQ(T::coins_number, c.coins);
    EXPECT_EQ(T::time_add_pending, c.time_pending);
  }
}

// The 100 passed in is ignored in favour of time_gamefield, 5000. While the gain flies it only
// holds a slot, and the pour begins once it has landed.
TEST_F(TimerPanelTest, FieldTimeIsTimeGamefieldPouredOnLanding) {
  Level("normal", true);
  T::AddTime(2, 100, 0, 0);
  EXPECT_TRUE(T::time_flights[0].used);
  EXPECT_FALSE(T::time_add_pending);
  Frames(2);
  EXPECT_FALSE(T::time_flights[0].used);
  EXPECT_TRUE(T::time_add_pending);
  EXPECT_FLOAT_EQ(T::time_add_amount, 5000);
}

// A step of 7 does not divide 20, so the count goes 7, 14 and then must stop at 20 rather than 21.
// An overshoot would also leak into the profile and the task totals, which is why all of them are
// compared.
TEST_F(TimerPanelTest, ACountUpEndsExactlyOnTheAwardInPanelProfileAndTask) {
  Game("g_interface.need_num_score_d = 7; g_interface.need_num_gold_d = 7");
  Level("normal", true);
  CurrentProfile.score = 100;
  CurrentProfile.gold = 200;
  T::AddScore(5, 20, 0, 0);
  T::AddGold(0, 20, 0, 0);
  Frames(4);
  EXPECT_EQ(T::score_number, 7) << "one step of 7 after 40 ms";
  Frames(20);
  EXPECT_EQ(T::score, 0);
  EXPECT_EQ(T::score_number, 20);
  EXPECT_EQ(CurrentProfile.score, 120);
  EXPECT_EQ(g_tasks.score, 20);
  EXPECT_EQ(T::gold_number, 20);
  EXPECT_EQ(CurrentProfile.gold, 220);
  EXPECT_EQ(g_tasks.gold, 20);
}

// A step of -3 taken as given would lead away from the award, and the count would never end. All 3
// points have to be through after two frames.
TEST_F(TimerPanelTest, ACountUpOfNoStepStillFinishes) {
  Game("g_interface.need_num_score_time = 0; g_interface.need_num_score_d = -3");
  Level("normal", true);
  T::AddScore(5, 3, 0, 0);
  Frames(2);
  EXPECT_EQ(T::score, 0);
  EXPECT_EQ(T::score_number, 3);
}

// Two landings close together share one sound. The next tile lands inside the 99 recorded frames,
// while the second is still running, and stays silent. The one after that lands more than 1000 ms
// after the first sound and is heard. The castle's coins skip this limit, so two coins give two
// sounds.
TEST_F(TimerPanelTest, TheGoldSoundPlaysOncePerSecondButForEveryCastleCoin) {
  Level("normal", true);
  T::AddGold(4, 0, 0, 0);
  T::AddGold(6, 0, 0, 0);
  std::vector<std::string> calls = Recorded(2);
  EXPECT_EQ(Count(calls, "Sound::Play(g_gold_add)"), 1);
  T::AddGold(4, 0, 0, 0);
  calls = Recorded(99);
  EXPECT_EQ(Count(calls, "Sound::Play(g_gold_add)"), 0) << "within 1000 ms";
  T::AddGold(4, 0, 0, 0);
  calls = Recorded(2);
  EXPECT_EQ(Count(calls, "Sound::Play(g_gold_add)"), 1);

  Level("normal", true, true);
  T::AddGold(5, 0, 0, 0);
  T::AddGold(5, 0, 0, 0);
  calls = Recorded(3);
  EXPECT_EQ(Count(calls, "Sound::Play(g_gold_add)"), 2);
  EXPECT_EQ(T::coins_number, 2);
}

// The sound's number is the count less one and stops at 3, so 4 and 9 share a sound. No frame is
// run: the sound comes from within AddCombo. Comparing the full list also proves that nothing else
// was recorded.
TEST_F(TimerPanelTest, ACombosSoundFollowsItsCount) {
  const std::pair<int, const char*> cases[] = {
      {2, "Sound::Play(g_combo_1)"}, {4, "Sound::Play(g_combo_3)"}, {9, "Sound::Play(g_combo_3)"}};
  Level("normal", true);
  for (const auto& [count, sound] : cases) {
    CallLog::Start();
    T::AddCombo(count, 0, 0);
    CallLog::Stop();
    EXPECT_EQ(CallLog::Entries(), std::vector<std::string>{sound}) << count;
  }
  Level("normal", true, true);
  CallLog::Start();
  T::AddCombo(3, 0, 0);
  CallLog::Stop();
  EXPECT_TRUE(CallLog::Entries().empty()) << "no combo in a castle";
}

TEST_F(TimerPanelTest, AnAwardWithEveryFlightSlotInUseIsBookedAtOnce) {
  Level("normal", true);
  // Fills every slot. None of this gold is in T::gold yet, because a tile's gold is booked when
  // its flight lands.
  for (int i = 0; i < T::kGoldFlights; ++i) T::AddGold(4, 0, 0, 0);
  T::AddGold(4, 0, 0, 0);
  EXPECT_EQ(T::gold, 10) << "the 51st tile's gold without its picture";
  Frames(2);
  EXPECT_EQ(T::gold + T::gold_number, 51 * 10);
  EXPECT_EQ(LevelStats::gold, 51 * 10);

  // The same rule for time: twenty gains fill the slots and pour nothing, and the next one has no
  // slot to wait in.
  for (int i = 0; i < T::kTimeFlights; ++i) T::AddTime(2, 0, 0, 0);
  EXPECT_FALSE(T::time_add_pending);
  T::AddTime(2, 0, 0, 0);
  EXPECT_TRUE(T::time_add_pending) << "the 21st gain pours at once";
}

// The level has two parts, so only 0 and 1 are valid. 2 is the first one past the end and 25 is
// beyond even the bound of 20. Part 1 then takes slot 0: slots are handed out by what is free, not
// by part number.
TEST_F(TimerPanelTest, ACrashPartOutsideTheLevelsPartsIsNothing) {
  Level("crash", true, false, "t_crash");
  for (const int part : {-1, 2, 25}) T::AddGold(5, 0, 0, 0, part);
  for (const T::CrashPartFlight& f : T::crash_flights) EXPECT_FALSE(f.used);
  T::AddGold(5, 0, 0, 0, 1);
  EXPECT_TRUE(T::crash_flights[0].used);
  const std::vector<std::string> calls = Recorded(3);
  EXPECT_FALSE(T::crash_flights[0].used);
  EXPECT_EQ(Count(calls, "Sound::Play(g_crash_place)"), 1);
}

// One press takes up to 1000 from the profile and from the panel's number, and each stops at 0 by
// itself. Gold of 300 and 200 both end at 0, while score goes from 5000 to 4000 and from 4000 to
// 3000.
TEST_F(TimerPanelTest, TheDeveloperKeysTakeMoneyBackOnlyDownToNothing) {
  DebugFlags.is_cheats = true;
  Level("normal", true);
  CurrentProfile.gold = 300;
  CurrentProfile.score = 5000;
  T::gold_number = 200;
  T::score_number = 4000;
  // Letter keys are reached by their distance from A, which relies on their codes following the
  // alphabet.
  auto press = [](int letter) {
    qelt_engine::Input::SetKeyForTests(platform::HGEK_SHIFT, false, false, true);
    qelt_engine::Input::SetKeyForTests(letter, false, false, true);
    qelt_engine::Input::SetKeyForTests(platform::HGEK_LEFT, false, true, false);
    T::Input();
    // The letter is let go, or it would still count as held at the next press, together with the
    // new one.
    qelt_engine::Input::SetKeyForTests(letter, false, false, false);
  };
  press(platform::HGEK_A + ('G' - 'A'));
  EXPECT_EQ(CurrentProfile.gold, 0);
  EXPECT_EQ(T::gold_number, 0);
  press(platform::HGEK_A + ('S' - 'A'));
  EXPECT_EQ(CurrentProfile.score, 4000);
  EXPECT_EQ(T::score_number, 3000);
  // The A key empties the clock and also sets the panel running, although this test never calls
  // Resume.
  press(platform::HGEK_A);
  EXPECT_EQ(T::time_left, 0.0f);
  EXPECT_TRUE(T::running);
}

// These texts come from the data, so a bad one must not stop the game. A placeholder with no value
// becomes empty and the rest is kept, while a text that is no valid format, such as a lone percent
// sign at the end, gives an empty string.
TEST_F(TimerPanelTest, PopUpTextsNeverThrow) {
  const std::tuple<const char*, int, const char*> cases[] = {
      {"+%1%", 5, "+5"}, {"", 5, ""}, {"%2% and %1%", 5, " and 5"}, {"100%", 5, ""}};
  for (const auto& [format, n, text] : cases)
    EXPECT_EQ(T::detail::FormatCount(format, n), text) << format;
}

}  // namespace
}  // namespace tolvarin_test
