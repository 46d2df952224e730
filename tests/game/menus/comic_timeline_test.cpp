// The comic's clock as a table of scripts and frames: steps at cumulative times, one step a frame,
// clicks that move on only while allowed and not blocked by a caption, the close action's jump to
// the final scenes or the end, and the end past the last step.
#include "game/menus/comic_timeline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qelt_engine/lua/qelt_lua.h"

namespace tolvarin::comics {
namespace {

// Tests the comic's clock with plain numbers and no window: a script of step times goes into a
// Timeline, and each Advance adds a frame's milliseconds and gives the index of the step that
// fires, kNothing or kEnd. Click and Skip fire nothing themselves; they move the clock so that the
// next Advance, even one of 0 ms, gives the step. The helper here turns each step's own delay into
// a time from the start, so {50, 50} is stored as 50 and 100. The last test reads a script from
// Lua and checks the same cumulative times.
ComicScript Script(const std::vector<int>& own_times, int final_start = -1, int blocked = 0) {
  ComicScript s;
  s.skipBlockedTime = blocked;
  s.finalScenesStart = final_start;
  int t = 0;
  for (const int own : own_times) {
    ComicStep st;
    t += own;
    st.timeMs = t;
    s.steps.push_back(st);
  }
  return s;
}

// What each frame's Advance gives, frame by frame.
std::vector<int> AdvanceFrames(Timeline& t, const std::vector<int>& frame_ms) {
  std::vector<int> out;
  for (const int ms : frame_ms) out.push_back(t.Advance(ms));
  return out;
}

TEST(ComicTimeline, StepsFireAtTheirCumulativeTimesAtMostOneAFrame) {
  struct Case {
    const char* what;
    std::vector<int> times;
    std::vector<int> frames;
    std::vector<int> fired;
  };
  const int n = kNothing;
  // For the times 50 and 100, frames of 40, 20, 30 and 20 bring the clock to 40, 60, 90 and 110:
  // nothing, step 0, nothing, step 1. A frame of 100 ms over three due steps gives step 0, and the
  // others follow one by one on the next frames.
  const std::vector<Case> cases = {
      {"two steps at 0 fire on two frames", {0, 0, 100}, {10, 10, 10}, {0, 1, n}},
      {"times add up", {50, 50}, {40, 20, 30, 20}, {n, 0, n, 1}},
      {"a late frame fires one step only", {10, 10, 10}, {100, 1, 1}, {0, 1, 2}},
      {"past the last step the comic ends", {0}, {10, 10}, {0, kEnd}},
      {"no steps: ends at once", {}, {10}, {kEnd}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Timeline t;
    t.Start(Script(c.times));
    EXPECT_EQ(AdvanceFrames(t, c.frames), c.fired);
  }
}

TEST(ComicTimeline, AClickMovesOnOnlyWhileAllowedAndNotBlockedByACaption) {
  struct Case {
    const char* what;
    bool advance;
    int blockedMs;  // -1: no caption
    int waitedMs;   // before the click
    bool movesOn;
  };
  const std::vector<Case> cases = {
      {"skip off", false, -1, 0, false},
      {"skip on", true, -1, 0, true},
      {"within the caption's block", true, 500, 400, false},
      {"at the block's end still blocked", true, 500, 500, false},
      {"past the block", true, 500, 501, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Timeline t;
    // The steps lie at 0, 5000 and 10000, far beyond the waits, so step 1 can come from the click
    // alone. Without a caption the block time is 0 and BlockClicks is not called.
    t.Start(Script({0, 5000, 5000}, -1, c.blockedMs < 0 ? 0 : c.blockedMs));
    ASSERT_EQ(t.Advance(1), 0);
    t.SetClickAdvance(c.advance);
    if (c.blockedMs >= 0) t.BlockClicks();
    if (c.waitedMs > 0) ASSERT_EQ(t.Advance(c.waitedMs), kNothing);
    t.Click();
    // No time passes here, so a 1 means that the click itself made the step due. The block
    // includes its last millisecond: 500 waited is still blocked, 501 is not.
    EXPECT_EQ(t.Advance(0), c.movesOn ? 1 : kNothing);
    // The later steps keep their own delays from the clock the click set.
    if (c.movesOn) {
      // The click put the clock at 5000, so 4999 more is one short of step 2 at 10000.
      EXPECT_EQ(t.Advance(4999), kNothing);
      EXPECT_EQ(t.Advance(1), 2);
    }
  }
}

TEST(ComicTimeline, TheCloseActionJumpsToTheFinalScenesOrEnds) {
  struct Case {
    const char* what;
    int stepCount;
    int finalStart;  // 0-based as stored
    bool jumps;
  };
  const std::vector<Case> cases = {
      {"no final scenes", 5, -1, false},
      {"final_scenes_start_step 1 is none", 5, 0, false},
      {"a final-scenes step inside", 5, 3, true},
      {"the last step", 5, 4, true},
      {"a final-scenes step past the end", 5, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Timeline t;
    // Parentheses are needed for stepCount copies of 1000; braces would make a list of two
    // numbers.
    t.Start(Script(std::vector<int>(static_cast<std::size_t>(c.stepCount), 1000), c.finalStart));
    ASSERT_EQ(t.Advance(1000), 0);
    EXPECT_EQ(t.Skip(), c.jumps);
    if (!c.jumps) continue;
    EXPECT_EQ(t.stepIndex(), c.finalStart);
    // The clock jumps to the step's own time: with final start 3 it reads 4000. Steps 1 and 2 are
    // passed over without firing.
    EXPECT_EQ(t.clockMs(), (c.finalStart + 1) * 1000);
    EXPECT_EQ(t.Advance(0), c.finalStart) << "the jumped-to step fires next";
    // During the final scenes the close action leads back to their first step.
    EXPECT_TRUE(t.Skip());
    EXPECT_EQ(t.Advance(0), c.finalStart);
  }
}

// Both steps are due at 0, yet a finished timeline gives neither them nor kEnd.
TEST(ComicTimeline, AFinishedComicGivesNothing) {
  Timeline t;
  t.Start(Script({0, 0}));
  t.Finish();
  EXPECT_EQ(AdvanceFrames(t, {10, 10}), (std::vector<int>{kNothing, kNothing}));
}

TEST(ComicTimeline, ReadingTakesEveryKeyCutsAtAHundredStepsAndLeavesOutBadReelSlots) {
  qelt_engine::Lua::State lua;
  std::string steps;
  // With the two steps written out below, the list holds 122 entries, more than the limit.
  for (int i = 0; i < 120; ++i) steps += "{ time = 10 },";
  ASSERT_EQ(
      lua.DoString("c = { back_name = 'b', int_name = 'i', skip_blocked_time = 300,"
                   "  final_scenes_start_step = 3, scenes = {"
                   "  { time = 5, pers = { 'hero', true }, reel = { 'p', 19, 1 }, frame = 'f',"
                   "    text = 't', voice = 'v', music = 'm', sound = 's', close = true,"
                   "    skip = false, reelend = 0 },"
                   "  { reel = { 'p', 20, 0 } }, " +
                   steps + "} }"),
      0);
  const ComicScript s = ReadComic(DataReader::Global(lua, "c", "test"));
  EXPECT_EQ(s.backName, "b");
  EXPECT_EQ(s.intName, "i");
  EXPECT_EQ(s.skipBlockedTime, 300);
  // The data counts steps from 1 and the script from 0, so 3 becomes 2.
  EXPECT_EQ(s.finalScenesStart, 2);
  ASSERT_EQ(s.steps.size(), static_cast<std::size_t>(kMaxSteps));
  const ComicStep& a = s.steps[0];
  EXPECT_EQ(a.timeMs, 5);
  EXPECT_TRUE(a.hasPers && a.persAppear);
  EXPECT_EQ(a.pers, "hero");
  EXPECT_TRUE(a.hasReel);
  EXPECT_EQ(a.reelSlot, 19);
  EXPECT_EQ(a.reelAction, 1);
  EXPECT_TRUE(a.hasFrame && a.hasText && a.hasVoice && a.hasMusic && a.hasSound);
  EXPECT_EQ(a.voice, "v");
  EXPECT_TRUE(a.hasClose && a.close);
  // Whether a key was given is kept apart from its value: skip = false is an order to turn
  // skipping off, while a step without the key leaves it alone.
  EXPECT_TRUE(a.hasSkip);
  EXPECT_FALSE(a.skip);
  // The data says reelend = 0 and the flag is still true, so a 0 there does not mean off.
  EXPECT_TRUE(a.reelEnd);
  const ComicStep& b = s.steps[1];
  EXPECT_FALSE(b.hasReel) << "slot 20 lies outside the slots";
  EXPECT_EQ(b.timeMs, 5) << "a missing time counts as 0";
  EXPECT_FALSE(b.hasText || b.hasClose || b.hasSkip || b.reelEnd);
  // The first step gives 5, the second 0 and each of the rest 10: with a hundred steps the last
  // lies at 5 + 98 * 10 = 985.
  EXPECT_EQ(s.steps.back().timeMs, 5 + 10 * (kMaxSteps - 2));
}

}  // namespace
}  // namespace tolvarin::comics
