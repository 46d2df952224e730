// The two exit dialogs in the running game on the default data: window 10 over the main menu and
// the city map, which it holds until its close has ended; window 22 over a running level, which
// keeps updating while the dialog alone takes input, and whose Yes gives back what the level
// earned before the game quits.
#include <gtest/gtest.h>

#include <vector>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/city_map.h"
#include "game/level/current_level.h"
#include "game/level/level_booking.h"
#include "game/level/level_screen.h"
#include "game/menus/close_request.h"
#include "game/menus/exit_dialog.h"
#include "game/menus/logo_loading.h"
#include "game/menus/main_menu.h"
#include "game/profile/player_profile.h"
#include "tests/support/screen_test.h"

namespace tolvarin {
namespace {

// The buttons "a10_yes" and "a10_no" on the frame centred on the screen.
constexpr float kYesX = 402.0f, kNoX = 622.0f, kButtonY = 480.0f;

std::vector<ScreenId> g_inputs, g_updates;
void Record(ScreenId id, HandlerKind kind) {
  if (kind == HandlerKind::Input) g_inputs.push_back(id);
  if (kind == HandlerKind::Update) g_updates.push_back(id);
}
bool Ran(const std::vector<ScreenId>& ids, ScreenId id) {
  for (const ScreenId v : ids)
    if (v == id) return true;
  return false;
}

class ExitDialogsTest : public tolvarin_test::GameScreenTest {
 protected:
  void SetUp() override {
    StartGame();
    for (int i = 0; i < 200 && IsTransitionRunning(); ++i) Frames(1);
    ASSERT_FALSE(IsTransitionRunning());
    // As the way out of the loading screen leaves it.
    _A13_INTRO::Close();
  }
  void TearDown() override { SetHandlerTraceForTests(nullptr); }

