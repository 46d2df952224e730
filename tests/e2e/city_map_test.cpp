// The city map behind the main menu, from the game's start on the default data: after the loading
// screen a click opens the map, which draws its picture, the light on its sea and the ripples on
// its water, all moving; a closed map draws nothing and its ripples wait; a game whose data lacks
// the map's settings still shows the map.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/city_map.h"
#include "game/city/water.h"
#include "game/menus/logo_loading.h"
#include "game/profile/player_list.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "tests/support/game_harness.h"
#include "tests/support/main_menu_start.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;
using Quads = std::vector<platform::hgeQuad>;

platform::HTEXTURE Handle(const char* texture) {
  const qelt_engine::TextureHandle t = qelt_engine::ResourceManager::FindTexture(texture);
  return t ? t->GetHandle() : 0;
}

// The game started, the loading left as a named player, and the transition to the main menu run
// to its end.
void StartToTheMap(GameHarness& game) {
  ASSERT_TRUE(game.Start());
  ASSERT_NO_FATAL_FAILURE(qelt_test::ToTheOpenMenu(game));
}

using qelt_test::OtherErrors;

std::vector<std::pair<float, float>> Corners(const Quads& quads, platform::HTEXTURE a,
                                             platform::HTEXTURE b) {
  std::vector<std::pair<float, float>> corners;
  for (const platform::hgeQuad& q : quads)
    if (q.tex == a || q.tex == b) corners.emplace_back(q.v[0].x, q.v[0].y);
  return corners;
}

TEST(CityMap, AfterLoadingTheMapOpensAndDrawsItsPictureAndMovingWater) {
  GameHarness game;
  StartToTheMap(game);
  EXPECT_TRUE(IsScreenOpen(ScreenId::CityMap));
  EXPECT_TRUE(IsScreenOpen(ScreenId::MainMenu));
  EXPECT_FALSE(IsScreenOpen(ScreenId::Logo));
  ASSERT_TRUE(_M_MAIN.IsInitialised());

  const platform::HTEXTURE map = Handle("m_map_city");
  const platform::HTEXTURE sea = Handle("m_map_water_overlay");
  const platform::HTEXTURE shimmer = Handle("m_fx_water_shimmer");
  const platform::HTEXTURE foam = Handle("m_fx_surf_foam");
  ASSERT_NE(map, 0u);
  ASSERT_NE(sea, 0u);
  ASSERT_NE(shimmer, 0u);
  ASSERT_NE(foam, 0u);

  std::set<std::uint32_t> sea_alphas;
  int frames_with_moving_ripples = 0;
  std::vector<std::pair<float, float>> before;
  std::size_t most_ripples = 0;
  for (int frame = 0; frame < 240; ++frame) {  // four seconds
    game.Frames(1);
    const Quads& quads = game.hge()->last_frame_quads();
    ASSERT_GE(quads.size(), 2u);
    // The map's picture first, over the whole screen.
    EXPECT_EQ(quads[0].tex, map);
    EXPECT_EQ(quads[0].v[0].x, 0.0f);
    EXPECT_EQ(quads[0].v[0].y, 0.0f);
    EXPECT_EQ(quads[0].v[2].x, 1024.0f);
    EXPECT_EQ(quads[0].v[2].y, 768.0f);
    // The light on the sea at (704, 0), over every ripple.
    std::size_t sea_at = quads.size();
    for (std::size_t i = 0; i < quads.size(); ++i)
      if (quads[i].tex == sea) sea_at = i;
    ASSERT_LT(sea_at, quads.size());
    EXPECT_EQ(quads[sea_at].v[0].x, 704.0f);
    sea_alphas.insert(quads[sea_at].v[0].col >> 24);
    for (std::size_t i = sea_at; i < quads.size(); ++i)
      EXPECT_TRUE(quads[i].tex != shimmer && quads[i].tex != foam);

    const std::vector<std::pair<float, float>> now = Corners(quads, shimmer, foam);
    most_ripples = std::max(most_ripples, now.size());
    if (!now.empty() && !before.empty() && now != before) ++frames_with_moving_ripples;
    before = now;
  }
  EXPECT_GE(most_ripples, 10u);
  EXPECT_GE(frames_with_moving_ripples, 200);
  EXPECT_GE(sea_alphas.size(), 20u) << "the light on the sea fades in and out";

  // A closed map draws nothing of its water, and its ripples wait where they are.
  const qelt_engine::NodeHandle ripple = _M_BACK.ripples[5].GetNode(0);
  ASSERT_TRUE(ripple);
  const qelt_engine::hgeVector at = ripple->GetPosition();
  CloseScreen(ScreenId::CityMap);
  game.Frames(60);
  EXPECT_TRUE(Corners(game.hge()->last_frame_quads(), map, sea).empty());
  EXPECT_EQ(ripple->GetPosition(), at);
  _M_MAIN.Open();
  game.Frames(1);
  EXPECT_EQ(game.hge()->last_frame_quads()[0].tex, map);

  EXPECT_EQ(OtherErrors(game), std::vector<std::string>());
}

TEST(CityMap, WithoutTheMapsSettingsTheMapStillOpensAndSaysWhatIsMissing) {
  GameHarness game;
  game.WriteData("qelt_game.lua", GameHarness::DefaultData("qelt_game.lua") + "\nm_common = nil\n");
  StartToTheMap(game);
  ASSERT_TRUE(IsScreenOpen(ScreenId::CityMap));
  EXPECT_EQ(game.CountLogLines("[qelt_game.lua] m_common: table not found"), 1);
  game.Frames(120);
  const Quads& quads = game.hge()->last_frame_quads();
  ASSERT_FALSE(quads.empty());
  EXPECT_EQ(quads[0].tex, Handle("m_map_city"));
  // Still water: no ripple without its table.
  EXPECT_TRUE(Corners(quads, Handle("m_fx_water_shimmer"), Handle("m_fx_surf_foam")).empty());
}

}  // namespace
}  // namespace tolvarin
