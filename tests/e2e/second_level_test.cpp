// A new player's second level, "Earn 45 gold", in the game's own loop on the default data, played
// by mouse: the tutorial answered, the first level won by chains, then the second level's start
// window read for eight seconds, as a newcomer reads her task, before the click. The level must
// then wait for her: no task reached and no score or gold on its counters or in the profile before
// her first chain, and the field taking chains a few seconds after the click.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/base/screen_flags.h"
#include "game/level/current_level.h"
#include "qelt_engine/core/qelt_utils.h"
#include "tests/support/chapter_player.h"
#include "tests/support/frame_watchdog.h"
#include "tests/support/game_harness.h"
#include "tests/support/level_set.h"
#include "tests/support/level_stall_watch.h"
#include "tests/support/main_menu_start.h"

namespace tolvarin {
namespace {

using qelt_test::ChapterPlayer;
using qelt_test::GameHarness;

const char* const kSecondLevel = "level_1_02_normal";

class HeadlessHand : public qelt_test::Hand {
 public:
  explicit HeadlessHand(platform::headless::HgeImpl* hge) : hge_(hge) {}
  void Move(float x, float y) override { hge_->MoveMouse(x, y); }
  void Down(int key) override { hge_->KeyDown(key); }
  void Up(int key) override { hge_->KeyUp(key); }
  void Type(int unit) override { hge_->TypeChar(unit); }

 private:
  platform::headless::HgeImpl* hge_;
};

TEST(SecondLevel, ANewPlayerWhoReadsItsTaskFindsTheGoldLevelWaitingForHerFirstChain) {
  GameHarness game;
  ASSERT_TRUE(game.Start());
  qelt_engine::SeedRandom(1);
  HeadlessHand hand(game.hge());
  ChapterPlayer::Options options;
  options.level_to_lose = -1;
  options.start_window_frames = 480;
  ChapterPlayer player(hand, options);
  qelt_test::LevelStallWatch stall;
  qelt_test::FrameWatchdog watchdog(std::chrono::seconds(120), 1);

  bool entered = false;
  int chains_at_entry = 0;
  bool first_chain = false;
  std::string earned, stalled;
  game.RunLoop(
      [&](int frame) {
        watchdog.Beat(1, frame);
        if (frame > 0) {
          const std::string report = stall.Check(frame, qelt_engine::GetFrameDeltaMs());
          if (stalled.empty()) stalled = report;
        }
        const bool on_level = IsScreenOpen(ScreenId::Level) && CurrentLevel.file == kSecondLevel;
        if (on_level && !entered) {
          entered = true;
          chains_at_entry = player.record().chains;
        }
        if (entered && player.record().chains > chains_at_entry) first_chain = true;
        if (on_level && !first_chain && earned.empty()) earned = qelt_test::LevelEarnings();
        player.Step();
        if (first_chain || !stalled.empty() || !player.failure().empty())
          game.hge()->RequestClose();
      },
      60000);

  ASSERT_TRUE(entered) << "frames run: " << player.frame() << ", screens "
                       << ChapterPlayer::OpenScreens() << "; " << player.failure();
  EXPECT_EQ(earned, "") << "before the first chain of " << kSecondLevel;
  EXPECT_EQ(stalled, "");
  EXPECT_EQ(player.failure(), "");
  EXPECT_TRUE(first_chain) << "the player drew no chain on " << kSecondLevel;
  EXPECT_EQ(player.record().levels_won, std::vector<std::string>{"level_1_01_normal"});
  for (const std::string& line : qelt_test::OtherErrors(game)) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace tolvarin
