// The level screen's handlers: nothing runs before the level's music marks the screen active, a
// pause stops input and update but not drawing, a queued tip holds back the player's input, the
// developer restart, a "med" level that reaches only the hidden-object level, the close that lets
// the level's nodes go, and the field's delayed effects.
#include "game/level/level_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/backgrounds/background_manager.h"
#include "game/base/game_data.h"
#include "game/level/level_field.h"
#include "game/level/level_scene.h"
#include "game/level/windows/tips.h"
#include "tests/game/level/level_scene_test_support.h"

namespace tolvarin {
namespace {

using tolvarin_test::Trace;

class LevelScreenTest : public tolvarin_test::LevelSceneTest {
 protected:
  // A call queued on the level's delayed calls, counting when it fires.
  void QueueProbe() {
    // Starts the count afresh, so a test reads just the probe it queued last.
    fired_ = 0;
    CurrentLevel.delayed_calls.Add([this] { ++fired_; }, 0);
  }
  // Keeps the whole log of each frame, while Run filters it and adds times. Tests that must show
  // that nothing else was called need this one.
  std::vector<std::string> Calls(int frames) {
    std::vector<std::string> calls;
    for (int k = 0; k < frames; ++k) {
      CallLog::Start();
      Step();
      CallLog::Stop();
      for (const std::string& c : CallLog::Entries()) calls.push_back(c);
    }
    return calls;
  }
  void OpenMed() {
    // Must come before OpenLevel, which reads the level's entry from the data; the assertion below
    // confirms that the change was picked up.
    Game("levels_levels.chapter_1.level_basic[1][1] = 'lv_med'");
    OpenLevel();
    ASSERT_EQ(CurrentLevel.mode, "med");
  }
  // A member and not a local, because the queued call runs in a later frame, after QueueProbe has
  // returned.
  int fired_ = 0;
};

TEST_F(LevelScreenTest, NothingOfTheLevelRunsUntilItsMusicMarksTheScreenActive) {
  CurrentProfile.level_type = "level_basic";
  // Opens the screen without the music and scene calls that OpenLevel adds, to stop in the state
  // between them.
  OpenLevelScreen();
  ASSERT_FALSE(CurrentLevel.screen_active);
  QueueProbe();
  Steps(5);
  EXPECT_EQ(fired_, 0) << "no delayed call before the music";
  EXPECT_FALSE(IsScreenOpen(ScreenId::LevelStart)) << "no scene before the music";
  PlayLevelMusic();
  StartLevelScene();
  Step();
  // The probe queued before the music was held, not dropped: it fires in the first active frame.
  EXPECT_EQ(fired_, 1);
}

TEST_F(LevelScreenTest, APauseStopsInputAndUpdateButTheLevelIsStillDrawn) {
  OpenMed();
  // Set by hand, as this test plays no start sequence that would set it.
  CurrentLevel.running = true;
  const std::vector<std::string> before = Calls(1);
  EXPECT_EQ(before, (std::vector<std::string>{"_G_GAME_ISPY::Input", "_G_GAME_ISPY::Update",
                                              "_G_GAME_ISPY::Render"}));
  LevelPausedFlag = true;
  QueueProbe();
  std::vector<std::string> paused = Calls(3);
  // Three paused frames give three draws and nothing else, so neither input nor update slipped
  // through.
  EXPECT_EQ(paused, std::vector<std::string>(3, "_G_GAME_ISPY::Render"));
  EXPECT_EQ(fired_, 0) << "the level's delayed calls stand still";
  LevelPausedFlag = false;
  Step();
  EXPECT_EQ(fired_, 1) << "and go on where they were";
}

TEST_F(LevelScreenTest, AMatchThreeLevelStandsStillWhilePaused) {
  OpenLevel();
  ClickTheStartWindow();
  // This frame takes the release of the click, which starts the sequence that the pause then has
  // to hold.
  Step();
  ASSERT_TRUE(_G_GAME::starting);
  const CountdownTimer timer = _G_GAME::timer;
  LevelPausedFlag = true;
  // Without the pause these 500 ms would show the HUD and play a start sound, so an empty trace
  // proves that the sequence stands still.
  EXPECT_EQ(Run(50), Trace());
  EXPECT_EQ(_G_GAME::timer.elapsed, timer.elapsed) << "the start sequence waits";
  LevelPausedFlag = false;
  RunUntilIdle();
}

TEST_F(LevelScreenTest, AQueuedTipHoldsBackThePlayersInputAndTheDeveloperRestart) {
  DebugFlags.is_cheats = true;
  OpenLevel();
  ClickTheStartWindow();
  RunUntilIdle();
  // Whether the keys restarted the level.
  const auto restart = [this] {
    CallLog::Start();
    hge_->KeyDown(platform::HGEK_SHIFT);
    hge_->KeyDown('R');
    hge_->KeyDown(platform::HGEK_RIGHT);
    Step();
    hge_->KeyUp(platform::HGEK_RIGHT);
    Step();
    hge_->KeyUp('R');
    hge_->KeyUp(platform::HGEK_SHIFT);
    Steps(3);
    CallLog::Stop();
    const std::vector<std::string>& calls = CallLog::Entries();
    return std::find(calls.begin(), calls.end(), "RestartLevelScreen") != calls.end();
  };
  // The blocked attempt comes first, because a successful one replaces the level that both
  // attempts need at rest.
  _A8_TIPS::QueueForTests(0);
  EXPECT_FALSE(restart()) << "a tip waits: the keys are not the level's";
  _A8_TIPS::ResetForTests();
  EXPECT_TRUE(restart());
}

TEST_F(LevelScreenTest, TheDeveloperRestartNeedsTheCheatsFlag) {
  OpenLevel();
  ClickTheStartWindow();
  RunUntilIdle();
  // The same keys as in the test above, on a level at rest and with no tip queued here. The cheats
  // flag is not set, so it has to be off when the test begins.
  hge_->KeyDown(platform::HGEK_SHIFT);
  hge_->KeyDown('R');
  hge_->KeyDown(platform::HGEK_RIGHT);
  Step();
  hge_->KeyUp(platform::HGEK_RIGHT);
  CallLog::Start();
  Steps(3);
  CallLog::Stop();
  const std::vector<std::string>& calls = CallLog::Entries();
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "RestartLevelScreen"), calls.end());
}

