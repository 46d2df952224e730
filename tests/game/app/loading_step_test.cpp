// The loading screen's steps: the progress they make, when they sleep, and the city map's set-up
// with the player's save point at the step that finds 70.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "game/base/game_data.h"
#include "game/city/city_map.h"
#include "game/profile/player_profile.h"
#include "game/story/save_points.h"
#include "tests/support/shell_test.h"

namespace tolvarin {
namespace {

class LoadingStepTest : public tolvarin_test::ShellTest {};

TEST_F(LoadingStepTest, TwentyOneStepsFromZeroTo110ThenNothing) {
  ASSERT_EQ(MapLua(kMapEventMain).DoString("default = {} ch_02_level_03 = {}"), 0);
  CurrentProfile.save_point = "ch_02_level_03";
  LoadingProgress = 0;
  std::vector<int> seen;
  int map_set_up_at = -1;
  long long slept_ms = 0;
  for (int call = 1; call <= 24; ++call) {
    const auto before = std::chrono::steady_clock::now();
    const int entry = LoadingProgress;
    EXPECT_TRUE(LoadingStep());
    const auto took = std::chrono::steady_clock::now() - before;
    slept_ms += std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
    seen.push_back(LoadingProgress);
    if (map_set_up_at < 0 && _M_MAIN.IsInitialised()) map_set_up_at = entry;
  }
  std::vector<int> expected;
  for (int p = 5; p <= 100; p += 5) expected.push_back(p);
  for (int i = 0; i < 4; ++i) expected.push_back(110);
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(map_set_up_at, 70);
  EXPECT_EQ(LastSavePoint(), "ch_02_level_03");
  // Fifteen of the steps sleep 10 ms each.
  EXPECT_GE(slept_ms, 150);
}

TEST_F(LoadingStepTest, AProgressOffTheStepsStaysWhereItIs) {
  for (const int odd : {-5, 3, 105, 111, 200}) {
    LoadingProgress = odd;
    LoadingStep();
    EXPECT_EQ(LoadingProgress, odd);
  }
}

// The entry falls back to "default", but the name stays the one asked for: a tutorial step
// without an entry of its own must not read as "default", which would unlock the buildings.
TEST_F(LoadingStepTest, ASavePointWithoutAnEntryKeepsItsNameAndRestoredKeepsTheLastName) {
  ASSERT_EQ(MapLua(kMapEventMain).DoString("default = {}"), 0);
  ApplySavePoint("ch_01_level_01");
  EXPECT_EQ(LastSavePoint(), "ch_01_level_01");
  CurrentProfile.save_point = "ch_09_unknown";
  ApplySavePoint("restored");
  EXPECT_EQ(LastSavePoint(), "ch_01_level_01");
  ApplySavePoint("ch_09_unknown");
  EXPECT_EQ(LastSavePoint(), "ch_09_unknown");
}

}  // namespace
}  // namespace tolvarin
