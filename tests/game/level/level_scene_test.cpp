// The level scene: the gold a won level books, the start, win and failure sequences frame by frame
// with their exact waits, a win request beating a failure request, the way out of a won level
// asked for until it is taken, and what keeps the level from being idle.
#include "game/level/level_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>

#include "game/level/hud/heroes_panel.h"
#include "game/level/hud/tasks_panel.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/level_stats.h"
#include "game/level/windows/level_failed.h"
#include "game/level/windows/results.h"
#include "game/level/windows/tips.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "tests/game/level/level_scene_test_support.h"

namespace tolvarin {
namespace {

using tolvarin_test::Trace;

// A task of the first slot in its completion, held at its first step; off, the slot is empty.
void Completing(bool on) {
  // The presence flag is held both in the array and in the slot, so both are set together. The
  // long step timer keeps the completion from moving on by itself while a test steps frames; it
  // ends when Completing(false) clears the flags.
  _G_INT_TASK::present[0] = _G_INT_TASK::slots[0].present = on;
  _G_INT_TASK::slots[0].completing = on;
  _G_INT_TASK::slots[0].step_timer.Start(1000000);
}

// --- the gold booking

struct BookingCase {
  // Goes into SCOPED_TRACE, so a failed expectation names its row of the table.
  const char* what;
  GoldBookingLevel level;
  GoldBookingTimer timer;
  // Written as {score, gold}. In the rows that collected gold, it already holds that gold, so the
  // booking may add just the prizes to it.
  ProfileMoney before;
  int score_gold;  // S
  int time_gold;
  // The gold paid per time step is both input and result: the booking may lower or raise the rate
  // given in Timer() to fit a level's bounds, and writes it back.
  int rate_after;  // bonus_time_score_d
  // Collected gold plus the score, time and chest prizes, each cut to whole gold; a cheat win
  // replaces the sum with its fixed value.
  int total;
  int profile_gold;
};

// The file name matters to the booking: level_1_01 and level_1_02 have bounds of their own, while
// the other names in the table are paid by the plain tiers and time steps.
GoldBookingLevel Level(const char* file, bool timed, const char* mode = "normal") {
  GoldBookingLevel l;
  l.file = file;
  l.mode = mode;
  l.timed = timed;
  // Each tier is {width in points, gold per point}, and the widths follow one another. A score of
  // 2500 fills the first 1000 at 0.1 for 100 gold, then puts 1500 into the second at 0.05 for 75.
  // Reading 2000 as an upper limit on the score would give 150 instead of 175.
  l.tiers[0] = {1000, 0.1f};
  l.tiers[1] = {2000, 0.05f};
  return l;
}
// Time gold is the number of steps, time_left / rate, times rate_d: 12000 ms at 1000 ms a step and
// 2 gold a step pay 24. The pending score and gold are not set here; the test of pending amounts
// fills them in itself.
GoldBookingTimer Timer(int score_number, int gold_number, float time_left, float rate, int rate_d) {
  GoldBookingTimer t;
  t.score_number = score_number;
  t.gold_number = gold_number;
  t.time_left = time_left;
  t.bonus_time_score = rate;
  t.bonus_time_score_d = rate_d;
  return t;
}

// The rows of the two special levels follow from their bounds. Timed level_1_01 with 30 steps left
// may pay 100, so 100 / 30 is cut to 3 a step and 90 is booked. Timed level_1_02 with 100 gold
// lacks 550 up to 650: a third, 183, is score gold, and the other 367 over 30 steps gives 12 a
// step, 360 in all, for a total of 643.
TEST(GoldBooking, TheTableOfScoreTimeAndChestGold) {
  // The cheat row still computes its score gold of 175 and time gold of 24, yet the total is the
  // value, 62, and the profile becomes 400 + 62 = 462 whatever it held before, here 420.
  GoldBookingLevel cheat = Level("level_3_05_normal", true);
  cheat.cheat_win = true;
  cheat.start_gold = 400;
  cheat.value = 62;
  GoldBookingLevel bonus = Level("level_2_04_bonus", false, "bonus");
  // Chest gold is the prize times the number of chests, 30 * 4 = 120. It appears in the total and
  // in the profile but in neither the score gold nor the time gold.
  bonus.chest_prize_k = 30;
  bonus.bonus_chests = 4;
  GoldBookingLevel steep = Level("level_3_05_normal", false);
  steep.tiers[0] = {1000, 0.1f};
  // A tier of no width ends the paid range: of 5000 points the first 1000 earn 100 and the other
  // 4000 earn nothing.
  steep.tiers[1] = {0, 0.0f};
  GoldBookingLevel negative = Level("level_3_05_normal", false);
  // One tier has a negative width and the other a negative rate, so each factor is tried alone.
  // Neither may take gold away from the player.
  negative.tiers[0] = {-500, 0.1f};
  negative.tiers[1] = {1000, -0.5f};
  const BookingCase cases[] = {
      {"tiers: 100 + 75",
       Level("level_3_05_normal", false),
       Timer(2500, 0, 0, 0, 0),
       {0, 0},
       175,
       0,
       0,
       175,
       175},
      {"a score of 0",
       Level("level_3_05_normal", false),
       Timer(0, 0, 0, 0, 0),
       {0, 0},
       0,
       0,
       0,
       0,
       0},
      {"score past the last tier earns nothing",
       steep,
       Timer(5000, 0, 0, 0, 0),
       {0, 0},
       100,
       0,
       0,
       100,
       100},
      {"tiers read below 0 pay nothing", negative, Timer(2500, 0, 0, 0, 0), {0, 0}, 0, 0, 0, 0, 0},
      {"level_1_02 relaxed: up to 650",
       Level("level_1_02_normal", false),
       Timer(100, 600, 0, 0, 0),
       {0, 600},
       50,
       0,
       0,
       650,
       650},
      {"level_1_02 relaxed: down to 700",
       Level("level_1_02_normal", false),
       Timer(300, 690, 0, 0, 0),
       {0, 690},
       10,
       0,
       0,
       700,
       700},
      {"level_1_02 relaxed: never below 0",
       Level("level_1_02_normal", false),
       Timer(0, 900, 0, 0, 0),
       {0, 900},
       0,
       0,
       0,
       900,
       900},
      {"level_1_01 timed: time gold bounded to 100, books 90",
       Level("level_1_01_normal", true),
       Timer(150, 0, 30000, 1000, 5),
       {0, 0},
       15,
       90,
       3,
       105,
       105},
      {"level_1_01 timed with more than 100 steps left: a whole gold a step rounds to none",
       Level("level_1_01_normal", true),
       Timer(150, 0, 150000, 1000, 2),
       {0, 0},
       15,
       0,
       0,
       15,
       15},
      {"level_1_01 timed with a sliver of a ms left: its rate is held within an int",
       Level("level_1_01_normal", true),
       Timer(0, 0, 1e-6f, 1000, 5),
       {0, 0},
       15,
       2,
       std::numeric_limits<int>::max(),
       17,
       17},
      {"level_1_02 timed with a sliver of a ms left: its rate is held within an int",
       Level("level_1_02_normal", true),
       Timer(0, 100, 1e-6f, 1000, 5),
       {0, 100},
       183,
       2,
       std::numeric_limits<int>::max(),
       285,
       285},
      {"level_1_02 timed: up to 650 by score and time",
       Level("level_1_02_normal", true),
       Timer(0, 100, 30000, 1000, 5),
       {0, 100},
       183,
       360,
       12,
       643,
       643},
      {"a rate of 2.5 ms a step is not cut to 2",
       Level("level_3_05_normal", true),
       Timer(0, 0, 1000, 2.5f, 1),
       {0, 0},
       0,
       400,
       1,
       400,
       400},
      {"level_1_01 relaxed: 200 bounded to 125",
       Level("level_1_01_normal", false),
       Timer(3000, 0, 0, 0, 0),
       {0, 0},
       125,
       0,
       0,
       125,
       125},
      {"timed: time gold",
       Level("level_3_05_normal", true),
       Timer(0, 20, 12000, 1000, 2),
       {0, 20},
       0,
       24,
       2,
       44,
       44},
      {"500 ms past the limit: no time gold, the profile keeps its gold",
       Level("level_3_05_normal", true),
       Timer(0, 20, -500, 1000, 2),
       {0, 20},
       0,
       0,
       2,
       20,
       20},
      {"0 ms left",
       Level("level_3_05_normal", true),
       Timer(0, 20, 0, 1000, 2),
       {0, 20},
       0,
       0,
       2,
       20,
       20},
      {"level_1_01 timed with 0 ms left: no division by zero",
       Level("level_1_01_normal", true),
       Timer(0, 0, 0, 1000, 5),
       {0, 0},
       15,
       0,
       5,
       15,
       15},
      {"a rate of 0: no time gold",
       Level("level_1_02_normal", true),
       Timer(0, 600, 9000, 0, 5),
       {0, 600},
       16,
       0,
       5,
       616,
       616},
      {"bonus: chest gold", bonus, Timer(0, 0, 0, 0, 0), {0, 0}, 0, 0, 0, 120, 120},
      {"cheat win: exactly start gold and the value",
       cheat,
       Timer(2500, 20, 12000, 1000, 2),
       {0, 420},
       175,
       24,
       2,
       62,
       462},
  };
  for (const BookingCase& c : cases) {
    SCOPED_TRACE(c.what);
    // BookWinGold changes the timer and the money in place, so each row works on copies and
    // c.timer still holds the input for the last comparison.
    GoldBookingTimer t = c.timer;
    ProfileMoney money = c.before;
    BookWinGold(c.level, &t, &money);
    EXPECT_EQ(t.score_prize_gold, c.score_gold);
    EXPECT_EQ(t.time_prize_gold, c.time_gold);
    EXPECT_EQ(t.bonus_time_score_d, c.rate_after);
    EXPECT_EQ(t.total_prize_gold, c.total);
    EXPECT_EQ(money.gold, c.profile_gold);
    // The summary gold is the collected gold alone, without any prize, even where the total is
    // larger or fixed by a cheat.
    EXPECT_EQ(t.summary_gold, c.timer.gold_number);
  }
}

TEST(GoldBooking, PendingScoreAndGoldGoIntoTheProfileAndTheLevelFirst) {
  GoldBookingTimer t = Timer(2000, 100, 0, 0, 0);
  // With 500 pending the score is 2500 and earns 175. Were the prize computed before the pending
  // points are added, 2000 points would earn 150.
  t.score = 500;
  t.gold = 30;
  ProfileMoney money{1000, 200};
  BookWinGold(Level("level_3_05_normal", false), &t, &money);
  EXPECT_EQ(money.score, 1500);
  // The pending amounts are emptied once moved, so that nothing can count them a second time.
  EXPECT_EQ(t.score, 0);
  EXPECT_EQ(t.gold, 0);
  EXPECT_EQ(t.score_number, 2500);
  EXPECT_EQ(t.gold_number, 130);
  EXPECT_EQ(t.summary_gold, 130);
  EXPECT_EQ(t.score_prize_gold, 175);
  // The 100 gold counted earlier is already part of the profile's 200; the pending 30 and the
  // score prize of 175 are what is new.
  EXPECT_EQ(money.gold, 200 + 30 + 175);
}

// --- the sequences

class LevelSceneSequences : public tolvarin_test::LevelSceneTest {
 protected:
  // Brings the level from its opening through the start window and the start sequence to a field
  // at rest, where a win or failure request can be taken in the very next frame.
  void Running() {
    OpenLevel();
    ASSERT_TRUE(IsScreenOpen(ScreenId::LevelStart));
    ClickTheStartWindow();
    RunUntilIdle();
  }
  // Compares the whole logged text, arguments included, so StartTransition(30) and
  // StartTransition(33) are counted apart.
  static int Count(const Trace& trace, const std::string& call) {
    return static_cast<int>(std::count_if(trace.begin(), trace.end(),
                                          [&call](const auto& e) { return e.call == call; }));
  }
};

TEST_F(LevelSceneSequences, TheStartWaitsForTheWindowThenShowsTheHudAndTheFieldAndRuns) {
  OpenLevel();
  ASSERT_TRUE(IsScreenOpen(ScreenId::LevelStart));
  EXPECT_EQ(Run(60), Trace()) << "the start window waits for its click";
  EXPECT_FALSE(CurrentLevel.field_shown);
  // Pressed in a frame outside the trace and released in the first traced one, so the sequence's
  // times are measured from the release.
  hge_->KeyDown(platform::HGEK_LBUTTON);
  Step();
  // The window closes with the release and the level starts in its update, after the scene's own
  // step of that frame: the start sequence's times count from the next.
  const Trace trace = Run(185, [this](int k) {
    if (k == 0) hge_->KeyUp(platform::HGEK_LBUTTON);
  });
  // The traces are compared whole, so an extra call, a missing one or a changed order fails as
  // well as a wrong time. The 185 frames end at 1850 ms, a little past the last entry.
  const Trace expected = {
      {10, "Sound::Play(win_scrool_dis)"},
      {10, "_G_GAME::Go"},
      {10, "Sound::DuckVolume(music_level_1, 25, 300, 1800)"},
      {10, "effect_pool.Add(nt_g_int_level_start_go)"},
      {120, "_G_INT_MENU::Show"},
      {120, "_G_INT_VIEW::Show"},
      {120, "_G_INT_UP::Show"},
      {120, "_G_INT_TIMER::Show"},
      {120, "_G_INT_TASK::ShowPanel"},
      {120, "_G_INT_HERO::ShowPanel"},
      {260, "Sound::Play(g_start_start)"},
      {1310, "Sound::Play(g_start_go)"},
      {1820, "running"},
  };
  EXPECT_EQ(trace, expected);
  EXPECT_FALSE(IsScreenOpen(ScreenId::LevelStart));
  EXPECT_TRUE(CurrentLevel.field_shown);
  EXPECT_FALSE(_G_GAME::starting);
}

TEST_F(LevelSceneSequences, ANormalWinShowsTheResultsBooksTheGoldAndLeavesForTheMap) {
  Running();
  // Gold still pending on the counter when the win is asked for. It must arrive in the profile
  // exactly once by the end of the sequence.
  _G_INT_TIMER::gold = 40;
  const int gold_before = CurrentProfile.gold;
  // A click skips the results, one 600 ms later closes them.
  const Trace trace = Run(460, [this](int k) {
    if (k == 0) _G_GAME::win_requested = true;
    // Frame k ends at 10 * (k + 1) ms. The releases at k = 340 and 400 therefore act at 3410 and
    // 4010 ms, the first after the summary has started at 3230.
    if (k == 339 || k == 399) hge_->KeyDown(platform::HGEK_LBUTTON);
    if (k == 340 || k == 400) hge_->KeyUp(platform::HGEK_LBUTTON);
  });
  const Trace expected = {
      {10, "_G_GAME::Win"},
      {10, "LevelStats::AddTopRankWin"},
      {10, "LevelStats::AddHeroRank(1)"},
      {10, "LevelStats::AddNoZeusHelpWin"},
      {10, "_G_INT_HERO::HideAllCovers"},
      {10, "_G_INT_TASK::ResetCovers"},
      {10, "node_pool.Add(nt_g_int_level_win)"},
      {10, "Sound::Play(g_level_win)"},
      {10, "Sound::DuckVolume(music_level_1, 16, 500, 4500)"},
      {10, "stopped"},
      {2010, "Sound::Play(g_level_win_music)"},
      {2520, "_G_INT_MENU::Hide"},
      {2520, "_G_INT_VIEW::Hide"},
      {2520, "_G_INT_UP::Hide"},
      {2520, "_G_INT_TASK::HidePanel"},
      {2520, "_G_INT_HERO::HidePanel"},
      {2520, "_A7_RESULT::Open"},
      {3230, "LevelStats::EndLevel"},
      {3230, "_G_INT_TIMER::StartLevelSummary"},
      {3410, "Sound::Play(a7_total_place)"},
      {3410, "_G_INT_TIMER::SkipSummary"},
      {4010, "Sound::Play(win_normal_dis)"},
      {4020, "StartTransition(30)"},
  };
  EXPECT_EQ(trace, expected);
  EXPECT_EQ(CurrentProfile.gold, gold_before + 40) << "the collected gold, booked once";
  // OpenLevel sets this to 0, so 1 means the win has moved the player on by one level.
  EXPECT_EQ(CurrentProfile.level_common, 1);
  EXPECT_FALSE(IsScreenOpen(ScreenId::Level)) << "the transition has closed the level";
}

TEST_F(LevelSceneSequences, TheBookingShowsOnTheCountersWhatWasStillCountingUp) {
  Running();
  namespace T = _G_INT_TIMER;
  const auto shown = [](const qelt_engine::NodeHandle& node) {
    const auto text = std::dynamic_pointer_cast<qelt_engine::TextNode>(node);
    // A node that is not a text gives "?", which equals no number, so a missing counter cannot
    // pass for a matching one.
    return text ? text->GetText() : std::wstring(L"?");
  };
  // More than the fanfare can count up.
  T::gold = 100000;
  T::score = 1000000;
  _G_GAME::win_requested = true;
  std::wstring gold_before, score_before;
  for (int k = 0; k < 600 && !_A7_RESULT::booked; ++k) {
    // Read before the step, so when the loop ends these hold the texts of the last frame before
    // the booking.
    gold_before = shown(T::gold_text);
    score_before = shown(T::score_text);
    Step();
  }
  ASSERT_TRUE(_A7_RESULT::booked);
  // Confirms the setup: had the counter already reached its end, the test could not tell the
  // booking's refresh from ordinary counting.
  EXPECT_LT(std::stoi(gold_before), 100000) << "still counting up before the booking";
  EXPECT_EQ(T::gold, 0);
  EXPECT_EQ(T::summary_gold, T::gold_number);
  EXPECT_EQ(shown(T::gold_text), std::to_wstring(T::gold_number));
  // A lower bound, as the level may have given points of its own before the million was added.
  EXPECT_GE(T::score_number, 1000000);
  EXPECT_NE(score_before, shown(T::score_text));
  EXPECT_EQ(shown(T::score_text), std::to_wstring(T::score_number));
}

TEST_F(LevelSceneSequences, AWinWhoseTransitionIsRefusedAsksAgainEachFrameAndBooksOnce) {
  Running();
  const Trace trace = Run(460, [this](int k) {
    if (k == 0) _G_GAME::win_requested = true;
    if (k == 339 || k == 399) hge_->KeyDown(platform::HGEK_LBUTTON);
    if (k == 340 || k == 400) hge_->KeyUp(platform::HGEK_LBUTTON);
    // In the frame after the click, when the results have closed and the level asks to leave.
    if (k == 401) StartTransitionBeforeTheTick(TransitionId::TrophiesToLevel);
  });
  // The log records a request even when it is refused, hence two entries for one departure.
  EXPECT_EQ(Count(trace, "StartTransition(30)"), 2) << "refused once, then taken";
  // Asking again must repeat the request alone. Ending the level a second time would count the win
  // twice and advance the player by two levels.
  EXPECT_EQ(Count(trace, "LevelStats::EndLevel"), 1);
  EXPECT_EQ(CurrentProfile.level_common, 1);
  EXPECT_FALSE(IsScreenOpen(ScreenId::Level)) << "the win's transition has run after all";
}

TEST_F(LevelSceneSequences, AFailureShowsItsCaptionsTakesTheHudAwayAndOpensTheFailedWindow) {
  Running();
  const int gold_at_start = CurrentLevel.start_gold;
  // Two kinds of earnings are set up: 40 still pending on the counter and 25 already in the
  // profile. After the failure neither may remain.
  _G_INT_TIMER::gold = 40;
  CurrentProfile.gold += 25;
  hge_->ClearLogLines();
  const Trace trace = Run(720, [this](int k) {
    if (k == 0) _G_GAME::fail_requested = true;
    // The failed window opens at 7040 ms, in frame 703, so its menu button is used a few frames
    // later. Frames are left over for the level to close.
    if (k == 710) _A36_LEVELFAILED::OnMenu();
  });
  const Trace expected = {
      {10, "_G_GAME::Fail"},
      {10, "_G_INT_HERO::HideAllCovers"},
      {10, "_G_INT_TASK::ResetCovers"},
      {10, "stopped"},
      {1520, "node_pool.Add(nt_g_int_failed_normal)"},
      {1520, "node_pool.Add(g_int_timer_failed)"},
      {1520, "Sound::Play(g_level_failed)"},
      {5030, "_G_INT_MENU::Hide"},
      {5030, "_G_INT_VIEW::Hide"},
      {5030, "_G_INT_UP::Hide"},
      {5030, "_G_INT_TIMER::StartEnd"},
      {5030, "_G_INT_TASK::HidePanel"},
      {5030, "_G_INT_HERO::HidePanel"},
      {7040, "_A36_LEVELFAILED::Open"},
  };
  EXPECT_EQ(trace, expected);
  EXPECT_EQ(CurrentProfile.gold, gold_at_start) << "the level's earnings given back";
  EXPECT_EQ(CurrentProfile.level_common, 0) << "nothing booked";
  EXPECT_FALSE(IsScreenOpen(ScreenId::Level)) << "the window's menu button has left the level";
}

TEST_F(LevelSceneSequences, ACastleLevelStartsAtOnceAndItsWinGoesBackToTheHeroMode) {
  CurrentLevel.castle = true;
  CurrentLevel.castle_index = 3;
  CurrentLevel.castle_file = "castle_normal";
  // The win raises this from 1 to 2, which the end of the test checks along with the count in
  // extra_num.
  CurrentProfile.extra_levels[3] = 1;
  // Opening the screen is enough for a castle level: its scene starts without the separate music
  // and scene calls that OpenLevel makes, and no start window waits for a click.
  OpenLevelScreen();
  EXPECT_FALSE(IsScreenOpen(ScreenId::LevelStart));
  const Trace start = Run(230);
  const Trace expected_start = {
      {50, "Sound::Play(g_start_start)"},
      {510, "_G_INT_MENU::Show"},
      {510, "_G_INT_VIEW::Show"},
      {510, "_G_INT_UP::Show"},
      {510, "_G_INT_TIMER::Show"},
      {510, "_G_INT_TASK::ShowPanel"},
      {510, "_G_INT_HERO::ShowPanel"},
      {1200, "Sound::Play(g_start_go)"},
      {2210, "running"},
  };
  EXPECT_EQ(start, expected_start);
  RunUntilIdle();
  const Trace win = Run(320, [](int k) {
    if (k == 0) _G_GAME::win_requested = true;
  });
  // Unlike the normal win there is no results window and no click to wait for. The summary starts
  // in the frame that hides the HUD, and the level is ended in the frame that first asks for the
  // transition.
  const Trace expected_win = {
      {10, "_G_GAME::Win"},
      {10, "_G_INT_HERO::HideAllCovers"},
      {10, "_G_INT_TASK::ResetCovers"},
      {10, "node_pool.Add(nt_g_int_level_win)"},
      {10, "Sound::Play(g_level_win)"},
      {10, "Sound::DuckVolume(music_level_1, 16, 500, 4500)"},
      {10, "stopped"},
      {1020, "_G_INT_TIMER::StartLevelSummary"},
      {1020, "_G_INT_MENU::Hide"},
      {1020, "_G_INT_VIEW::Hide"},
      {1020, "_G_INT_UP::Hide"},
      {1020, "_G_INT_TASK::HidePanel"},
      {1020, "_G_INT_HERO::HidePanel"},
      {1210, "Sound::Play(g_level_win_music)"},
      {3030, "LevelStats::EndLevel"},
      {3030, "StartTransition(33)"},
  };
  EXPECT_EQ(win, expected_win);
  EXPECT_EQ(CurrentProfile.extra_levels[3], 2);
  EXPECT_EQ(CurrentProfile.extra_num, 1);
}

TEST_F(LevelSceneSequences, ACastleWinWhoseTransitionIsRefusedBooksOnceAndAsksUntilItRuns) {
  CurrentLevel.castle = true;
  CurrentLevel.castle_index = 3;
  CurrentLevel.castle_file = "castle_normal";
  OpenLevelScreen();
  RunUntilIdle();
  const Trace win = Run(330, [](int k) {
    if (k == 0) _G_GAME::win_requested = true;
    // Frame 302 ends at 3030 ms, the moment a castle win ends the level and asks to leave, so the
    // refusal falls in the same frame as the booking.
    if (k == 302) StartTransitionBeforeTheTick(TransitionId::TrophiesToLevel);
  });
  EXPECT_EQ(Count(win, "StartTransition(33)"), 2) << "refused once, then taken";
  EXPECT_EQ(Count(win, "LevelStats::EndLevel"), 1);
  EXPECT_EQ(CurrentProfile.extra_num, 1);
}

TEST_F(LevelSceneSequences, AWonPuzzleOutsideTheCastlesLeavesForTheMapByTheCastleOrCrashSteps) {
  // Changes the mode in the game data before the level is opened, since the level takes its mode
  // from there.
  Game("levels_mode.lv_basic_1 = { name = 'puzzle' }");
  Running();
  const Trace win = Run(320, [](int k) {
    if (k == 0) _G_GAME::win_requested = true;
  });
  EXPECT_EQ(Count(win, "_A7_RESULT::Open"), 0);
  ASSERT_FALSE(win.empty());
  // The time is that of a castle win, 3030 ms, but the transition is 30, the one a normal win
  // takes, and not the castles' 33.
  EXPECT_EQ(win.back(), (tolvarin_test::TraceEntry{3030, "StartTransition(30)"}));
  EXPECT_EQ(Count(win, "LevelStats::EndLevel"), 1);
  EXPECT_EQ(Count(win, "LevelStats::AddPuzzleCompleted"), 1);
}

TEST_F(LevelSceneSequences, AWinAskedForWhileTheLevelStartsIsTakenOnceTheLevelRuns) {
  // A task reached before the click (its prize paid while the start window shows) asks for the
  // win; the field comes to rest while the start sequence still runs.
  OpenLevel();
  ClickTheStartWindow();
  _G_GAME::win_requested = true;
  const Trace trace = Run(600);
  // Gives the time of the first matching entry, or -1 if there is none, so a call that never came
  // fails the comparisons below.
  const auto at = [&trace](const std::string& call) {
    for (const auto& e : trace)
      if (e.call == call) return e.ms;
    return -1;
  };
  // Checked first and fatally: with "running" missing, its -1 would let the next comparison pass
  // for any win.
  ASSERT_GT(at("running"), 0) << "the start sequence ran to its end";
  EXPECT_GT(at("_G_GAME::Win"), at("running"));
  EXPECT_GT(at("_A7_RESULT::Open"), at("_G_GAME::Win")) << "the win sequence goes on";
  EXPECT_TRUE(_G_GAME::won);
  EXPECT_FALSE(_G_GAME::starting);
}

TEST_F(LevelSceneSequences, WinAndFailureInOneFrameWaitForRestAndTheWinIsTaken) {
  Running();
  const Trace trace = Run(60, [](int k) {
    if (k == 0) {
      _G_GAME::win_requested = true;
      _G_GAME::fail_requested = true;
      // Both requests are made while a task is completing, so the level is not idle and neither
      // can be taken yet.
      Completing(true);
    }
    if (k == 50) Completing(false);
  });
  EXPECT_EQ(Count(trace, "_G_GAME::Fail"), 0);
  ASSERT_FALSE(trace.empty());
  // The task is cleared before frame 50, which ends at 510 ms. The win being the first entry shows
  // that nothing was traced during the wait and that the win is taken in the first idle frame.
  EXPECT_EQ(trace.front(), (tolvarin_test::TraceEntry{510, "_G_GAME::Win"}));
  EXPECT_TRUE(_G_GAME::won);
  EXPECT_FALSE(_G_GAME::failed);
}

TEST_F(LevelSceneSequences, AnythingPendingOnTheHudKeepsTheLevelFromBeingIdle) {
  Running();
  ASSERT_TRUE(_G_GAME::IsIdle());
  ASSERT_TRUE(_G_GAME::CanUseHeroes());
  struct Pending {
    const char* what;
    std::function<void(bool)> set;
    // Whether heroes may still be used while this is pending. Being idle is the stricter state: of
    // these cases, a moving field and an active power block the heroes too.
    bool heroes_usable;
  };
  // The flights use slots 19 and 49 rather than the first, so a check that looks at the front of
  // the arrays alone would fail here.
  const Pending cases[] = {
      {"the field moves", [](bool on) { LevelStats::field_idle = !on; }, false},
      {"a time flight", [](bool on) { _G_INT_TIMER::time_flights[19].used = on; }, true},
      {"a gold flight", [](bool on) { _G_INT_TIMER::gold_flights[49].used = on; }, true},
      {"a time gain", [](bool on) { _G_INT_TIMER::time_add_pending = on; }, true},
      {"a task completing", [](bool on) { Completing(on); }, true},
      {"a chip flying to a hero", [](bool on) { _G_INT_HERO::chip_flying = on; }, true},
      {"a hero power", [](bool on) { _G_INT_HERO::power_active = on; }, false},
      {"a queued tip",
       [](bool on) {
         if (on)
           _A8_TIPS::QueueForTests(0);
         else
           _A8_TIPS::ResetForTests();
       },
       true},
      {"the tip window",
       [](bool on) {
         if (on)
           OpenScreen(ScreenId::Tip);
         else
           CloseScreen(ScreenId::Tip);
       },
       true},
  };
  for (const Pending& c : cases) {
    SCOPED_TRACE(c.what);
    // No frame is stepped between setting and checking, so the answer depends on this one
    // condition and no update can clear it first.
    c.set(true);
    EXPECT_FALSE(_G_GAME::IsIdle());
    EXPECT_EQ(_G_GAME::CanUseHeroes(), c.heroes_usable);
    c.set(false);
    // Being idle again shows that this condition alone was the cause, and gives the next case a
    // clean start.
    EXPECT_TRUE(_G_GAME::IsIdle());
  }
}

TEST_F(LevelSceneSequences, ARunningLevelCountsEachFramesPlayTimeOnce) {
  Running();
  const int before = CurrentProfile.stat_playtime;
  // 50 frames must add 500 ms: each frame's delta is 10.01 ms, of which the millisecond clocks
  // count 10. Counting the time in two places would give 1000.
  Steps(50);
  EXPECT_EQ(CurrentProfile.stat_playtime - before, 50 * kFrameMs);
}

}  // namespace
}  // namespace tolvarin
