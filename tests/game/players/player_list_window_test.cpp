// The player list window in the running game: a scripted table of a player's choices (another slot
// or the same one, then OK, Cancel or Esc) and what is loaded, saved and started after the close;
// deleting the player being played and another one; six players, empty slots, a dialog over the
// list that takes all its input; its shadow; a player whose file is damaged.
#include "game/players/player_list_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/menus/confirm_dialog.h"
#include "game/players/delete_player_dialog.h"
#include "game/players/new_player_dialog.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "platform/hge.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "tests/game/players/players_support.h"

namespace tolvarin {
namespace {

using tolvarin_test::kCancelPlace;
using tolvarin_test::kDeletePlace;
using tolvarin_test::kOkPlace;
using tolvarin_test::kSmallOne;
using tolvarin_test::kSmallYes;
using tolvarin_test::SlotPlace;

class PlayersListTest : public tolvarin_test::PlayersTest {};

TEST_F(PlayersListTest, TheChoiceIsLoadedSavedAndLeadsToAChangeOnlyForAnotherPlayer) {
  enum class End { kOk, kCancel, kEsc };
  struct Case {
    const char* what;
    int slot;  // the slot clicked before the end, -1 for none
    End end;
    int active;  // afterwards
    int gold;    // the profile loaded
    bool change;
  };
  const int kPlayed = 4321;  // gold the played profile has when the list opens
  // Gold tells which profile is loaded: 1001 is what Bert's file holds, 4321 exists only in the
  // profile in play. A case that keeps 4321 has therefore not replaced that profile with another
  // one.
  const std::vector<Case> cases = {
      {"OK on another slot", 1, End::kOk, 1, 1001, true},
      {"Cancel after another slot", 2, End::kCancel, 0, kPlayed, false},
      {"Esc after another slot", 1, End::kEsc, 0, kPlayed, false},
      {"OK without a choice", -1, End::kOk, 0, kPlayed, false},
      {"the chosen slot clicked again", 0, End::kOk, 0, kPlayed, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakePlayers({"Anna", "Bert", "Cleo"});
    // Without it the transition id of the case before could be taken for one started by this case.
    ResetTransitionsForTests();
    // The profile in play changed since its last save: the opening writes it.
    CurrentProfile.gold = kPlayed;
    OpenList();
    ASSERT_TRUE(IsScreenOpen(ScreenId::Players));
    EXPECT_TRUE(_A2_MAINMENU::blocked);
    EXPECT_FALSE(_M_MAIN.IsEnabled());
    // The window remembers who was playing when it opened. In the Cancel case the click on slot 2
    // sets active_num to 2, and the close brings it back to the remembered entry 0.
    EXPECT_EQ(_A9_PLAYERS::WindowForTests().openUin, 100);
    EXPECT_EQ(_A9_PLAYERS::WindowForTests().openSlot, 0);
    if (c.slot >= 0) ClickOn(SlotPlace(c.slot));
    // A click only chooses: nothing is loaded yet.
    EXPECT_EQ(CurrentProfile.gold, kPlayed);
    if (c.slot >= 0) EXPECT_EQ(ProfileList.active_num, c.slot);
    switch (c.end) {
      case End::kOk: ClickOn(kOkPlace); break;
      case End::kCancel: ClickOn(kCancelPlace); break;
      case End::kEsc: Release(platform::HGEK_ESCAPE); break;
    }
    // Looked at before the close has run: OK loads the chosen profile at once, while the change of
    // player has to wait for the window to be gone.
    EXPECT_EQ(CurrentProfile.gold, c.gold);
    EXPECT_EQ(GetTransitionId(), -1) << "nothing starts before the close has ended";
    Settle(_A9_PLAYERS::WindowForTests());
    EXPECT_FALSE(IsScreenOpen(ScreenId::Players));
    EXPECT_EQ(ProfileList.active_num, c.active);
    // The entry must be written to the file as well as held in memory, or the next start would
    // come up with another player.
    EXPECT_NE(game_.ReadUser("profile_list.lua").find("active_num = " + std::to_string(c.active)),
              std::string::npos);
    // OK alone is not enough for a change: without a click, or with a click on the entry already
    // active, the player is the same and no transition starts.
    EXPECT_EQ(GetTransitionId(), c.change ? static_cast<int>(TransitionId::ChangePlayer) : -1);
    EXPECT_FALSE(ModalFlag);
    EXPECT_FALSE(_A2_MAINMENU::blocked);
    EXPECT_TRUE(_M_MAIN.IsEnabled());
    // A transition that was started has to run out before the next case makes its players and
    // opens the list again.
    for (int i = 0; i < 300 && IsTransitionRunning(); ++i) Frames(1);
  }
}

TEST_F(PlayersListTest, DeletingThePlayerInPlayShowsTheNoticeAndAnotherOpensTheQuestion) {
  MakePlayers({"Anna", "Bert"});
  OpenList();
  // No slot has been clicked, so the player in play is the chosen one, and a notice with a single
  // button appears instead of the question.
  ClickOn(kDeletePlace);
  EXPECT_TRUE(IsScreenOpen(ScreenId::Confirm));
  EXPECT_FALSE(IsScreenOpen(ScreenId::DeletePlayer));
  EXPECT_TRUE(_A9_PLAYERS::blocked);
  Settle(_A11_CONFIRM::WindowForTests());
  ClickOn(kSmallOne);
  Settle(_A11_CONFIRM::WindowForTests());
  EXPECT_FALSE(_A9_PLAYERS::blocked);
  // Confirming the notice deletes nothing; both entries are as before.
  EXPECT_EQ(ProfileList.name[0], "Anna");
  EXPECT_TRUE(ProfileList.is_live[1]);

  // Choosing Bert first makes him the active entry, which is what the delete button works on. He
  // is chosen but not loaded, so he may be deleted.
  ClickOn(SlotPlace(1));
  ClickOn(kDeletePlace);
  EXPECT_TRUE(IsScreenOpen(ScreenId::DeletePlayer));
  Settle(_A17_PLAYER_DELETE::WindowForTests());
  ClickOn(kSmallYes);
  // The entry is gone at the click on Yes, before the question has closed. The choice falls from
  // the deleted entry 1 back to entry 0.
  EXPECT_FALSE(ProfileList.is_live[1]);
  EXPECT_EQ(ProfileList.active_num, 0) << "the first live entry";
  Settle(_A17_PLAYER_DELETE::WindowForTests());
  EXPECT_FALSE(_A9_PLAYERS::blocked);
  EXPECT_TRUE(_A9_PLAYERS::WindowForTests().addEnabled);
  // The highlight has to follow the choice: left on slot 1 it would mark an empty place.
  const auto light = _A9_PLAYERS::WindowForTests().light->GetPosition();
  const auto first = _A9_PLAYERS::WindowForTests().slots[0]->GetPosition();
  EXPECT_EQ(light.x, first.x);
  EXPECT_EQ(light.y, first.y);
  EXPECT_TRUE(game_.UserExists("profile_1.lua")) << "the file stays";
}

TEST_F(PlayersListTest, DeletingTheThirdOfFiveMovesTheLaterPlayersUp) {
  MakePlayers({"Anna", "Bert", "Cleo", "Dion", "Eris"});
  OpenList();
  // Slots count from 0, so 2 is Cleo, the third player.
  ClickOn(SlotPlace(2));
  ClickOn(kDeletePlace);
  Settle(_A17_PLAYER_DELETE::WindowForTests());
  ClickOn(kSmallYes);
  Settle(_A17_PLAYER_DELETE::WindowForTests());
  const std::vector<std::string> names(ProfileList.name.begin(), ProfileList.name.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Anna", "Bert", "Dion", "Eris", "", ""}));
  // Names and file slots move together: Dion goes from entry 3 to entry 2 and keeps file slot 3,
  // so he still finds his own file although entry and slot now differ.
  EXPECT_EQ(ProfileList.slot[2], 3);
  EXPECT_EQ(ProfileList.active_num, 0);
  const _A9_PLAYERS::PlayersWindow& w = _A9_PLAYERS::WindowForTests();
  EXPECT_EQ(tolvarin_test::SlotText(2), "Dion");
  // Eris has moved from slot 4 to slot 3, so the texts in the window have to be redrawn and the
  // last one emptied.
  EXPECT_EQ(tolvarin_test::SlotText(4), "");
  EXPECT_TRUE(w.addEnabled);
}

TEST_F(PlayersListTest, SixPlayersLeaveAddInactiveAndEmptySlotsTakeNoClick) {
  struct Case {
    std::vector<std::string> names;
    bool addEnabled;
  };
  for (const Case& c :
       std::vector<Case>{{{"A", "B", "C", "D", "E", "F"}, false}, {{"A", "B"}, true}}) {
    SCOPED_TRACE(c.names.size());
    MakePlayers(c.names);
    OpenList();
    const _A9_PLAYERS::PlayersWindow& w = _A9_PLAYERS::WindowForTests();
    EXPECT_EQ(w.addEnabled, c.addEnabled);
    // The colour is the only sign to the player that the list is full, so alpha and red are
    // compared with the window's own colour for the state.
    const qelt_engine::Color& want = c.addEnabled ? w.addColorActive : w.addColorInactive;
    EXPECT_EQ(w.add->GetLocalData().a, want.a);
    EXPECT_EQ(w.add->GetLocalData().r, want.r);
    ClickOn(tolvarin_test::kAddPlace);
    // With six players the click has no effect; with two it opens the question, which is then
    // refused so that the list stays at two.
    EXPECT_EQ(IsScreenOpen(ScreenId::NewPlayer), c.addEnabled);
    if (c.addEnabled) {
      Settle(_A48_PLAYER_NEW::WindowForTests());
      Release(platform::HGEK_ESCAPE);
      Settle(_A48_PLAYER_NEW::WindowForTests());
      // Players fill entries 0 and 1 here, so slot 4 has nobody behind it, and making it active
      // would point at a player who does not exist.
      ClickOn(SlotPlace(4));  // empty
      EXPECT_EQ(ProfileList.active_num, 0);
    }
    Release(platform::HGEK_ESCAPE);
    Settle(w);
    // A list still open would spoil the next round, so the test stops here.
    ASSERT_FALSE(IsScreenOpen(ScreenId::Players));
  }
}

TEST_F(PlayersListTest, ADialogOverTheListTakesAllItsInputEscIncluded) {
  MakePlayers({"Anna", "Bert"});
  OpenList();
  ClickOn(SlotPlace(1));
  ClickOn(kDeletePlace);
  Settle(_A17_PLAYER_DELETE::WindowForTests());
  // Bert is the active entry, so a click that got through to the list would show as active_num 0.
  ClickOn(SlotPlace(0));
  EXPECT_EQ(ProfileList.active_num, 1) << "the slot above the question takes no click";
  // One key press must be used up by the topmost window. If the list saw it as well, both would
  // close together.
  Release(platform::HGEK_ESCAPE);  // No for the question, nothing for the list
  Settle(_A17_PLAYER_DELETE::WindowForTests());
  EXPECT_TRUE(IsScreenOpen(ScreenId::Players));
  EXPECT_FALSE(_A9_PLAYERS::WindowForTests().closing);
  EXPECT_TRUE(ProfileList.is_live[1]);
}

TEST_F(PlayersListTest, TheListDimsTheScreenOnlyWhenNothingDimsItYet) {
  for (const bool dimmed : {false, true}) {
    SCOPED_TRACE(dimmed ? "over a modal window" : "over the menu");
    MakePlayers({"Anna"});
    // Set before the opening, because the list looks at the flag then to decide whether it draws a
    // shadow.
    ModalFlag = dimmed;
    OpenList();
    EXPECT_EQ(ShadowQuads(), dimmed ? 0 : 1);
    Release(platform::HGEK_ESCAPE);
    Settle(_A9_PLAYERS::WindowForTests());
    // The close puts back the value found at the opening: a window beneath that was dimming before
    // goes on dimming, and over the plain menu the flag is cleared.
    EXPECT_EQ(ModalFlag, dimmed);
  }
}

TEST_F(PlayersListTest, WithoutAnActivePlayerTheChangeButtonOpensNothingAndThePanelsStay) {
  MakePlayers({"Anna"});
  ProfileList.active_num = -1;
  // The panels must be at rest before their position is noted, or the movement of their own
  // appearing would look like a slide out.
  for (int i = 0; i < 300 && !qelt_engine::IsFxFinished(_A2_MAINMENU::NodesForTests().main); ++i)
    Frames(1);
  const auto shown = _A2_MAINMENU::NodesForTests().main->GetPosition();
  _A2_MAINMENU::OnChange();
  // Long enough for a slide to show; a check straight after the click could miss one that has only
  // just begun.
  Frames(60);
  EXPECT_FALSE(IsScreenOpen(ScreenId::Players));
  EXPECT_FALSE(_A2_MAINMENU::blocked);
  const auto now = _A2_MAINMENU::NodesForTests().main->GetPosition();
  EXPECT_EQ(now.x, shown.x) << "the panels did not slide out";
  EXPECT_EQ(now.y, shown.y);
}

TEST_F(PlayersListTest, AfterTheCloseThePlayHighlightShowsOnlyForAPlayerWhoHasNotPlayed) {
  for (const bool played : {false, true}) {
    SCOPED_TRACE(played ? "played" : "not played");
    MakePlayers({"Anna"});
    // Set before the list opens, so the state of the highlight after the close follows from the
    // profile and not from what the menu showed earlier.
    CurrentProfile.is_play = played;
    OpenList();
    Release(platform::HGEK_ESCAPE);
    Settle(_A9_PLAYERS::WindowForTests());
    const qelt_engine::NodeHandle& main = _A2_MAINMENU::NodesForTests().playHilightMain;
    // The highlight is the first child, and the check keeps GetChild(0) from being used on a node
    // without children.
    ASSERT_GT(main->GetChildCount(), 0);
    EXPECT_EQ(main->GetChild(0)->IsVisible(), !played);
  }
}

// A damaged file under player B: B starts a fresh game, the game changes to B even though the
// failed load kept A's uin, and A's progress is never written into B's file.
TEST_F(PlayersListTest, APlayerWhoseFileDoesNotLoadGetsAFreshGameAndNeverThePreviousOnes) {
  MakePlayers({"Anna", "Bert"});
  // Two values that mark Anna's progress, so any trace of them in Bert's profile or file can be
  // recognised.
  CurrentProfile.gold = 7777;
  CurrentProfile.chapter = 3;
  // Written after MakePlayers, which would otherwise replace it with a good file, and before the
  // list opens and OK loads it.
  game_.WriteUser("profile_1.lua", "gold = 5 this is not lua {{{");
  ResetTransitionsForTests();
  OpenList();
  ClickOn(SlotPlace(1));
  ClickOn(kOkPlace);
  Settle(_A9_PLAYERS::WindowForTests());
  EXPECT_EQ(ProfileList.active_num, 1);
  EXPECT_EQ(CurrentProfile.chapter, 0);
  EXPECT_NE(CurrentProfile.gold, 7777);
  // The change has to be recognised by the entry, 0 to 1: the uin alone would say that the player
  // is still the same.
  EXPECT_EQ(GetTransitionId(), static_cast<int>(TransitionId::ChangePlayer));
  for (int i = 0; i < 300 && IsTransitionRunning(); ++i) Frames(1);
  SaveProfile();
  CurrentProfile.gold += 1;  // progress: the next save writes the file
  SaveProfile();
  EXPECT_EQ(game_.ReadUser("profile_1.lua").find("gold = 7777"), std::string::npos);
  EXPECT_EQ(game_.ReadUser("profile_1.lua").find("chapter = 3"), std::string::npos);
  // Anna's progress is not lost either: opening the list saved it to her own file before Bert was
  // chosen.
  EXPECT_NE(game_.ReadUser("profile_0.lua").find("gold = 7777"), std::string::npos);
}

}  // namespace
}  // namespace tolvarin
