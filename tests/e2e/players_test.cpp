// A player's way through the player windows in the game's own frames on the default data: the main
// menu's player card opens the list; Add and Yes start a new player, whose intro comic plays to
// its end and leads to the city map with its HUD; there the story's reel welcomes the player and,
// after its OK, asks for the name (the reel's "new_player"); the player types it, presses Enter
// and chooses the relaxed game, and the reel goes on to its end. Back in the menu the new player is
// renamed and the first player deleted through the list. After the exit the files hold the new name
// and the relaxed game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/base/call_log.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/menus/comics.h"
#include "game/menus/main_menu.h"
#include "game/players/delete_player_dialog.h"
#include "game/players/game_mode_dialog.h"
#include "game/players/new_player_dialog.h"
#include "game/players/player_list_window.h"
#include "game/players/player_name_dialog.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "game/story/map_reel.h"
#include "platform/hge.h"
#include "tests/support/game_harness.h"
#include "tests/support/main_menu_start.h"
#include "tests/support/player_input.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

void Settle(GameHarness& game, const DialogWindow& w) {
  for (int i = 0; i < 200 && w.IsBusy(); ++i) game.Frames(1);
  ASSERT_FALSE(w.IsBusy());
}
void WaitForTransitions(GameHarness& game) {
  for (int i = 0; i < 600 && IsTransitionRunning(); ++i) game.Frames(1);
  ASSERT_FALSE(IsTransitionRunning());
}
void Type(GameHarness& game, const std::string& keys) {
  for (const char c : keys) {
    game.hge()->TypeChar(static_cast<unsigned char>(c));
    game.Frames(1);
  }
}
void ClickPlayerCard(GameHarness& game) {
  const auto& card = _A2_MAINMENU::NodesForTests().changeButton;
  ASSERT_NE(card, nullptr);
  qelt_test::ClickAt(game, card->GetWorldData().x, card->GetWorldData().y);
}

TEST(PlayersEndToEnd, ANewPlayerIsNamedAfterTheIntroThenRenamedWhileAnotherIsDeleted) {
  GameHarness game;
  ASSERT_NO_FATAL_FAILURE(qelt_test::StartToTheMenu(game));
  ASSERT_EQ(ProfileList.name[0], "Anna");

  ClickPlayerCard(game);
  ASSERT_TRUE(IsScreenOpen(ScreenId::Players));
  Settle(game, _A9_PLAYERS::WindowForTests());
  qelt_test::ClickAt(game, 322, 488);  // Add
  ASSERT_TRUE(IsScreenOpen(ScreenId::NewPlayer));
  Settle(game, _A48_PLAYER_NEW::WindowForTests());
  qelt_test::ClickAt(game, 416, 450);  // Yes
  WaitForTransitions(game);
  ASSERT_TRUE(IsScreenOpen(ScreenId::Comics));
  EXPECT_FALSE(IsScreenOpen(ScreenId::Players));
  EXPECT_EQ(ProfileList.name[1], TempProfileName);

  // The intro plays by itself to its end, then the map and its HUD open.
  for (int i = 0; i < 4000 && !_A23_COMICS::TimelineForTests().finished(); ++i) game.Frames(1);
  ASSERT_TRUE(_A23_COMICS::TimelineForTests().finished());
  WaitForTransitions(game);
  EXPECT_FALSE(IsScreenOpen(ScreenId::Comics));
  EXPECT_TRUE(IsScreenOpen(ScreenId::CityMap));
  EXPECT_TRUE(IsScreenOpen(ScreenId::MapHud));

  // The first save point's reel: its welcome's OK leads to "new_player".
  CallLog::Start();
  ASSERT_TRUE(_A30_REEL::IsRunning());
  game.Frames(30);
  qelt_test::ClickAt(game, 512, 456);  // the welcome's OK
  for (int i = 0; i < 100 && !IsScreenOpen(ScreenId::PlayerName); ++i) game.Frames(1);
  ASSERT_TRUE(IsScreenOpen(ScreenId::PlayerName));
  Settle(game, _A16_PLAYER::WindowForTests());
  Type(game, "Nike\r");
  Settle(game, _A16_PLAYER::WindowForTests());
  ASSERT_TRUE(IsScreenOpen(ScreenId::Difficulty));
  Settle(game, _A20_DIF::WindowForTests());
  qelt_test::ClickAt(game, 608, 450);  // Relaxed
  Settle(game, _A20_DIF::WindowForTests());
  CallLog::Stop();
  const std::vector<std::string>& calls = CallLog::Entries();
  // The OK's and the game mode's, and no other.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "_A30_REEL::Continue"), 2);
  CallLog::ResetForTests();
  EXPECT_FALSE(CurrentProfile.is_time);
  EXPECT_EQ(ProfileList.name[1], "Nike");
  EXPECT_FALSE(ModalFlag);

  // The reel's last window, pointing at play, takes a click after its first 700 ms.
  for (int i = 0; i < 200 && _A30_REEL::RunnerForTests().index() < 5; ++i) game.Frames(1);
  game.Frames(50);
  qelt_test::ClickAt(game, 620, 400);
  for (int i = 0; i < 100 && _A30_REEL::IsRunning(); ++i) game.Frames(1);
  ASSERT_FALSE(_A30_REEL::IsRunning());

  // To the menu, then rename Nike and delete Anna.
  qelt_test::Press(game, platform::HGEK_ESCAPE);
  WaitForTransitions(game);
  qelt_test::WaitForTheMenu(game);
  ASSERT_TRUE(qelt_test::IsMainMenuSettled());
  ClickPlayerCard(game);
  Settle(game, _A9_PLAYERS::WindowForTests());
  EXPECT_EQ(ProfileList.active_num, 1);
  qelt_test::ClickAt(game, 512, 488);  // Rename
  Settle(game, _A16_PLAYER::WindowForTests());
  Type(game, "\b\b\b\bNia\r");
  Settle(game, _A16_PLAYER::WindowForTests());
  EXPECT_EQ(ProfileList.name[1], "Nia");
  qelt_test::ClickAt(game, 382, 268);  // Anna's slot
  qelt_test::ClickAt(game, 702, 488);  // Delete
  Settle(game, _A17_PLAYER_DELETE::WindowForTests());
  qelt_test::ClickAt(game, 416, 450);  // Yes
  Settle(game, _A17_PLAYER_DELETE::WindowForTests());
  EXPECT_EQ(ProfileList.name[0], "Nia");
  EXPECT_FALSE(ProfileList.is_live[1]);
  qelt_test::ClickAt(game, 412, 568);  // OK
  Settle(game, _A9_PLAYERS::WindowForTests());
  EXPECT_FALSE(IsTransitionRunning()) << "the player in play did not change";
  EXPECT_FALSE(CurrentProfile.is_time);

  game.CloseWindow();
  game.Stop();
  const std::string list = game.ReadUser("profile_list.lua");
  EXPECT_NE(list.find("\"Nia\""), std::string::npos) << list;
  EXPECT_EQ(list.find("Anna"), std::string::npos) << list;
  EXPECT_NE(list.find("active_num = 0"), std::string::npos) << list;
  const std::string profile = game.ReadUser("profile_1.lua");
  EXPECT_NE(profile.find("is_time = 0;"), std::string::npos);
}

}  // namespace
}  // namespace tolvarin
