// The options window in the running game on the default data: opening it runs every control's
// callback yet changes nothing; the timer box's notice by where the window is opened; full screen
// switching at once with the window left open, its box following the mode; the colour depth and
// its notice; the variant without a window mode; the window over the in-game menu; the exact
// OPTIONS line; and data that lacks the menu, the controls or the content.
#include "game/menus/options_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/base/call_log.h"
#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/city_map.h"
#include "game/level/current_level.h"
#include "game/level/windows/pause_menu.h"
#include "game/menus/confirm_dialog.h"
#include "game/menus/logo_loading.h"
#include "game/menus/main_menu.h"
#include "game/profile/options.h"
#include "game/profile/player_profile.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/gui/qelt_gui_check_box.h"
#include "qelt_engine/gui/qelt_gui_slider.h"
#include "tests/support/screen_test.h"

namespace tolvarin {
namespace {

// The controls on the window centred on the screen (engine/a5_options.lua).
struct Place {
  float x, y;
};
// kTimer serves both variants of the menu: the timer box stands there as a5_dif2 too when there is
// no full-screen box.
constexpr Place kCustom{306, 384}, kQuality{306, 420}, kFullscreen{306, 456}, kTips{546, 384},
    kTimer{546, 420}, kOk{622, 498};

// The settings the window can change, gathered from Options, EngineSettings and CurrentProfile.
// They are filled by position, so a new or moved field must be matched in Current(), in the case
// tables and in the data test at the end. {30, 70, ...} is music 30 and sound 70.
struct Settings {
  int music, sound;
  // The custom cursor box shows the opposite of cursor_system, just as the timer box shows the
  // opposite of timed.
  bool cursor_system, fullscreen;
  int depth;
  bool tips, timed;
};

class OptionsWindowTest : public tolvarin_test::GameScreenTest {
 protected:
  void SetUp() override {
    // Set before the game starts; the tests read the OPTIONS lines back from gameplay.log.
    game_.SetDebugFlag("is_gamelog", true);
    StartGame();
    for (int i = 0; i < 200 && IsTransitionRunning(); ++i) Frames(1);
    ASSERT_FALSE(IsTransitionRunning());
    _A13_INTRO::Close();
    // A global that some tests turn off, so it is put back here for the variant with the
    // full-screen box.
    WindowedAllowed = true;
  }
  // The call log is static and would carry its entries into the next test.
  void TearDown() override { CallLog::ResetForTests(); }

  void Apply(const Settings& s) {
    Options.music_volume = s.music;
    Options.sound_volume = s.sound;
    Options.is_cursor_system = s.cursor_system;
    // Goes through Core and not straight to EngineSettings, so that the platform runs in the same
    // mode. The full-screen box follows the platform's mode, and a flag set alone would not agree
    // with it.
    qelt_engine::Core::SetFullscreen(s.fullscreen);
    qelt_engine::EngineSettings.screen_bpp = s.depth;
    CurrentProfile.is_show_tips = s.tips;
    CurrentProfile.is_time = s.timed;
    Frames(1);
  }
  static Settings Current() {
    return {Options.music_volume,
            Options.sound_volume,
            Options.is_cursor_system,
            qelt_engine::EngineSettings.fullscreen,
            qelt_engine::EngineSettings.screen_bpp,
            CurrentProfile.is_show_tips,
            CurrentProfile.is_time};
  }
  static void ExpectSettings(const Settings& want) {
    const Settings now = Current();
    EXPECT_EQ(now.music, want.music);
    EXPECT_EQ(now.sound, want.sound);
    EXPECT_EQ(now.cursor_system, want.cursor_system);
    EXPECT_EQ(now.fullscreen, want.fullscreen);
    EXPECT_EQ(now.depth, want.depth);
    EXPECT_EQ(now.tips, want.tips);
    EXPECT_EQ(now.timed, want.timed);
  }

