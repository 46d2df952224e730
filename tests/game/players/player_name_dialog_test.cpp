// The player-name dialog in the running game, names typed as a player types them: a table of names
// in add mode (the default name, the first key, Enter first, case, empty and all-space names,
// spaces around a name, a taken name, the reserved name, characters the filter keeps out), the
// same rules in rename mode with its Cancel and Esc, the uin that wraps, the edit's width, and add
// mode without a temporary profile.
#include "game/players/player_name_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/screen_flags.h"
#include "game/players/game_mode_dialog.h"
#include "game/players/player_list_window.h"
#include "game/profile/player_list.h"
#include "platform/hge.h"
#include "tests/game/players/players_support.h"

namespace tolvarin {
namespace {

// Adds typing, two look-ups and a full reset to PlayersTest. The tables open the dialog once per
// row on static windows, so each row has to leave them as it found them.
class PlayerNameTest : public tolvarin_test::PlayersTest {
 protected:
  // One frame runs after each character, so the game handles a key before the next one comes.
  // Enter and Backspace travel the same way, as \r and \b. The cast keeps a byte above 127 from
  // turning negative.
  void Type(const std::string& keys) {
    for (const char c : keys) {
      hge_->TypeChar(static_cast<unsigned char>(c));
      Frames(1);
    }
  }
  std::string EditText() const { return _A16_PLAYER::WindowForTests().edit->GetText(); }
  // The warning's handle may be empty, and an empty one counts as not shown.
  bool WarningShown() const {
    const qelt_engine::NodeHandle& w = _A16_PLAYER::WindowForTests().warning;
    return w && w->IsVisible();
  }
  // Closes both screens, because an accepted name has moved on to Difficulty while a refused one
  // is still at PlayerName. ModalFlag is cleared as well, so that the next row does not open its
  // dialog with the flag still set.
  void CloseAll() {
    CloseScreen(ScreenId::PlayerName);
    CloseScreen(ScreenId::Difficulty);
    _A16_PLAYER::ResetForTests();
    _A20_DIF::ResetForTests();
    ModalFlag = false;
  }
};

TEST_F(PlayerNameTest, AddModeAcceptsANameOnlyWhenItIsNewAndNotBlank) {
  struct Case {
    const char* what;
    std::string keys;  // \r Enter, \b Backspace
    bool accepted;
    std::string name;  // the entry's name afterwards
    bool warning;
  };
  // A std::string copy, so that the table can append "\r" to it.
  const std::string temp = TempProfileName;
  const std::vector<Case> cases = {
      {"the first key replaces the default", "bob\r", true, "bob", false},
      {"Enter first accepts the default", "\r", true, "Player", false},
      {"a taken name", "Anna\r", false, temp, true},
      {"case counts", "anna\r", true, "anna", false},
      {"Backspace first leaves it empty", "\b\r", false, temp, false},
      {"spaces only", "   \r", false, temp, false},
      {"spaces around a name stay", " bob \r", true, " bob ", false},
      {"the reserved name", temp + "\r", false, temp, true},
      {"punctuation and quotes cannot be typed", "B!o\"b'.\r", true, "Bob", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The unnamed player is entry 1 in slot 3. With the two numbers different, the checks below
    // can tell an entry index from a slot.
    MakePlayers({"Anna", TempProfileName}, {0, 3});
    // Set after MakePlayers, which leaves entry 0 active and next_uin at 200.
    ProfileList.active_num = 1;
    ProfileList.next_uin = 41;
    // The rows share one test, so earlier ones may have logged new players already; the check at
    // the end compares against this count.
    const int new_player_lines = GameLogLines("NEW PLAYER");
    _A16_PLAYER::Open(0);
    Settle(_A16_PLAYER::WindowForTests());
    EXPECT_EQ(ShadowQuads(), 1);
    EXPECT_EQ(EditText(), "Player");
    Type(c.keys);
    // A refused row still holds the temporary name here, because the entry changes only when the
    // name is accepted.
    EXPECT_EQ(ProfileList.name[1], c.name);
    EXPECT_EQ(WarningShown(), c.warning);
    if (!c.accepted) {
      Release(platform::HGEK_ESCAPE);  // there is no way out
      Frames(20);
      EXPECT_TRUE(IsScreenOpen(ScreenId::PlayerName));
      EXPECT_FALSE(_A16_PLAYER::WindowForTests().closing);
      // A refused name uses up no uin.
      EXPECT_EQ(ProfileList.next_uin, 41);
      CloseAll();
      continue;
    }
    EXPECT_EQ(ProfileList.active_num, 1);
    EXPECT_EQ(ProfileList.slot[1], 3);
    // Accepting the name moves the number on by one, from 41 to 42.
    EXPECT_EQ(ProfileList.next_uin, 42);
    // Saved at once with the list, so that a crash does not leave the player unnamed.
    const std::string list = game_.ReadUser("profile_list.lua");
    EXPECT_EQ(list.find(temp), std::string::npos) << list;
    EXPECT_NE(list.find("next_uin = 42"), std::string::npos);
    EXPECT_TRUE(game_.UserExists("profile_3.lua"));
    // The accepted dialog needs some frames to finish closing, so the screens are checked after it
    // has settled.
    Settle(_A16_PLAYER::WindowForTests());
    EXPECT_FALSE(IsScreenOpen(ScreenId::PlayerName));
    EXPECT_TRUE(IsScreenOpen(ScreenId::Difficulty)) << "the game mode comes next";
    EXPECT_EQ(GameLogLines("********** NEW PLAYER - " + c.name + " **********"), 1);
    EXPECT_EQ(GameLogLines("NEW PLAYER"), new_player_lines + 1);
    CloseAll();
  }
}

TEST_F(PlayerNameTest, RenameKeepsTheOldNameUnlessANewOneIsAccepted) {
  struct Case {
    const char* what;
    std::string keys;
    bool esc;
    std::string name;
  };
  // Four Backspaces remove the four letters of "Anna" before the new text is typed. A refused text
  // leaves the entry as it was.
  const std::vector<Case> cases = {
      {"OK with the name unchanged", "\r", false, "Anna"},
      {"a new name", "\b\b\b\bZoe\r", false, "Zoe"},
      {"another player's name", "\b\b\b\bBert\r", false, "Anna"},
      {"spaces only", "\b\b\b\b  \r", false, "Anna"},
      {"the reserved name", std::string("\b\b\b\b") + TempProfileName + "\r", false, "Anna"},
      {"Esc", "\b\bx", true, "Anna"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakePlayers({"Anna", "Bert"});
    OpenList();
    ClickOn(tolvarin_test::kRenamePlace);
    ASSERT_TRUE(IsScreenOpen(ScreenId::PlayerName));
    EXPECT_TRUE(_A9_PLAYERS::blocked);
    Settle(_A16_PLAYER::WindowForTests());
    EXPECT_EQ(EditText(), "Anna");
    Type(c.keys);
    if (c.esc) Release(platform::HGEK_ESCAPE);
    // Unlike add mode, a refused name closes the dialog too, since the player already has a name
    // to keep.
    EXPECT_TRUE(_A16_PLAYER::WindowForTests().closing) << "it closes whatever the answer";
    EXPECT_EQ(ProfileList.name[0], c.name);
    // The list's button has to show the result at once, while the dialog is still closing.
    EXPECT_EQ(tolvarin_test::SlotText(0), c.name);
    Settle(_A16_PLAYER::WindowForTests());
    EXPECT_FALSE(_A9_PLAYERS::blocked);
    EXPECT_FALSE(IsScreenOpen(ScreenId::Difficulty));
    EXPECT_TRUE(ModalFlag) << "the list still dims";
    // Closes the list as well, so that OpenList in the next row starts from the main menu.
    Release(platform::HGEK_ESCAPE);
    Settle(_A9_PLAYERS::WindowForTests());
  }
}

// A uin runs from 0 to 9999: the player named here uses up 9999, and the next one gets 0.
TEST_F(PlayerNameTest, TheNextUinWrapsAfter9999) {
  MakePlayers({TempProfileName});
  ProfileList.next_uin = 9999;
  _A16_PLAYER::Open(0);
  Settle(_A16_PLAYER::WindowForTests());
  Type("Ida\r");
  EXPECT_EQ(ProfileList.next_uin, 0);
}

TEST_F(PlayerNameTest, TheEditHoldsANameOfAboutFourteenLetters) {
  MakePlayers({TempProfileName});
  _A16_PLAYER::Open(0);
  Settle(_A16_PLAYER::WindowForTests());
  // Thirteen letters have to fit whole. Of the twenty wide letters typed next at least one fits,
  // but not all: the length ends between 14 and 19.
  Type("Theodoridessa");
  EXPECT_EQ(EditText(), "Theodoridessa");
  Type("mmmmmmmmmmmmmmmmmmmm");
  EXPECT_LT(EditText().size(), 20u);
  EXPECT_GT(EditText().size(), 13u);
}

TEST_F(PlayerNameTest, AddModeWithoutATemporaryProfileLogsAndGoesOnToTheGameMode) {
  MakePlayers({"Anna"});
  // Cleared first, so that savedModal at the end shows whether Open set the flag before it found
  // no temporary entry.
  ModalFlag = false;
  _A16_PLAYER::Open(0);
  EXPECT_FALSE(IsScreenOpen(ScreenId::PlayerName));
  EXPECT_TRUE(IsScreenOpen(ScreenId::Difficulty));
  EXPECT_EQ(GameLogLines("ERROR: (A16_Open) no temp profile"), 1);
  // The line names the active player, Anna, as no entry was waiting for a name.
  EXPECT_EQ(GameLogLines("********** NEW PLAYER - Anna **********"), 1);
  EXPECT_FALSE(_A20_DIF::WindowForTests().savedModal) << "the flag was left as it was";
}

}  // namespace
}  // namespace tolvarin
