// Countdown timers, the 33 ms tick and the random helpers, at chosen frame times.
#include "game/base/timers.h"

#include <gtest/gtest.h>

#include <vector>

#include "qelt_engine/core/qelt_utils.h"
#include "tests/support/shell_test.h"

namespace tolvarin {
namespace {

class TimersTest : public tolvarin_test::ShellTest {};

TEST_F(TimersTest, AHundredMillisecondTimerEndsInTheSeventhFrameOf16) {
  CountdownTimer timer;
  timer.Start(100);
  for (int i = 1; i <= 6; ++i) {
    Frame(16);
    EXPECT_FALSE(timer.Update()) << "frame " << i;
  }
  // Six frames make 96 ms and the seventh 112. The time is not cut back to the duration, so
  // elapsed may end above it.
  EXPECT_EQ(timer.elapsed, 96);
  Frame(16);
  EXPECT_TRUE(timer.Update());
  EXPECT_EQ(timer.elapsed, 112);
  EXPECT_TRUE(timer.done);
  EXPECT_FALSE(timer.IsRunning());
  // It keeps answering that it has ended, and counts no further.
  Frame(16);
  EXPECT_TRUE(timer.Update());
  EXPECT_EQ(timer.elapsed, 112);
}

TEST_F(TimersTest, AZeroTimerNeedsAFrameOfAtLeastOneMillisecond) {
  CountdownTimer timer;
  timer.Start(0);
  Frame(0);
  // A timer ends when its elapsed time is more than its duration, not equal to it. With a duration
  // of 0, an elapsed 0 is not enough.
  EXPECT_FALSE(timer.Update());
  Frame(1);
  EXPECT_TRUE(timer.Update());
}

TEST_F(TimersTest, FinishSkipAndRestart) {
  CountdownTimer timer;
  // Update answers true for a timer that was never started, so true alone does not mean that a
  // countdown ran out; done tells the two apart.
  EXPECT_TRUE(timer.Update()) << "a new timer is not running";
  EXPECT_FALSE(timer.done);

  timer.Start(500);
  // This moves the time to the end but leaves the ending to the next Update, where one more
  // millisecond suffices. Finish, below, ends the timer on the spot with elapsed equal to its
  // duration.
  timer.SkipToEnd();
  EXPECT_TRUE(timer.IsRunning());
  EXPECT_FALSE(timer.done);
  Frame(1);
  EXPECT_TRUE(timer.Update());
  EXPECT_TRUE(timer.done);

  timer.Restart();
  EXPECT_TRUE(timer.IsRunning());
  EXPECT_FALSE(timer.done);
  EXPECT_EQ(timer.elapsed, 0);
  EXPECT_EQ(timer.duration, 500);

  timer.Finish();
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_TRUE(timer.done);
  EXPECT_EQ(timer.elapsed, 500);
}

TEST_F(TimersTest, AdvanceCountsTheTimeItIsHandedNotTheFrames) {
  CountdownTimer timer;
  timer.Start(100);
  Frame(500);
  EXPECT_FALSE(timer.Advance(60));
  EXPECT_FALSE(timer.Advance(40));
  EXPECT_EQ(timer.elapsed, 100);
  EXPECT_TRUE(timer.Advance(1));
  EXPECT_TRUE(timer.done);
  EXPECT_TRUE(timer.Advance(0)) << "ended: every call";
  EXPECT_EQ(timer.elapsed, 101);
}

TEST_F(TimersTest, TheTickComesAtMostOnceAFrameAndKeepsTheRest) {
  struct Case {
    int frame_ms;
    std::vector<int> ticks;
  };
  // At 16 ms the sum is 48 in frame 3: a tick, with 15 left over. Two more frames make 47, a tick
  // in frame 5 with 14 left. Frames of 100 ms hold three ticks' worth of time, yet give one each.
  const Case cases[] = {
      {16, {3, 5, 7, 9}},
      {20, {2, 4, 5, 7, 9, 10}},
      {100, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame_ms);
    // Drops what the previous case left over, which would shift the first ticks of this one.
    ResetTick();
    std::vector<int> ticks;
    for (int frame = 1; frame <= 10; ++frame) {
      Frame(c.frame_ms);
      UpdateTick();
      if (IsTickFrame()) ticks.push_back(frame);
    }
    EXPECT_EQ(ticks, c.ticks);
  }
}

TEST_F(TimersTest, TickChanceOnlyOnTickFrames) {
  ResetTick();
  Frame(16);
  UpdateTick();
  ASSERT_FALSE(IsTickFrame());
  EXPECT_FALSE(TickChance(1, 0));
  Frame(20);
  UpdateTick();
  ASSERT_TRUE(IsTickFrame());
  EXPECT_TRUE(TickChance(1, 0));
  EXPECT_TRUE(TickChance(0, 5));

  // One in ten, over many tick frames.
  qelt_engine::SeedRandom(7);
  int hits = 0;
  // No frame runs in this loop, so the tick flag stays set and every call is a real draw. About
  // 1000 hits are expected, with a wide margin.
  for (int i = 0; i < 10000; ++i) hits += TickChance(10, 3) ? 1 : 0;
  EXPECT_GT(hits, 800);
  EXPECT_LT(hits, 1200);
}

TEST_F(TimersTest, RandomBelowDrawsNothingForASingleValue) {
  qelt_engine::SeedRandom(42);
  const int expected = qelt_engine::RandomInt(0, 1000000);
  qelt_engine::SeedRandom(42);
  // The upper bound is left out, so 3 to 4 holds just 3. Equal or reversed bounds answer the lower
  // argument.
  EXPECT_EQ(RandomBelow(3, 4), 3);
  EXPECT_EQ(RandomBelow(3, 3), 3);
  EXPECT_EQ(RandomBelow(3, 1), 3);
  EXPECT_EQ(qelt_engine::RandomInt(0, 1000000), expected) << "the sequence moved";

  bool seen[2] = {};
  for (int i = 0; i < 200; ++i) {
    const int v = RandomBelow(3, 5);
    ASSERT_TRUE(v == 3 || v == 4) << v;
    seen[v - 3] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(TimersTest, RandomPointFromCornerAddsToTheFirstCorner) {
  qelt_engine::SeedRandom(1);
  for (int i = 0; i < 200; ++i) {
    // The first corner is the larger one: the offsets still go right and down from it.
    const qelt_engine::hgeVector p = RandomPointFromCorner(100.0f, 50.0f, 90.0f, 47.0f);
    ASSERT_GE(p.x, 100.0f);
    ASSERT_LE(p.x, 109.0f);
    ASSERT_GE(p.y, 50.0f);
    ASSERT_LE(p.y, 52.0f);
  }
  // A box under two pixels wide draws nothing.
  qelt_engine::SeedRandom(9);
  const int expected = qelt_engine::RandomInt(0, 1000000);
  qelt_engine::SeedRandom(9);
  // The box is 1.4 wide and 0.9 high, so both offsets can be nothing but 0, and the corner keeps
  // its fraction of 10.5.
  const qelt_engine::hgeVector p = RandomPointFromCorner(10.5f, 20.0f, 11.9f, 20.9f);
  EXPECT_FLOAT_EQ(p.x, 10.5f);
  EXPECT_FLOAT_EQ(p.y, 20.0f);
  EXPECT_EQ(qelt_engine::RandomInt(0, 1000000), expected);
}

}  // namespace
}  // namespace tolvarin