TEST_F(LevelScreenTest, AMedLevelReachesOnlyTheHiddenObjectLevel) {
  OpenMed();
  CurrentLevel.running = true;
  // A win request and a field in motion would both be acted on by a match-three level. Finding
  // them untouched after 20 frames shows that its scene and field were not reached.
  _G_GAME::win_requested = true;
  GameField().fieldIdle = false;
  const std::vector<std::string> calls = Calls(20);
  for (const std::string& c : calls) EXPECT_EQ(c.rfind("_G_GAME_ISPY::", 0), 0u) << c;
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "_G_GAME_ISPY::Update"), 20);
  EXPECT_FALSE(_G_GAME::won) << "the level scene never ticks";
  EXPECT_FALSE(GameField().fieldIdle) << "the field is never updated";
  CallLog::Start();
  CloseLevelScreen();
  CallLog::Stop();
  // The exact log shows that the close makes no other logged call for a med level.
  EXPECT_EQ(CallLog::Entries(), (std::vector<std::string>{"CloseLevelScreen"}));
  EXPECT_TRUE(_G_BACK::LoadedName().empty());
}

TEST_F(LevelScreenTest, TheCloseLetsTheFieldsViewAndTheBackgroundGo) {
  OpenLevel();
  ASSERT_NE(AttachedGameFieldView(), nullptr);
  // The attached view has to be the very one the field draws through, not a second one.
  ASSERT_EQ(&GameField().view(), AttachedGameFieldView());
  EXPECT_EQ(_G_BACK::LoadedName(), "g_back_sea_boats");
  CloseLevelScreen();
  EXPECT_EQ(AttachedGameFieldView(), nullptr);
  EXPECT_TRUE(_G_BACK::LoadedName().empty());
  EXPECT_FALSE(IsScreenOpen(ScreenId::Level));
}

TEST_F(LevelScreenTest, RestartingACastleLevelStartsItsMusicAndSceneOnce) {
  CurrentLevel.castle = true;
  CurrentLevel.castle_file = "castle_normal";
  CallLog::Start();
  RestartLevelScreen();
  CallLog::Stop();
  EXPECT_EQ(CallLog::Entries(), (std::vector<std::string>{"RestartLevelScreen"}));
  EXPECT_TRUE(_G_GAME::starting);
  EXPECT_EQ(_G_GAME::phase, 1) << "one start: the captions at once";
  // These are the sounds due at 50 and 1200 ms in a castle start. A scene started twice would have
  // queued four calls.
  EXPECT_EQ(CurrentLevel.delayed_calls.GetCount(), 2) << "the two start sounds, once";
}

TEST_F(LevelScreenTest, TheFieldsDelayedEffectsStartWhenTheirCallComesDue) {
  OpenLevel();
  GameFieldView* view = AttachedGameFieldView();
  ASSERT_NE(view, nullptr);
  view->QueueEffect("fx_probe", "", 100, 200, 30);
  // Opening the level leaves no delayed call of its own, so the one counted is the effect.
  EXPECT_EQ(CurrentLevel.delayed_calls.GetCount(), 1);
  // The effect is due after 30 ms; four frames of 10 ms carry the clock past that.
  Steps(4);
  EXPECT_TRUE(CurrentLevel.delayed_calls.IsEmpty());
  // Each handler with a name the data lacks still takes a slot, and counts as finished later.
  SpawnExplosionEffect("vzriv_bomba", "", 10, 10);
  // No expectation follows these calls: the test needs them to return normally with names the data
  // lacks.
  SpawnFieldEffectAtNode("x", "");
  SpawnSquidEffect(2);
  SpawnSquidEffect(7);
}

}  // namespace
}  // namespace tolvarin
