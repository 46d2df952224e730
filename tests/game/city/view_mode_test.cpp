// The view mode in the running game on the default data, over the main menu and over the map HUD:
// idle mode without a panel, the panel that slides in, rests out and comes back, the mouse over the
// panel, Esc during the slide-in, the back button, a window over the view, and an effect the data
// lacks.
#include "game/city/view_mode.h"

#include <gtest/gtest.h>

#include <string>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/city_map.h"
#include "game/city/map_hud.h"
#include "game/menus/logo_loading.h"
#include "game/menus/main_menu.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "tests/support/screen_test.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

struct Place {
  float x, y;
};
// The panel's area and its back button when shown; a place over the map away from both.
constexpr Place kPanel{560, 716}, kBack{448, 714}, kMap{620, 400};
constexpr float kShownY = 716.0f, kHiddenY = 860.0f;

class ViewModeTest : public tolvarin_test::GameScreenTest {
 protected:
  void Start() {
    StartGame();
    for (int i = 0; i < 300 && IsTransitionRunning(); ++i) Frames(1);
    _A13_INTRO::Close();
    hge_->MoveMouse(kMap.x, kMap.y);
    _M_MAIN.Open();
  }
  // The view over the map HUD, or over the main menu.
  void OpenOver(int origin, bool idle) {
    if (origin == 1)
      _A3_MAP::Open();
    else
      _A2_MAINMENU::Open(-1);
    Frames(60);
    _A31_VIEW::Open(origin, idle);
  }
  void Wait(int ms) {
    for (int t = 0; t < ms; t += 16) Frames(1);
  }
  void Move(Place p) {
    hge_->MoveMouse(p.x, p.y);
    Frames(1);
  }
  float PanelY() const {
    const qelt_engine::NodeHandle panel = _A31_VIEW::PanelForTests();
    return panel ? panel->GetPosition().y : -1.0f;
  }
  bool Slid() const { return qelt_engine::IsFxFinished(_A31_VIEW::PanelForTests()); }
  void SettlePanel() {
    for (int i = 0; i < 300 && !Slid(); ++i) Frames(1);
  }
};

TEST_F(ViewModeTest, StartedByIdlenessItShowsNoPanelAndTheFirstMoveOf2PxEndsIt) {
  Start();
  for (int origin = 0; origin < 2; ++origin) {
    SCOPED_TRACE(origin == 0 ? "over the main menu" : "over the map HUD");
    hge_->MoveMouse(kMap.x, kMap.y);
    OpenOver(origin, true);
    EXPECT_TRUE(origin == 0 ? _A2_MAINMENU::blocked : _A3_MAP::suspended);
    EXPECT_TRUE(_M_MAIN.IsEnabled()) << "the map takes input while the view is open";
    Wait(1000);
    ASSERT_TRUE(IsScreenOpen(ScreenId::View));
    EXPECT_EQ(PanelY(), kHiddenY) << "no panel in idle mode";
    hge_->MoveMouse(kMap.x + 1, kMap.y + 1);
    Wait(200);
    EXPECT_TRUE(IsScreenOpen(ScreenId::View)) << "1 px is no move";
    hge_->MoveMouse(kMap.x + 3, kMap.y + 1);
    Wait(200);
    EXPECT_FALSE(IsScreenOpen(ScreenId::View));
    EXPECT_FALSE(origin == 0 ? _A2_MAINMENU::blocked : _A3_MAP::suspended);
    if (origin == 0)
      _A2_MAINMENU::Close();
    else
      _A3_MAP::Close();
    _M_MAIN.Open();
  }
}

TEST_F(ViewModeTest, ThePanelSlidesInRestsOutAfterShowTimeAndAMoveBringsItBack) {
  Start();
  OpenOver(1, false);
  Frames(2);
  EXPECT_LT(PanelY(), kHiddenY) << "it slides in at once";
  SettlePanel();
  EXPECT_EQ(PanelY(), kShownY);
  // show_time is 3000 ms, counted from the end of the slide while the mouse is outside "main".
  Wait(2900);
  EXPECT_EQ(PanelY(), kShownY);
  Wait(300);
  EXPECT_FALSE(_A31_VIEW::StateForTests().panelShown);
  SettlePanel();
  EXPECT_EQ(PanelY(), kHiddenY);
  Move(Place{kMap.x + 10, kMap.y});
  EXPECT_TRUE(_A31_VIEW::StateForTests().panelShown);
  SettlePanel();
  EXPECT_EQ(PanelY(), kShownY);
}

