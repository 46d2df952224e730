// The new-player question and the game-mode choice in the running game: a new player takes the
// first free entry and the lowest free file slot with the default options, and the windows after
// it still dim the screen; the game mode stored by each button, Esc ignored, and the reel let go
// on only after the close.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/base/call_log.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/players/game_mode_dialog.h"
#include "game/players/new_player_dialog.h"
#include "game/players/player_list_window.h"
#include "game/profile/options.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "platform/hge.h"
#include "tests/game/players/players_support.h"

namespace tolvarin {
namespace {

using tolvarin_test::kSmallNo;
using tolvarin_test::kSmallYes;

class PlayerDialogsTest : public tolvarin_test::PlayersTest {};

TEST_F(PlayerDialogsTest, ANewPlayerTakesTheLowestFreeSlotWithDefaultOptionsAndTheNextWindowDims) {
  // The numbers are the file slots: Anna has 3, Bert 0 and Cleo 1. The first free entry is 3 and
  // the lowest free slot is 2, so mixing up entry and slot would show in the checks below.
  MakePlayers({"Anna", "Bert", "Cleo"}, {3, 0, 1});
  // All three differ from the defaults 50, 50 and true, so the checks after the click prove that
  // the new player did not inherit them.
  Options.sound_volume = 10;
  Options.music_volume = 20;
  Options.is_cursor_system = false;
  // Clears what earlier steps left, so the transition found after the click was started by it.
  ResetTransitionsForTests();
  OpenList();
  EXPECT_EQ(ShadowQuads(), 1);
  ClickOn(tolvarin_test::kAddPlace);
  ASSERT_TRUE(IsScreenOpen(ScreenId::NewPlayer));
  EXPECT_TRUE(_A9_PLAYERS::blocked);
  Settle(_A48_PLAYER_NEW::WindowForTests());
  EXPECT_EQ(ShadowQuads(), 2) << "the small window dims even over the list";
  ClickOn(kSmallYes);
  // Checked right after the click, without waiting for a close: the entry, the file and the
  // profile exist before the transition has run.
  EXPECT_EQ(ProfileList.active_num, 3);
  EXPECT_EQ(ProfileList.slot[3], 2);
  EXPECT_EQ(ProfileList.name[3], TempProfileName);
  EXPECT_TRUE(game_.UserExists("profile_2.lua"));
  EXPECT_EQ(Options.sound_volume, 50);
  EXPECT_EQ(Options.music_volume, 50);
  EXPECT_TRUE(Options.is_cursor_system);
  // The new profile takes the next free uin, 200, and the counter moves on to 201 so that the
  // number is not given out twice.
  EXPECT_EQ(CurrentProfile.uin, 200);
  EXPECT_EQ(ProfileList.next_uin, 201);
  EXPECT_EQ(GetTransitionId(), static_cast<int>(TransitionId::NewPlayerToIntro));
  for (int i = 0; i < 300 && IsTransitionRunning(); ++i) Frames(1);
  EXPECT_FALSE(IsScreenOpen(ScreenId::Players));
  EXPECT_FALSE(IsScreenOpen(ScreenId::NewPlayer));
  EXPECT_TRUE(IsScreenOpen(ScreenId::Comics));
  EXPECT_FALSE(_A9_PLAYERS::blocked);
  EXPECT_FALSE(ModalFlag) << "as before the list opened";
  // The active entry is now 3 and no longer the one the list opened with, which on OK in the list
  // would start a change of player.
  EXPECT_EQ(GetTransitionId(), -1) << "the temporary player leads to no change of player";
  // The first window after the new player dims the screen.
  _A20_DIF::Open();
  Settle(_A20_DIF::WindowForTests());
  EXPECT_EQ(ShadowQuads(), 1);
}

TEST_F(PlayerDialogsTest, TheNewPlayerQuestionsNoAndEscChangeNothing) {
  // Both ways of refusing run through the same checks; only the input differs.
  for (const bool esc : {false, true}) {
    SCOPED_TRACE(esc ? "Esc" : "No");
    MakePlayers({"Anna"});
    OpenList();
    ClickOn(tolvarin_test::kAddPlace);
    Settle(_A48_PLAYER_NEW::WindowForTests());
    if (esc)
      Release(platform::HGEK_ESCAPE);
    else
      ClickOn(kSmallNo);
    // The question has to finish its close before the list beneath is released.
    Settle(_A48_PLAYER_NEW::WindowForTests());
    EXPECT_FALSE(IsScreenOpen(ScreenId::NewPlayer));
    EXPECT_TRUE(IsScreenOpen(ScreenId::Players));
    EXPECT_FALSE(_A9_PLAYERS::blocked);
    EXPECT_FALSE(ProfileList.is_live[1]);
    EXPECT_TRUE(ModalFlag) << "the list still dims";
    // Closes the list too, so the second round starts with no window open.
    Release(platform::HGEK_ESCAPE);
    Settle(_A9_PLAYERS::WindowForTests());
  }
}

TEST_F(PlayerDialogsTest, TheGameModeIsStoredAtTheClickAndTheReelGoesOnAfterTheClose) {
  struct Case {
    const char* what;
    tolvarin_test::Place button;
    bool is_time;
  };
  for (const Case& c :
       std::vector<Case>{{"timed", kSmallYes, true}, {"relaxed", kSmallNo, false}}) {
    SCOPED_TRACE(c.what);
    MakePlayers({"Anna"});
    CurrentProfile.dif = 3;
    // Set to the opposite of what the button should store, and dif to 3 instead of 1, so the
    // checks pass only if the click writes both.
    CurrentProfile.is_time = !c.is_time;
    _A20_DIF::Open();
    Settle(_A20_DIF::WindowForTests());
    Release(platform::HGEK_ESCAPE);
    // Twenty frames give a close the time to begin, had Esc started one.
    Frames(20);
    EXPECT_FALSE(_A20_DIF::WindowForTests().closing) << "Esc does nothing";
    // Started after the ignored Esc and before the click, so the log holds only what the choice
    // sets off.
    CallLog::Start();
    ClickOn(c.button);
    EXPECT_EQ(CurrentProfile.dif, 1);
    EXPECT_EQ(CurrentProfile.is_time, c.is_time);
    // The mode is already stored while the window is still open and closing.
    EXPECT_TRUE(IsScreenOpen(ScreenId::Difficulty));
    Settle(_A20_DIF::WindowForTests());
    CallLog::Stop();
    EXPECT_FALSE(IsScreenOpen(ScreenId::Difficulty));
    EXPECT_FALSE(ModalFlag);
    const std::vector<std::string>& calls = CallLog::Entries();
    ASSERT_FALSE(calls.empty());
    // As the last entry of the log, the call comes after everything else recorded during the
    // close; the count below rules out a second one.
    EXPECT_EQ(calls.back(), "_A30_REEL::Continue");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "_A30_REEL::Continue"), 1);
  }
}

TEST_F(PlayerDialogsTest, TheGameModeOverAModalWindowDrawsNoSecondShadow) {
  MakePlayers({"Anna"});
  // Stands for a window that already dims the screen, over which a second shadow would make it
  // darker.
  ModalFlag = true;
  _A20_DIF::Open();
  Settle(_A20_DIF::WindowForTests());
  EXPECT_EQ(ShadowQuads(), 0);
}

}  // namespace
}  // namespace tolvarin
