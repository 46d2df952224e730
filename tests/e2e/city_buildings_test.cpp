// The city's buildings in the real game on the default data: a saved player's restored buildings
// stand in the variants the profile holds after a restart, a ruin's name fades in when the pointer
// rests on it over the map, and a building raised on the map is booked in the profile, logged,
// and still stands after the next start.
#include <gtest/gtest.h>

#include <string>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/building.h"
#include "game/city/buildings.h"
#include "game/city/city_map.h"
#include "game/menus/logo_loading.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "game/story/townspeople.h"
#include "game/ui/hit_areas.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "tests/support/game_harness.h"
#include "tests/support/main_menu_start.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

// From the menu to the map and its HUD, over which the buildings take the pointer.
void ToTheMap(GameHarness& game) {
  StartTransition(TransitionId::MenuToMap);
  for (int frame = 0; frame < 1000 && (!IsScreenOpen(ScreenId::MapHud) || IsTransitionRunning());
       ++frame)
    game.Frames(1);
  ASSERT_TRUE(IsScreenOpen(ScreenId::MapHud));
  ASSERT_TRUE(_M_MAIN.enabled);
}

// The cell of the building's sheet that the last frame drew (0 the ruin, 1..3 the variants); -1
// when none was drawn.
int DrawnCell(const GameHarness& game, const std::string& shortName) {
  const qelt_engine::TextureHandle t =
      qelt_engine::ResourceManager::FindTexture("m_build_" + shortName);
  if (!t) return -1;
  for (const platform::hgeQuad& q : game.hge()->last_frame_quads())
    if (q.tex == t->GetHandle()) return static_cast<int>(q.v[0].tx * 4.0f + 0.01f);
  return -1;
}

void Built(const char* name, int variant) {
  const int i = _M_BUILD_LIST::PositionOf(name);
  ASSERT_GE(i, 0) << name;
  CurrentProfile.is_map_build[i] = true;
  CurrentProfile.build_variant[i] = variant;
}

// Every building of the default data has its table, its names, its four looks drawn from its own
// pictures, and hover areas that lie on it; the prices rise with the chapter that opens the
// buildings, and the first house costs no more than a new player has.
TEST(CityBuildings, TheDefaultDataGivesEveryBuildingItsLooksAreasNamesAndPrices) {
  GameHarness game;
  game.SkipTutorialReel();
  ASSERT_TRUE(game.Start());
  ASSERT_NO_FATAL_FAILURE(qelt_test::ToTheOpenMenu(game));
  ASSERT_EQ(_M_BUILD_LIST::Count(), 36);
  int scenery = 0;
  for (int i = 0; i < _M_BUILD_LIST::Count(); ++i) {
    _M_BUILD& b = _M_BUILD_LIST::At(i);
    SCOPED_TRACE(b.name);
    EXPECT_TRUE(b.HasTable());
    EXPECT_FALSE(b.titleRestored.empty());
    EXPECT_FALSE(b.titleUnrestored.empty());
    ASSERT_EQ(b.lookCount, 1);
    const platform::hgeVector foot = b.look[0].node->GetPosition();
    // A point just above the picture's foot lies in the ruin's area.
    EXPECT_TRUE(TestIntersect("map", b.hoverAreaUnrestored, int(foot.x), int(foot.y) - 12,
                              kNoPosition, kNoPosition));
    if (b.shortName.empty()) {
      ++scenery;
      continue;
    }
    EXPECT_TRUE(TestIntersect("map", b.hoverAreaRestored, int(foot.x), int(foot.y) - 50,
                              kNoPosition, kNoPosition));
    for (int v = 0; v < 3; ++v) {
      b.ShowPreview(v);
      ASSERT_EQ(b.previewCount, 1);
      EXPECT_EQ(b.preview[0].nodeName, "m_b_" + b.shortName + "_" + std::to_string(v + 1));
    }
    b.HidePreview();
    EXPECT_GT(b.cost[0], 0);
    EXPECT_LT(b.cost[0], b.cost[1]);
    EXPECT_LT(b.cost[1], b.cost[2]);
  }
  EXPECT_EQ(scenery, 8);
  EXPECT_LE(_M_BUILD_LIST::GetCost("build_house1", 0), 250);
  // The dearest first price of a chapter stays below the cheapest of the next.
  EXPECT_LT(_M_BUILD_LIST::GetCost("build_academy", 0), _M_BUILD_LIST::GetCost("build_bridge", 0));
  EXPECT_LT(_M_BUILD_LIST::GetCost("build_road", 0), _M_BUILD_LIST::GetCost("build_sathene", 0));
  EXPECT_LT(_M_BUILD_LIST::GetCost("build_wall", 0), _M_BUILD_LIST::GetCost("build_well", 0));
  for (const std::string& line : game.ErrorLines())
    EXPECT_NE(line.find("can't find resouce : logo_4"), std::string::npos) << line;
}

