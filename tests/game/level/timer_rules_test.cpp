// The timer panel's rules: the level's time, the fill, the developer clock, the countdown's
// speed, the pour of a time gain and the count-up of awards.
#include "game/level/timer_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tolvarin {
namespace {

TEST(TimerFill, StandsForTheTimeShownWithinTheTube) {
  // A 200-px tube, 60 s, darkening below 20 % down to 0.5.
  TimerFillInput base;
  // Each case starts from a copy of these values and changes only what it names. A full tube is
  // 60000 ms over 200 px, so 300 ms make one pixel.
  base.level_time = 60000;
  base.timer_height = 200;
  base.dark_k = 0.5f;
  base.dark_per = 20.0f;
  struct Case {
    const char* what;
    void (*change)(TimerFillInput&);
    // The fill height is the uncapped share of the tube, while the visible part is held between 2
    // and 200 px: 90000 ms give 300 and 200, and 0 ms give 0 and 2.
    float fill_height, visible;
    bool darkened;
    // Falls in a straight line from 1 at the edge of the dark band to dark_k at no time left: 6000
    // ms are 10 %, half of the 20 % band, hence 0.75.
    float shade;
  };
  const Case cases[] = {
      {"half the time: half the tube", [](TimerFillInput& i) { i.shown_time = 30000; }, 100, 100,
       false, 1},
      {"no time left keeps a 2-px sliver, at the darkest",
       [](TimerFillInput& i) { i.shown_time = 0; }, 0, 2, true, 0.5f},
      {"a tenth of the time is darkened halfway", [](TimerFillInput& i) { i.shown_time = 6000; },
       20, 20, true, 0.75f},
      {"more than the limit is capped at the tube", [](TimerFillInput& i) { i.shown_time = 90000; },
       300, 200, false, 1},
      {"an untimed level is full and never dark",
       [](TimerFillInput& i) {
         // A shown time of 0 would give the sliver at its darkest in a timed level; the untimed
         // flag overrides both the height and the shade.
         i.shown_time = 0;
         i.untimed = true;
       },
       200, 200, false, 1},
      {"a level time of 0 plays untimed instead of dividing by it",
       [](TimerFillInput& i) {
         i.shown_time = 0;
         i.level_time = 0;
       },
       200, 200, false, 1},
      {"the rising fill follows its value and is never dark",
       [](TimerFillInput& i) {
         // 3000 ms are 5 % of the time, well inside the dark band, so only the rising flag keeps
         // the shade at 1.
         i.shown_time = 3000;
         i.fill_rising = true;
       },
       10, 10, false, 1},
      {"no darkening when dark_per is 0",
       [](TimerFillInput& i) {
         // With a band of no width even an empty tube stays bright, and the shade is not worked
         // out by dividing by dark_per.
         i.shown_time = 0;
         i.dark_per = 0;
       },
       0, 2, false, 1},
      {"a puzzle shows its turns fill, capped and with its sliver",
       [](TimerFillInput& i) {
         // In a puzzle the height comes in pixels from puzzle_fill, not from the time. The limits
         // of the visible part still apply, so 250 is shown as 200.
         i.puzzle = true;
         i.puzzle_fill = 250;
       },
       250, 200, false, 1},
      {"a puzzle's empty turns fill keeps its sliver",
       [](TimerFillInput& i) {
         i.puzzle = true;
         i.puzzle_fill = 0;
       },
       0, 2, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TimerFillInput in = base;
    c.change(in);
    const TimerFill out = PlaceTimerFill(in);
    EXPECT_FLOAT_EQ(out.fill_height, c.fill_height);
    EXPECT_FLOAT_EQ(out.visible, c.visible);
    EXPECT_EQ(out.darkened, c.darkened);
    EXPECT_FLOAT_EQ(out.shade, c.shade);
  }
}

TEST(TimerFill, ThePictureIsCutAtItsTopToTheVisibleHeight) {
  // A 40 x 300 picture at (8, 16) of its texture.
  const PictureRect whole{8, 16, 40, 300};
  struct Case {
    const char* what;
    float visible;
    PictureRect cut;
  };
  const Case cases[] = {
      {"full: the whole picture", 300, {8, 16, 40, 300}},
      {"half: the bottom half, so the picture stays in place", 150, {8, 166, 40, 150}},
      {"the 2-px sliver: the last two rows", 2, {8, 314, 40, 2}},
      {"taller than the picture: never more than the picture", 420, {8, 16, 40, 300}},
      {"nothing: no rows, at the picture's bottom", -5, {8, 316, 40, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PictureRect cut = CutFillPicture(whole, c.visible);
    EXPECT_FLOAT_EQ(cut.x, c.cut.x);
    EXPECT_FLOAT_EQ(cut.y, c.cut.y);
    EXPECT_FLOAT_EQ(cut.width, c.cut.width);
    EXPECT_FLOAT_EQ(cut.height, c.cut.height);
  }
}

TEST(TimerFill, TheDeveloperClockReadsMinutesAndWholeSeconds) {
  // Part seconds are dropped, not rounded: 59999 ms still read 00:59. 754000 ms are 754 s, that is
  // 12 minutes and 34 seconds.
  const std::pair<int, const char*> cases[] = {
      {65000, "01:05"},  {605000, "10:05"}, {59999, "00:59"}, {0, "00:00"},
      {754000, "12:34"}, {600000, "10:00"}, {15000, "00:15"}};
  for (const auto& [ms, text] : cases) EXPECT_EQ(DebugTimerText(ms), text) << ms;
}

TEST(TimerRules, TheLevelTimeComesFromTtimeAndTheSupertime) {
  struct Case {
    const char* mode;
    // Seconds for the timed modes, turned into milliseconds, but a plain number of turns for a
    // puzzle. The supertime factor of 1.5 applies to both: 120 s become 180000 ms, and 12 turns
    // become 18.
    int ttime;
    bool supertime_on;
    int level_time;
  };
  const Case cases[] = {
      {"normal", 120, false, 120000}, {"normal", 120, true, 180000}, {"bonus", 45, false, 45000},
      {"puzzle", 12, false, 12},      {"puzzle", 12, true, 18},      {"crash", 0, false, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LevelTimeFor(c.mode, c.ttime, c.supertime_on, 1.5f), c.level_time)
        << c.mode << " " << c.ttime << (c.supertime_on ? " with supertime" : "");
}

TEST(TimerRules, TheTimeGoldRateFollowsTheDifficulty) {
  // The difficulty is the index into this table. One outside 0 to 2 must not read past it and gets
  // 1000 instead. The values are exact as floats, so they can be compared with EXPECT_EQ.
  const float table[3] = {1500.0f, 1000.0f, 812.5f};
  const std::pair<int, float> cases[] = {
      {0, 1500.0f}, {1, 1000.0f}, {2, 812.5f}, {3, 1000.0f}, {-1, 1000.0f}};
  for (const auto& [dif, score] : cases) EXPECT_EQ(BonusTimeScoreFor(table, dif), score) << dif;
}

TEST(TimerRules, OnlyTimedNormalAndCrashLevelsAndBonusLevelsCountDown) {
  struct Case {
    const char* mode;
    bool timed, counts;
  };
  // The timed flag decides only for normal and crash levels. A bonus level counts down with or
  // without it, and a puzzle or an unknown mode does not count down even with it.
  const Case cases[] = {{"normal", true, true},  {"normal", false, false}, {"bonus", true, true},
                        {"bonus", false, true},  {"crash", true, true},    {"crash", false, false},
                        {"puzzle", true, false}, {"med", true, false}};
  for (const Case& c : cases)
    EXPECT_EQ(CountsDown(c.mode, c.timed), c.counts) << c.mode << (c.timed ? " timed" : "");
}

TEST(TimerRules, TheClockSlowsInTheGreenAndRedBands) {
  // 100 s: green below 50 %, red below 20 %.
  const std::pair<float, float> cases[] = {{60000, 1.0f}, {50000, 1.0f}, {49999, 0.8f},
                                           {30000, 0.8f}, {20000, 0.8f}, {10000, 0.5f},
                                           {0, 0.5f},     {-500, 0.5f}};
  for (const auto& [left, factor] : cases)
    EXPECT_FLOAT_EQ(CountdownFactor(left, 100000, 50, 20, 0.8f, 0.5f), factor) << left;
  // A level time of 0 allows no percentage, so the clock keeps its normal speed although no time
  // is left.
  EXPECT_FLOAT_EQ(CountdownFactor(0, 0, 50, 20, 0.8f, 0.5f), 1.0f) << "no level time";
}

TEST(TimerRules, ATimeGainPoursInAtItsRateAndStopsAtTheLimit) {
  TimePour pour{10000, 30000, true};
  int frames = 0;
  // Each 10 ms frame pours 100 ms, so 30000 ms take 300 frames. The bound of 1000 ends the loop if
  // the pour should fail to finish.
  while (pour.pending && frames < 1000) {
    PourTime(pour, 10, 10.0f, 100000);
    ++frames;
  }
  EXPECT_EQ(frames * 10, 3000) << "30 s at 10 ms a ms pour in 3000 ms";
  EXPECT_FLOAT_EQ(pour.time_left, 40000);

  // Only 5000 ms fit below the limit, so it is reached after 50 frames. The rest of the gain is
  // dropped, and the pour does not stay pending.
  TimePour capped{95000, 30000, true};
  for (int k = 0; k < 300; ++k) PourTime(capped, 10, 10.0f, 100000);
  EXPECT_FALSE(capped.pending);
  EXPECT_FLOAT_EQ(capped.time_left, 100000) << "never above the level's time";

  // A 16 ms frame could pour 160 ms, but only 150 are there.
  TimePour cut{0, 150, true};
  PourTime(cut, 16, 10.0f, 100000);
  EXPECT_FLOAT_EQ(cut.time_left, 150) << "the last frame pours only what was left";
}

TEST(TimerRules, ACountUpEndsExactlyAtTheAward) {
  struct Case {
    const char* what;
    int pending, frame_ms, step_ms, d;
    // Its length also sets how many frames are run. Most rows end with the total repeated, which
    // shows that a frame after the finish adds nothing.
    std::vector<int> shown;  // the running total after each frame
  };
  // With 95 ms frames and 30 ms steps the first frame takes three steps of 5, giving 15, and the
  // second is cut to the 5 left. An interval of 0 counts everything in one frame, and an amount of
  // 0 counts as 1.
  const std::vector<Case> cases = {
      {"20 in steps of 7: 7, 14, then back to 20", 20, 31, 30, 7, {7, 14, 20, 20}},
      {"a long frame takes several steps", 20, 95, 30, 5, {15, 20}},
      {"a step interval of 0 still finishes", 3, 10, 0, 1, {3, 3}},
      {"a step amount of 0 still finishes", 3, 31, 30, 0, {1, 2, 3, 3}},
      {"nothing pending counts nothing", 0, 31, 30, 5, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CountUp count{c.pending, 0};
    int total = 0;
    std::vector<int> shown;
    for (size_t k = 0; k < c.shown.size(); ++k) {
      // CountUpStep returns only what this frame adds; keeping the running total is left to the
      // caller.
      total += CountUpStep(count, c.frame_ms, c.step_ms, c.d);
      shown.push_back(total);
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(count.pending, 0);
  }
}

}  // namespace
}  // namespace tolvarin

namespace tolvarin_test_flight {

TEST(TimerRules, AFlightsClockFollowsItsLength) {
  struct Case {
    float x1, y1;
    // Whole pixels, and the plain length for the short rows. The longest row expects 2827 where
    // the straight line would be 5000, so FlightDistance cannot be replaced by the plain length.
    int distance;
    float rate;
  };
  // len 100..500, k 1..2, from (0, 0).
  const Case cases[] = {{60, 80, 100, 1.0f},  {0, 50, 50, 1.0f},        {300, 0, 300, 1.5f},
                        {0, 400, 400, 1.75f}, {3000, 4000, 2827, 2.0f}, {-300, -400, 500, 2.0f}};
  for (const Case& c : cases) {
    const int d = tolvarin::FlightDistance(0, 0, c.x1, c.y1);
    EXPECT_EQ(d, c.distance) << c.x1 << ", " << c.y1;
    // Between the two lengths the rate grows in a straight line: 300 gives 1 + (300 - 100) / (500
    // - 100) = 1.5. Below 100 it stays at 1 and above 500 at 2.
    EXPECT_FLOAT_EQ(tolvarin::FlightClockRate(d, 100, 500, 1.0f, 2.0f), c.rate) << d;
  }
  EXPECT_FLOAT_EQ(tolvarin::FlightClockRate(300, 500, 500, 1.0f, 2.0f), 1.0f)
      << "equal lengths divide by nothing";
  // With equal lengths there is nothing to interpolate: a flight shorter than 500 gets the low
  // rate and a longer one the high rate.
  EXPECT_FLOAT_EQ(tolvarin::FlightClockRate(600, 500, 500, 1.0f, 2.0f), 2.0f);
}

}  // namespace tolvarin_test_flight
