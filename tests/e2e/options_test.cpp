// The options window in the real game on the default data, as a player uses it: from the main
// menu's Options button the music slider is dragged and the tips box unticked, OK closes the
// window and writes the OPTIONS line, and after the exit options.lua and the profile hold the new
// values. Then the credits are opened from the window and both are left with Esc, and the three
// hidden clicks on the menu's title bring up the build information, which Esc closes. The colour
// depth chosen is kept for the next start, which the real back end runs at any depth.
#include "game/profile/options.h"

#include <gtest/gtest.h>

#include <string>

#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/menus/build_info.h"
#include "game/menus/credits.h"
#include "game/menus/main_menu.h"
#include "game/menus/options_window.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "platform/hge.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/gui/qelt_gui_check_box.h"
#include "tests/support/game_harness.h"
#include "tests/support/main_menu_start.h"
#include "tests/support/real_backend_game.h"

namespace tolvarin {
namespace {

using qelt_test::ClickAt;
using qelt_test::GameHarness;
using qelt_test::OtherErrors;
using qelt_test::Press;

// The main menu's Options button and hidden places; the window's controls, centred on the screen.
constexpr float kOptionsX = 214, kOptionsY = 564;
constexpr float kHidden[3][2] = {{42, 86}, {386, 86}, {214, 118}};
constexpr float kMusicY = 308, kTrackLeft = 432;
constexpr float kTipsX = 546, kTipsY = 384;
constexpr float kQualityX = 306, kQualityY = 420;
constexpr float kFullscreenX = 306, kFullscreenY = 456;
constexpr float kCreditsX = 402, kOkX = 622, kButtonsY = 498;

void WaitWhile(GameHarness& game, bool (*busy)()) {
  for (int i = 0; i < 300 && busy(); ++i) game.Frames(1);
  EXPECT_FALSE(busy());
}
bool OptionsBusy() { return _A5_OPTIONS::IsBusyForTests(); }
bool OptionsOpen() { return IsScreenOpen(ScreenId::Options); }
bool CreditsAppearing() { return _A12_CREDITS::IsAppearingForTests(); }
bool CreditsOpen() { return IsScreenOpen(ScreenId::Credits); }
bool BuildInfoBusy() { return _A47_BUILDINFO::IsBusyForTests(); }
bool BuildInfoOpen() { return IsScreenOpen(ScreenId::BuildInfo); }

TEST(OptionsWindow, APlayerChangesTheOptionsReadsTheCreditsAndFindsTheBuildInformation) {
  GameHarness game;
  game.SetDebugFlag("is_gamelog", true);
  ASSERT_NO_FATAL_FAILURE(qelt_test::StartToTheMenu(game));
  ASSERT_TRUE(CurrentProfile.is_show_tips);
  const int music = Options.music_volume;

  ClickAt(game, kOptionsX, kOptionsY);
  ASSERT_TRUE(OptionsOpen());
  WaitWhile(game, OptionsBusy);
  // The knob from its place to 90 px further right: 30 more.
  const float knob_x = kTrackLeft + 3.0f * static_cast<float>(music);
  game.hge()->MoveMouse(knob_x, kMusicY);
  game.Frames(2);
  game.hge()->KeyDown(platform::HGEK_LBUTTON);
  game.Frames(1);
  for (float dx : {20.0f, 50.0f, 80.0f, 90.0f}) {
    game.hge()->MoveMouse(knob_x + dx, kMusicY + 3);
    game.Frames(1);
  }
  game.hge()->KeyUp(platform::HGEK_LBUTTON);
  game.Frames(2);
  EXPECT_EQ(Options.music_volume, music + 30);
  ClickAt(game, kTipsX, kTipsY);
  EXPECT_FALSE(CurrentProfile.is_show_tips);
  ClickAt(game, kOkX, kButtonsY);
  WaitWhile(game, OptionsOpen);
  EXPECT_FALSE(_A2_MAINMENU::blocked);
  const std::string log = game.ReadUser("gameplay.log");
  EXPECT_NE(log.find("++++++++++ OPTIONS: sound vol = " + std::to_string(Options.sound_volume) +
                     ", music vol = " + std::to_string(music + 30) + ", "),
            std::string::npos)
      << log;
  EXPECT_NE(log.find(", tips = 0, is_timer = 1 ++++++++++"), std::string::npos) << log;

  // Options, Credits, Esc, Esc.
  qelt_test::WaitForTheMenu(game);
  ClickAt(game, kOptionsX, kOptionsY);
  WaitWhile(game, OptionsBusy);
  ClickAt(game, kCreditsX, kButtonsY);
  ASSERT_TRUE(CreditsOpen());
  WaitWhile(game, CreditsAppearing);
  game.Frames(60);
  EXPECT_GT(qelt_test::QuadsOf(game, "scroll_dark"), 0);
  Press(game, platform::HGEK_ESCAPE);
  WaitWhile(game, CreditsOpen);
  EXPECT_TRUE(OptionsOpen());
  Press(game, platform::HGEK_ESCAPE);
  WaitWhile(game, OptionsOpen);

  // The three hidden clicks on the title.
  qelt_test::WaitForTheMenu(game);
  for (const auto& place : kHidden) ClickAt(game, place[0], place[1]);
  ASSERT_TRUE(BuildInfoOpen());
  WaitWhile(game, BuildInfoBusy);
  EXPECT_GT(qelt_test::QuadsOf(game, "scroll_light"), 0);
  EXPECT_GT(qelt_test::QuadsOf(game, "font_mono_dark"), 100) << "the drawing";
  Press(game, platform::HGEK_ESCAPE);
  WaitWhile(game, BuildInfoOpen);
  EXPECT_FALSE(IsScreenOpen(ScreenId::Exit));
  EXPECT_TRUE(OtherErrors(game).empty()) << OtherErrors(game).front();

  // What the exit saves.
  ASSERT_GE(ProfileList.active_num, 0);
  const int slot = ProfileList.slot[static_cast<std::size_t>(ProfileList.active_num)];
  game.CloseWindow();
  game.Stop();
  EXPECT_NE(game.ReadUser("options.lua").find("music_volume = " + std::to_string(music + 30) + ";"),
            std::string::npos);
  const std::string profile = game.ReadUser("profile_" + std::to_string(slot) + ".lua");
  EXPECT_NE(profile.find("is_show_tips = 0"), std::string::npos) << profile;
  EXPECT_NE(profile.find("options_music_volume = " + std::to_string(music + 30)),
            std::string::npos);
}

// The full-screen box switches the mode both ways and the window stays open over the menu, its box
// showing the mode, until OK closes it with its line.
TEST(OptionsWindow, TheFullScreenBoxSwitchesTheModeAndTheWindowStaysOpen) {
  GameHarness game;
  game.SetDebugFlag("is_gamelog", true);
  ASSERT_NO_FATAL_FAILURE(qelt_test::StartToTheMenu(game));
  ASSERT_TRUE(qelt_engine::EngineSettings.fullscreen) << "the default start is full screen";
  ClickAt(game, kOptionsX, kOptionsY);
  WaitWhile(game, OptionsBusy);
  const auto box = std::dynamic_pointer_cast<qelt_engine::Gui::CheckBox>(
      _A5_OPTIONS::GetControl("a5_fullscreen"));
  ASSERT_TRUE(box);
  for (const bool to_fullscreen : {false, true}) {
    SCOPED_TRACE(to_fullscreen ? "back to full screen" : "into a window");
    ClickAt(game, kFullscreenX, kFullscreenY);
    game.Frames(120);
    EXPECT_EQ(qelt_engine::EngineSettings.fullscreen, to_fullscreen);
    EXPECT_EQ(qelt_engine::Core::IsWindowed(), !to_fullscreen);
    ASSERT_TRUE(OptionsOpen());
    EXPECT_FALSE(OptionsBusy()) << "not closing";
    EXPECT_EQ(box->IsChecked(), to_fullscreen);
    EXPECT_TRUE(_A2_MAINMENU::blocked);
  }
  EXPECT_EQ(game.ReadUser("gameplay.log").find("OPTIONS:"), std::string::npos);
  ClickAt(game, kOkX, kButtonsY);
  WaitWhile(game, OptionsOpen);
  EXPECT_NE(game.ReadUser("gameplay.log").find("fullscreen = 1,"), std::string::npos);
}

int g_real_frames = 0;
bool CountedFrame() {
  GameFrame();
  if (++g_real_frames >= 30) qelt_engine::Core::Quit();
  return false;
}

// The depth chosen in the window waits in config.lua for the next start, and the real back end
// starts and draws at a depth it does not offer (it keeps the desktop's).
TEST(OptionsWindow, TheColourDepthIsKeptForTheNextStartWhichRunsAtAnyDepth) {
  {
    GameHarness game;
    ASSERT_NO_FATAL_FAILURE(qelt_test::StartToTheMenu(game));
    ASSERT_EQ(qelt_engine::EngineSettings.screen_bpp, 32);
    ClickAt(game, kOptionsX, kOptionsY);
    WaitWhile(game, OptionsBusy);
    ClickAt(game, kQualityX, kQualityY);
    EXPECT_EQ(qelt_engine::EngineSettings.screen_bpp, 16);
    ASSERT_TRUE(IsScreenOpen(ScreenId::Confirm)) << "the restart notice";
    for (int i = 0; i < 100 && !_A5_OPTIONS::blocked; ++i) game.Frames(1);
    game.Frames(30);
    Press(game, platform::HGEK_ESCAPE);
    for (int i = 0; i < 100 && IsScreenOpen(ScreenId::Confirm); ++i) game.Frames(1);
    Press(game, platform::HGEK_ESCAPE);
    WaitWhile(game, OptionsOpen);
    game.CloseWindow();
    game.Stop();
    EXPECT_NE(game.ReadUser("config.lua").find("screen_bpp = 16;"), std::string::npos)
        << game.ReadUser("config.lua");
  }
  GameHarness game;
  qelt_test::PrepareRealBackendGame(game);
  game.WriteUser("config.lua",
                 "CONFIG = { screen_width = 1024; screen_heigth = 768; screen_bpp = 16; "
                 "fullscreen = 0; }");
  g_real_frames = 0;
  if (!qelt_test::StartOnRealBackend(game, CountedFrame))
    GTEST_SKIP() << "no OpenGL context on this machine";
  EXPECT_EQ(qelt_engine::EngineSettings.screen_bpp, 16);
  RunGame();
  EXPECT_EQ(g_real_frames, 30);
}

}  // namespace
}  // namespace tolvarin
