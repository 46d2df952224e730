// The guide's weighted pick and his memory of recent picks.
#include "game/story/m_edip_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvarin_test {
namespace {

using tolvarin::edip::PickBuffer;
using tolvarin::edip::RecentPicks;
using tolvarin::edip::WeightedPick;

PickBuffer Buffer(const std::vector<std::pair<bool, int>>& entries) {
  PickBuffer b;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    b.enabled[i] = entries[i].first;
    b.weight[i] = entries[i].second;
  }
  return b;
}

TEST(EdipWeightedPick, TheDrawFallsOnTheFirstEnabledEntryWhoseRunningSumIsAboveIt) {
  // Disabled entries neither take weight nor get picked.
  const PickBuffer b = Buffer({{true, 3}, {false, 50}, {true, 0}, {true, 2}});
  struct Case {
    int r;
    int pick;
  };
  for (const Case c : {Case{0, 0}, Case{2, 0}, Case{3, 3}, Case{4, 3}}) {
    SCOPED_TRACE(c.r);
    int asked = -1;
    EXPECT_EQ(WeightedPick(b,
                           [&](int a, int t) {
                             EXPECT_EQ(a, 0);
                             asked = t;
                             return c.r;
                           }),
              c.pick);
    EXPECT_EQ(asked, 5) << "the total of the enabled weights";
  }
}

TEST(EdipWeightedPick, NothingEnabledOrOnlyZeroWeightsGivesMinusOneAndATotalOfOneDrawsNothing) {
  auto never = [](int, int) -> int {
    ADD_FAILURE() << "no draw below a total of 2";
    return 0;
  };
  EXPECT_EQ(WeightedPick(PickBuffer(), never), -1);
  EXPECT_EQ(WeightedPick(Buffer({{true, 0}, {false, 9}}), never), -1);
  EXPECT_EQ(WeightedPick(Buffer({{false, 4}, {true, 1}}), never), 1);
}

TEST(EdipRecentPicks, ARecentPickIsDrawnAgainAtMostThreeTimesAndTheLastStands) {
  RecentPicks recent;
  EXPECT_FALSE(recent.IsNotRecent(0, -1)) << "cleared memories hold -1";
  struct Case {
    std::vector<int> draws;  // what the successive picks give
    int stands;
    int picks;
  };
  const Case cases[] = {
      {{4}, 4, 1},        // not recent: the first pick stands
      {{4, 5}, 5, 2},     // 4 is now recent
      {{4, 5, 4}, 4, 3},  // three picks, the last stands though recent
      {{5, 7}, 7, 2},
  };
  for (const Case& c : cases) {
    int n = 0;
    const int v = recent.Pick(2, [&] { return c.draws[static_cast<std::size_t>(n++)]; });
    EXPECT_EQ(v, c.stands);
    EXPECT_EQ(n, c.picks);
  }
  // The memory shifted once per choice; only three values are kept.
  EXPECT_EQ(recent.memory(2)[0], 7);
  EXPECT_EQ(recent.memory(2)[1], 4);
  EXPECT_EQ(recent.memory(2)[2], 5);
  EXPECT_TRUE(recent.IsNotRecent(2, 4 + 100));
  EXPECT_TRUE(recent.IsNotRecent(1, 7)) << "memories are apart";
  // Nothing found (-1) counts as recent in a cleared memory, and is remembered like a pick.
  int n = 0;
  EXPECT_EQ(recent.Pick(3, [&] { return ++n, -1; }), -1);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(recent.memory(3)[0], -1);
}

TEST(EdipBuildSplit, TheBuildWeightIsSharedByTheStandingAndTheMissingBuildings) {
  struct Case {
    int weight, standing, missing, length;
    int good, bad;
  };
  const Case cases[] = {
      {10, 2, 2, 4, 5, 5},   // two of four standing
      {10, 5, 1, 6, 6, 1},   // five of six standing: only four are counted, 40 / 6 and 10 / 6
      {10, 0, 3, 3, 0, 10},  // nothing standing
      {10, 3, 0, 3, 10, 0},  // nothing missing
      {10, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.standing << " of " << c.length);
    const tolvarin::edip::BuildSplit split =
        tolvarin::edip::SplitBuildWeight(c.weight, c.standing, c.missing, c.length);
    EXPECT_EQ(split.good, c.good);
    EXPECT_EQ(split.bad, c.bad);
  }
}

}  // namespace
}  // namespace tolvarin_test
