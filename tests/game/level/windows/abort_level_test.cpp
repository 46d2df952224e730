// The abort-level dialog over the in-game menu of the running level_1_01_normal: Esc ignored while
// it appears, No (or Esc) giving the menu back only once it has closed, Yes leaving for the main
// menu or, after a castle level, the hero mode, with the level's earnings taken back; and the
// three ways out of a level (abort, puzzle restart, the confirmed restart) doing nothing when the
// shell refuses their transition.
#include "game/level/windows/abort_level.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/map_hud.h"
#include "game/level/current_level.h"
#include "game/level/level_booking.h"
#include "game/level/windows/pause_menu.h"
#include "game/menus/confirm_dialog.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "tests/game/level/level_pause_support.h"

namespace tolvarin {
namespace {

class AbortTest : public tolvarin_test::LevelPauseTest {
 protected:
  void OpenOverTheMenu() {
    _A4_INGAME::Open();
    Settle(_A4_INGAME::WindowForTests());
    _A14_ABORT::Open();
  }
};

TEST_F(AbortTest, EscWhileItAppearsDoesNothingAndNoGivesTheMenuBackOnlyOnceItHasClosed) {
  const _A14_ABORT::Window& w = _A14_ABORT::WindowForTests();
  OpenOverTheMenu();
  EXPECT_TRUE(_A4_INGAME::child_open);
  EXPECT_TRUE(_A3_MAP::suspended);
  Release(platform::HGEK_ESCAPE);
  EXPECT_TRUE(w.appearing);
  EXPECT_FALSE(w.closing);
  Settle(w);
  EXPECT_EQ(QuadsOf("windows_shadow").size(), 2u) << "its own shadow over the menu's";

  Frames(1);
  ClickOn(qelt_engine::GetChildButton(w.menu, "a14_no"));
  EXPECT_TRUE(w.closing);
  EXPECT_TRUE(_A4_INGAME::child_open) << "held until the dialog has closed";
  Release(platform::HGEK_ESCAPE);
  EXPECT_FALSE(_A4_INGAME::WindowForTests().closing) << "the menu saw no Esc";
  Settle(w);
  EXPECT_FALSE(IsScreenOpen(ScreenId::AbortLevel));
  EXPECT_FALSE(_A4_INGAME::child_open);
  EXPECT_FALSE(_A3_MAP::suspended);
  EXPECT_TRUE(ModalFlag) << "the menu's still";
  EXPECT_TRUE(IsScreenOpen(ScreenId::InGameMenu));

  // Esc on the idle dialog answers No.
  _A14_ABORT::Open();
  Settle(w);
  Release(platform::HGEK_ESCAPE);
  EXPECT_TRUE(w.closing);
  EXPECT_EQ(GetTransitionId(), -1);
  Settle(w);
  EXPECT_TRUE(IsScreenOpen(ScreenId::InGameMenu));
}

TEST_F(AbortTest, YesLeavesForTheHeroModeAfterACastleLevelElseForTheMainMenuTakingTheEarningsBack) {
  const _A14_ABORT::Window& w = _A14_ABORT::WindowForTests();
  for (const bool castle : {false, true}) {
    SCOPED_TRACE(castle ? "a castle level" : "a story level");
    CurrentLevel.castle = castle;
    // The earnings counted from here, as at the level's start.
    ArmLevelSnapshot();
    Earn(60, 500);
    const int lines = GameLogLines("##### ABORT GAME #####");
    OpenOverTheMenu();
    Settle(w);
    Frames(1);
    ClickOn(qelt_engine::GetChildButton(w.menu, "a14_yes"));
    const TransitionId to = castle ? TransitionId::AbortToHeroMode : TransitionId::AbortToMenu;
    EXPECT_EQ(GetTransitionId(), static_cast<int>(to));
    EXPECT_EQ(GameLogLines("##### ABORT GAME #####"), lines + 1);
    EXPECT_EQ(CurrentProfile.gold, gold_before);
    EXPECT_EQ(CurrentProfile.score, score_before);
    // The switch itself is the transitions' to test: back to the level as it was.
    ResetTransitionsForTests();
    _A14_ABORT::ForceHide();
    _A4_INGAME::ForceClose();
    EXPECT_FALSE(_A4_INGAME::child_open);
    EXPECT_FALSE(_A3_MAP::suspended);
    EXPECT_FALSE(ModalFlag);
    EXPECT_FALSE(LevelPausedFlag);
  }
  CurrentLevel.castle = false;
}

TEST_F(AbortTest, EveryWayOutOfTheLevelChangesNothingWhileAnotherTransitionRuns) {
  struct Case {
    const char* what;
    const char* mode;
    std::function<void()> answer;
    const char* line;
  };
  const Case cases[] = {
      {"the abort's Yes", "normal", [] { _A14_ABORT::OnYes(); }, "##### ABORT GAME #####"},
      {"the puzzle's restart", "puzzle", [] { _A4_INGAME::OnRestart(); },
       "##### RESTART GAME #####"},
      {"the confirmed restart", "normal",
       [this] {
         _A11_CONFIRM::Open(ConfirmKind::GameRestart);
         Settle(_A11_CONFIRM::WindowForTests());
         _A11_CONFIRM::OnYes();
         Settle(_A11_CONFIRM::WindowForTests());
         EXPECT_FALSE(IsScreenOpen(ScreenId::Confirm));
       },
       "##### RESTART GAME #####"},
  };
  const std::string mode = CurrentLevel.mode;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurrentLevel.mode = c.mode;
    OpenOverTheMenu();
    Settle(_A14_ABORT::WindowForTests());
    ArmLevelSnapshot();
    Earn(60, 500);
    const int lines = GameLogLines(c.line);
    StartTransition(TransitionId::LevelToMap);
    c.answer();
    EXPECT_EQ(GetTransitionId(), static_cast<int>(TransitionId::LevelToMap));
    EXPECT_EQ(CurrentProfile.gold, gold_before + 60);
    EXPECT_EQ(CurrentProfile.score, score_before + 500);
    EXPECT_EQ(GameLogLines(c.line), lines);
    ResetTransitionsForTests();
    _A14_ABORT::ForceHide();
    _A4_INGAME::ForceClose();
    CurrentProfile.gold = gold_before;
    CurrentProfile.score = score_before;
  }
  CurrentLevel.mode = mode;
}

}  // namespace
}  // namespace tolvarin