  // Nothing open, nothing held, as before the window.
  void Reset() {
    // Lets the cases of one test share a running game. Settings are not touched here, nor is
    // WindowedAllowed: a case that depends on them has to set them itself after this call. The
    // level mode is cleared because it decides whether the timer box shows its notice.
    ResetTransitionsForTests();
    _A5_OPTIONS::ResetForTests();
    _A11_CONFIRM::ResetForTests();
    ClearScreens();
    ModalFlag = false;
    _A2_MAINMENU::blocked = false;
    _A4_INGAME::child_open = false;
    CurrentLevel.mode.clear();
  }
  // The window over the main menu, as its button opens it.
  void OpenOverTheMenu() {
    // The mouse rests over the map, away from the main menu. The map takes no input while the
    // mouse is over that menu, so elsewhere the later checks that the map is enabled again could
    // fail for that reason alone.
    hge_->MoveMouse(620, 430);
    _M_MAIN.Open();
    _A2_MAINMENU::Open(13);
    _A2_MAINMENU::OnOptions();
  }
  // Waits for the opening animation to end, for at most 100 frames, so a window that stays busy
  // fails the test instead of hanging it.
  void Settle() {
    for (int i = 0; i < 100 && _A5_OPTIONS::IsBusyForTests(); ++i) Frames(1);
    EXPECT_FALSE(_A5_OPTIONS::IsBusyForTests());
  }
  void WaitClosed() {
    for (int i = 0; i < 100 && IsScreenOpen(ScreenId::Options); ++i) Frames(1);
    EXPECT_FALSE(IsScreenOpen(ScreenId::Options));
  }
  void Click(Place p) { ClickAt(p.x, p.y); }
  // Counts over the whole log of the running game. The number grows from case to case, so tests
  // that loop compare it with the count taken before.
  int OptionsLines() const {
    const std::string log = game_.ReadUser("gameplay.log");
    int n = 0;
    for (auto at = log.find("OPTIONS:"); at != std::string::npos; at = log.find("OPTIONS:", at + 1))
      ++n;
    return n;
  }
  // One quad for each layer of dimming: 1 under the window, 2 with a notice over it, 0 when the
  // in-game menu has dimmed the screen already.
  int ShadowQuads() const { return static_cast<int>(QuadsOf("windows_shadow").size()); }
};

// Filling the controls from the settings runs their callbacks, as a click would. A callback must
// therefore see that its value is already in force; otherwise opening the window could change the
// depth or bring up a notice.
TEST_F(OptionsWindowTest, OpeningRunsEveryCallbackOnceYetChangesNothing) {
  struct Case {
    Settings settings;
    bool windowed_menu;
  };
  const std::vector<Case> cases = {
      {{30, 70, true, true, 32, true, true}, true},
      {{0, 100, false, false, 16, false, false}, true},
      {{55, 5, false, true, 16, true, false}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings.music);
    Reset();
    WindowedAllowed = c.windowed_menu;
    Apply(c.settings);
    const Settings before = Current();
    // Kept apart from Settings because Apply sets Options.music_volume alone. The engine's own
    // volume may differ from it, and opening must not carry one over to the other.
    const int music_engine = qelt_engine::EngineSettings.music_volume;
    // Records just the opening, so the counts below hold no calls from Apply or from later frames.
    CallLog::Start();
    OpenOverTheMenu();
    CallLog::Stop();

    // rfind with position 0 matches at the start of an entry alone. The closing bracket in the
    // prefixes matters: without it OnSoundVolume(5 would also match a call with 55.
    const auto count = [](const std::string& prefix) {
      return std::count_if(CallLog::Entries().begin(), CallLog::Entries().end(),
                           [&prefix](const std::string& e) { return e.rfind(prefix, 0) == 0; });
    };
    const Settings& s = c.settings;
    const auto flag = [](bool b) { return std::string(b ? "1" : "0"); };
    EXPECT_EQ(count("_A5_OPTIONS::OnMusicVolume(" + std::to_string(s.music) + ")"), 1);
    EXPECT_EQ(count("_A5_OPTIONS::OnSoundVolume(" + std::to_string(s.sound) + ")"), 1);
    // The box stands for the custom cursor, so a system cursor is passed as 0.
    EXPECT_EQ(count("_A5_OPTIONS::OnCustomCursor(" + flag(!s.cursor_system) + ")"), 1);
    EXPECT_EQ(count("_A5_OPTIONS::OnFullscreen(" + flag(s.fullscreen) + ")"),
              c.windowed_menu ? 1 : 0);
    // Depth 16 is the unticked state and any other depth the ticked one: 32 gives 1, 16 gives 0.
    EXPECT_EQ(count("_A5_OPTIONS::OnQuality(" + flag(s.depth != 16) + ")"), 1);
    EXPECT_EQ(count("_A5_OPTIONS::OnTips(" + flag(s.tips) + ")"), 1);
    EXPECT_EQ(count("_A5_OPTIONS::OnTimerMode(" + flag(!s.timed) + ")"), 1);

    // Two frames go by first, so that a change made a frame late would show as well.
    Frames(2);
    ExpectSettings(before);
    EXPECT_EQ(qelt_engine::EngineSettings.music_volume, music_engine);
    EXPECT_FALSE(IsScreenOpen(ScreenId::Confirm));
    // Zero in the later cases too: Reset drops the window without the closing that writes the
    // line.
    EXPECT_EQ(OptionsLines(), 0);
    EXPECT_TRUE(_A2_MAINMENU::blocked);
    // Set even though the window was opened from the main menu and no in-game menu is there.
    EXPECT_TRUE(_A4_INGAME::child_open);
    EXPECT_FALSE(_M_MAIN.IsEnabled());
    EXPECT_TRUE(ModalFlag);
    Settle();
  }
}

TEST_F(OptionsWindowTest, TheTimerBoxShowsItsNoticeOnlyDuringAMatchThreeLevel) {
  struct Case {
    const char* mode;  // nullptr: no level open
    bool notice;
  };
  // A level being open is not enough: med has one and still gives no notice.
  const std::vector<Case> cases = {
      {nullptr, false}, {"normal", true}, {"crash", true},
      {"bonus", true},  {"puzzle", true}, {"med", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode == nullptr ? "main menu" : c.mode);
    Reset();
    CurrentProfile.is_time = true;
    if (c.mode != nullptr) {
      // No level is loaded. The screen flag and the mode are what the window goes by here, so it
      // is opened directly and not through the main menu.
      OpenScreen(ScreenId::Level);
      CurrentLevel.mode = c.mode;
      _A5_OPTIONS::Open();
    } else {
      OpenOverTheMenu();
    }
    Settle();
    EXPECT_FALSE(IsScreenOpen(ScreenId::Confirm)) << "no notice from the opening";
    // is_time starts true, so the box is unticked; the click ticks it and turns the time limit
    // off. The notice comes after the change, which is already in force while it shows, and it
    // blocks the window beneath.
    Click(kTimer);
    EXPECT_FALSE(CurrentProfile.is_time);
    EXPECT_EQ(IsScreenOpen(ScreenId::Confirm), c.notice);
    EXPECT_EQ(_A5_OPTIONS::blocked, c.notice);
    if (c.notice) {
      EXPECT_EQ(_A11_CONFIRM::WindowForTests().kind, ConfirmKind::ChangeDif);
    }
  }
}

TEST_F(OptionsWindowTest, FullScreenSwitchesAtOnceAndTheWindowStaysOpenUntilOk) {
  // The value is the mode at the start, and the click leads to the other one. Starting from full
  // screen, IsWindowed must be true afterwards, which is why it is compared with fullscreen
  // unchanged.
  for (const bool fullscreen : {true, false}) {
    SCOPED_TRACE(fullscreen ? "to a window" : "to full screen");
    Reset();
    Apply({50, 50, true, fullscreen, 32, true, true});
    OpenOverTheMenu();
    Settle();
    const int sounds_before = Plays("whoosh.wav");
    const int lines_before = OptionsLines();
    Click(kFullscreen);
    EXPECT_EQ(qelt_engine::EngineSettings.fullscreen, !fullscreen);
    EXPECT_EQ(qelt_engine::Core::IsWindowed(), fullscreen);
    // Long enough for a close started by the click to show itself as a busy window, a closed
    // screen or a sound.
    Frames(60);
    EXPECT_TRUE(IsScreenOpen(ScreenId::Options));
    EXPECT_FALSE(_A5_OPTIONS::IsBusyForTests()) << "not closing";
    EXPECT_EQ(Plays("whoosh.wav") - sounds_before, 0) << "no close sound";
    EXPECT_EQ(OptionsLines(), lines_before);
    EXPECT_TRUE(_A2_MAINMENU::blocked);
    Click(kOk);
    WaitClosed();
    EXPECT_EQ(OptionsLines(), lines_before + 1);
    EXPECT_FALSE(_A2_MAINMENU::blocked);
    EXPECT_TRUE(_M_MAIN.IsEnabled());
    EXPECT_FALSE(ModalFlag);
  }
}

// A switch the window did not make (the platform's own, or a refusal of the box's) shows in the
// box from the next frame on, and the window stays.
TEST_F(OptionsWindowTest, TheFullScreenBoxFollowsTheModeThePlatformRunsIn) {
  Reset();
  Apply({50, 50, true, false, 32, true, true});
  OpenOverTheMenu();
  Settle();
  // The result is null both for a missing control and for one that is no check box, so the ASSERT
  // below covers the two.
  const auto box = std::dynamic_pointer_cast<qelt_engine::Gui::CheckBox>(
      _A5_OPTIONS::GetControl("a5_fullscreen"));
  ASSERT_TRUE(box);
  ASSERT_FALSE(box->IsChecked());
  // Switches the platform behind the window's back, without Core or the box's callback. The
  // engine's flag and the box have to pick it up from the frames that follow.
  hge_->System_SetStateBool(platform::HGE_WINDOWED, false);
  Frames(2);
  EXPECT_TRUE(qelt_engine::EngineSettings.fullscreen);
  EXPECT_TRUE(box->IsChecked());
  EXPECT_TRUE(IsScreenOpen(ScreenId::Options));
  EXPECT_FALSE(_A5_OPTIONS::IsBusyForTests());

  // Into a window on a desktop too small for one: the switch is refused, the box goes back.
  WindowedAllowed = false;
  // The permission was withdrawn after the opening, so the box is still there to be clicked. The
  // click unticks it, the switch is refused, and the next frames tick it again.
  Click(kFullscreen);
  Frames(2);
  EXPECT_TRUE(qelt_engine::EngineSettings.fullscreen);
  EXPECT_FALSE(qelt_engine::Core::IsWindowed());
  EXPECT_TRUE(box->IsChecked());
  EXPECT_TRUE(IsScreenOpen(ScreenId::Options));
}

TEST_F(OptionsWindowTest, TheQualityBoxMovesTheDepthOnlyOnAChangeAndAsksForARestart) {
  struct Case {
    int depth;
    bool ticked;
    int depth_after;
    bool notice;
  };
  // The first two cases ask for the depth already set and must stay silent; the other two cross
  // between 16 and 32 and bring the restart notice.
  const std::vector<Case> cases = {
      {16, false, 16, false},
      {32, true, 32, false},
      {16, true, 32, true},
      {32, false, 16, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.depth) + (c.ticked ? " ticked" : " unticked"));
    Reset();
    qelt_engine::EngineSettings.screen_bpp = c.depth;
    OpenOverTheMenu();
    Settle();
    // Called directly, because a click flips the box and could not produce the cases where the
    // value stays the same.
    _A5_OPTIONS::OnQuality(c.ticked);
    EXPECT_EQ(qelt_engine::EngineSettings.screen_bpp, c.depth_after);
    EXPECT_EQ(IsScreenOpen(ScreenId::Confirm), c.notice);
    if (c.notice) {
      EXPECT_EQ(_A11_CONFIRM::WindowForTests().kind, ConfirmKind::Restart);
    }
  }

