// The hero mode stand-in in the real game on the default data: a player clicks Hero mode in the
// main menu and, once the clouds have passed, sees the engine's effects on the sea: the waving
// logo, the bobbing letters, the particle sparkle and a lightning bolt that strikes again after
// it has faded. The pointer on the coins opens their hint, a click pops a pooled sparkle there,
// and Esc leads back to the main menu with every node of the show let go.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/heroes/hero_mode.h"
#include "game/menus/main_menu.h"
#include "platform/hge.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "tests/support/game_harness.h"
#include "tests/support/main_menu_start.h"

namespace tolvarin {
namespace {

using qelt_test::ClickAt;
using qelt_test::GameHarness;
using qelt_test::OtherErrors;
using qelt_test::Press;
using qelt_test::QuadsOf;
using qelt_test::StartToTheMenu;

// The Hero mode button on the menu's marble panel; the coins' hint area (412, 690, 200, 60).
constexpr float kHeroModeX = 214.0f, kHeroModeY = 354.0f;
constexpr float kCoinsX = 500.0f, kCoinsY = 720.0f;
constexpr float kClickX = 200.0f, kClickY = 600.0f;

platform::HTEXTURE Handle(const char* texture) {
  const qelt_engine::TextureHandle t = qelt_engine::ResourceManager::FindTexture(texture);
  return t ? t->GetHandle() : 0;
}

// The brightest alpha of the last frame's quads with the texture; -1 when none is drawn.
int MaxAlpha(const GameHarness& game, platform::HTEXTURE texture) {
  int alpha = -1;
  for (const platform::hgeQuad& q : game.hge()->last_frame_quads())
    if (q.tex == texture)
      for (const platform::hgeVertex& v : q.v)
        alpha = std::max(alpha, static_cast<int>(v.col >> 24));
  return alpha;
}

bool IsOpenAndRevealed() { return IsScreenOpen(ScreenId::HeroMode) && !IsTransitionRunning(); }

TEST(HeroModeStandIn, APlayerSeesTheEffectsHoversTheCoinsClicksAndGoesBack) {
  GameHarness game;
  ASSERT_NO_FATAL_FAILURE(StartToTheMenu(game));
  ClickAt(game, kHeroModeX, kHeroModeY);
  EXPECT_EQ(GetTransitionId(), static_cast<int>(TransitionId::MenuToHeroMode));
  for (int frame = 0; frame < 600 && !IsOpenAndRevealed(); ++frame) game.Frames(1);
  ASSERT_TRUE(IsOpenAndRevealed());
  EXPECT_FALSE(IsScreenOpen(ScreenId::MainMenu));
  EXPECT_FALSE(IsScreenOpen(ScreenId::CityMap));
  ASSERT_TRUE(_A18_HEROMODE::IsShowHeldForTests());

  // Away from the coins and from any click, every effect draws.
  game.hge()->MoveMouse(900.0f, 700.0f);
  game.Frames(2);
  EXPECT_EQ(QuadsOf(game, "a18_back"), 1);
  EXPECT_EQ(QuadsOf(game, "logo_tolvarin"), 8 * 16) << "the flag's grid";
  EXPECT_GT(QuadsOf(game, "particle_sparkle"), 0);
  EXPECT_EQ(QuadsOf(game, "hint_corner"), 0);
  EXPECT_EQ(QuadsOf(game, "font_small_dark"), 0);
  EXPECT_EQ(QuadsOf(game, "fx_pool_sparkle"), 0);

  // The bolt fades away and strikes again, a new one between the same points.
  const platform::HTEXTURE bolt = Handle("fx_lightning");
  ASSERT_NE(bolt, 0u);
  bool faded = false, struck_again = false;
  for (int frame = 0; frame < 600 && !struck_again; ++frame) {
    game.Frames(1);
    const int alpha = MaxAlpha(game, bolt);
    if (alpha <= 0) faded = true;
    if (faded && alpha == 255) struck_again = true;
  }
  EXPECT_TRUE(faded);
  EXPECT_TRUE(struck_again);

  // Half a second on the coins opens their hint.
  game.hge()->MoveMouse(kCoinsX, kCoinsY);
  int frames_to_hint = 0;
  while (QuadsOf(game, "hint_corner") == 0 && frames_to_hint < 120) {
    game.Frames(1);
    ++frames_to_hint;
  }
  EXPECT_EQ(QuadsOf(game, "hint_corner"), 8) << "the window's corners and edges";
  EXPECT_GT(QuadsOf(game, "font_small_dark"), 10) << "the hint's text";
  EXPECT_GE(frames_to_hint, 29);
  EXPECT_LE(frames_to_hint, 34);

  // A click pops a pooled sparkle where it lands, and the sparkle goes again.
  ClickAt(game, kClickX, kClickY);
  const platform::HTEXTURE star = Handle("fx_pool_sparkle");
  int seen = 0;
  for (const platform::hgeQuad& q : game.hge()->last_frame_quads())
    if (q.tex == star) {
      ++seen;
      EXPECT_NEAR((q.v[0].x + q.v[2].x) / 2.0f, kClickX, 1e-3f);
      EXPECT_NEAR((q.v[0].y + q.v[2].y) / 2.0f, kClickY, 1e-3f);
    }
  EXPECT_EQ(seen, 1);
  game.Frames(60);
  EXPECT_EQ(QuadsOf(game, "fx_pool_sparkle"), 0);

  Press(game, platform::HGEK_ESCAPE);
  EXPECT_EQ(GetTransitionId(), static_cast<int>(TransitionId::HeroModeToMenu));
  qelt_test::WaitForTheMenu(game);
  ASSERT_TRUE(qelt_test::IsMainMenuSettled());
  EXPECT_FALSE(IsScreenOpen(ScreenId::HeroMode));
  EXPECT_TRUE(IsScreenOpen(ScreenId::CityMap));
  EXPECT_FALSE(_A18_HEROMODE::IsShowHeldForTests());
  EXPECT_FALSE(qelt_engine::ResourceManager::FindTexture("a18_back")->IsLoaded());
  EXPECT_FALSE(qelt_engine::ResourceManager::FindTexture("fx_lightning")->IsLoaded());
  EXPECT_EQ(QuadsOf(game, "logo_tolvarin"), 0);
  EXPECT_EQ(QuadsOf(game, "particle_sparkle"), 0);
  EXPECT_TRUE(OtherErrors(game).empty()) << OtherErrors(game).front();

  // A second visit shows the show again, the particles with their pictures.
  ClickAt(game, kHeroModeX, kHeroModeY);
  for (int frame = 0; frame < 600 && !IsOpenAndRevealed(); ++frame) game.Frames(1);
  ASSERT_TRUE(IsOpenAndRevealed());
  game.Frames(2);
  EXPECT_GT(QuadsOf(game, "particle_sparkle"), 0);
  EXPECT_EQ(QuadsOf(game, "logo_tolvarin"), 8 * 16);
  EXPECT_TRUE(OtherErrors(game).empty()) << OtherErrors(game).front();
}

}  // namespace
}  // namespace tolvarin
