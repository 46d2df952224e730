// The confirmation dialog in the running game on the default data: for every kind and every
// answer (Yes, No, Esc for a question; OK, Esc for a notice), which window is held while it shows
// and given back after, and which action runs, only once the close animation has ended; the small
// window's own shadow; a kind nothing opens; and the main menu under the new-lap question.
#include "game/menus/confirm_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/base/call_log.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/city_map.h"
#include "game/heroes/hero_mode.h"
#include "game/level/level_booking.h"
#include "game/level/windows/pause_menu.h"
#include "game/menus/logo_loading.h"
#include "game/menus/main_menu.h"
#include "game/menus/options_window.h"
#include "game/minigames/crash_puzzle.h"
#include "game/players/player_list_window.h"
#include "game/profile/player_profile.h"
#include "tests/support/screen_test.h"

namespace tolvarin {
namespace {

using _A11_CONFIRM::ConfirmWindow;

// The answers on the window centred on the screen.
constexpr float kYesX = 416.0f, kNoX = 608.0f, kOkX = 512.0f, kButtonY = 450.0f;

enum class Answer { kYes, kNo, kOk, kEsc };

const char* Name(Answer a) {
  switch (a) {
    case Answer::kYes: return "Yes";
    case Answer::kNo: return "No";
    case Answer::kOk: return "OK";
    case Answer::kEsc: return "Esc";
  }
  return "";
}

class ConfirmTest : public tolvarin_test::GameScreenTest {
 protected:
  // The game log is turned on before the start, because GameLogLines reads gameplay.log. The
  // start-up transition must be over and the logo screen closed, or the dialog would not be tested
  // on its own.
  void SetUp() override {
    game_.SetDebugFlag("is_gamelog", true);
    StartGame();
    for (int i = 0; i < 200 && IsTransitionRunning(); ++i) Frames(1);
    ASSERT_FALSE(IsTransitionRunning());
    _A13_INTRO::Close();
  }
  // The call log is shared by the whole program, so a test must not leave its entries to the next.
  void TearDown() override { CallLog::ResetForTests(); }

