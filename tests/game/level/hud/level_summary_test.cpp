// The level summary driven by the timer panel's shared numbers, with the results window open: the
// score counted down in steps while its gold counts up, the rows landing in their order and with
// their waits for each kind of level, the time caption's counted steps and booked gold, the levels
// that only slide the panel out, data that would divide by 0 or hold the time row, a skip in the
// middle of a flight, and data without points or captions.
#include "game/level/hud/level_summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/base/call_log.h"
#include "game/base/screen_flags.h"
#include "game/level/current_level.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/windows/results.h"
#include "tests/game/level/windows/level_windows_test_support.h"

namespace tolvarin {
namespace {

namespace T = _G_INT_TIMER;

// Opens the results window, starts the level summary and steps frames until T::phase reaches 11,
// turning what changes on the way into a list of timed events. The inputs are the timer panel's
// shared numbers, which SetUp fills with known values, and the data in g_interface. Start must run
// before Watch, because it opens the window and clears the recorder's memory; Only and At then
// pick texts and times out of the events. Tests that run the whole show several times put
// summary_on and phase back first and close the window after each run.
class SummaryTest : public tolvarin_test::LevelWindowsTest {
 protected:
  // The game's frame, then the summary's step as the panel's update runs it.
  static bool Frame() {
    // The result is kept, so a request to quit still gets through after the summary's step.
    const bool quit = GameFrame();
    if (T::summary_on) T::UpdateSummary();
    return quit;
  }

  void SetUp() override {
    LevelWindowsTest::SetUp();
    // Installed after the base class's SetUp, so a frame function set there cannot replace this
    // one.
    qelt_engine::Core::SetFrameFunc(Frame);
    Game(
        "g_interface.ls_score_inc_time = 40\n"
        "g_interface.ls_score_inc_mult = 10\n"
        "g_interface.pos_ls_normal_gold_start = { 900, 100 }\n"
        "g_interface.pos_ls_normal_gold_end = { 600, 300 }\n"
        "g_interface.pos_ls_notime_gold_end = { 600, 320 }\n"
        "g_interface.pos_ls_normal_score_start = { 900, 140 }\n"
        "g_interface.pos_ls_normal_score_end = { 600, 360 }\n"
        "g_interface.pos_ls_notime_score_end = { 600, 380 }\n"
        "g_interface.pos_ls_normal_time_end = { 600, 420 }\n");
    T::summary_gold = 30;
    T::score_number = 1234;
    T::score_prize_gold = 50;
    T::time_prize_gold = 50;
    T::chest_prize_gold = 70;
    // The summary shows this total as it is given and does not add up the rows. 30, 50 and 70 make
    // 150, which fits a bonus level, yet an untimed level with only 30 and 50 shows 150 too.
    T::total_prize_gold = 150;
    T::time_left = 10000.0f;
    T::bonus_nominal_time = 1000.0f;
    T::bonus_time_score = 1000;
    T::bonus_time_score_d = 5;
  }

  // The window opened and booked, then the summary started, as the level scene does.
  void Start(const char* mode, bool timed) {
    CurrentLevel.mode = mode;
    CurrentLevel.timed = timed;
    _A7_RESULT::Open();
    // The summary starts only once the window has finished appearing. The limit of 100 frames
    // keeps a window that never settles from hanging the test.
    for (int i = 0; i < 100 && _A7_RESULT::WindowForTests().appearing; ++i) Step();
    // The flag is set directly, and the rows then show the amounts from SetUp.
    _A7_RESULT::booked = true;
    T::StartLevelSummary();
    // The clock and the remembered rows and texts are reset together, so that what an earlier run
    // showed counts as new again.
    elapsed_ms_ = 0;
    for (bool& b : shown_) b = false;
    score_caption_ = time_caption_ = counter_ = L"";
  }

