// The game's first minutes on the default data, in its own loop: the logos one after the other,
// the loading bar running to its end, a key that leaves the loading screen, and for a named player
// the main menu, whose exit dialog ends the game; closing the window on the loading screen ends
// it too.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/menus/exit_dialog.h"
#include "game/menus/logo_loading.h"
#include "game/profile/player_list.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "tests/support/game_harness.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

// What the last frame drew of a texture.
std::vector<platform::hgeQuad> QuadsOf(GameHarness& game, const std::string& texture) {
  std::vector<platform::hgeQuad> out;
  const qelt_engine::TextureHandle t = qelt_engine::ResourceManager::FindTexture(texture);
  if (!t || t->GetHandle() == 0) return out;
  for (const platform::hgeQuad& q : game.hge()->last_frame_quads())
    if (q.tex == t->GetHandle()) out.push_back(q);
  return out;
}

TEST(LogoAndLoading, TheGameShowsItsLogosLoadsAndAKeyLeavesForTheIntroComic) {
  GameHarness game;
  ASSERT_TRUE(game.Start());
  std::set<std::string> logos_seen;
  std::vector<int> fills;  // the fill's widths, one per frame of the loading
  int key_at = -1, left_at = -1;
  game.RunLoop(
      [&](int frame) {
        if (frame == 0) return;
        for (const char* logo : {"logo_1", "logo_2", "logo_3", "logo_4", "logo_5"})
          if (!QuadsOf(game, logo).empty()) logos_seen.insert(logo);
        const std::vector<platform::hgeQuad> fill = QuadsOf(game, "a13_loading");
        if (_A13_INTRO::loadingPhase && fill.size() == 1)
          fills.push_back(int(fill[0].v[1].x - fill[0].v[0].x));
        if (key_at < 0 && _A13_INTRO::IsReady()) {
          key_at = frame;
          game.hge()->KeyDown(platform::HGEK_SPACE);
        }
        if (key_at >= 0 && frame == key_at + 1) game.hge()->KeyUp(platform::HGEK_SPACE);
        if (left_at < 0 && !IsScreenOpen(ScreenId::Logo)) {
          left_at = frame;
          game.hge()->StopLoop();
        }
      },
      2000);

  EXPECT_EQ(logos_seen, (std::set<std::string>{"logo_1", "logo_2", "logo_3", "logo_4", "logo_5"}));
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills.front(), 25) << "the first step, 5 of 100";
  for (std::size_t i = 1; i < fills.size(); ++i) EXPECT_GE(fills[i], fills[i - 1]);
  EXPECT_EQ(fills.back(), 500) << "full at 100";
  ASSERT_GE(key_at, 0);
  ASSERT_GE(left_at, key_at);
  // The first start's player has no name yet.
  EXPECT_TRUE(IsScreenOpen(ScreenId::Comics));
  EXPECT_FALSE(IsScreenOpen(ScreenId::MainMenu));
}

TEST(LogoAndLoading, ANamedPlayerReachesTheMainMenuAndItsExitDialogEndsTheGame) {
  GameHarness game;
  ASSERT_TRUE(game.Start());
  ProfileList.name[0] = "Anna";
  int step = 0, at = 0;
  const auto press = [&game](int key, bool down) {
    if (down)
      game.hge()->KeyDown(key);
    else
      game.hge()->KeyUp(key);
  };
  game.RunLoop(
      [&](int frame) {
        switch (step) {
          case 0:  // the logos, skipped as a player in a hurry does
            press(platform::HGEK_ESCAPE, frame % 2 == 0);
            if (_A13_INTRO::IsReady()) step = 1, at = frame;
            break;
          case 1:  // a click on the prompt
            press(platform::HGEK_LBUTTON, frame == at + 1);
            if (IsScreenOpen(ScreenId::MainMenu)) step = 2, at = frame;
            break;
          case 2:  // Esc in the main menu, once the clouds have gone, asks whether to leave
            if (IsTransitionRunning()) at = frame;
            press(platform::HGEK_ESCAPE, frame == at + 1);
            if (IsScreenOpen(ScreenId::Exit)) step = 3, at = frame;
            break;
          case 3:  // Yes, once the dialog has come
            game.hge()->MoveMouse(402.0f, 480.0f);
            press(platform::HGEK_LBUTTON, frame == at + 40);
            break;
        }
      },
      3000);
  EXPECT_EQ(step, 3);
  EXPECT_LT(game.hge()->frames_run(), 3000) << "the game ended by itself";
  EXPECT_TRUE(IsScreenOpen(ScreenId::Exit));
  // Every name the screens and the dialog ask for is in the data.
  EXPECT_TRUE(game.ErrorLines().empty()) << game.ErrorLines().front();
  game.Stop();
  EXPECT_NE(game.ReadUser("profile_list.lua").find("Anna"), std::string::npos);
}

// The default data fills the five places of the logo count, so that the count never asks for a
// logo the data lacks: a start logs no missing resource.
TEST(LogoAndLoading, TheDefaultDataHasAllFiveLogosAndTheStartMissesNone) {
  GameHarness game;
  ASSERT_TRUE(game.Start());
  EXPECT_EQ(_A13_INTRO::LogoCount(), 5);
  for (int i = 0; i < 3000 && !_A13_INTRO::IsReady(); ++i) {
    game.hge()->KeyDown(platform::HGEK_ESCAPE);
    game.Frames(1);
    game.hge()->KeyUp(platform::HGEK_ESCAPE);
    game.Frames(1);
  }
  ASSERT_TRUE(_A13_INTRO::IsReady());
  game.CloseWindow();
  game.Stop();
  EXPECT_EQ(game.CountLogLines("can't find resouce"), 0);
  EXPECT_TRUE(game.ErrorLines().empty()) << game.ErrorLines().front();
}

TEST(LogoAndLoading, ClosingTheWindowDuringTheLoadingEndsTheGame) {
  GameHarness game;
  ASSERT_TRUE(game.Start());
  int asked_at = -1;
  game.RunLoop(
      [&](int frame) {
        if (asked_at < 0 && _A13_INTRO::loadingPhase && LoadingProgress >= 50) {
          asked_at = frame;
          game.hge()->RequestClose();
        }
      },
      2000);
  ASSERT_GE(asked_at, 0);
  EXPECT_EQ(game.hge()->frames_run(), asked_at) << "no frame after the close";
  EXPECT_FALSE(IsScreenOpen(ScreenId::CloseRequest)) << "no question outside a level";
  game.Stop();
  EXPECT_TRUE(game.UserExists("options.lua"));
}

}  // namespace
}  // namespace tolvarin
