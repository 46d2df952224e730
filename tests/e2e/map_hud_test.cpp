// A returning player on the default data, from the main menu to the map and into a level: Play in
// the menu brings the map under its HUD, whose panels slide in with the profile's gold; the help
// opens and a click closes it; the view button hides the HUD until Esc; resting the mouse opens the
// view by itself and a move ends it; the menu button goes back to the menu, whose own view button
// and idle switch open the same view mode, whose whole back panel takes the click; and Play on the
// HUD reaches the level.
#include <gtest/gtest.h>

#include <string>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/city_map.h"
#include "game/city/map_hud.h"
#include "game/city/view_mode.h"
#include "game/menus/main_menu.h"
#include "game/profile/player_profile.h"
#include "platform/hge.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "tests/support/game_harness.h"
#include "tests/support/main_menu_start.h"
#include "tests/support/player_input.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

struct Place {
  float x, y;
};
// The main menu's play and view buttons; the HUD's help, view, menu and play buttons; the map.
constexpr Place kMenuPlay{214, 264}, kMenuView{916, 668};
constexpr Place kHelp{118, 48}, kView{56, 710}, kMenu{50, 48}, kPlay{902, 712}, kMap{620, 400};

class MapHudEndToEnd : public ::testing::Test {
 protected:
  void Frames(int n) { game_.Frames(n); }
  void Wait(int ms) {
    for (int t = 0; t < ms; t += 16) Frames(1);
  }
  void WaitForTheTransition() {
    for (int i = 0; i < 1000 && IsTransitionRunning(); ++i) Frames(1);
    ASSERT_FALSE(IsTransitionRunning());
  }
  void Click(Place p) { qelt_test::ClickAt(game_, p.x, p.y); }
  void Move(Place p) {
    game_.hge()->MoveMouse(p.x, p.y);
    Frames(1);
  }
  bool HudSettled() const {
    const _A3_MAP::HudNodes& n = _A3_MAP::NodesForTests();
    return n.menuMain && qelt_engine::IsFxFinished(n.menuMain) &&
           qelt_engine::IsFxFinished(n.playMain) && qelt_engine::IsFxFinished(n.goldMain);
  }
  void WaitForTheHud() {
    for (int i = 0; i < 500 && !HudSettled(); ++i) Frames(1);
    ASSERT_TRUE(HudSettled());
  }
  float MenuPanelY() const { return _A3_MAP::NodesForTests().menuMain->GetPosition().y; }
  int Drawn(const char* texture) const { return qelt_test::QuadsOf(game_, texture); }

  GameHarness game_;
};

// The view mode's panel is its back button as a whole: a click on its round icon, on the word
// "Back" or at the panel's far end leaves the view, over the menu and over the map's HUD.
TEST_F(MapHudEndToEnd, TheViewModesWholePanelTakesTheBackClick) {
  game_.SkipTutorialReel();
  qelt_test::StartToTheMenu(game_);
  struct Case {
    const char* what;
    Place at;
  };
  const Case cases[] = {
      {"the round icon", {448, 714}}, {"the word Back", {542, 714}}, {"the far end", {620, 700}}};
  for (const bool over_the_map : {false, true}) {
    SCOPED_TRACE(over_the_map ? "over the map's HUD" : "over the main menu");
    if (over_the_map) {
      Click(kMenuPlay);
      WaitForTheTransition();
      WaitForTheHud();
    }
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      Click(over_the_map ? kView : kMenuView);
      ASSERT_TRUE(IsScreenOpen(ScreenId::View));
      Move(c.at);
      Wait(1000);  // the panel slides in under the pointer and stays
      Click(c.at);
      Wait(1500);
      EXPECT_FALSE(IsScreenOpen(ScreenId::View));
      if (IsScreenOpen(ScreenId::View)) {
        qelt_test::Press(game_, platform::HGEK_ESCAPE);
        Wait(1500);
      }
      if (over_the_map)
        WaitForTheHud();
      else
        qelt_test::WaitForTheMenu(game_);
    }
  }
}

