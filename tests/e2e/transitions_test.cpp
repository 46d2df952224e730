// The transitions of the real game on its default data: the start-up reveals the loading screen
// out of black and only then loads, the way from the loading screen into the main menu under the
// clouds, and the quit that ends the game on a black picture.
#include "game/base/transition_request.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/menus/logo_loading.h"
#include "game/profile/player_list.h"
#include "platform/hge.h"
#include "qelt_engine/sound/qelt_sound.h"
#include "tests/support/game_harness.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

std::uint32_t Alpha(std::uint32_t argb) { return argb >> 24; }
std::uint32_t Rgb(std::uint32_t argb) { return argb & 0xFFFFFFu; }

// The alpha of the last frame's black quad over the whole canvas; -1 when there is none.
int BlackCoverAlpha(const GameHarness& game) {
  int alpha = -1;
  for (const platform::hgeQuad& q : game.hge()->last_frame_quads()) {
    const bool whole =
        q.v[0].x <= 0.0f && q.v[0].y <= 0.0f && q.v[2].x >= 1024.0f && q.v[2].y >= 768.0f;
    if (whole && Rgb(q.v[0].col) == 0) alpha = static_cast<int>(Alpha(q.v[0].col));
  }
  return alpha;
}

int FramesWhile(GameHarness& game, bool (*running)(), int limit) {
  int n = 0;
  while (running() && n < limit) {
    game.Frames(1);
    ++n;
  }
  return n;
}

// The error lines of a run, but for the one of the logo count's end (the logo screen counts its
// logos up to the first one the data lacks, which the lookup reports).
std::vector<std::string> ErrorsButTheLogoCount(const GameHarness& game, int first_missing) {
  std::vector<std::string> out;
  const std::string logo = "can't find resouce : logo_" + std::to_string(first_missing);
  for (const std::string& line : game.ErrorLines())
    if (line.find(logo) == std::string::npos) out.push_back(line);
  return out;
}

TEST(Transitions, TheStartUpRevealsTheLoadingScreenOutOfBlackAndThenLoads) {
  GameHarness game;
  // Without logos the start-up goes straight into the loading.
  game.WriteData("engine/a13_intro.lua",
                 GameHarness::DefaultData("engine/a13_intro.lua") + "\nTEXTURES['logo_1'] = nil\n");
  ASSERT_TRUE(game.Start());
  EXPECT_EQ(GetTransitionId(), static_cast<int>(TransitionId::LoadingIn));
  EXPECT_FALSE(IsTransitionClosing());
  EXPECT_TRUE(_A13_INTRO::loadingPhase);

  std::vector<int> alphas;
  while (IsTransitionRunning() && alphas.size() < 200) {
    EXPECT_EQ(LoadingProgress, 0);  // the steps wait for the picture
    game.Frames(1);
    alphas.push_back(BlackCoverAlpha(game));
  }
  ASSERT_GE(alphas.size(), 2u);
  ASSERT_LT(alphas.size(), 200u);
  // Drawn while the transition ran, thinning from nearly opaque; gone in its last frame.
  EXPECT_GT(alphas.front(), 200);
  for (std::size_t i = 1; i + 1 < alphas.size(); ++i) {
    EXPECT_GE(alphas[i], 0);
    EXPECT_LE(alphas[i], alphas[i - 1]);
  }
  EXPECT_EQ(alphas.back(), -1);
  EXPECT_TRUE(qelt_engine::Sound::IsPlaying("music_menu"));

  for (int i = 0; i < 40 && !_A13_INTRO::IsReady(); ++i) game.Frames(1);
  EXPECT_TRUE(_A13_INTRO::IsReady());
  EXPECT_EQ(LoadingProgress, 100);
  EXPECT_EQ(ErrorsButTheLogoCount(game, 1), std::vector<std::string>());
}

TEST(Transitions, TheLoadingScreenLeavesForTheMainMenuUnderTheClouds) {
  GameHarness game;
  ASSERT_TRUE(game.Start());
  // Past the logos and the loading.
  for (int i = 0; i < 3000 && !_A13_INTRO::IsReady(); ++i) game.Frames(1);
  ASSERT_TRUE(_A13_INTRO::IsReady());
  ASSERT_FALSE(IsTransitionRunning());
  ProfileList.name[0] = "Anna";  // a named player goes to the menu, not the intro

  game.hge()->KeyDown(platform::HGEK_ESCAPE);
  game.Frames(1);
  game.hge()->KeyUp(platform::HGEK_ESCAPE);
  game.Frames(1);
  EXPECT_EQ(GetTransitionId(), static_cast<int>(TransitionId::LoadingToMenu));
  EXPECT_TRUE(IsTransitionClosing());
  EXPECT_TRUE(qelt_engine::Sound::IsPlaying("trans_cloud_start"));

  const int covering = FramesWhile(game, IsTransitionClosing, 200);
  EXPECT_GT(covering, 10);
  EXPECT_LT(covering, 200);
  EXPECT_FALSE(IsScreenOpen(ScreenId::Logo));
  EXPECT_TRUE(IsScreenOpen(ScreenId::MainMenu));
  EXPECT_TRUE(IsScreenOpen(ScreenId::CityMap));
  EXPECT_TRUE(qelt_engine::Sound::IsPlaying("trans_cloud_end"));
  // The clouds are drawn while they part: the cover and its three clouds at least.
  game.Frames(1);
  EXPECT_GE(game.hge()->last_frame_quads().size(), 4u);

  const int revealing = FramesWhile(game, IsTransitionRunning, 200);
  EXPECT_GT(revealing, 10);
  EXPECT_LT(revealing, 200);
  EXPECT_EQ(GetTransitionId(), -1);
  EXPECT_EQ(ErrorsButTheLogoCount(game, 4), std::vector<std::string>());
}

TEST(Transitions, TheQuitCoversThePictureInBlackAndEndsTheGame) {
  GameHarness game;
  ASSERT_TRUE(game.Start());
  FramesWhile(game, IsTransitionRunning, 200);
  const int start = game.hge()->frames_run();
  int covered_alpha = -1;
  game.RunLoop(
      [&](int frames_run) {
        // What the exit dialog's Yes asks for.
        if (frames_run == start) StartTransition(TransitionId::Quit);
        covered_alpha = BlackCoverAlpha(game);
      },
      500);
  EXPECT_LT(game.hge()->frames_run() - start, 100);
  EXPECT_FALSE(IsTransitionRunning());
  // The frame before the last showed the picture wholly black; the last one switched and quit.
  EXPECT_EQ(covered_alpha, 255);
  game.Stop();
  EXPECT_TRUE(game.UserExists("options.lua"));
}

}  // namespace
}  // namespace tolvarin
