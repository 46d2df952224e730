// The in-game menu in the running level_1_01_normal on the default data: its layouts by mode and
// timing, the open that pauses the level and the close with the animation, Esc ignored while the
// window appears or while a dialog over it holds it, the restart each layout offers, the shadow,
// the hidden-object level's item menu, and a layout the data lacks in part.
#include "game/level/windows/pause_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/call_log.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/level/current_level.h"
#include "game/level/level_booking.h"
#include "game/menus/confirm_dialog.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/gui/qelt_gui_menu.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/game/level/level_pause_support.h"

namespace tolvarin {
namespace {

using InGameMenuTest = tolvarin_test::LevelPauseTest;

// Drives the in-game menu inside a running level with keys, clicks and frames, and reads its state
// through one const reference to the window. One test checks the layout table alone; the others
// open the menu, let its appearing animation settle, act, and settle again before they look at the
// closed state. The menu shares the modal flag, the pause flag, the level's mode and timing and
// the profile with the rest of the game, so a test that changes the mode or timing puts it back.
// Call log, error log and sound counts show effects the window's own state does not hold.
bool Logged(const std::string& entry) {
  for (const std::string& e : CallLog::Entries())
    if (e == entry) return true;
  return false;
}

// The layout is picked from mode and timing alone, so no level has to run. An empty name stands
// for a button the layout does not have, and it must be an empty string and not null, since the
// names are compared as C strings.
TEST(InGameMenuLayouts, EachModeAndTimingHasItsMenuAndButtons) {
  struct Case {
    const char* mode;
    bool timed;
    const char* menu;
    const char* resume;
    const char* help;
    const char* restart;
  };
  const Case cases[] = {
      {"normal", true, "a4_ingame_normal_timed", "a4_resume_normal_timed", "a4_help_normal_timed",
       ""},
      {"crash", true, "a4_ingame_normal_timed", "a4_resume_normal_timed", "a4_help_normal_timed",
       ""},
      {"normal", false, "a4_ingame_normal_relax", "a4_resume_normal_relax", "a4_help_normal_relax",
       "a4_restart_normal_relax"},
      {"crash", false, "a4_ingame_normal_relax", "a4_resume_normal_relax", "a4_help_normal_relax",
       "a4_restart_normal_relax"},
      // The bonus menu finds the timed normal buttons, whatever the timing.
      {"bonus", false, "a4_ingame_bonus", "a4_resume_normal_timed", "a4_help_normal_timed", ""},
      {"bonus", true, "a4_ingame_bonus", "a4_resume_normal_timed", "a4_help_normal_timed", ""},
      {"puzzle", true, "a4_ingame_puzzle", "a4_resume_puzzle", "a4_help_puzzle",
       "a4_restart_puzzle"},
      {"med", false, "a4_ingame_med", "a4_resume_med", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.timed ? ", timed" : ", relaxed"));
    const _A4_INGAME::Layout& l = _A4_INGAME::LayoutFor(c.mode, c.timed);
    EXPECT_STREQ(l.menu, c.menu);
    EXPECT_STREQ(l.resume, c.resume);
    EXPECT_STREQ(l.help, c.help);
    EXPECT_STREQ(l.restart, c.restart);
  }
}

TEST_F(InGameMenuTest,
       EscOpensItPausedAndIgnoresEscUntilItHasAppearedThenClosesItWithTheAnimation) {
  const _A4_INGAME::Window& w = _A4_INGAME::WindowForTests();
  // A chain begun on a chip and held.
  _G_GAMEFIELD& field = GameField();
  // Both loop conditions look at chainLength, so the search ends at the first occupied cell whose
  // press begins a chain. Each try gets three frames for the mouse and the button to be taken in.
  for (int row = 0; row < kFieldRows && field.chainLength == 0; ++row)
    for (int column = 0; column < kFieldColumns && field.chainLength == 0; ++column) {
      if (!field.View(column, row).occupied) continue;
      hge_->MoveMouse(static_cast<float>(field.View(column, row).pixelX),
                      static_cast<float>(field.View(column, row).pixelY));
      hge_->KeyDown(platform::HGEK_LBUTTON);
      Frames(3);
    }
  ASSERT_GT(field.chainLength, 0);
  // Counted before the open and compared afterwards, because the level may already have played the
  // sound.
  const int app = Plays("whoosh");
  // Opened between two frames of the drag: the chain goes with the open itself.
  _A4_INGAME::Open();
  // Read before the button goes up and before another frame runs; later, a 0 could as well come
  // from the release of the drag as from Open.
  const int held = field.chainLength;
  hge_->KeyUp(platform::HGEK_LBUTTON);
  Frames(1);
  ASSERT_TRUE(IsScreenOpen(ScreenId::InGameMenu));
  EXPECT_TRUE(LevelPausedFlag);
  EXPECT_TRUE(ModalFlag);
  EXPECT_TRUE(w.appearing);
  EXPECT_EQ(held, 0) << "the half-drawn chain is dropped";
  EXPECT_GT(Plays("whoosh"), app);

  Release(platform::HGEK_ESCAPE);
  EXPECT_TRUE(w.appearing);
  EXPECT_FALSE(w.closing) << "Esc while appearing does nothing";
  Settle(w);

  Release(platform::HGEK_ESCAPE);
  EXPECT_TRUE(w.closing);
  // Closing has two stages: Esc sets closing at once, while the screen, the pause and the modal
  // flag last until the animation is over.
  EXPECT_TRUE(IsScreenOpen(ScreenId::InGameMenu)) << "open until the animation ends";
  EXPECT_TRUE(LevelPausedFlag);
  Settle(w);
  EXPECT_FALSE(IsScreenOpen(ScreenId::InGameMenu));
  EXPECT_FALSE(LevelPausedFlag);
  EXPECT_FALSE(ModalFlag);
}

TEST_F(InGameMenuTest, TheResumeButtonClosesItAndTheLevelGoesOn) {
  const _A4_INGAME::Window& w = _A4_INGAME::WindowForTests();
  _A4_INGAME::Open();
  Settle(w);
  Frames(1);
  ClickOn(qelt_engine::GetChildButton(w.menu, "a4_resume_normal_timed"));
  EXPECT_TRUE(w.closing);
  Settle(w);
  EXPECT_FALSE(IsScreenOpen(ScreenId::InGameMenu));
  EXPECT_FALSE(LevelPausedFlag);
}

// Each case opens the menu on the same level with another mode and timing, clicks restart where
// the layout has it, and tells the three outcomes apart by the confirm dialog, the pending
// transition, the log line and the profile.
TEST_F(InGameMenuTest, RestartIsOfferedByLayoutAtOnceInAPuzzleAndAskedElsewhere) {
  enum class Restart { kNone, kAsks, kAtOnce };
  struct Case {
    const char* mode;
    bool timed;
    Restart restart;
  };
  const Case cases[] = {
      {"normal", true, Restart::kNone},   {"bonus", false, Restart::kNone},
      {"normal", false, Restart::kAsks},  {"crash", false, Restart::kAsks},
      {"puzzle", true, Restart::kAtOnce},
  };
  const std::string mode = CurrentLevel.mode;
  const bool timed = CurrentLevel.timed;
  const _A4_INGAME::Window& w = _A4_INGAME::WindowForTests();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.timed ? ", timed" : ", relaxed"));
    CurrentLevel.mode = c.mode;
    CurrentLevel.timed = c.timed;
    // The snapshot must be armed before anything is earned: the restart goes back to it, so 60
    // gold and 500 score on top of it are what a restart takes away.
    ArmLevelSnapshot();
    Earn(60, 500);
    const int lines = GameLogLines("##### RESTART GAME #####");
    _A4_INGAME::Open();
    Settle(w);
    ASSERT_NE(w.menu, nullptr);
    const char* name = _A4_INGAME::LayoutFor(c.mode, c.timed).restart;
    // A layout with an empty restart name gives a null button without a search, and the case then
    // goes on without a click: no dialog, no transition, earnings kept.
    const qelt_engine::Gui::ButtonHandle button =
        name[0] == '\0' ? nullptr : qelt_engine::GetChildButton(w.menu, name);
    EXPECT_EQ(button != nullptr, c.restart != Restart::kNone);
    if (button) {
      Frames(1);
      ClickOn(button);
    }
    EXPECT_EQ(IsScreenOpen(ScreenId::Confirm), c.restart == Restart::kAsks);
    if (c.restart == Restart::kAsks) {
      EXPECT_EQ(_A11_CONFIRM::WindowForTests().kind, ConfirmKind::GameRestart);
      EXPECT_TRUE(_A4_INGAME::child_open);
    }
    const bool at_once = c.restart == Restart::kAtOnce;
    // Without a restart no transition is pending, which reads as -1. A puzzle has its restart
    // pending after the one click; a relaxed normal level still waits for the dialog's answer, so
    // its profile stays at gold_before + 60.
    EXPECT_EQ(GetTransitionId(), at_once ? static_cast<int>(TransitionId::RestartLevel) : -1);
    EXPECT_EQ(GameLogLines("##### RESTART GAME #####"), lines + (at_once ? 1 : 0));
    EXPECT_EQ(CurrentProfile.gold, at_once ? gold_before : gold_before + 60);
    EXPECT_EQ(CurrentProfile.score, at_once ? score_before : score_before + 500);
    // Back to the level as it was.
    ResetTransitionsForTests();
    // The dialog lies over the menu, so it is answered with no and settled before the menu is
    // forced shut; the next case needs both gone.
    if (IsScreenOpen(ScreenId::Confirm)) {
      _A11_CONFIRM::OnNo();
      Settle(_A11_CONFIRM::WindowForTests());
    }
    _A4_INGAME::ForceClose();
    // The cases without a restart at once still hold the earnings, which would otherwise pile up
    // on the next case's 60 and 500.
    CurrentProfile.gold = gold_before;
    CurrentProfile.score = score_before;
  }
  CurrentLevel.mode = mode;
  CurrentLevel.timed = timed;
}

