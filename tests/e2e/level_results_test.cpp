// The end of a level in the game's own loop on the default data, as a player meets it: a won
// level_1_03_normal opens its results, a click lands every row with the total's sound, a click
// after the rows returns to the map with the booked gold; a lost level_1_04_normal (one of the
// first three of the game offers no skip, the fourth does) opens the failed window (from the
// failure's booking, as its last step opens it: the time does not run out yet), whose Restart
// plays the level again with its music and start window once, whose Skip books it for a skip, and
// whose Menu reaches the main menu with the level's earnings given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/base/call_log.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/level_scene.h"
#include "game/level/windows/level_failed.h"
#include "game/level/windows/level_start.h"
#include "game/level/windows/results.h"
#include "game/menus/main_menu.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "platform/headless/audio_impl.h"
#include "platform/hge.h"
#include "qelt_engine/sound/qelt_sound.h"
#include "tests/support/game_harness.h"
#include "tests/support/main_menu_start.h"
#include "tests/support/player_input.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

// The failed window's buttons (the window centred on the screen) and a point on no button.
constexpr float kMenuX = 412.0f, kRestartX = 612.0f, kButtonY = 384.0f;
constexpr float kSkipX = 512.0f, kSkipY = 480.0f;
constexpr float kAnywhereX = 150.0f, kAnywhereY = 150.0f;

// How often a sound file has been started so far.
int Plays(const std::string& file) {
  const platform::headless::AudioImpl* audio = platform::headless::CurrentAudio();
  if (audio == nullptr) return 0;
  std::map<std::int64_t, std::string> files;
  int n = 0;
  for (const platform::headless::AudioCall& c : audio->calls()) {
    if (c.op == "SampleLoad") files[c.result] = c.file;
    if (c.op == "SampleGetChannel" && files[c.args[0]].find(file) != std::string::npos) ++n;
  }
  return n;
}

template <typename Done>
void FramesUntil(GameHarness& game, int most, Done done) {
  for (int frame = 0; frame < most && !done(); ++frame) game.Frames(1);
}

class LevelEndTest : public ::testing::Test {
 protected:
  // The map of a new player, then level n (0-based) of the first chapter running and at rest.
  void PlayLevel(int n) {
    game_.SkipTutorialReel();
    ASSERT_NO_FATAL_FAILURE(qelt_test::StartToTheMenu(game_));
    _A2_MAINMENU::OnPlay();
    FramesUntil(game_, 2000,
                [] { return IsScreenOpen(ScreenId::MapHud) && !IsTransitionRunning(); });
    ASSERT_TRUE(IsScreenOpen(ScreenId::MapHud));
    CurrentProfile.chapter = 0;
    CurrentProfile.level_type = "level_basic";
    CurrentProfile.level_num = n;
    CurrentProfile.level_common = n;
    StartTransition(TransitionId::MapToLevel);
    StartTheLevel();
  }
  // The start window clicked away, and the level running with its field at rest.
  void StartTheLevel() {
    FramesUntil(game_, 2000,
                [] { return IsScreenOpen(ScreenId::LevelStart) && !IsTransitionRunning(); });
    ASSERT_TRUE(IsScreenOpen(ScreenId::LevelStart));
    // The start window takes a click once its prompt shows.
    FramesUntil(game_, 2000, [] { return _A35_LEVELSTART::prompt_shown; });
    qelt_test::ClickAt(game_, 512, 400);
    FramesUntil(game_, 3000, [] {
      return CurrentLevel.running && GameField().fieldIdle && !IsTransitionRunning();
    });
    ASSERT_TRUE(CurrentLevel.running);
  }
  // The level lost as the timer panel will lose it when its time runs out (the panel does not
  // count down yet): the failure given back the earnings, and the window opened as the failure's
  // last step opens it.
  void FailAndWaitForTheWindow() {
    _G_GAME::Fail();
    _G_GAME::failed = false;
    _A36_LEVELFAILED::Open();
    FramesUntil(game_, 2000, [] {
      return IsScreenOpen(ScreenId::LevelFailed) && !_A36_LEVELFAILED::IsAppearingForTests();
    });
    ASSERT_TRUE(IsScreenOpen(ScreenId::LevelFailed));
    game_.Frames(2);
  }
  void WaitForTheTransition() {
    game_.Frames(1);
    FramesUntil(game_, 2000, [] { return !IsTransitionRunning(); });
  }

  GameHarness game_;
};

