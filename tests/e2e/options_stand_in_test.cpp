// The options stand-in in the real game on the default data: a player clicks Options in the main
// menu and gets the demo menu's form controls over the dimmed screen, types a name into the edit
// field, ticks the check box, drags the slider, and leaves with Esc; the main menu takes input
// again and the window's nodes are gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/citymap/m_main.h"
#include "game/screens/a13_intro.h"
#include "game/screens/a2_mainmenu.h"
#include "game/screens/a5_options.h"
#include "game/shell/player_list.h"
#include "game/shell/screens.h"
#include "game/shell/transitions.h"
#include "platform/hge.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/gui/qelt_gui_check_box.h"
#include "qelt_engine/gui/qelt_gui_edit.h"
#include "qelt_engine/gui/qelt_gui_slider.h"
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

// The Options button on the menu's marble panel, and the demo menu's controls.
constexpr float kOptionsX = 214.0f, kOptionsY = 564.0f;
constexpr float kCheckX = 372.0f, kCheckY = 404.0f;
constexpr float kKnobX = 362.0f, kKnobY = 484.0f;

TEST(OptionsStandIn, APlayerUsesTheFormControlsAndLeavesWithEsc) {
  GameHarness game;
  ASSERT_NO_FATAL_FAILURE(StartToTheMenu(game));
  EXPECT_EQ(QuadsOf(game, "slider_track"), 0);

  ClickAt(game, kOptionsX, kOptionsY);
  ASSERT_TRUE(IsScreenOpen(ScreenId::Options));
  EXPECT_TRUE(_A2_MAINMENU::blocked);
  EXPECT_FALSE(_M_MAIN.IsEnabled());
  EXPECT_TRUE(ModalFlag);
  qelt_engine::Gui::MenuHandle menu = _A5_OPTIONS::MenuForTests();
  ASSERT_TRUE(menu);
  qelt_engine::Gui::EditHandle edit = qelt_engine::GetChildEdit(menu, "demo_edit");
  auto check = std::dynamic_pointer_cast<qelt_engine::Gui::CheckBox>(menu->GetItem("demo_check"));
  auto slider = std::dynamic_pointer_cast<qelt_engine::Gui::Slider>(menu->GetItem("demo_slider"));
  ASSERT_TRUE(edit);
  ASSERT_TRUE(check);
  ASSERT_TRUE(slider);
  game.Frames(20);
  // The controls are drawn: the list's and the edit's fields, the track and its fill.
  EXPECT_EQ(QuadsOf(game, "edit_field"), 2);
  EXPECT_EQ(QuadsOf(game, "slider_track"), 2);
  EXPECT_GE(QuadsOf(game, "a5_panel"), 1);

  for (const wchar_t c : std::wstring(L"Annx\ba")) {
    game.hge()->TypeChar(c);
    game.Frames(1);
  }
  EXPECT_EQ(edit->GetText(), "Anna");

  EXPECT_FALSE(check->IsChecked());
  ClickAt(game, kCheckX, kCheckY);
  EXPECT_TRUE(check->IsChecked());

  EXPECT_EQ(slider->GetValue(), 0);
  game.hge()->MoveMouse(kKnobX, kKnobY);
  game.Frames(2);
  game.hge()->KeyDown(platform::HGEK_LBUTTON);
  game.Frames(1);
  for (float x : {400.0f, 480.0f, 540.0f, 572.0f}) {
    game.hge()->MoveMouse(x, kKnobY + 4);
    game.Frames(1);
  }
  game.hge()->KeyUp(platform::HGEK_LBUTTON);
  game.Frames(2);
  EXPECT_EQ(slider->GetValue(), 70);
  // The menu behind took none of this.
  EXPECT_TRUE(IsScreenOpen(ScreenId::MainMenu));
  EXPECT_FALSE(IsTransitionRunning());

  const std::weak_ptr<qelt_engine::Gui::Menu> menu_left = menu;
  const std::weak_ptr<qelt_engine::Gui::Edit> edit_left = edit;
  Press(game, platform::HGEK_ESCAPE);
  EXPECT_FALSE(IsScreenOpen(ScreenId::Options));
  EXPECT_FALSE(_A2_MAINMENU::blocked);
  EXPECT_TRUE(_M_MAIN.IsEnabled());
  EXPECT_FALSE(ModalFlag);
  EXPECT_FALSE(_A5_OPTIONS::MenuForTests());
  EXPECT_FALSE(IsScreenOpen(ScreenId::Exit)) << "the Esc closed only the window";
  game.Frames(2);
  EXPECT_EQ(QuadsOf(game, "slider_track"), 0);
  EXPECT_EQ(QuadsOf(game, "a5_panel"), 0);
  EXPECT_FALSE(qelt_engine::ResourceManager::FindTexture("a5_panel")->IsLoaded());

  // Once the test lets go of its handles, nothing keeps the window's nodes.
  menu.reset();
  edit.reset();
  check.reset();
  slider.reset();
  EXPECT_TRUE(menu_left.expired());
  EXPECT_TRUE(edit_left.expired());
  EXPECT_TRUE(OtherErrors(game).empty()) << OtherErrors(game).front();

  // The menu works again once its panels are back: the window opens a second time.
  qelt_test::WaitForTheMenu(game);
  ClickAt(game, kOptionsX, kOptionsY);
  EXPECT_TRUE(IsScreenOpen(ScreenId::Options));
  EXPECT_TRUE(_A5_OPTIONS::MenuForTests());
}

}  // namespace
}  // namespace tolvarin