  void OpenMainMenu() {
    _M_MAIN.Open();
    _A2_MAINMENU::Open(13);
  }
  // Frames until the window has stopped moving; fails the test after 100.
  void Settle(const ExitWindow& w) {
    for (int i = 0; i < 100 && w.IsBusy(); ++i) Frames(1);
    EXPECT_FALSE(w.IsBusy());
  }
  // Frames until the engine's quit flag ends the loop; -1 when it does not within max.
  int FramesUntilQuit(int max) {
    for (int i = 1; i <= max; ++i)
      if (hge_->StepFrame()) return i;
    return -1;
  }
  // The click's release frame, which may quit.
  void PressAt(float x, float y) {
    hge_->MoveMouse(x, y);
    Frames(2);
    hge_->KeyDown(platform::HGEK_LBUTTON);
    Frames(1);
    hge_->KeyUp(platform::HGEK_LBUTTON);
  }
};

TEST_F(ExitDialogsTest, TheMainMenusDialogHoldsTheMenuAndTheMapUntilItsCloseHasEnded) {
  OpenMainMenu();
  const ExitWindow& w = _A10_EXIT::WindowForTests();
  _A10_EXIT::Open();
  EXPECT_TRUE(IsScreenOpen(ScreenId::Exit));
  EXPECT_TRUE(_A2_MAINMENU::blocked);
  EXPECT_FALSE(_M_MAIN.IsEnabled());
  EXPECT_TRUE(ModalFlag);
  EXPECT_TRUE(w.appearing);

  Release(platform::HGEK_ESCAPE);
  EXPECT_FALSE(w.closing) << "Esc while appearing";
  Settle(w);
  EXPECT_EQ(QuadsOf("windows_shadow").size(), 1u);

  ClickAt(kNoX, kButtonY);
  EXPECT_TRUE(w.closing);
  EXPECT_TRUE(IsScreenOpen(ScreenId::Exit)) << "drawn while it closes";
  EXPECT_TRUE(_A2_MAINMENU::blocked);
  EXPECT_FALSE(_M_MAIN.IsEnabled());
  Settle(w);
  EXPECT_FALSE(IsScreenOpen(ScreenId::Exit));
  EXPECT_FALSE(_A2_MAINMENU::blocked);
  EXPECT_TRUE(_M_MAIN.IsEnabled());
  EXPECT_FALSE(ModalFlag);
  EXPECT_TRUE(IsScreenOpen(ScreenId::MainMenu));
}

TEST_F(ExitDialogsTest, EscAnswersNoOnceTheDialogIsOpen) {
  OpenMainMenu();
  const ExitWindow& w = _A10_EXIT::WindowForTests();
  _A10_EXIT::Open();
  Settle(w);
  Release(platform::HGEK_ESCAPE);
  EXPECT_TRUE(w.closing);
  Settle(w);
  EXPECT_FALSE(IsScreenOpen(ScreenId::Exit));
  EXPECT_FALSE(ModalFlag);
}

TEST_F(ExitDialogsTest, NoGivenWithinOneFrameClosesTheDialog) {
  struct Quick {
    const char* name;
    int key;
  };
  OpenMainMenu();
  const ExitWindow& w = _A10_EXIT::WindowForTests();
  for (const Quick q : {Quick{"a click on No", platform::HGEK_LBUTTON},
                        Quick{"a tap of Esc", platform::HGEK_ESCAPE}}) {
    SCOPED_TRACE(q.name);
    _A10_EXIT::Open();
    Settle(w);
    hge_->MoveMouse(kNoX, kButtonY);
    Frames(2);
    // Down and up again before the next frame, as a quick click or tap is.
    hge_->KeyDown(q.key);
    hge_->KeyUp(q.key);
    Frames(2);
    EXPECT_TRUE(w.closing);
    Settle(w);
    EXPECT_FALSE(IsScreenOpen(ScreenId::Exit));
    EXPECT_FALSE(ModalFlag);
  }
}

TEST_F(ExitDialogsTest, ZeusAnswersTheMouseOverTheButtons) {
  OpenMainMenu();
  const ExitWindow& w = _A10_EXIT::WindowForTests();
  _A10_EXIT::Open();
  Settle(w);
  const auto shown = [&w]() {
    return std::vector<bool>{w.faceNormal->IsVisible(), w.faceYes->IsVisible(),
                             w.faceNo->IsVisible()};
  };
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  hge_->MoveMouse(kYesX, kButtonY);
  Frames(2);
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  // Straight from Yes onto No, in one frame.
  hge_->MoveMouse(kNoX, kButtonY);
  Frames(1);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  hge_->MoveMouse(100.0f, 100.0f);
  Frames(1);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(ExitDialogsTest, YesInTheMainMenusDialogQuitsWithTheDialogOnScreen) {
  OpenMainMenu();
  _A10_EXIT::Open();
  Settle(_A10_EXIT::WindowForTests());
  PressAt(kYesX, kButtonY);
  EXPECT_GE(FramesUntilQuit(200), 1);
  EXPECT_TRUE(IsScreenOpen(ScreenId::Exit));
  EXPECT_FALSE(_A10_EXIT::WindowForTests().closing);
}

TEST_F(ExitDialogsTest, DuringALevelTheCloseRequestTakesAllInputWhileTheLevelRunsOn) {
  OpenLevelScreen();
  EXPECT_FALSE(OnExitRequest()) << "the window stays";
  EXPECT_FALSE(hge_->StepFrame());
  ASSERT_TRUE(IsScreenOpen(ScreenId::CloseRequest));
  EXPECT_TRUE(ModalFlag);
  EXPECT_FALSE(LevelPausedFlag);

  SetHandlerTraceForTests(Record);
  for (int i = 0; i < 3; ++i) {
    g_inputs.clear();
    g_updates.clear();
    Frames(1);
    EXPECT_EQ(g_inputs, std::vector<ScreenId>{ScreenId::CloseRequest});
    ASSERT_FALSE(g_updates.empty());
    EXPECT_EQ(g_updates.front(), ScreenId::CloseRequest) << "updated before every other screen";
    EXPECT_TRUE(Ran(g_updates, ScreenId::Level)) << "the level keeps running";
  }

  Settle(_A22_EXIT::WindowForTests());
  ClickAt(kNoX, kButtonY);
  Settle(_A22_EXIT::WindowForTests());
  EXPECT_FALSE(IsScreenOpen(ScreenId::CloseRequest));
  EXPECT_FALSE(ModalFlag);
  g_inputs.clear();
  Frames(1);
  EXPECT_TRUE(Ran(g_inputs, ScreenId::Level)) << "the level takes input again";
}

TEST_F(ExitDialogsTest, YesInTheCloseRequestGivesBackTheLevelsEarningsAndQuits) {
  CurrentProfile.gold = 100;
  OpenLevelScreen();
  ArmLevelSnapshot();
  CurrentProfile.gold = 160;
  _A22_EXIT::Open();
  Settle(_A22_EXIT::WindowForTests());
  EXPECT_EQ(CurrentProfile.gold, 160);
  PressAt(kYesX, kButtonY);
  EXPECT_TRUE(hge_->StepFrame()) << "the game ends with this frame";
  EXPECT_EQ(CurrentProfile.gold, 100);
  EXPECT_FALSE(CurrentLevel.snapshot_armed);
  EXPECT_TRUE(IsScreenOpen(ScreenId::CloseRequest)) << "the dialog is not closed";
}

TEST_F(ExitDialogsTest, TheCloseRequestQuitsAtOnceOverTheLogosTheComicsOrTheExitDialog) {
  for (const ScreenId below : {ScreenId::Logo, ScreenId::Comics, ScreenId::Exit}) {
    SCOPED_TRACE(static_cast<int>(below));
    ClearScreens();
    OpenScreen(below);
    _A22_EXIT::Open();
    EXPECT_FALSE(IsScreenOpen(ScreenId::CloseRequest));
    EXPECT_FALSE(ModalFlag);
    EXPECT_TRUE(hge_->StepFrame()) << "the quit flag ends the loop";
  }
}

}  // namespace
}  // namespace tolvarin
