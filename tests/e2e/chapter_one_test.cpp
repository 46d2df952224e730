// The first chapter played through by a new player on the headless back end and the default data,
// in the game's own loop: the first start with its logos, loading, intro comic and tutorial (the
// name "Ann", the timed game mode, the arrow to Play), the first house bought with the starting
// gold, every level of the chapter's road won by chains dragged over the field (one of them lost
// once by waiting for its clock, then played again), the buildings bought as the gold allows, the
// chapter's final level and the next chapter's first; then Exit, and a second start in which Ann
// lands where she left off with what she had, and the files the game saves read back the same.
//
// It fails on an Error line, a level lost other than on purpose, a screen where nothing changes
// for 600 frames, or a file that does not read back the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "game/city/buildings.h"
#include "game/profile/options.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "game/trophies/trophy_tracker.h"
#include "qelt_engine/core/qelt_utils.h"
#include "tests/support/chapter_player.h"
#include "tests/support/frame_watchdog.h"
#include "tests/support/game_harness.h"
#include "tests/support/main_menu_start.h"

namespace tolvarin {
namespace {

using qelt_test::ChapterPlayer;
using qelt_test::GameHarness;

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

// What a returning player must find as she left it.
struct Kept {
  std::string name;
  PlayerProfile profile;
  std::string options;
};

Kept KeptNow() {
  Kept k;
  k.name = ProfileList.name[static_cast<std::size_t>(ProfileList.active_num)];
  k.profile = CurrentProfile;
  k.options = OptionsText(Options);
  return k;
}

void ExpectSame(const Kept& before, const Kept& now) {
  EXPECT_EQ(now.name, before.name);
  EXPECT_EQ(now.profile.gold, before.profile.gold);
  EXPECT_EQ(now.profile.score, before.profile.score);
  EXPECT_EQ(now.profile.chapter, before.profile.chapter);
  EXPECT_EQ(now.profile.level_common, before.profile.level_common);
  EXPECT_EQ(now.profile.level_type, before.profile.level_type);
  EXPECT_EQ(now.profile.level_num, before.profile.level_num);
  EXPECT_EQ(now.profile.is_map_build, before.profile.is_map_build);
  EXPECT_EQ(now.profile.build_variant, before.profile.build_variant);
  EXPECT_EQ(now.profile.trophy, before.profile.trophy);
  EXPECT_EQ(now.options, before.options);
}

// The files the game wrote, and the same files as the game would write what it has just read
// from them: the profile list, the active profile and the options (line ends aside).
struct Saved {
  std::string list, profile, options;
};

std::string Lines(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return text;
}

Saved SavedFiles(const GameHarness& game, int slot) {
  return {Lines(game.ReadUser("profile_list.lua")),
          Lines(game.ReadUser("profile_" + std::to_string(slot) + ".lua")),
          Lines(game.ReadUser("options.lua"))};
}

Saved AsRead() {
  return {Lines(ProfileListText(ProfileList)),
          Lines(ProfileText(CurrentProfile, Options, _TROPHY_AGENT::GetNewQueue())),
          Lines(OptionsText(Options))};
}

// One session in the game's own loop, played until the player has left through Exit.
void PlaySession(GameHarness& game, ChapterPlayer& player, int session, int max_frames,
                 const std::function<void()>& on_finished = nullptr) {
  qelt_test::FrameWatchdog watchdog(std::chrono::seconds(120), 1);
  bool seen_finished = false;
  game.RunLoop(
      [&](int frame) {
        watchdog.Beat(session, frame);
        player.Step();
        if (player.finished() && !seen_finished) {
          seen_finished = true;
          if (on_finished) on_finished();
        }
        if (!player.failure().empty()) game.hge()->RequestClose();
      },
      max_frames);
}

TEST(ChapterOne, ANewPlayerPlaysTheFirstChapterThroughAndComesBackWhereSheLeftOff) {
  GameHarness game;
  ASSERT_TRUE(game.Start());
  // The game seeds its generator from the clock: a seed of the test's own makes the run the same
  // each time, so that a failure can be played again.
  qelt_engine::SeedRandom(1);
  HeadlessHand hand(game.hge());
  ChapterPlayer player(hand, ChapterPlayer::Options());
  Kept left;
  PlaySession(game, player, 1, 400000, [&] { left = KeptNow(); });
  ASSERT_EQ(player.failure(), "");
  ASSERT_TRUE(player.finished()) << "frames run: " << player.frame() << ", screens "
                                 << ChapterPlayer::OpenScreens();
  const ChapterPlayer::Record& road = player.record();
  EXPECT_TRUE(road.chose_timed);
  EXPECT_EQ(left.name, "Ann");
  ASSERT_FALSE(road.bought.empty());
  EXPECT_EQ(road.bought.front(), "build_house1") << "the first purchase";
  // Every level of the chapter's road, the final one and the next chapter's first.
  ASSERT_GE(road.levels_won.size(), 10u);
  for (int n = 1; n <= 8; ++n)
    EXPECT_EQ(road.levels_won[static_cast<std::size_t>(n - 1)],
              "level_1_0" + std::to_string(n) + "_normal");
  EXPECT_EQ(road.levels_won[road.levels_won.size() - 2], "level_1_final");
  EXPECT_EQ(road.levels_won.back(), "level_2_01_normal");
  EXPECT_EQ(road.levels_lost, std::vector<std::string>{"level_1_04_normal"});
  for (const char* name : {"build_house1", "build_house2", "build_house3", "build_academy"})
    EXPECT_TRUE(left.profile.is_map_build[static_cast<std::size_t>(_M_BUILD_LIST::IndexOf(name))])
        << name;
  for (const std::string& line : qelt_test::OtherErrors(game)) ADD_FAILURE() << line;

  const int slot = ProfileList.slot[static_cast<std::size_t>(ProfileList.active_num)];
  game.Stop();
  const Saved first = SavedFiles(game, slot);

  // A second start: what the game reads is what it wrote, and Ann is the returning player, on
  // the map where she left off with what she had.
  ASSERT_TRUE(game.Restart());
  const Saved read = AsRead();
  EXPECT_EQ(read.list, first.list);
  EXPECT_EQ(read.profile, first.profile);
  EXPECT_EQ(read.options, first.options);
  HeadlessHand again(game.hge());
  ChapterPlayer back(again, ChapterPlayer::Options());
  Kept found;
  PlaySession(game, back, 2, 20000, [&] { found = KeptNow(); });
  ASSERT_EQ(back.failure(), "");
  ASSERT_TRUE(back.finished());
  EXPECT_TRUE(back.record().levels_won.empty());
  EXPECT_EQ(back.record().screens, (std::vector<std::string>{"loading", "main_menu", "map"}));
  ExpectSame(left, found);
  for (const std::string& line : qelt_test::OtherErrors(game)) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace tolvarin
