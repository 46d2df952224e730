// A new player buys the first house from the map HUD's shop on the default data: the card, the
// variant buttons, the preview, the house rising, the gold counting down, the trophy it earns,
// and what the profile keeps for the next start.
#include <gtest/gtest.h>

#include <string>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/buildings.h"
#include "game/city/city_map.h"
#include "game/city/map_hud.h"
#include "game/city/shop.h"
#include "game/menus/logo_loading.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "game/trophies/trophy_tracker.h"
#include "tests/support/game_harness.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

// Gets from a fresh start to the settled main menu: taps Esc until the loading screen is ready,
// leaves it with a click, then waits for the menu to be open with no transition running. Each wait
// has a frame limit, so a stuck screen fails an assertion instead of hanging.
void ToTheMenu(GameHarness& game) {
  ProfileList.name[0] = "Anna";
  for (int frame = 0; frame < 2000 && !_A13_INTRO::IsReady(); ++frame) {
    // Esc goes down on even frames and up on odd ones, so every second frame brings a new press
    // rather than one long hold.
    if (frame % 2 == 0)
      game.hge()->KeyDown(platform::HGEK_ESCAPE);
    else
      game.hge()->KeyUp(platform::HGEK_ESCAPE);
    game.Frames(1);
  }
  ASSERT_TRUE(_A13_INTRO::IsReady());
  // The loop can end right after an even frame, with Esc still down, so it is released before the
  // click.
  game.hge()->KeyUp(platform::HGEK_ESCAPE);
  game.hge()->Click();
  game.Frames(1);
  game.hge()->KeyUp(platform::HGEK_LBUTTON);
  for (int frame = 0; frame < 1000 && (!IsScreenOpen(ScreenId::MainMenu) || IsTransitionRunning());
       ++frame)
    game.Frames(1);
  ASSERT_FALSE(IsTransitionRunning());
}

// Needs the settled main menu, since it requests the transition directly instead of clicking
// through to the map.
void ToTheMap(GameHarness& game) {
  StartTransition(TransitionId::MenuToMap);
  for (int frame = 0; frame < 1000 && (!IsScreenOpen(ScreenId::MapHud) || IsTransitionRunning());
       ++frame)
    game.Frames(1);
  ASSERT_TRUE(IsScreenOpen(ScreenId::MapHud));
  game.Frames(100);  // the panels slide in
}

// Press and release fall in separate frames, so the game runs a frame with the button down.
void ClickAt(GameHarness& game, float x, float y) {
  game.hge()->MoveMouse(x, y);
  game.Frames(2);
  game.hge()->KeyDown(platform::HGEK_LBUTTON);
  game.Frames(1);
  game.hge()->KeyUp(platform::HGEK_LBUTTON);
  game.Frames(1);
}

TEST(MapShop, ANewPlayerBuysTheFirstHouseWithTheStartingGold) {
  GameHarness game;
  game.SkipTutorialReel();
  ASSERT_TRUE(game.Start());
  ToTheMenu(game);
  ToTheMap(game);
  const int gold = CurrentProfile.gold;
  ASSERT_EQ(gold, 250);
  // A reference, so the later checks of coverShown and built read the slot as it is by then.
  const a3_shop::SlotView& house = a3_shop::SlotForTests(0);
  ASSERT_EQ(house.name, "build_house1");

  game.hge()->MoveMouse(352, 700);
  game.Frames(15);
  EXPECT_TRUE(house.coverShown) << "the card over the hovered slot";
  ClickAt(game, 352, 700);
  ASSERT_EQ(_A3_MAP::panelMode, 1);
  // The button's position is read only after the shop has arrived; taken earlier, it could miss
  // the button's resting place.
  for (int i = 0; i < 300 && _A3_MAP::StateForTests().shopArriving; ++i) game.Frames(1);
  const qelt_engine::hgeVector at = a3_shop::ButtonForTests(0).mainNode->GetPosition();
  game.hge()->MoveMouse(at.x, at.y);
  game.Frames(2);
  EXPECT_TRUE(a3_shop::ButtonForTests(0).hover) << "variant 1 previewed";
  ClickAt(game, at.x, at.y);
  ASSERT_TRUE(_A3_MAP::buying);
  for (int i = 0; i < 1000 && _A3_MAP::buying; ++i) game.Frames(1);
  ASSERT_FALSE(_A3_MAP::buying);
  EXPECT_TRUE(house.built);
  EXPECT_EQ(CurrentProfile.gold, gold - 200);
  game.Frames(60);
  // The profile's gold has already dropped from 250 to 50, while the drawn number follows over
  // later frames; here it need only have left 250.
  EXPECT_LT(CurrentProfile.gold_draw, gold) << "the gold counts down";
  EXPECT_FALSE(a3_shop::SlotForTests(1).affordable) << "the next buildings are out of reach";

  // Checked after each single frame, because the transition's id is tested only while it runs.
  bool trophies = false;
  for (int i = 0; i < 200 && !trophies; ++i) {
    game.Frames(1);
    trophies =
        IsTransitionRunning() && GetTransitionId() == static_cast<int>(TransitionId::MapToTrophies);
  }
  EXPECT_TRUE(trophies) << "the contract trophy's screen";
  for (int i = 0; i < 1000 && (!IsScreenOpen(ScreenId::Trophies) || IsTransitionRunning()); ++i)
    game.Frames(1);
  ASSERT_TRUE(IsScreenOpen(ScreenId::Trophies));
  game.hge()->KeyDown(platform::HGEK_ESCAPE);
  game.Frames(1);
  game.hge()->KeyUp(platform::HGEK_ESCAPE);
  game.Frames(1);
  for (int i = 0; i < 2000 && !(IsScreenOpen(ScreenId::MapHud) && !IsTransitionRunning()); ++i)
    game.Frames(1);
  EXPECT_TRUE(IsScreenOpen(ScreenId::MapHud)) << "and back to the map";

  const int index = _M_BUILD_LIST::IndexOf("build_house1");
  game.CloseWindow();
  ASSERT_TRUE(game.Restart());
  ToTheMenu(game);
  EXPECT_TRUE(_M_BUILD_LIST::IsBuilt("build_house1"));
  // Variants count from 0, so the button clicked, number 0, is stored as 0, and its price is the
  // first of the three below: 200.
  EXPECT_EQ(CurrentProfile.build_variant[index], 0);
  EXPECT_EQ(CurrentProfile.gold, gold - 200);
  EXPECT_EQ(CurrentProfile.build_need_res_gold[index], (std::array<int, 3>{200, 250, 300}));
}

}  // namespace
}  // namespace tolvarin