  // Runs frames until the window stops moving, after opening and again after an answer, where it
  // also carries the close to its end and the action with it. The limit of 100 frames makes a
  // stuck animation fail the test instead of hanging it.
  void Settle() {
    const ConfirmWindow& w = _A11_CONFIRM::WindowForTests();
    for (int i = 0; i < 100 && w.IsBusy(); ++i) Frames(1);
    EXPECT_FALSE(w.IsBusy());
  }
  // Yes and No lie 96 pixels either side of OK at x = 512. The caller must pass an answer the
  // window offers: Yes or No for a question, OK for a notice, Esc for both.
  void Give(Answer a) {
    switch (a) {
      case Answer::kYes: ClickAt(kYesX, kButtonY); break;
      case Answer::kNo: ClickAt(kNoX, kButtonY); break;
      case Answer::kOk: ClickAt(kOkX, kButtonY); break;
      case Answer::kEsc: Release(platform::HGEK_ESCAPE); break;
    }
  }
  // Counts the matches in the whole log, which keeps the lines of earlier cases, so callers
  // compare the count with one taken beforehand.
  int GameLogLines(const std::string& text) const {
    const std::string log = game_.ReadUser("gameplay.log");
    int n = 0;
    for (std::string::size_type at = log.find(text); at != std::string::npos;
         at = log.find(text, at + 1))
      ++n;
    return n;
  }
  static bool Logged(const std::string& entry) {
    for (const std::string& e : CallLog::Entries())
      if (e == entry) return true;
    return false;
  }
};

TEST_F(ConfirmTest, EachKindHoldsItsWindowAndActsOnTheAnswerOnlyAfterItsClose) {
  using T = TransitionId;
  struct Case {
    ConfirmKind kind;
    Answer answer;
    bool* held;
    int transition;  // started by the finish; -1 for none
  };
  const int none = -1;
  const auto id = [](T t) { return static_cast<int>(t); };
  const std::vector<Case> cases = {
      {ConfirmKind::Restart, Answer::kOk, &_A5_OPTIONS::blocked, none},
      {ConfirmKind::Restart, Answer::kEsc, &_A5_OPTIONS::blocked, none},
      {ConfirmKind::PlayerActiveDelete, Answer::kOk, &_A9_PLAYERS::blocked, none},
      {ConfirmKind::PlayerActiveDelete, Answer::kEsc, &_A9_PLAYERS::blocked, none},
      {ConfirmKind::ChangeDif, Answer::kOk, &_A5_OPTIONS::blocked, none},
      {ConfirmKind::ChangeDif, Answer::kEsc, &_A5_OPTIONS::blocked, none},
      {ConfirmKind::ExtraLevelDone, Answer::kYes, &_A18_HEROMODE::blocked, none},
      {ConfirmKind::ExtraLevelDone, Answer::kNo, &_A18_HEROMODE::blocked, none},
      {ConfirmKind::ExtraLevelDone, Answer::kEsc, &_A18_HEROMODE::blocked, none},
      {ConfirmKind::PuzzleMenu, Answer::kYes, &_P_MAIN.blocked, id(T::CrashToMenu)},
      {ConfirmKind::PuzzleMenu, Answer::kNo, &_P_MAIN.blocked, none},
      {ConfirmKind::PuzzleMenu, Answer::kEsc, &_P_MAIN.blocked, none},
      {ConfirmKind::NewLap, Answer::kYes, &_A2_MAINMENU::blocked, id(T::NewLapToMap)},
      {ConfirmKind::NewLap, Answer::kNo, &_A2_MAINMENU::blocked, none},
      {ConfirmKind::NewLap, Answer::kEsc, &_A2_MAINMENU::blocked, none},
      {ConfirmKind::GameRestart, Answer::kYes, &_A4_INGAME::child_open, id(T::RestartLevel)},
      {ConfirmKind::GameRestart, Answer::kNo, &_A4_INGAME::child_open, none},
      {ConfirmKind::GameRestart, Answer::kEsc, &_A4_INGAME::child_open, none},
      // The hero mode is left whatever the answer.
      {ConfirmKind::ExtraForbidden, Answer::kOk, &_A18_HEROMODE::blocked, id(T::HeroModeToMenu)},
      {ConfirmKind::ExtraForbidden, Answer::kEsc, &_A18_HEROMODE::blocked, id(T::HeroModeToMenu)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "kind " << static_cast<int>(c.kind) << ", " << Name(c.answer));
    // Puts the shared state back to a known start, as the case before may have changed it. With
    // _M_MAIN enabled here, finding it disabled after Open means that the dialog did it.
    ResetTransitionsForTests();
    CallLog::ResetForTests();
    _M_MAIN.Enable();
    CurrentProfile.play_lap = 3;
    CurrentProfile.gold = 100;
    // The snapshot is taken at 100 gold and 60 more are earned after it, so a restart is seen as
    // 160 falling back to 100, and a case that gives nothing back stays at 160.
    ArmLevelSnapshot();
    CurrentProfile.gold = 160;
    const int abort_lines = GameLogLines("##### ABORT MINIGAME #####");
    const int restart_lines = GameLogLines("##### RESTART GAME #####");

    _A11_CONFIRM::Open(c.kind);
    EXPECT_TRUE(*c.held);
    // The new-lap question is the one kind that also disables _M_MAIN, on top of its held flag.
    EXPECT_EQ(_M_MAIN.IsEnabled(), c.kind != ConfirmKind::NewLap);
    EXPECT_TRUE(ModalFlag);
    EXPECT_TRUE(_A11_CONFIRM::WindowForTests().small);
    Settle();

    CallLog::Start();
    Give(c.answer);
    const bool yes = c.answer == Answer::kYes;
    // Esc and OK both count as not yes, so a notice's action can't depend on this flag:
    // ExtraForbidden starts HeroModeToMenu after either of them.
    EXPECT_EQ(_A11_CONFIRM::WindowForTests().answeredYes, yes);
    // Closing: nothing is acted on yet.
    EXPECT_TRUE(_A11_CONFIRM::WindowForTests().closing);
    EXPECT_TRUE(IsScreenOpen(ScreenId::Confirm));
    EXPECT_TRUE(*c.held);
    // An action run too early would show here as a transition, lap 4, 100 gold or a logged call.
    EXPECT_EQ(GetTransitionId(), -1);
    EXPECT_EQ(CurrentProfile.play_lap, 3);
    EXPECT_EQ(CurrentProfile.gold, 160);
    EXPECT_FALSE(Logged("_A18_HEROMODE::PlayExtraLevel"));

    Settle();
    EXPECT_FALSE(IsScreenOpen(ScreenId::Confirm));
    EXPECT_FALSE(ModalFlag);
    EXPECT_FALSE(*c.held);
    EXPECT_TRUE(_M_MAIN.IsEnabled());
    EXPECT_EQ(GetTransitionId(), c.transition);
    EXPECT_EQ(Logged("_A18_HEROMODE::PlayExtraLevel"),
              c.kind == ConfirmKind::ExtraLevelDone && yes);
    const bool new_lap = c.kind == ConfirmKind::NewLap && yes;
    EXPECT_EQ(CurrentProfile.play_lap, new_lap ? 4 : 3);
    const bool restart = c.kind == ConfirmKind::GameRestart && yes;
    EXPECT_EQ(CurrentProfile.gold, restart ? 100 : 160) << "the level's earnings given back";
    EXPECT_EQ(GameLogLines("##### RESTART GAME #####"), restart_lines + (restart ? 1 : 0));
    const bool abort = c.kind == ConfirmKind::PuzzleMenu && yes;
    EXPECT_EQ(GameLogLines("##### ABORT MINIGAME #####"), abort_lines + (abort ? 1 : 0));
    CallLog::Stop();
  }
}

TEST_F(ConfirmTest, TheSmallWindowDimsTheScreenEvenOverAWindowThatDimsIt) {
  for (const bool dimmed : {false, true}) {
    SCOPED_TRACE(dimmed ? "over the options" : "alone");
    // Stands for a window underneath that has already set the flag, as the options would.
    ModalFlag = dimmed;
    _A11_CONFIRM::Open(ConfirmKind::Restart);
    Settle();
    // One shadow in both rounds: a flag that is already set does not keep the small window from
    // drawing its own.
    EXPECT_EQ(QuadsOf("windows_shadow").size(), 1u);
    Release(platform::HGEK_ESCAPE);
    Settle();
    EXPECT_EQ(ModalFlag, dimmed) << "the saved value is put back";
  }
}

TEST_F(ConfirmTest, AKindNothingOpensBuildsNothingAndStillCloses) {
  // With this kind the window stays without a frame, yet it still settles and closes on Esc, so
  // the player is not caught in it.
  _A11_CONFIRM::Open(static_cast<ConfirmKind>(3));
  const ConfirmWindow& w = _A11_CONFIRM::WindowForTests();
  EXPECT_FALSE(w.small);
  EXPECT_EQ(w.frame, nullptr);
  Settle();
  Release(platform::HGEK_ESCAPE);
  Settle();
  EXPECT_FALSE(IsScreenOpen(ScreenId::Confirm));
  EXPECT_FALSE(ModalFlag);
  // These are the six flags that the table of the first test points at; none may stay set, or its
  // window would remain held.
  for (const bool* flag : {&_A5_OPTIONS::blocked, &_A9_PLAYERS::blocked, &_A18_HEROMODE::blocked,
                           &_P_MAIN.blocked, &_A2_MAINMENU::blocked, &_A4_INGAME::child_open})
    EXPECT_FALSE(*flag);
}

TEST_F(ConfirmTest, TheNewLapQuestionsEscDoesNotReachTheMainMenuBelow) {
  // With the game won, the click on play opens the new-lap question.
  CurrentProfile.is_game_win = true;
  _M_MAIN.Open();
  _A2_MAINMENU::Open(13);
  for (int i = 0; i < 60; ++i) Frames(1);
  ClickAt(214.0f, 264.0f);  // play
  ASSERT_TRUE(IsScreenOpen(ScreenId::Confirm));
  Settle();
  Release(platform::HGEK_ESCAPE);
  Settle();
  // Extra frames after the menu has its input back, in which an Esc left over from the dialog
  // would open the exit window.
  Frames(2);
  EXPECT_FALSE(IsScreenOpen(ScreenId::Confirm));
  EXPECT_FALSE(IsScreenOpen(ScreenId::Exit)) << "the menu saw no Esc";
  EXPECT_FALSE(_A2_MAINMENU::blocked);
  EXPECT_TRUE(_M_MAIN.IsEnabled());
  // Esc answered No, so no lap was begun.
  EXPECT_EQ(CurrentProfile.play_lap, 0);
  // The menu takes input again: its own Esc now asks whether to leave.
  Release(platform::HGEK_ESCAPE);
  EXPECT_TRUE(IsScreenOpen(ScreenId::Exit));
}

}  // namespace
}  // namespace tolvarin
