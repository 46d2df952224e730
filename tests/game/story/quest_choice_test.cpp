// The quest choice rule, by tables of weights and draws.
#include "game/story/quest_choice.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvarin {
namespace {

struct Case {
  const char* what;
  std::vector<int> weights;  // every entry eligible; -1: not eligible
  int r;                     // what the draw gives
  int expected;
  bool draws;
};

// Weights such as 101 and 105 win without a draw, the smaller first, and 100 comes next. The rest
// are drawn by running sum: 199 and 99 total 298, and 250 is past 199, so slot 1 is picked.
TEST(QuestChoice, PicksByPriorityThenDefaultThenDraw) {
  const Case cases[] = {
      {"105 and 101: the smaller priority", {50, 101, 0, 105}, 0, 1, false},
      {"two 101s: the lower slot", {50, 0, 101, 0, 0, 101}, 0, 2, false},
      {"199 and 99 are no priority", {199, 99}, 250, 1, true},
      {"two 100s: the lower slot", {30, 100, 100}, 0, 1, false},
      {"3 and 1, r = 0", {3, 1}, 0, 0, true},
      {"3 and 1, r = 2", {3, 1}, 2, 0, true},
      {"3 and 1, r = 3", {3, 1}, 3, 1, true},
      {"all 0: nothing", {0, 0}, 0, -1, false},
      {"nothing eligible", {-1, -1}, 0, -1, false},
      {"an ineligible priority is passed over", {-1, 100}, 0, 1, false},
  };
  for (const Case& c : cases) {
    std::vector<QuestCandidate> entries;
    // An ineligible entry gets 101, a weight that would win at once, so a case with -1 fails if
    // eligibility is not looked at.
    for (const int w : c.weights) entries.push_back({w < 0 ? 101 : w, w >= 0});
    bool drew = false;
    const int got = PickQuest(entries.data(), static_cast<int>(entries.size()), [&](int total) {
      drew = true;
      EXPECT_GT(total, 0) << c.what;
      return c.r;
    });
    EXPECT_EQ(got, c.expected) << c.what;
    EXPECT_EQ(drew, c.draws) << c.what;
  }
}

// The sum is 4000000000, above the largest 32-bit int, yet the draw must get a positive total. The
// highest draw, total - 1, still has to reach slot 1.
TEST(QuestChoice, WeightsPastIntDoNotWrap) {
  const QuestCandidate entries[] = {{2000000000, true}, {2000000000, true}};
  int seen_total = 0;
  EXPECT_EQ(PickQuest(entries, 2,
                      [&](int total) {
                        seen_total = total;
                        return total - 1;
                      }),
            1);
  EXPECT_GT(seen_total, 0);
}

}  // namespace
}  // namespace tolvarin
