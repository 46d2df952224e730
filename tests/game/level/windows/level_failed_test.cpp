// The level-failed window on the small level set: which layout each kind of level gets, the longer
// time it gives the next attempt, the skip button without skips (greyed, deaf), the three buttons
// with their log lines and transitions, the skip's booking, and a skip that cannot leave (another
// transition runs) or is clicked twice booking nothing more.
#include "game/level/windows/level_failed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/base/call_log.h"
#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/level/current_level.h"
#include "game/level/level_scene.h"
#include "game/profile/player_profile.h"
#include "tests/game/level/windows/level_windows_test_support.h"

namespace tolvarin {
namespace {

// LayoutFor starts from the layout with a skip, which is why the unknown "arcade" gets it. The
// first levels of chapter 0 (level_common below 3), crash, bonus and castle levels then lose the
// skip. The puzzle test comes last, so a castle puzzle still gets "puzzle".
TEST(LevelFailedLayout, TheLastMatchingTestWins) {
  struct Case {
    const char* mode;
    bool castle;
    int chapter;
    int level_common;
    const char* layout;
  };
  const Case cases[] = {
      {"normal", false, 0, 0, "normal_no_skip"}, {"normal", false, 0, 2, "normal_no_skip"},
      {"normal", false, 0, 3, "normal_skip"},    {"normal", false, 1, 0, "normal_skip"},
      {"crash", false, 3, 5, "normal_no_skip"},  {"bonus", false, 3, 5, "normal_no_skip"},
      {"normal", true, 3, 5, "normal_no_skip"},  {"puzzle", false, 3, 5, "puzzle"},
      {"puzzle", true, 3, 5, "puzzle"},          {"arcade", false, 3, 5, "normal_skip"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(_A36_LEVELFAILED::LayoutFor(c.mode, c.castle, c.chapter, c.level_common), c.layout)
        << c.mode << (c.castle ? " castle" : "") << ", chapter " << c.chapter << ", level "
        << c.level_common;
}

class LevelFailedTest : public tolvarin_test::LevelWindowsTest {
 protected:
  void SetUp() override {
    LevelWindowsTest::SetUp();
    // GameLogLines reads the gameplay log from disk, so the log has to be switched on before a
    // level is opened.
    DebugFlags.is_gamelog = true;
  }
  // Level 1 of the first chapter failed, seen as the player of chapter index 1 (which may skip),
  // the window opened and its appearing over.
  void Failed(int skips, int chapter = 1) {
    OpenLevel();
    ClickTheStartWindow();
    RunUntilIdle();
    // Set only after the level has been opened, so that the level stays the first chapter's while
    // the window sees a player who is past the chapter without skips.
    CurrentProfile.chapter = chapter;
    CurrentProfile.skips = skips;
    _G_GAME::Fail();
    _A36_LEVELFAILED::Open();
    // The appearing is stepped through because the tests click the buttons afterwards. The limit
    // of 100 steps keeps a window that never finishes from hanging the test.
    for (int i = 0; i < 100 && _A36_LEVELFAILED::IsAppearingForTests(); ++i) Step();
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_FALSE(_A36_LEVELFAILED::IsAppearingForTests());
  }
  // Lines of the gameplay log, and calls of the record, that hold the text.
  int GameLogLines(const std::string& text) const {
    // UserFile gives an empty string when the log does not exist, so the count is then 0.
    const std::string log = UserFile("gameplay.log");
    int n = 0;
    for (std::string::size_type at = log.find(text); at != std::string::npos;
         at = log.find(text, at + 1))
      ++n;
    return n;
  }
  int Logged(const std::string& entry) const {
    // Compares whole entries, so the caller must pass the complete text, such as "GameLog(***
    // restart ***)", and not a part of it.
    return static_cast<int>(std::count(log_.begin(), log_.end(), entry));
  }
  // A click recorded: the calls made in its frames.
  void RecordedClick(float x) {
    CallLog::Start();
    // The three buttons stand in one row, so x alone chooses between them.
    ClickAt(x, kButtonY);
    CallLog::Stop();
    // Appended, not replaced: the record grows over several clicks, and a test that counts the
    // calls of one click has to clear it first.
    log_.insert(log_.end(), CallLog::Entries().begin(), CallLog::Entries().end());
  }
  std::vector<std::string> log_;
};

TEST_F(LevelFailedTest, OpeningLogsTheFailurePausesTheLevelAndShowsTheSkipsLeft) {
  // Set before the failure, because the value is raised on the way to the open window; the check
  // below expects exactly one step, from 0 to 1.
  CurrentProfile.supertime = 0;
  Failed(2);
  EXPECT_EQ(GameLogLines("========== LEVEL FAILED - lv_basic_1, mode: normal =========="), 1);
  EXPECT_TRUE(LevelPausedFlag);
  EXPECT_TRUE(ModalFlag);
  EXPECT_EQ(CurrentProfile.supertime, 1) << "the next attempt gets the longer time";
  EXPECT_EQ(_A36_LEVELFAILED::LayoutForTests(), "normal_skip");
  ASSERT_TRUE(_A36_LEVELFAILED::SkipTextForTests());
  EXPECT_EQ(_A36_LEVELFAILED::SkipTextForTests()->GetText(), L"Skip the level (2 left)");
}

TEST_F(LevelFailedTest, APuzzleLevelLeavesTheLongerTimeAsItWas) {
  // Must run before Failed, which opens the level and so takes its mode from this table.
  Game("levels_mode.lv_basic_1.name = 'puzzle'");
  CurrentProfile.supertime = 0;
  Failed(2);
  EXPECT_EQ(_A36_LEVELFAILED::LayoutForTests(), "puzzle");
  EXPECT_EQ(CurrentProfile.supertime, 0);
}

TEST_F(LevelFailedTest, WithoutSkipsTheSkipButtonIsGreyedAndIgnoresClicks) {
  Failed(0);
  ASSERT_TRUE(_A36_LEVELFAILED::SkipButtonForTests());
  const qelt_engine::Color c = _A36_LEVELFAILED::SkipButtonForTests()->GetLocalData().GetColor();
  // The colour is halved to grey while the alpha stays at 1: the button is dimmed, not faded out.
  EXPECT_NEAR(c.r, 128.0f / 255.0f, 1e-3f);
  EXPECT_NEAR(c.a, 1.0f, 1e-3f);
  EXPECT_EQ(_A36_LEVELFAILED::SkipTextForTests()->GetText(), L"Skip the level (0 left)");
  // Read after Failed, so that the comparison shows only what the click changes.
  const int level_common = CurrentProfile.level_common;
  RecordedClick(kSkipX);
  EXPECT_FALSE(IsTransitionRunning());
  EXPECT_EQ(Logged("GameLog(*** skip normal ***)"), 0);
  EXPECT_EQ(CurrentProfile.level_common, level_common) << "nothing booked";
  EXPECT_TRUE(IsScreenOpen(ScreenId::LevelFailed));
}

TEST_F(LevelFailedTest, ASkipWithOneLeftBooksTheLevelForItsValueAndLeavesForTheMap) {
  Failed(1);
  // The reward is added to the gold held at the level's start, not to the gold at the moment of
  // the click.
  const int start_gold = CurrentLevel.start_gold;
  const int level_common = CurrentProfile.level_common;
  RecordedClick(kSkipX);
  EXPECT_EQ(GameLogLines("*** skip normal ***"), 1);
  EXPECT_EQ(CurrentProfile.skips, 0);
  EXPECT_EQ(CurrentProfile.gold, start_gold + CurrentLevel.value);
  EXPECT_EQ(CurrentProfile.level_common, level_common + 1) << "won by the skip";
  EXPECT_EQ(Logged("_A3_MAP::Open"), 1) << "back to the map";
  EXPECT_FALSE(IsScreenOpen(ScreenId::LevelFailed));
  EXPECT_FALSE(LevelPausedFlag);
}

TEST_F(LevelFailedTest, ADoubleClickOnSkipBooksOnce) {
  Failed(2);
  const int level_common = CurrentProfile.level_common;
  // Both calls come with no frame between them, so the second finds the first one's leaving still
  // under way. Of two skips only one may be spent, and the win is logged once.
  _A36_LEVELFAILED::OnSkip();
  _A36_LEVELFAILED::OnSkip();
  EXPECT_EQ(CurrentProfile.skips, 1);
  EXPECT_EQ(CurrentProfile.level_common, level_common + 1);
  EXPECT_EQ(GameLogLines("LEVEL WIN"), 1);
}

TEST_F(LevelFailedTest, ASkipRefusedWhileAnotherTransitionRunsBooksNothingAndStaysLive) {
  Failed(2);
  const int level_common = CurrentProfile.level_common;
  const int gold = CurrentProfile.gold;
  // Any running transition will do: the skip cannot start its own and must then leave skips, gold
  // and level count untouched.
  StartTransition(TransitionId::TrophiesToLevel);
  ASSERT_TRUE(IsTransitionRunning());
  _A36_LEVELFAILED::OnSkip();
  EXPECT_EQ(CurrentProfile.skips, 2);
  EXPECT_EQ(CurrentProfile.gold, gold);
  EXPECT_EQ(CurrentProfile.level_common, level_common);
  // With the other transition gone a real click has to work, which shows that the refused skip did
  // not leave the window deaf.
  ResetTransitionsForTests();
  RecordedClick(kSkipX);
  EXPECT_EQ(CurrentProfile.skips, 1) << "the window took the next click";
  EXPECT_EQ(CurrentProfile.level_common, level_common + 1);
}

TEST_F(LevelFailedTest, TheMenuAndRestartButtonsLeaveByTheirTransitions) {
  struct Case {
    const char* what;
    bool castle;
    float x;
    const char* line;
    const char* switched;  // what the transition's switch opened
  };
  const Case cases[] = {
      {"menu", false, kMenuX, "GameLog(*** main menu ***)", "OpenScreen(2)"},
      {"menu after a castle level", true, kMenuX, "GameLog(*** main menu ***)",
       "_A18_HEROMODE::Open(1)"},
      {"restart", false, kRestartX, "GameLog(*** restart ***)", "RestartLevelScreen"},
  };
  // The level is failed once; each case then only opens the window again over it.
  Failed(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The click of the case before started a transition, and while one runs the next button's
    // would be refused.
    ResetTransitionsForTests();
    // Set before the click, since it decides where the menu button leads: to the hero mode after a
    // castle level, otherwise to the main menu.
    CurrentLevel.castle = c.castle;
    _A36_LEVELFAILED::Open();
    for (int i = 0; i < 100 && _A36_LEVELFAILED::IsAppearingForTests(); ++i) Step();
    // The counts below are of exactly one call each, so the entries of the earlier cases must go.
    log_.clear();
    RecordedClick(c.x);
    EXPECT_EQ(Logged(c.line), 1);
    EXPECT_EQ(Logged("_A36_LEVELFAILED::ForceHide"), 1);
    EXPECT_EQ(Logged(c.switched), 1);
    EXPECT_FALSE(IsScreenOpen(ScreenId::LevelFailed));
  }
  CurrentLevel.castle = false;
}

TEST_F(LevelFailedTest, ForceHideGivesBackThePauseAndTheModalFlag) {
  // A known start: the window raises the flag when it opens, and hiding it has to bring back this
  // false.
  ModalFlag = false;
  Failed(2);
  // Called directly, with no closing animation and no transition, so the pause and the modal flag
  // must be given back within this one call.
  _A36_LEVELFAILED::ForceHide();
  EXPECT_FALSE(IsScreenOpen(ScreenId::LevelFailed));
  EXPECT_FALSE(LevelPausedFlag);
  EXPECT_FALSE(ModalFlag);
}

}  // namespace
}  // namespace tolvarin