TEST(CityBuildings, ASavedPlayersBuildingsStandInTheirVariantsAfterARestart) {
  GameHarness game;
  game.SkipTutorialReel();
  ASSERT_TRUE(game.Start());
  ASSERT_NO_FATAL_FAILURE(qelt_test::ToTheOpenMenu(game));
  game.Frames(1);
  for (const char* b : {"house1", "house2", "house3", "academy", "well"})
    EXPECT_EQ(DrawnCell(game, b), 0) << b << ": a new player's city is in ruins";
  Built("build_house1", 0);
  Built("build_house2", 1);
  Built("build_house3", 2);
  Built("build_river", 1);  // scenery saved as built
  game.CloseWindow();

  ASSERT_TRUE(game.Restart());
  ASSERT_NO_FATAL_FAILURE(qelt_test::ToTheOpenMenu(game));
  game.Frames(1);
  EXPECT_EQ(DrawnCell(game, "house1"), 1);
  EXPECT_EQ(DrawnCell(game, "house2"), 2);
  EXPECT_EQ(DrawnCell(game, "house3"), 3);
  EXPECT_EQ(DrawnCell(game, "academy"), 0);
  EXPECT_FALSE(_M_BUILD_LIST::IsBuilt("build_river")) << "scenery loads as it stands";
  EXPECT_EQ(_M_BUILD_LIST::Count(), 36);
}

TEST(CityBuildings, ARuinsNameFadesInWhenThePointerRestsOnIt) {
  GameHarness game;
  game.SkipTutorialReel();
  ASSERT_TRUE(game.Start());
  ASSERT_NO_FATAL_FAILURE(qelt_test::ToTheOpenMenu(game));
  ToTheMap(game);
  // A townsperson walking over the site would take the hover first.
  _M_MAN_LIST::ResetForTests();
  const _M_BUILD& academy = _M_BUILD_LIST::At(_M_BUILD_LIST::IndexOf("build_academy"));
  // The pointer starts in the middle of the screen, on the academy's site: off it first.
  game.hge()->MoveMouse(620, 400);
  game.Frames(20);
  ASSERT_FALSE(academy.hover.hovering);
  game.hge()->MoveMouse(516, 396);  // the middle of its site
  game.Frames(30);                  // 480 ms
  EXPECT_TRUE(academy.hover.hovering);
  EXPECT_FALSE(academy.hover.textVisible);
  const std::size_t quads = game.hge()->last_frame_quads().size();
  game.Frames(2);
  ASSERT_TRUE(academy.hover.textVisible);
  EXPECT_EQ(academy.hover.side, 1) << "the pointer is on the right half";
  EXPECT_EQ(academy.hoverTexts[1]->GetText(), L"Ruins of the Academy");
  // The name's letters are drawn over the map (whose townsfolk and water add or drop a few quads
  // from one frame to the next).
  const std::size_t named = game.hge()->last_frame_quads().size();
  EXPECT_GE(named, quads + 12);

  game.hge()->MoveMouse(620, 400);  // no building, and not under the HUD
  game.Frames(20);
  EXPECT_FALSE(academy.hover.textVisible);
  EXPECT_LE(game.hge()->last_frame_quads().size(), named - 12);
}

TEST(CityBuildings, ABuildingRaisedOnTheMapIsBookedAndStandsAfterTheNextStart) {
  GameHarness game;
  game.SetDebugFlag("is_gamelog", true);
  game.SkipTutorialReel();
  ASSERT_TRUE(game.Start());
  ASSERT_NO_FATAL_FAILURE(qelt_test::ToTheOpenMenu(game));
  ToTheMap(game);
  const int gold = CurrentProfile.gold;
  ASSERT_GE(gold, _M_BUILD_LIST::GetCost("build_house1", 1));
  _M_BUILD_LIST::StartConstruction("build_house1", 1);
  game.Frames(1);
  EXPECT_EQ(DrawnCell(game, "house1"), 2) << "the bought variant shows at once";
  EXPECT_FALSE(_M_MAIN.enabled);
  int frames = 1;
  while (_M_BUILD_LIST::IsConstructing("build_house1") && frames < 1000) {
    game.Frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 5500 / 16 + 1);
  EXPECT_FALSE(CurrentProfile.is_map_build[_M_BUILD_LIST::IndexOf("build_house1")]);
  _M_BUILD_LIST::Restore("build_house1");
  EXPECT_EQ(CurrentProfile.gold, gold - _M_BUILD_LIST::GetCost("build_house1", 1));
  game.CloseWindow();
  EXPECT_NE(
      game.ReadUser("gameplay.log").find("+++ BUILD RESTORED: name = build_house1, variant = 1"),
      std::string::npos);

  ASSERT_TRUE(game.Restart());
  ASSERT_NO_FATAL_FAILURE(qelt_test::ToTheOpenMenu(game));
  game.Frames(1);
  EXPECT_EQ(DrawnCell(game, "house1"), 2);
  EXPECT_TRUE(_M_BUILD_LIST::IsBuilt("build_house1"));
  EXPECT_EQ(CurrentProfile.build_variant[_M_BUILD_LIST::IndexOf("build_house1")], 1);
}

}  // namespace
}  // namespace tolvarin