TEST_F(MapHudEndToEnd, PlayLeadsToTheMapUnderItsHudAndOnIntoALevel) {
  game_.SkipTutorialReel();
  qelt_test::StartToTheMenu(game_);
  CurrentProfile.gold = CurrentProfile.gold_draw = 735;

  Click(kMenuPlay);
  ASSERT_TRUE(IsTransitionRunning());
  WaitForTheTransition();
  ASSERT_TRUE(IsScreenOpen(ScreenId::MapHud));
  EXPECT_TRUE(IsScreenOpen(ScreenId::CityMap));
  EXPECT_FALSE(IsScreenOpen(ScreenId::MainMenu));
  WaitForTheHud();
  EXPECT_EQ(MenuPanelY(), 50.0f);
  EXPECT_EQ(_A3_MAP::GoldTextForTests()->GetText(), L"735");
  for (const char* picture : {"a3_menu_panel", "a3_gold_panel", "a3_buy_strip",
                              "a3_button_play_normal", "a3_reminder_arrow"})
    EXPECT_GT(Drawn(picture), 0) << picture;

  // The help, and a click that closes it.
  Click(kHelp);
  ASSERT_TRUE(IsScreenOpen(ScreenId::MenuOverlay));
  Wait(700);
  EXPECT_GT(Drawn("a43_parchment"), 0);
  Click(kMap);
  Wait(700);
  EXPECT_FALSE(IsScreenOpen(ScreenId::MenuOverlay));
  EXPECT_EQ(MenuPanelY(), 50.0f) << "the help leaves the panels in place";

  // The view, and Esc.
  Click(kView);
  ASSERT_TRUE(IsScreenOpen(ScreenId::View));
  Wait(1500);
  EXPECT_EQ(MenuPanelY(), -60.0f);
  EXPECT_GT(Drawn("a31_panel"), 0);
  qelt_test::Press(game_, platform::HGEK_ESCAPE);
  Wait(1500);
  EXPECT_FALSE(IsScreenOpen(ScreenId::View));
  EXPECT_TRUE(IsScreenOpen(ScreenId::MapHud));
  WaitForTheHud();
  EXPECT_EQ(MenuPanelY(), 50.0f);

  // A minute of rest opens the view by itself; a move brings the HUD back.
  Move(kMap);
  Wait(61000);
  ASSERT_TRUE(IsScreenOpen(ScreenId::View));
  EXPECT_TRUE(_A31_VIEW::StateForTests().idleMode);
  EXPECT_EQ(_A31_VIEW::PanelForTests()->GetPosition().y, 860.0f)
      << "no panel in view when idleness opened the view";
  Move(Place{kMap.x + 6, kMap.y});
  Wait(1500);
  EXPECT_FALSE(IsScreenOpen(ScreenId::View));
  WaitForTheHud();

  // The menu button goes back to the menu over the same map.
  Click(kMenu);
  WaitForTheTransition();
  ASSERT_TRUE(IsScreenOpen(ScreenId::MainMenu));
  EXPECT_FALSE(IsScreenOpen(ScreenId::MapHud));
  EXPECT_TRUE(IsScreenOpen(ScreenId::CityMap));
  qelt_test::WaitForTheMenu(game_);

  // The menu's view button opens the real view mode; Esc brings the menu back.
  Click(kMenuView);
  ASSERT_TRUE(IsScreenOpen(ScreenId::View));
  EXPECT_EQ(_A31_VIEW::StateForTests().origin, 0);
  EXPECT_TRUE(_A2_MAINMENU::blocked);
  Wait(1000);
  qelt_test::Press(game_, platform::HGEK_ESCAPE);
  Wait(1500);
  EXPECT_FALSE(IsScreenOpen(ScreenId::View));
  EXPECT_FALSE(_A2_MAINMENU::blocked);
  EXPECT_FALSE(IsTransitionRunning()) << "Esc was the view's, not the menu's";
  qelt_test::WaitForTheMenu(game_);

  // Back on the map, its pictures are there again, and Play reaches the level.
  Click(kMenuPlay);
  WaitForTheTransition();
  WaitForTheHud();
  EXPECT_GT(Drawn("a3_menu_panel"), 0);
  Click(kPlay);
  ASSERT_TRUE(IsTransitionRunning());
  EXPECT_EQ(GetTransitionId(), static_cast<int>(TransitionId::MapToLevel));
  WaitForTheTransition();
  EXPECT_TRUE(IsScreenOpen(ScreenId::Level));
  EXPECT_FALSE(IsScreenOpen(ScreenId::MapHud));
  EXPECT_FALSE(IsScreenOpen(ScreenId::CityMap));
  EXPECT_EQ(qelt_test::OtherErrors(game_), std::vector<std::string>());
}

}  // namespace
}  // namespace tolvarin
