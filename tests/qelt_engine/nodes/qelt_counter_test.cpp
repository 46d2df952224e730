#include "qelt_engine/nodes/qelt_counter.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "qelt_engine/core/qelt_utils.h"
#include "tests/qelt_engine/resources/engine_data_test.h"

namespace qelt_engine {
namespace {

// Positions: loop mode, direction, first, last, start, stop frame, stop count, frames per step,
// random, duration (minimum), [maximum], then per-frame entries.
const char* const kCounters = R"(
  COUNTER = {
    wrap = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 100 },
    bounce = { 1, 0, 0, 3, 0, -10000, 0, 1, false, 100 },
    bounce_half_back = { 1, 0, 0, 3, 0, -10000, 0, 1, false, 100, 1000, 50 },
    backward = { 0, 1, 0, 3, 2, -10000, 0, 1, false, 100 },
    subcycle = { 0, 0, 0, 5, 0, -10000, 0, 1, false, 100,
                 subcycles = { { frame1 = 3, frame2 = 2, repeat_min = 2, repeat_max = 2 } } },
    clipped_subcycle = { 0, 0, 2, 5, 2, -10000, 0, 1, false, 100,
                 subcycles = { { frame1 = 0, frame2 = 3, repeat_min = 1, repeat_max = 1 } } },
    stop = { 0, 0, 0, 5, 0, 5, 0, 1, false, 100 },
    stop_twice = { 0, 0, 0, 5, 0, 5, 1, 1, false, 100 },
    two_a_step = { 0, 0, 0, 5, 0, -10000, 0, 2, false, 100 },
    no_step = { 0, 0, 0, 5, 3, -10000, 0, 0, false, 100 },
    per_frame = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 100, 1, 300, 3, 50 },
    random = { 0, 0, 0, 3, 0, -10000, 0, 1, true, 100, 200, 2, 10, 10 },
    no_duration = { 0, 0, 0, 3, 0, -10000, 0, 1 },
    zero_frame_time = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 100, 2, 0 },
    zero_back_percent = { 1, 1, 0, 3, 3, -10000, 0, 1, false, 100, 1000, 0 },
    huge_step = { 0, 0, 0, 3, 0, -10000, 0, 2000000000, false, 100 },
    past_int = { 2, 0, 0, 3, 2147483647, -10000, 0, 1, false, 100 },
    past_int_back = { 2, 1, 0, 3, -2147483648, -10000, 0, 1, false, 100 },
    bounce_at_int = { 1, 0, -2147483648, -2147483648, -2147483648, -10000, 0, 1, false, 100 },
  })";

class CounterTest : public qelt_test::EngineDataTest {
 protected:
  void SetUp() override { Start(kCounters); }

  void Step(Counter& c, int ms) {
    Frame(ms);
    c.Step();
  }
  // The frame shown after each of n steps that each end one frame's duration, starting 1 ms in.
  std::vector<int> Play(Counter& c, int n, int duration = 100) {
    std::vector<int> frames{c.GetFrame()};
    Step(c, 1);
    for (int i = 0; i < n; ++i) {
      Step(c, duration);
      frames.push_back(c.GetFrame());
    }
    return frames;
  }
};

TEST_F(CounterTest, ADurationMustBeExceededBeforeTheFrameAdvances) {
  Counter c;
  c.Load("wrap");
  ASSERT_TRUE(c.IsLoaded());
  EXPECT_EQ(c.GetFrame(), 0);
  Step(c, 250);  // two frames in one step
  EXPECT_EQ(c.GetFrame(), 2);
  EXPECT_EQ(c.GetPreviousFrame(), 1);
  EXPECT_FLOAT_EQ(c.GetElapsed(), 50.0f);
  EXPECT_FLOAT_EQ(c.GetFrameDuration(), 100.0f);
  Step(c, 150);
  EXPECT_EQ(c.GetFrame(), 3);
  EXPECT_FLOAT_EQ(c.GetElapsed(), 100.0f);
  Step(c, 1);
  EXPECT_EQ(c.GetFrame(), 0);
  EXPECT_EQ(c.GetPreviousFrame(), 3);
  EXPECT_FLOAT_EQ(c.GetElapsed(), 1.0f);
  EXPECT_EQ(c.GetCompletedPasses(), 1);
}

TEST_F(CounterTest, RangesWrapBounceAndRunBackward) {
  struct Case {
    const char* name;
    std::vector<int> frames;
  };
  const Case cases[] = {
      {"wrap", {0, 1, 2, 3, 0, 1, 2, 3, 0}},
      {"bounce", {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2}},
      {"backward", {2, 1, 0, 3, 2, 1, 0, 3}},
      {"subcycle", {0, 1, 2, 3, 2, 3, 2, 3, 4, 5, 0, 1, 2, 3, 2}},
      // The inner loop is clipped to the range 2..5: 2 3 is played once more.
      {"clipped_subcycle", {2, 3, 2, 3, 4, 5, 2}},
      {"two_a_step", {0, 2, 4, 0, 2}},
      {"no_step", {3, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Counter counter;
    counter.Load(c.name);
    EXPECT_EQ(Play(counter, static_cast<int>(c.frames.size()) - 1), c.frames);
  }
}

TEST_F(CounterTest, ABackwardPercentShortensTheBackwardLeg) {
  Counter c;
  c.Load("bounce_half_back");
  std::vector<int> frames, durations;
  Step(c, 1);
  for (int i = 0; i < 8; ++i) {
    frames.push_back(c.GetFrame());
    durations.push_back(static_cast<int>(c.GetFrameDuration()));
    Step(c, static_cast<int>(c.GetFrameDuration()));
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 2, 1, 0, 1}));
  EXPECT_EQ(durations, (std::vector<int>{100, 100, 100, 100, 50, 50, 50, 100}));
}