TEST_F(InGameMenuTest, NoEscNorClickReachesItWhileADialogOverItHoldsIt) {
  const _A4_INGAME::Window& w = _A4_INGAME::WindowForTests();
  _A4_INGAME::Open();
  Settle(w);
  // The flag is set by hand with no dialog open, so it alone has to hold off both Esc and the
  // click. Once it is cleared the same Esc closes the menu, which shows that nothing else was in
  // the way.
  _A4_INGAME::child_open = true;
  Release(platform::HGEK_ESCAPE);
  Frames(1);
  ClickOn(qelt_engine::GetChildButton(w.menu, "a4_resume_normal_timed"));
  EXPECT_FALSE(w.closing);
  EXPECT_TRUE(IsScreenOpen(ScreenId::InGameMenu));
  _A4_INGAME::child_open = false;
  Release(platform::HGEK_ESCAPE);
  EXPECT_TRUE(w.closing);
}

TEST_F(InGameMenuTest, TheShadowDimsTheLevelOnlyWhenNoOtherWindowHadDimmedIt) {
  const _A4_INGAME::Window& w = _A4_INGAME::WindowForTests();
  for (const bool dimmed : {false, true}) {
    SCOPED_TRACE(dimmed ? "over a modal window" : "alone");
    ModalFlag = dimmed;
    _A4_INGAME::Open();
    Settle(w);
    // Alone, the menu draws its shadow, so the list of quads is not empty; with the modal flag
    // already up it draws none, or the level would be dimmed twice.
    EXPECT_EQ(QuadsOf("windows_shadow").empty(), dimmed);
    Release(platform::HGEK_ESCAPE);
    Settle(w);
    EXPECT_EQ(ModalFlag, dimmed) << "the saved value is put back";
    ModalFlag = false;
  }
}

