// The guide's weighted pick, his memory of recent picks, the split of his build weight, the draw of
// his next behaviour, his lists and text stores and the target of his walk to the nearest area.
#include "game/story/guide_model.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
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

using tolvarin::edip::ChoiceInput;
using tolvarin::edip::EdipBehaviour;

// A draw that gives r for a total the case expects; -1 for "no draw at all".
struct Draw {
  int r;
  int total;
};

TEST(EdipChooseBehaviour, TheMapsBandsAreDrawnInOrderAndThePlainBuildWeightTakesNoPart) {
  ChoiceInput base;
  base.weights = {/*active*/ 10, /*monolog*/ 5, /*build*/ 100,
                  /*good*/ 3,    /*bad*/ 2,     /*idle*/ 7,
                  /*temp*/ 4};
  struct Case {
    bool idleElapsed;
    bool priority;
    Draw draw;
    EdipBehaviour kind;
  };
  const Case cases[] = {
      {false, false, {0, 24}, EdipBehaviour::kActive},
      {false, false, {9, 24}, EdipBehaviour::kActive},
      {false, false, {10, 24}, EdipBehaviour::kMonolog},
      {false, false, {15, 24}, EdipBehaviour::kBuildGood},
      {false, false, {18, 24}, EdipBehaviour::kBuildBad},
      {false, false, {20, 24}, EdipBehaviour::kTemp},
      {false, false, {23, 24}, EdipBehaviour::kTemp},
      {true, false, {24, 31}, EdipBehaviour::kIdle},  // idle only once elapsed
      {true, true, {-1, 0}, EdipBehaviour::kPoint},   // a pending priority entry comes first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "r " << c.draw.r);
    ChoiceInput in = base;
    in.idleElapsed = c.idleElapsed;
    in.priorityPending = c.priority;
    const EdipBehaviour kind = tolvarin::edip::ChooseBehaviourKind(in, [&](int a, int t) {
      EXPECT_GE(c.draw.r, 0) << "no draw";
      EXPECT_EQ(a, 0);
      EXPECT_EQ(t, c.draw.total);
      return c.draw.r;
    });
    EXPECT_EQ(kind, c.kind);
  }
}

TEST(EdipChooseBehaviour, TheMenuAlwaysTakesTempWhileItHasWeightAndNothingChosenIsNone) {
  struct Case {
    int temp, menuActive, menuMonolog, idle;
    bool idleElapsed, menuOpen, priority;
    int r;  // what a draw would give
    EdipBehaviour kind;
  };
  const Case cases[] = {
      // r = total - 1 whenever temp is above 0, whatever the draw and the menu weights.
      {10, 30, 20, 0, false, true, false, 0, EdipBehaviour::kMenuTemp},
      {1, 30, 20, 0, false, true, false, 0, EdipBehaviour::kMenuTemp},
      {0, 30, 20, 0, false, true, false, 29, EdipBehaviour::kMenuActive},
      {0, 30, 20, 0, false, true, false, 30, EdipBehaviour::kMenuMonolog},
      // A priority entry waits while the menu is open.
      {0, 30, 0, 0, false, true, true, 0, EdipBehaviour::kMenuActive},
      // Idle 50 alone and not yet elapsed: total 0, nothing is chosen.
      {0, 0, 0, 50, false, false, false, 0, EdipBehaviour::kNone},
      {0, 0, 0, 50, true, false, false, 49, EdipBehaviour::kIdle},
      {0, 0, 0, 0, false, true, false, 0, EdipBehaviour::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "temp " << c.temp << " menu " << c.menuOpen);
    ChoiceInput in;
    in.weights.temp = c.temp;
    in.weights.idle = c.idle;
    in.menuActive = c.menuActive;
    in.menuMonolog = c.menuMonolog;
    in.idleElapsed = c.idleElapsed;
    in.menuOpen = c.menuOpen;
    in.priorityPending = c.priority;
    EXPECT_EQ(tolvarin::edip::ChooseBehaviourKind(in, [&](int, int) { return c.r; }), c.kind);
  }
  EXPECT_STREQ(tolvarin::edip::BehaviourLabel(EdipBehaviour::kBuildGood), "build good");
  EXPECT_STREQ(tolvarin::edip::BehaviourLabel(EdipBehaviour::kMenuTemp), "")
      << "the menu's temp leaves the label as it was";
}

TEST(EdipLists, PairsBeyondTheFiftiethReplaceEntry49AndPrioritiesRunBySmallestWeight) {
  tolvarin::edip::EdipQuestList list;
  int next = 0;
  for (int i = 0; i < 53; ++i)
    next = tolvarin::edip::FillListEntry(list, next, "q" + std::to_string(i), i);
  EXPECT_EQ(list.quest[48], "q48");
  EXPECT_EQ(list.quest[49], "q52") << "the last pair stands in entry 49";
  EXPECT_EQ(list.weight[49], 52);

  tolvarin::edip::EdipQuestList points;
  EXPECT_EQ(tolvarin::edip::PriorityEntry(points), -1);
  const std::pair<int, bool> entries[] = {{103, true},  {100, true}, {102, true},
                                          {101, false}, {199, true}, {102, true}};
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    points.weight[i] = entries[i].first;
    points.enabled[i] = entries[i].second;
  }
  EXPECT_EQ(tolvarin::edip::PriorityEntry(points), 2)
      << "above 100, below 199, enabled, the first of equal weights";
}

TEST(EdipTextSets, ASavePointSetCountsTo199AndWritesFurtherGroupsIntoTheLast) {
  tolvarin::edip::EdipTextSet set(200);
  tolvarin::edip::TextGroup g;
  g.lineCount = 1;
  for (int i = 0; i < 205; ++i) {
    g.lines[0] = "line " + std::to_string(i);
    set.AppendCounted(g);
  }
  EXPECT_EQ(set.count(), 199);
  EXPECT_EQ(set.group(198).lines[0], "line 198");
  EXPECT_EQ(set.group(199).lines[0], "line 204") << "written, not counted";

  tolvarin::edip::EdipTextSet defaults(50);
  for (int i = 0; i < 70; ++i) {
    g.lines[0] = "d" + std::to_string(i);
    defaults.AppendDefault(g);
  }
  EXPECT_EQ(defaults.count(), 50);
  EXPECT_EQ(defaults.group(49).lines[0], "d49");
  // Emptying keeps the lines: group 0 of an empty set is what it last held.
  set.Clear();
  EXPECT_EQ(set.count(), 0);
  EXPECT_EQ(set.group(0).lines[0], "line 0");
}

TEST(EdipMinRect, TheNearestPointOfTheNearestAreaOrInsideWhenInOrUnderFivePixels) {
  const float rects[][4] = {{100, 100, 200, 200}, {300, 100, 400, 200}};
  struct Case {
    float x, y;
    bool inside;
    float tx, ty;
  };
  const Case cases[] = {
      {150, 150, true, 150, 150},                                // inside the first
      {350, 200, true, 350, 200},                                // on the second's edge
      {204, 150, true, 204, 150},                                // 4 px off: counts as inside
      {205, 150, false, 200, 150}, {290, 150, false, 300, 150},  // the second is nearer
      {250, 300, false, 200, 200},                               // equally far: the first stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    const tolvarin::edip::MinRectTarget t = tolvarin::edip::NearestTarget(rects, 2, c.x, c.y);
    EXPECT_EQ(t.inside, c.inside);
    EXPECT_FLOAT_EQ(t.x, c.tx);
    EXPECT_FLOAT_EQ(t.y, c.ty);
  }
}

}  // namespace
}  // namespace tolvarin_test
