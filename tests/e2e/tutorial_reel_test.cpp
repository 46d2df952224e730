// A first start on an empty per-user folder up to the end of the tutorial's first reel, in the
// game's own frames on the default data: the intro comic leads to the map, whose HUD starts the
// reel of the first save point. Its welcome window is drawn and its OK opens the name dialog; once
// the game mode is chosen the panels come back, only play answers, and the window that points at
// it ignores a click in its first 700 ms and goes on after one later. Then the map takes clicks.
#include <gtest/gtest.h>

#include <string>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/city_map.h"
#include "game/city/map_hud.h"
#include "game/menus/comics.h"
#include "game/menus/logo_loading.h"
#include "game/players/game_mode_dialog.h"
#include "game/players/player_name_dialog.h"
#include "game/profile/player_list.h"
#include "game/story/map_reel.h"
#include "platform/hge.h"
#include "tests/support/game_harness.h"
#include "tests/support/player_input.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

template <typename Done>
bool FramesUntil(GameHarness& game, Done done, int max = 3000) {
  for (int i = 0; i < max && !done(); ++i) game.Frames(1);
  return done();
}

void Settle(GameHarness& game, const DialogWindow& w) {
  ASSERT_TRUE(FramesUntil(
      game, [&] { return !w.IsBusy(); }, 200));
}

int ReelIndex() { return _A30_REEL::RunnerForTests().index(); }

TEST(TutorialReelEndToEnd, AFirstStartIsLedThroughTheWelcomeToThePlayButton) {
  GameHarness game;
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(FramesUntil(game, [] { return _A13_INTRO::IsReady(); }));
  qelt_test::Press(game, platform::HGEK_SPACE);
  ASSERT_TRUE(FramesUntil(
      game, [] { return IsScreenOpen(ScreenId::Comics) && _A23_COMICS::CloseShownForTests(); }));
  qelt_test::Press(game, platform::HGEK_ESCAPE);
  ASSERT_TRUE(
      FramesUntil(game, [] { return !IsTransitionRunning() && IsScreenOpen(ScreenId::MapHud); }));

  // The welcome: panels hidden, the window drawn, the map and the HUD locked.
  ASSERT_TRUE(_A30_REEL::IsRunning());
  EXPECT_EQ(_A30_REEL::ReelName(), "tutorial_start");
  EXPECT_EQ(ReelIndex(), 1);
  EXPECT_TRUE(IsScreenOpen(ScreenId::MapReel));
  EXPECT_FALSE(_M_MAIN.IsEnabled());
  EXPECT_TRUE(_A3_MAP::reelRunning);
  game.Frames(30);
  EXPECT_FALSE(qelt_test::TexturedQuads(game, "a30_win_large").empty());

  qelt_test::ClickAt(game, 512, 456);  // OK
  ASSERT_TRUE(FramesUntil(
      game, [] { return IsScreenOpen(ScreenId::PlayerName); }, 200));
  EXPECT_EQ(ReelIndex(), 2) << "new_player waits for the game mode";
  Settle(game, _A16_PLAYER::WindowForTests());
  for (const char c : std::string("Nike\r")) {
    game.hge()->TypeChar(static_cast<unsigned char>(c));
    game.Frames(1);
  }
  Settle(game, _A16_PLAYER::WindowForTests());
  ASSERT_TRUE(IsScreenOpen(ScreenId::Difficulty));
  Settle(game, _A20_DIF::WindowForTests());
  qelt_test::ClickAt(game, 608, 450);  // Relaxed
  Settle(game, _A20_DIF::WindowForTests());
  EXPECT_EQ(ProfileList.name[static_cast<std::size_t>(ProfileList.active_num)], "Nike");

  // The panels come back; only play answers, and the arrow points at it.
  ASSERT_TRUE(FramesUntil(
      game, [] { return ReelIndex() == 5; }, 200));
  EXPECT_EQ(_A3_MAP::buttonFilter, "play");
  qelt_test::ClickAt(game, 620, 400);
  EXPECT_EQ(ReelIndex(), 5) << "a click in the first 700 ms is ignored";
  EXPECT_TRUE(_A30_REEL::IsRunning());
  game.Frames(45);
  qelt_test::ClickAt(game, 620, 400);
  ASSERT_TRUE(FramesUntil(
      game, [] { return !_A30_REEL::IsRunning(); }, 100));

  EXPECT_FALSE(IsScreenOpen(ScreenId::MapReel));
  EXPECT_TRUE(_M_MAIN.IsEnabled());
  EXPECT_FALSE(_A3_MAP::reelRunning);
  EXPECT_EQ(_A3_MAP::buttonFilter, "");
  game.CloseWindow();
}

}  // namespace
}  // namespace tolvarin