// A second Open must not take the modal flag raised by the first for another window's: saved as
// true, it would leave out the shadow and keep the level modal after the close.
TEST_F(InGameMenuTest, OpenedTwiceInOneFrameItStillGivesTheLevelBackUnmodal) {
  const _A4_INGAME::Window& w = _A4_INGAME::WindowForTests();
  _A4_INGAME::Open();
  _A4_INGAME::Open();
  Settle(w);
  EXPECT_FALSE(QuadsOf("windows_shadow").empty());
  Release(platform::HGEK_ESCAPE);
  Settle(w);
  EXPECT_FALSE(IsScreenOpen(ScreenId::InGameMenu));
  EXPECT_FALSE(ModalFlag);
  EXPECT_FALSE(LevelPausedFlag);
}

TEST_F(InGameMenuTest, AHiddenObjectLevelsItemMenuLeavesWhileItIsOpenAndComesBackOnResume) {
  const std::string mode = CurrentLevel.mode;
  CurrentLevel.mode = "med";
  const _A4_INGAME::Window& w = _A4_INGAME::WindowForTests();
  CallLog::Start();
  _A4_INGAME::Open();
  // The log is read right after Open, before a frame has run, so hiding the item menu belongs to
  // the open itself.
  EXPECT_TRUE(Logged("_G_GAME_ISPY::HideMenu"));
  EXPECT_FALSE(Logged("_G_GAME_ISPY::ShowMenu"));
  EXPECT_EQ(qelt_engine::GetChildButton(w.menu, "a4_help_med"), nullptr);
  Settle(w);
  Release(platform::HGEK_ESCAPE);
  // Read before the closing animation is settled: the item menu is called back when the close
  // begins, not when it ends.
  EXPECT_TRUE(Logged("_G_GAME_ISPY::ShowMenu"));
  CallLog::Stop();
  CallLog::ResetForTests();
  Settle(w);
  CurrentLevel.mode = mode;
}

TEST_F(InGameMenuTest, ALayoutTheDataLacksInPartStillOpensAndClosesAndIsSaidOnce) {
  ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(
                "table.remove(GUI.a4_ingame_normal_timed, 1)\n"  // the resume button
                "GUI.a4_ingame_normal_relax = nil\n"),
            0);
  const _A4_INGAME::Window& w = _A4_INGAME::WindowForTests();
  const bool timed = CurrentLevel.timed;
  for (const bool t : {true, false}) {
    SCOPED_TRACE(t ? "a button missing" : "the menu missing");
    CurrentLevel.timed = t;
    _A4_INGAME::Open();
    // Plain frames in place of Settle, so the check below shows that appearing ended within 30
    // frames even with a button or the whole menu absent.
    for (int i = 0; i < 30; ++i) Frames(1);
    EXPECT_FALSE(w.appearing);
    Release(platform::HGEK_ESCAPE);
    Settle(w);
    EXPECT_FALSE(IsScreenOpen(ScreenId::InGameMenu));
    EXPECT_FALSE(LevelPausedFlag);
  }
  CurrentLevel.timed = timed;
  // Each absent piece is reported under its own name, and once, although the menu went through
  // many frames without it.
  EXPECT_EQ(ErrorLinesWith("a4_resume_normal_timed"), 1);
  EXPECT_EQ(ErrorLinesWith("a4_ingame_normal_relax"), 1);
}

}  // namespace
}  // namespace tolvarin