TEST_F(CounterTest, AStopFrameFinishesTheCounterAfterItsCount) {
  Counter once;
  once.Load("stop");
  EXPECT_EQ(Play(once, 5), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(once.IsFinished());
  Step(once, 1000);
  EXPECT_EQ(once.GetFrame(), 5);

  Counter twice;
  twice.Load("stop_twice");
  Play(twice, 5);
  EXPECT_FALSE(twice.IsFinished());
  Play(twice, 6);
  EXPECT_TRUE(twice.IsFinished());
  EXPECT_EQ(twice.GetFrame(), 5);
  EXPECT_EQ(twice.GetCompletedPasses(), 1);
}

TEST_F(CounterTest, PerFrameAndRandomDurations) {
  Counter fixed;
  fixed.Load("per_frame");
  std::vector<int> durations;
  Step(fixed, 1);
  for (int i = 0; i < 4; ++i) {
    durations.push_back(static_cast<int>(fixed.GetFrameDuration()));
    Step(fixed, durations.back());
  }
  EXPECT_EQ(durations, (std::vector<int>{100, 300, 100, 50}));

  // Drawn from the minimum to the maximum + 1, anew at every end of the range; frame 2 is fixed.
  SeedRandom(12345);
  Counter random;
  random.Load("random");
  Step(random, 1);
  int shortest = 1000, longest = 0;
  for (int i = 0; i < 400; ++i) {
    const int d = static_cast<int>(random.GetFrameDuration());
    if (random.GetFrame() == 2) {
      EXPECT_EQ(d, 10);
    } else {
      shortest = std::min(shortest, d);
      longest = std::max(longest, d);
    }
    Step(random, d);
  }
  EXPECT_GE(shortest, 100);
  EXPECT_LE(longest, 201);
  EXPECT_GT(longest, shortest);
}

TEST_F(CounterTest, ZeroDurationsLastOneMillisecondInsteadOfHoldingTheStep) {
  for (const char* name : {"no_duration", "zero_frame_time", "zero_back_percent"}) {
    SCOPED_TRACE(name);
    Counter c;
    c.Load(name);
    Step(c, 1);
    Step(c, 2000);
    EXPECT_GE(c.GetFrameDuration(), 1.0f);
    EXPECT_LE(c.GetElapsed(), c.GetFrameDuration());
  }
  Counter c;
  c.Load("no_duration");
  Step(c, 3);  // 1 ms a frame: two frames pass, the third is 1 ms in
  EXPECT_EQ(c.GetFrame(), 2);
}

// Two billion frames a step would hold the frame loop for as many turns: a step moves at most
// 100 frames, the most a counter has, and 100 frames on a range of 4 come back round to 0.
TEST_F(CounterTest, AHugeStepIsHeldToTheFramesACounterHas) {
  Counter c;
  c.Load("huge_step");
  Step(c, 1);
  Step(c, 100);
  EXPECT_EQ(c.GetFrame(), 0);
  EXPECT_EQ(c.GetCompletedPasses(), 25);
}

// A counter running on at int's ends stays there instead of overflowing.
TEST_F(CounterTest, ACounterAtIntsEndsStaysThere) {
  const struct {
    const char* name;
    int frame;
  } cases[] = {{"past_int", INT_MAX}, {"past_int_back", INT_MIN}, {"bounce_at_int", INT_MIN}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Counter c;
    c.Load(k.name);
    Step(c, 1);
    for (int i = 0; i < 3; ++i) Step(c, 100);
    EXPECT_EQ(c.GetFrame(), k.frame);
  }
}

TEST_F(CounterTest, AMissingDescriptorLeavesTheCounterOnFrameZero) {
  Counter c;
  c.Load("nowhere");
  EXPECT_EQ(
      CountLogLines("| Error     | counter descriptor [nowhere] not found. | at qelt_counter:"), 1);
  Step(c, 500);
  EXPECT_FALSE(c.IsLoaded());
  EXPECT_EQ(c.GetFrame(), 0);
  EXPECT_EQ(c.GetPreviousFrame(), 0);
  EXPECT_EQ(c.GetFrameDuration(), 0.0f);
  EXPECT_EQ(c.GetElapsed(), 0.0f);

  // A counter loaded again starts over; one whose new descriptor is missing is unloaded.
  c.Load("wrap");
  Step(c, 150);
  c.Load("wrap");
  EXPECT_EQ(c.GetFrame(), 0);
  EXPECT_EQ(c.GetElapsed(), 0.0f);
  c.Load("nowhere");
  EXPECT_FALSE(c.IsLoaded());
}

}  // namespace
}  // namespace qelt_engine