TEST_F(ViewModeTest, WithTheMouseOnThePanelItStays) {
  Start();
  OpenOver(1, false);
  SettlePanel();
  Move(kPanel);
  Wait(5000);
  EXPECT_TRUE(_A31_VIEW::StateForTests().panelShown);
  EXPECT_EQ(PanelY(), kShownY);
}

TEST_F(ViewModeTest, WithoutItsHitAreaThePanelRestsOutEvenUnderTheMouse) {
  game_.WriteData("config/intersects.lua",
                  GameHarness::DefaultData("config/intersects.lua") + "\na31_view = nil\n");
  Start();
  OpenOver(1, false);
  SettlePanel();
  Move(kPanel);
  Wait(3200);
  EXPECT_FALSE(_A31_VIEW::StateForTests().panelShown);
}

TEST_F(ViewModeTest, WithoutItsTableTheViewSaysSoOnceAndStillWorks) {
  game_.WriteData("qelt_game.lua",
                  GameHarness::DefaultData("qelt_game.lua") + "\na31_view = nil\n");
  Start();
  OpenOver(1, false);
  EXPECT_EQ(game_.CountLogLines("a31_view: table not found"), 1);
  Wait(200);
  Release(platform::HGEK_ESCAPE);
  Wait(200);
  EXPECT_FALSE(IsScreenOpen(ScreenId::View));
  EXPECT_FALSE(_A3_MAP::suspended);
}

TEST_F(ViewModeTest, EscDuringTheSlideInStillEndsTheView) {
  Start();
  OpenOver(0, false);
  Frames(1);
  ASSERT_FALSE(Slid());
  Release(platform::HGEK_ESCAPE);
  EXPECT_TRUE(_A31_VIEW::StateForTests().vanishing);
  Wait(1500);
  EXPECT_FALSE(IsScreenOpen(ScreenId::View));
  EXPECT_FALSE(_A2_MAINMENU::blocked);
}

TEST_F(ViewModeTest, TheBackButtonEndsTheViewAndTheHudComesBack) {
  Start();
  OpenOver(1, false);
  SettlePanel();
  ClickAt(kBack.x, kBack.y);
  EXPECT_TRUE(_A31_VIEW::StateForTests().vanishing);
  Wait(1500);
  EXPECT_FALSE(IsScreenOpen(ScreenId::View));
  EXPECT_FALSE(_A3_MAP::suspended);
  Wait(1500);
  EXPECT_EQ(_A3_MAP::NodesForTests().menuMain->GetPosition().y, 50.0f) << "the HUD slid back";
}

TEST_F(ViewModeTest, WhileAWindowHoldsTheViewItIgnoresTheMouseAndEsc) {
  Start();
  OpenOver(1, true);
  _A31_VIEW::blocked = true;
  Move(Place{kMap.x + 40, kMap.y});
  Release(platform::HGEK_ESCAPE);
  Wait(500);
  EXPECT_TRUE(IsScreenOpen(ScreenId::View));
  EXPECT_FALSE(_A31_VIEW::StateForTests().vanishing);
  _A31_VIEW::blocked = false;
  // The view saw the mouse last where it was before the window held it.
  Move(Place{kMap.x + 80, kMap.y});
  Wait(500);
  EXPECT_FALSE(IsScreenOpen(ScreenId::View));
}

TEST_F(ViewModeTest, APanelWhoseEffectTheDataLacksStillEndsTheView) {
  game_.WriteData("engine/a31_view.lua", GameHarness::DefaultData("engine/a31_view.lua") +
                                             "\nFX['a31_vanish'] = nil\nFX['a31_show'] = nil\n");
  Start();
  OpenOver(1, false);
  Release(platform::HGEK_ESCAPE);
  Frames(3);
  EXPECT_FALSE(IsScreenOpen(ScreenId::View));
  EXPECT_FALSE(_A3_MAP::suspended);
}

}  // namespace
}  // namespace tolvarin