  struct Event {
    int ms;
    std::string what;
  };
  // Frames until the show is over (or the frames run out): the rows as they land, the sounds, and
  // the captions' and the score counter's texts as they change, each with the time since the
  // start.
  std::vector<Event> Watch(int frames) {
    std::vector<Event> events;
    const _A7_RESULT::ResultWindow& w = _A7_RESULT::WindowForTests();
    // Phase 11 is the end of the show. A second call goes on from the stored clock and texts,
    // which the test that watches one frame at a time relies on.
    for (int k = 1; k <= frames && T::phase != 11; ++k) {
      // The call log is open only around the step, so each sound gets the time of the frame it was
      // played in.
      CallLog::Start();
      Step();
      CallLog::Stop();
      elapsed_ms_ += kFrameMs;
      const int ms = elapsed_ms_;
      for (const std::string& c : CallLog::Entries())
        if (c.rfind("Sound::Play(", 0) == 0) events.push_back({ms, c});
      const bool now[4] = {w.gold_shown, w.score_shown, w.time_shown, w.total_shown};
      const char* const names[4] = {"gold", "score", "time", "total"};
      // A row is reported once, in the first frame its flag is up; shown_ remembers that across
      // calls.
      for (int i = 0; i < 4; ++i)
        if (now[i] && !shown_[i]) {
          shown_[i] = true;
          events.push_back({ms, std::string("row ") + names[i]});
        }
      // The texts are read after the step, so a text that is set and replaced within one frame
      // leaves only its last value in the events.
      Changed(T::summary_score_text, &score_caption_, "score caption ", ms, &events);
      Changed(T::summary_time_text, &time_caption_, "time caption ", ms, &events);
      Changed(T::summary_score_counter, &counter_, "counter ", ms, &events);
    }
    return events;
  }
  int elapsed_ms_ = 0;
  bool shown_[4] = {false, false, false, false};
  std::wstring score_caption_, time_caption_, counter_;
  static void Changed(const std::shared_ptr<qelt_engine::TextNode>& node, std::wstring* last,
                      const char* what, int ms, std::vector<Event>* events) {
    // A null node gives no event, and neither does an unchanged text. As Start sets the remembered
    // text to empty, a caption that is still empty is not reported either.
    if (!node || node->GetText() == *last) return;
    *last = node->GetText();
    // Each wide character is cut to a char, which is enough for the digits and signs of these
    // captions.
    events->push_back({ms, what + std::string(last->begin(), last->end())});
  }
  // Keeps the order of the events and cuts off the prefix, so "score caption +5" comes out as
  // "+5".
  static std::vector<std::string> Only(const std::vector<Event>& events,
                                       const std::string& prefix) {
    std::vector<std::string> out;
    for (const Event& e : events)
      if (e.what.rfind(prefix, 0) == 0) out.push_back(e.what.substr(prefix.size()));
    return out;
  }
  // Returns the time of the first match, or -1 for an event that never came.
  static int At(const std::vector<Event>& events, const std::string& what) {
    for (const Event& e : events)
      if (e.what == what) return e.ms;
    return -1;
  }
};

TEST_F(SummaryTest, TheScoreCountsDownInStepsWhileItsGoldCountsUp) {
  // The test supplies the counter's node itself, since Changed reports nothing for a null one.
  T::summary_score_counter =
      std::static_pointer_cast<qelt_engine::TextNode>(qelt_engine::TextNode::Create());
  Start("normal", false);
  // Both steps are whole quotients by ls_score_inc_mult: 1234 / 10 is 123 and 50 / 10 is 5.
  EXPECT_EQ(T::score_step, 123);
  EXPECT_EQ(T::score_gold_step, 5);
  const std::vector<Event> events = Watch(2000);
  EXPECT_EQ(Only(events, "score caption "),
            (std::vector<std::string>{"+0", "+5", "+10", "+15", "+20", "+25", "+30", "+35", "+40",
                                      "+45", "+50"}));
  // The first text is 1234 - 123 = 1111, and nine steps leave 1234 - 9 * 123 = 127. The tenth
  // leaves 4, less than a full step.
  EXPECT_EQ(Only(events, "counter "), (std::vector<std::string>{"1111", "988", "865", "742", "619",
                                                                "496", "373", "250", "127", "0"}))
      << "the last step's 4 is set to 0 in the same frame";
  // One step every 40 ms of frames.
  std::vector<int> steps;
  // A counting step plays this sound once, so the times of the sounds are the times of the steps.
  for (const Event& e : events)
    if (e.what == "Sound::Play(a7_res_inc)") steps.push_back(e.ms);
  ASSERT_EQ(steps.size(), 10u);
  for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_EQ(steps[i] - steps[i - 1], 40);
  EXPECT_EQ(T::phase, 11);
}

TEST_F(SummaryTest, NoScoreGoldStillTakesOneStepBeforeItFlies) {
  // 0 / 10 would make a gold step of 0. A step of 1 is taken instead and already passes the prize
  // of 0, so the counting ends after one step and not after ten.
  T::score_prize_gold = 0;
  Start("normal", false);
  const std::vector<Event> events = Watch(2000);
  // The one step's +1 is set back to the booked +0 in the same frame.
  EXPECT_EQ(Only(events, "score caption "), (std::vector<std::string>{"+0"}));
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const Event& e) { return e.what == "Sound::Play(a7_res_inc)"; }),
            1);
  EXPECT_EQ(T::phase, 11);
}