TEST_F(LevelEndTest, AWonLevelShowsItsResultsAndAClickReturnsToTheMapWithTheBookedGold) {
  ASSERT_NO_FATAL_FAILURE(PlayLevel(2));
  ASSERT_EQ(CurrentLevel.file, "level_1_03_normal");
  _G_INT_TIMER::gold = 35;
  _G_GAME::win_requested = true;
  FramesUntil(game_, 2000, [] { return _A7_RESULT::booked; });
  ASSERT_TRUE(IsScreenOpen(ScreenId::Results));
  EXPECT_EQ(Plays("results_app.wav"), 1) << "the window's sound as it opened";
  const int booked_gold = CurrentProfile.gold;
  EXPECT_EQ(_G_INT_TIMER::summary_gold, 35);
  game_.Frames(30);

  qelt_test::ClickAt(game_, kAnywhereX, kAnywhereY);
  const _A7_RESULT::ResultWindow& w = _A7_RESULT::WindowForTests();
  EXPECT_TRUE(w.gold_shown && w.score_shown && w.total_shown) << "the click lands the rows";
  EXPECT_EQ(w.gold_value->GetText(), L"35");
  EXPECT_EQ(w.total_value->GetText(), std::to_wstring(_G_INT_TIMER::total_prize_gold));
  EXPECT_EQ(Plays("results_total.wav"), 1);
  EXPECT_TRUE(IsScreenOpen(ScreenId::Results)) << "the rows are shown before a click closes";

  game_.Frames(40);
  qelt_test::ClickAt(game_, kAnywhereX, kAnywhereY);
  // The score counted into the profile earns the player's first trophy: its screen comes before
  // the map.
  FramesUntil(game_, 2000, [] {
    return (IsScreenOpen(ScreenId::MapHud) || IsScreenOpen(ScreenId::Trophies)) &&
           !IsTransitionRunning();
  });
  EXPECT_TRUE(IsScreenOpen(ScreenId::MapHud) || IsScreenOpen(ScreenId::Trophies));
  EXPECT_FALSE(IsScreenOpen(ScreenId::Results));
  EXPECT_EQ(CurrentProfile.gold, booked_gold);
  EXPECT_EQ(CurrentProfile.level_common, 3);
  EXPECT_FALSE(ModalFlag);
}

TEST_F(LevelEndTest, TheFirstThreeLevelsOfferNoSkipAndTheFourthDoes) {
  ASSERT_NO_FATAL_FAILURE(PlayLevel(2));
  ASSERT_NO_FATAL_FAILURE(FailAndWaitForTheWindow());
  EXPECT_EQ(_A36_LEVELFAILED::LayoutForTests(), "normal_no_skip");
  EXPECT_FALSE(_A36_LEVELFAILED::SkipButtonForTests());
}

TEST_F(LevelEndTest, RestartPlaysTheLostLevelAgainWithItsMusicAndStartWindowOnce) {
  ASSERT_NO_FATAL_FAILURE(PlayLevel(3));
  ASSERT_EQ(CurrentLevel.file, "level_1_04_normal");
  ASSERT_NO_FATAL_FAILURE(FailAndWaitForTheWindow());
  EXPECT_EQ(_A36_LEVELFAILED::LayoutForTests(), "normal_skip");
  EXPECT_EQ(CurrentProfile.supertime, 1);
  int start_windows = 0;
  CallLog::Start();
  bool was_open = IsScreenOpen(ScreenId::LevelStart);
  qelt_test::ClickAt(game_, kRestartX, kButtonY);
  for (int frame = 0;
       frame < 2000 && !(IsScreenOpen(ScreenId::LevelStart) && !IsTransitionRunning()); ++frame) {
    game_.Frames(1);
    const bool open = IsScreenOpen(ScreenId::LevelStart);
    if (open && !was_open) ++start_windows;
    was_open = open;
  }
  game_.Frames(60);
  if (IsScreenOpen(ScreenId::LevelStart) && !was_open) ++start_windows;
  CallLog::Stop();
  const std::vector<std::string>& calls = CallLog::Entries();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "RestartLevelScreen"), 1);
  EXPECT_EQ(start_windows, 1);
  EXPECT_FALSE(IsScreenOpen(ScreenId::LevelFailed));
  EXPECT_FALSE(LevelPausedFlag);
  EXPECT_EQ(CurrentLevel.file, "level_1_04_normal");
  EXPECT_TRUE(qelt_engine::Sound::IsPlaying(CurrentLevel.music)) << CurrentLevel.music;
  CallLog::ResetForTests();
}

TEST_F(LevelEndTest, SkipBooksTheLostLevelForASkipAndItsValue) {
  ASSERT_NO_FATAL_FAILURE(PlayLevel(3));
  ASSERT_NO_FATAL_FAILURE(FailAndWaitForTheWindow());
  const int skips = CurrentProfile.skips;
  ASSERT_GT(skips, 0);
  const int gold = CurrentLevel.start_gold + CurrentLevel.value;
  qelt_test::ClickAt(game_, kSkipX, kSkipY);
  WaitForTheTransition();
  EXPECT_TRUE(IsScreenOpen(ScreenId::MapHud));
  EXPECT_EQ(CurrentProfile.skips, skips - 1);
  EXPECT_EQ(CurrentProfile.gold, gold);
  EXPECT_EQ(CurrentProfile.level_common, 4);
  const std::string profile = game_.ReadUser(
      "profile_" + std::to_string(ProfileList.slot[ProfileList.active_num]) + ".lua");
  EXPECT_NE(profile.find("level_common = 4;"), std::string::npos) << "saved";
}

TEST_F(LevelEndTest, MenuReachesTheMainMenuWithTheEarningsGivenBack) {
  ASSERT_NO_FATAL_FAILURE(PlayLevel(3));
  const int start_gold = CurrentLevel.start_gold;
  _G_INT_TIMER::gold = 50;
  CurrentProfile.gold += 20;
  ASSERT_NO_FATAL_FAILURE(FailAndWaitForTheWindow());
  qelt_test::ClickAt(game_, kMenuX, kButtonY);
  WaitForTheTransition();
  EXPECT_TRUE(IsScreenOpen(ScreenId::MainMenu));
  EXPECT_FALSE(IsScreenOpen(ScreenId::Level));
  EXPECT_FALSE(LevelPausedFlag);
  EXPECT_EQ(CurrentProfile.gold, start_gold);
  EXPECT_EQ(CurrentProfile.level_common, 3) << "nothing booked";
}

}  // namespace
}  // namespace tolvarin
