// The HUD's view and top panels in the running level_1_01_normal: the view button hides the HUD
// and the field and stops the clock, Esc or either mouse button brings them back and starts the
// clock (even before the first move) without opening the in-game menu; the button is dead while
// the level is busy or ending; the top panel's caption with the developer flag on and off.
#include "game/level/hud/view_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/call_log.h"
#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/level/hud/caption_panel.h"
#include "game/level/hud/heroes_panel.h"
#include "game/level/level_scene.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/game/level/level_pause_support.h"

namespace tolvarin {
namespace {

using ViewPanelTest = tolvarin_test::LevelPauseTest;

// The calls among the entries, in their order.
std::vector<std::string> Among(const std::vector<std::string>& wanted) {
  std::vector<std::string> out;
  for (const std::string& e : CallLog::Entries())
    for (const std::string& w : wanted)
      if (e == w) out.push_back(e);
  return out;
}

TEST_F(ViewPanelTest, TheButtonHidesTheHudAndFieldAndEachLeaveKeyBringsThemBackWithTheClock) {
  for (const int key : {platform::HGEK_ESCAPE, platform::HGEK_LBUTTON, platform::HGEK_RBUTTON}) {
    SCOPED_TRACE(key);
    // The panel has slid in: the button under the mouse.
    for (int i = 0; i < 120 && !qelt_engine::IsFxFinished(_G_INT_VIEW::main); ++i) Frames(1);
    CallLog::ResetForTests();
    CallLog::Start();
    ClickOn(_G_INT_VIEW::view_button);
    ASSERT_TRUE(_G_INT_VIEW::view_on);
    EXPECT_FALSE(GameField().fieldShown);
    EXPECT_EQ(Among({"_G_INT_MENU::Hide", "_G_INT_VIEW::Hide", "_G_INT_UP::Hide",
                     "_G_INT_TIMER::Pause", "Sound::Play(g_view_hide)"}),
              (std::vector<std::string>{"_G_INT_MENU::Hide", "_G_INT_VIEW::Hide", "_G_INT_UP::Hide",
                                        "_G_INT_TIMER::Pause", "Sound::Play(g_view_hide)"}));
    Frames(10);
    EXPECT_TRUE(_G_INT_VIEW::view_on) << "it stays until a leave key";

    Release(key);
    EXPECT_FALSE(_G_INT_VIEW::view_on);
    EXPECT_TRUE(GameField().fieldShown);
    EXPECT_FALSE(IsScreenOpen(ScreenId::InGameMenu)) << "the Esc that leaves opens no menu";
    EXPECT_EQ(Among({"_G_INT_MENU::Show", "_G_INT_TIMER::Resume", "Sound::Play(g_view_show)"}),
              (std::vector<std::string>{"_G_INT_MENU::Show", "_G_INT_TIMER::Resume",
                                        "Sound::Play(g_view_show)"}))
        << "the clock starts though the player has not moved";
    CallLog::Stop();
    CallLog::ResetForTests();
  }
}

TEST_F(ViewPanelTest, TheButtonIsDeadWhileTheLevelIsBusyOrEnding) {
  EXPECT_TRUE(_G_INT_VIEW::ButtonLive());
  struct Case {
    const char* what;
    bool* flag;
  };
  const Case cases[] = {
      {"a hero power runs", &_G_INT_HERO::power_active},
      {"a win is asked for", &_G_GAME::win_requested},
      {"a failure is asked for", &_G_GAME::fail_requested},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    *c.flag = true;
    EXPECT_FALSE(_G_INT_VIEW::ButtonLive());
    *c.flag = false;
  }
  // And through the mouse: a click while busy leaves the HUD where it is.
  for (int i = 0; i < 120 && !qelt_engine::IsFxFinished(_G_INT_VIEW::main); ++i) Frames(1);
  _G_INT_HERO::power_active = true;
  ClickOn(_G_INT_VIEW::view_button);
  EXPECT_FALSE(_G_INT_VIEW::view_on);
  EXPECT_TRUE(GameField().fieldShown);
  _G_INT_HERO::power_active = false;
}

TEST_F(ViewPanelTest, TheTopPanelShowsTheCaptionOnlyWithTheDeveloperFlag) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "flag on" : "flag off");
    DebugFlags.gamefield_up_panel = on;
    _G_INT_UP::Init();
    ASSERT_NE(_G_INT_UP::main, nullptr);
    EXPECT_EQ(_G_INT_UP::main->GetChildCount(), on ? 2 : 0);
    ASSERT_NE(_G_INT_UP::caption, nullptr);
    EXPECT_EQ(_G_INT_UP::caption->GetText(), L"Chapter 1 \u00b7 level 1 \u00b7 Normal");
  }
  DebugFlags.gamefield_up_panel = true;
}

TEST_F(ViewPanelTest, PanelsWhoseNodesTheDataLacksStillSlideToTheirPlaces) {
  ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(
                "NODES.g_int_menu_main = nil\nNODES.g_int_view_main = nil\n"),
            0);
  _G_INT_MENU::Init();
  _G_INT_VIEW::Init();
  for (const qelt_engine::NodeHandle& main : {_G_INT_MENU::main, _G_INT_VIEW::main})
    ASSERT_NE(main, nullptr) << "the engine's empty node";
  _G_INT_MENU::Show();
  _G_INT_VIEW::Show();
  Frames(90);
  EXPECT_FLOAT_EQ(_G_INT_MENU::main->GetPosition().x, _G_INT_MENU::pos_show.x);
  EXPECT_FLOAT_EQ(_G_INT_MENU::main->GetPosition().y, _G_INT_MENU::pos_show.y);
  EXPECT_FLOAT_EQ(_G_INT_VIEW::main->GetPosition().x, _G_INT_VIEW::pos_show.x);
  EXPECT_FLOAT_EQ(_G_INT_VIEW::main->GetPosition().y, _G_INT_VIEW::pos_show.y);
  EXPECT_EQ(ErrorLinesWith("g_int_menu_main"), 1);
}

TEST(TopPanelCaption, TheFormatTakesChapterLevelAndModeAndSurvivesABadText) {
  struct Case {
    const char* text;
    int chapter;
    int level;
    const char* mode;
    const char* shown;
  };
  const Case cases[] = {
      {"Chapter %1% · level %2% · %3%", 0, 0, "Normal", "Chapter 1 · level 1 · Normal"},
      {"Chapter %1% · level %2% · %3%", 7, 11, "", "Chapter 8 · level 12 · "},
      {"%3%: %2%", 2, 4, "Puzzle", "Puzzle: 5"},
      // Texts from the data that ask for what is not there, or are not formats at all.
      // Texts from the data that ask for what is not there, or are no good formats: shown as
      // far as they go, never thrown.
      {"level %4%", 0, 0, "Bonus", "level "},
      {"", 0, 0, "Bonus", ""},
      {"100%", 0, 0, "Bonus", nullptr},
      {"%1$", 0, 0, "Bonus", nullptr},
      {"%|", 0, 0, "Bonus", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string shown;
    EXPECT_NO_THROW(shown = _G_INT_UP::CaptionText(c.text, c.chapter, c.level, c.mode));
    if (c.shown != nullptr) EXPECT_EQ(shown, c.shown);
  }
}

}  // namespace
}  // namespace tolvarin