  // Unticked by a click at 32: the notice dims the screen once more.
  Reset();
  qelt_engine::EngineSettings.screen_bpp = 32;
  OpenOverTheMenu();
  Settle();
  Frames(2);
  EXPECT_EQ(ShadowQuads(), 1);
  Click(kQuality);
  EXPECT_EQ(qelt_engine::EngineSettings.screen_bpp, 16);
  Frames(2);
  EXPECT_EQ(ShadowQuads(), 2);
  // The notice's OK gives the window its input back; Esc then closes it.
  for (int i = 0; i < 50 && _A11_CONFIRM::WindowForTests().IsBusy(); ++i) Frames(1);
  // The wait above lets the notice finish opening. One press must close one window: this Esc takes
  // away the notice and frees the options, and the second Esc closes those.
  Release(platform::HGEK_ESCAPE);
  for (int i = 0; i < 50 && IsScreenOpen(ScreenId::Confirm); ++i) Frames(1);
  EXPECT_FALSE(_A5_OPTIONS::blocked);
  EXPECT_TRUE(IsScreenOpen(ScreenId::Options));
  Release(platform::HGEK_ESCAPE);
  WaitClosed();
}

TEST_F(OptionsWindowTest, WithoutAWindowModeThereIsNoFullScreenBoxAndTheTimerBoxIsDif2) {
  // Must come before the opening, which picks the variant of the menu.
  WindowedAllowed = false;
  Apply({50, 50, true, true, 32, true, true});
  OpenOverTheMenu();
  Settle();
  EXPECT_FALSE(_A5_OPTIONS::GetControl("a5_fullscreen"));
  EXPECT_FALSE(_A5_OPTIONS::GetControl("a5_dif"));
  EXPECT_TRUE(
      std::dynamic_pointer_cast<qelt_engine::Gui::CheckBox>(_A5_OPTIONS::GetControl("a5_dif2")));
  // Nothing answers where the full-screen box stands in the other menu.
  Click(kFullscreen);
  EXPECT_TRUE(qelt_engine::EngineSettings.fullscreen);
  EXPECT_FALSE(_A5_OPTIONS::IsBusyForTests());
  Click(kTimer);
  EXPECT_FALSE(CurrentProfile.is_time);
}

// The window saves ModalFlag when it opens and puts the saved value back when it closes. Here that
// value is true; clearing the flag instead would end the dimming while the in-game menu is still
// up.
TEST_F(OptionsWindowTest, OverTheInGameMenuItDrawsNoSecondShadowAndLeavesTheMainMenuAlone) {
  // The in-game menu dims the screen already.
  OpenScreen(ScreenId::Level);
  OpenScreen(ScreenId::InGameMenu);
  ModalFlag = true;
  // Records from the opening to the end of the close, since the main menu's panels could be called
  // back at either end.
  CallLog::Start();
  _A5_OPTIONS::Open();
  EXPECT_TRUE(_A4_INGAME::child_open);
  EXPECT_TRUE(_A5_OPTIONS::SavedModalForTests());
  Settle();
  Frames(2);
  EXPECT_EQ(ShadowQuads(), 0);
  Release(platform::HGEK_ESCAPE);
  WaitClosed();
  CallLog::Stop();
  EXPECT_FALSE(_A4_INGAME::child_open);
  EXPECT_TRUE(ModalFlag) << "the in-game menu still dims the screen";
  EXPECT_FALSE(IsScreenOpen(ScreenId::MainMenu));
  for (const std::string& e : CallLog::Entries()) EXPECT_NE(e, "_A2_MAINMENU::ShowPanels");
  EXPECT_EQ(OptionsLines(), 1);
}

TEST_F(OptionsWindowTest, OkAndEscWriteTheSettingsInTheOptionsLine) {
  for (const bool by_ok : {true, false}) {
    SCOPED_TRACE(by_ok ? "OK" : "Esc");
    Reset();
    Apply({70, 35, false, true, 32, true, false});
    OpenOverTheMenu();
    Settle();
    const int lines_before = OptionsLines();
    // A weak pointer, since a shared one held here would itself keep the menu alive and make the
    // expired() check at the end fail.
    const std::weak_ptr<qelt_engine::Gui::Menu> menu = _A5_OPTIONS::MenuForTests();
    ASSERT_FALSE(menu.expired());
    if (by_ok)
      Click(kOk);
    else
      Release(platform::HGEK_ESCAPE);
    // The line is written as soon as the close begins, before the animation has run. Both passes
    // write the same text, so this count, and not the search below, proves that Esc wrote a line
    // of its own.
    EXPECT_EQ(OptionsLines(), lines_before + 1);
    EXPECT_NE(game_.ReadUser("gameplay.log")
                  .find("++++++++++ OPTIONS: sound vol = 35, music vol = 70, fullscreen = 1, "
                        "quality = 32, cursor sys = 0, tips = 1, is_timer = 0 ++++++++++"),
              std::string::npos)
        << game_.ReadUser("gameplay.log");
    // The menu and the map are held until the close animation has ended.
    EXPECT_TRUE(_A2_MAINMENU::blocked);
    WaitClosed();
    EXPECT_FALSE(_A2_MAINMENU::blocked);
    EXPECT_TRUE(_M_MAIN.IsEnabled());
    EXPECT_FALSE(ModalFlag);
    EXPECT_TRUE(menu.expired()) << "nothing keeps the window's nodes";
  }
}

TEST_F(OptionsWindowTest, TheControlsChangeTheirSettingsAtOnce) {
  Apply({50, 50, true, true, 32, true, true});
  OpenOverTheMenu();
  Settle();
  // The game starts with the system cursor, so the box is unticked and this click ticks it.
  Click(kCustom);
  EXPECT_FALSE(Options.is_cursor_system);
  EXPECT_TRUE(qelt_engine::EngineSettings.custom_cursor) << "remembered";
  Click(kTips);
  EXPECT_FALSE(CurrentProfile.is_show_tips);
  auto music =
      std::dynamic_pointer_cast<qelt_engine::Gui::Slider>(_A5_OPTIONS::GetControl("a5_music"));
  ASSERT_TRUE(music);
  // Setting the slider's value runs its callback, which must reach both Options and the engine and
  // leave the sound volume at 50.
  music->SetValue(80);
  EXPECT_EQ(Options.music_volume, 80);
  EXPECT_EQ(qelt_engine::EngineSettings.music_volume, 80);
  EXPECT_EQ(Options.sound_volume, 50);
}

// Data that lacks the window's parts: the window still opens, Esc closes it, and no setting moves.
TEST(OptionsData, AMissingMenuControlOrContentLeavesAWindowThatCloses) {
  // A plain TEST without the fixture: the changed data has to be written before the game starts,
  // so each case gets a game of its own.
  struct Case {
    const char* name;
    const char* cut;  // Lua run after the window's data
  };
  const std::vector<Case> cases = {
      {"no menu", "GUI['a5_options'] = nil"},
      {"no controls", "GUI['a5_options'] = { type = 6, name = 'a5_options', 'a5_ok' }"},
      {"no content", "NODES['a5_win'] = nil"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qelt_test::GameHarness game;
    // The cut goes after the default text, so it runs last and overrides what that has just
    // defined.
    game.WriteData(
        "engine/a5_options.lua",
        qelt_test::GameHarness::DefaultData("engine/a5_options.lua") + "\n" + c.cut + "\n");
    ASSERT_TRUE(game.Start());
    for (int i = 0; i < 200 && IsTransitionRunning(); ++i) game.Frames(1);
    _A13_INTRO::Close();
    WindowedAllowed = true;
    const Settings before{Options.music_volume,
                          Options.sound_volume,
                          Options.is_cursor_system,
                          qelt_engine::EngineSettings.fullscreen,
                          qelt_engine::EngineSettings.screen_bpp,
                          CurrentProfile.is_show_tips,
                          CurrentProfile.is_time};
    // Opened with neither the main menu nor a level beneath it, so closing has to work without
    // them.
    _A5_OPTIONS::Open();
    for (int i = 0; i < 100 && _A5_OPTIONS::IsBusyForTests(); ++i) game.Frames(1);
    ASSERT_TRUE(IsScreenOpen(ScreenId::Options));
    // Esc and not OK, because a cut can take the OK button away with the menu.
    qelt_test::Press(game, platform::HGEK_ESCAPE);
    for (int i = 0; i < 100 && IsScreenOpen(ScreenId::Options); ++i) game.Frames(1);
    EXPECT_FALSE(IsScreenOpen(ScreenId::Options));
    EXPECT_FALSE(ModalFlag);
    EXPECT_EQ(Options.music_volume, before.music);
    EXPECT_EQ(Options.sound_volume, before.sound);
    EXPECT_EQ(Options.is_cursor_system, before.cursor_system);
    EXPECT_EQ(qelt_engine::EngineSettings.screen_bpp, before.depth);
    EXPECT_EQ(CurrentProfile.is_show_tips, before.tips);
    EXPECT_EQ(CurrentProfile.is_time, before.timed);
  }
}

}  // namespace
}  // namespace tolvarin