TEST_F(SummaryTest, TheRowsLandInOrderWithEachKindsWaits) {
  struct Case {
    const char* what;
    const char* mode;
    bool timed;
    std::vector<std::string> rows;
    // Between the score row and the next one.
    int min_gap_ms;
    int max_gap_ms;
  };
  // The gap runs from the score row to the third row of the list, which is the total in an untimed
  // level and the time row in the other two. The upper bounds leave room for whole frames and, in
  // the timed case, for the flight that follows the drain.
  const Case cases[] = {
      {"untimed: the total 300 ms after the score",
       "normal",
       false,
       {"row gold", "row score", "row total"},
       300,
       330},
      {"bonus: the chests 800 ms after the score",
       "bonus",
       false,
       {"row gold", "row score", "row time", "row total"},
       800,
       820},
      {"timed: the time drains for 1000 ms, then flies",
       "normal",
       true,
       {"row gold", "row score", "row time", "row total"},
       1000,
       1400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before ended in phase 11, at which Watch takes no step at all, so the state is put
    // back before the next start.
    T::summary_on = false;
    T::phase = 0;
    Start(c.mode, c.timed);
    const std::vector<Event> events = Watch(3000);
    EXPECT_EQ(Only(events, "row "), [&c] {
      std::vector<std::string> names;
      // The names in the cases carry the "row " that At searches for, while Only has cut it off,
      // so these four characters are dropped before comparing.
      for (const std::string& r : c.rows) names.push_back(r.substr(4));
      return names;
    }());
    const int gap = At(events, c.rows[2]) - At(events, "row score");
    EXPECT_GE(gap, c.min_gap_ms);
    EXPECT_LE(gap, c.max_gap_ms);
    EXPECT_EQ(T::phase, 11);
    const _A7_RESULT::ResultWindow& w = _A7_RESULT::WindowForTests();
    EXPECT_EQ(w.gold_value->GetText(), L"30");
    EXPECT_EQ(w.score_value->GetText(), L"50");
    if (c.rows.size() == 4) {
      // One row serves two prizes: the time gold of 50 in a timed level and the chest gold of 70
      // in a bonus level.
      EXPECT_EQ(w.time_value->GetText(), c.timed ? L"50" : L"70");
    }
    EXPECT_EQ(w.total_value->GetText(), L"150");
    EXPECT_FALSE(w.summary_running);
    _A7_RESULT::ForceClose();
  }
}

TEST_F(SummaryTest, TheTimeCaptionShowsTheCountedStepsThenTheBookedGold) {
  // 10 s drained in steps of 1 s: nine whole steps pass while it drains (+45), the booking paid 50.
  Start("normal", true);
  const std::vector<Event> events = Watch(3000);
  const std::vector<std::string> captions = Only(events, "time caption ");
  // The last caption but one is read next, so there must be at least two.
  ASSERT_GE(captions.size(), 2u);
  // Nine steps of bonus_time_score_d make 9 * 5 = 45. The last caption is the booked amount and
  // does not come from counting.
  EXPECT_EQ(captions[captions.size() - 2], "+45");
  EXPECT_EQ(captions.back(), "+50");
  EXPECT_FALSE(T::summary_fill_on);
  // The drain may end a little below 0, hence the comparison with less or equal.
  EXPECT_LE(T::summary_fill_time, 0.0f);
}

TEST_F(SummaryTest, DataThatWouldDivideByZeroOrHoldTheTimeRowEndsTheShow) {
  struct Case {
    const char* what;
    int mult;
    float nominal_ms;
    float time_left;
    int bonus_time_score;
    int score_steps;
    int drain_frames_max;
  };
  // The multiplier, the nominal time and the time rate are 0 in turn, and the time left is also
  // tried at 0 and below. With a multiplier of 10 the score keeps its ten steps whatever the time
  // data says. A limit of 101 frames leaves room for a full drain, while a limit of 1 demands that
  // it ends in the frame it starts.
  const Case cases[] = {
      {"no score multiplier: one score step", 0, 1000.0f, 10000.0f, 1000, 1, 101},
      {"no nominal time: the time drains in one frame", 10, 0.0f, 10000.0f, 1000, 10, 1},
      {"no time left: the time row ends at once", 10, 1000.0f, 0.0f, 1000, 10, 1},
      {"less than none left", 10, 1000.0f, -500.0f, 1000, 10, 1},
      {"no time rate: nothing counted", 10, 1000.0f, 10000.0f, 0, 10, 101},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game("g_interface.ls_score_inc_mult = " + std::to_string(c.mult));
    T::bonus_nominal_time = c.nominal_ms;
    T::time_left = c.time_left;
    T::bonus_time_score = c.bonus_time_score;
    T::summary_on = false;
    T::phase = 0;
    Start("normal", true);
    int drain_frames = 0;
    std::vector<Event> events;
    for (int k = 0; k < 300 && T::phase != 11; ++k) {
      // The phase is read before the step, so a frame counts as draining if it began in phase 6.
      const bool draining = T::phase == 6;
      const std::vector<Event> more = Watch(1);
      events.insert(events.end(), more.begin(), more.end());
      if (draining) ++drain_frames;
    }
    EXPECT_EQ(T::phase, 11);
    EXPECT_EQ(Only(events, "row ").size(), 4u);
    EXPECT_LE(drain_frames, c.drain_frames_max);
    // Only sounds before the score row has landed are score steps. Later ones are left out,
    // because the time row may count with the same sound.
    const int score_row = At(events, "row score");
    int score_steps = 0;
    for (const Event& e : events)
      if (e.what == "Sound::Play(a7_res_inc)" && e.ms < score_row) ++score_steps;
    EXPECT_EQ(score_steps, c.score_steps);
    _A7_RESULT::ForceClose();
  }
}

TEST_F(SummaryTest, ACrashOrCastleLevelOnlySlidesThePanelOut) {
  struct Case {
    const char* mode;
    bool castle;
  };
  // The castle flag alone is enough: a normal or puzzle level with it set behaves like a crash
  // level.
  for (const Case& c : {Case{"crash", false}, Case{"normal", true}, Case{"puzzle", true}}) {
    SCOPED_TRACE(c.mode);
    CurrentLevel.mode = c.mode;
    CurrentLevel.castle = c.castle;
    T::summary_on = false;
    CallLog::Start();
    T::StartLevelSummary();
    CallLog::Stop();
    EXPECT_FALSE(T::summary_on);
    // The start records itself; the slide-out is the one thing it does.
    EXPECT_EQ(CallLog::Entries(), std::vector<std::string>{"_G_INT_TIMER::StartLevelSummary"});
  }
  // CurrentLevel is global, so the flag must not stay set for the tests that follow.
  CurrentLevel.castle = false;
}

TEST_F(SummaryTest, ASkipDuringAFlightStopsTheCaptionAndEndsTheShow) {
  // The effect's present entry is noted in window_fixture before it is replaced. The new lifetime
  // of 5000 ms is far longer than the test waits, so the caption cannot have ended by itself when
  // it is looked for after the skip.
  ASSERT_EQ(
      Engine("table.insert(window_fixture, { FX, 'a7_g_gold_fly_1', FX.a7_g_gold_fly_1 })\n"
             "FX.a7_g_gold_fly_1 = { stopflags = 1, lifetime = 5000, pos = { 0, 0, 0, 0 } }\n"),
      0);
  Start("normal", true);
  Steps(35);
  ASSERT_EQ(T::phase, 1) << "the gold caption waits to fly";
  LayerNodePool& pool = _A7_RESULT::ResultPool();
  // The handle is taken while the effect is still running, because its slot may no longer be found
  // after the skip.
  const qelt_engine::NodeHandle flying = pool.NodeAt(pool.FindSlot(T::summary_effect));
  ASSERT_TRUE(flying);
  PressKey(platform::HGEK_ESCAPE);
  EXPECT_EQ(T::phase, 11);
  // The phase is checked right after the key press, but the node only after one more frame.
  Step();
  EXPECT_FALSE(flying->IsInScene()) << "the flying caption is stopped";
  const _A7_RESULT::ResultWindow& w = _A7_RESULT::WindowForTests();
  EXPECT_TRUE(w.gold_shown && w.score_shown && w.time_shown && w.total_shown);
  Steps(100);
  EXPECT_EQ(T::phase, 11) << "nothing lands after the skip";
}

TEST_F(SummaryTest, WithoutPointsOrCaptionNodesTheRowsStillLandAndTheWindowCloses) {
  // All seven points are removed, and a missing one reads as 0, which the check of
  // pos_ls_normal_gold_start confirms.
  Game(
      "for _, k in ipairs({ 'pos_ls_normal_gold_start', 'pos_ls_normal_gold_end',\n"
      "  'pos_ls_notime_gold_end', 'pos_ls_normal_score_start', 'pos_ls_normal_score_end',\n"
      "  'pos_ls_notime_score_end', 'pos_ls_normal_time_end' }) do g_interface[k] = nil end\n");
  Start("normal", true);
  Watch(3000);
  EXPECT_EQ(T::phase, 11);
  EXPECT_EQ(T::pos_ls_normal_gold_start.x, 0.0f);
  EXPECT_TRUE(_A7_RESULT::WindowForTests().total_shown);
  Steps(60);
  ClickAt(kNowhereX, kNowhereY);
  // The window gets these frames to disappear before it is asked whether it is still open.
  Steps(40);
  EXPECT_FALSE(IsScreenOpen(ScreenId::Results));
}

}  // namespace
}  // namespace tolvarin
