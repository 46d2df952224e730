// The options window and the hero mode stand-in as a player sees them, on the real OpenGL back
// end (offscreen): from the settled main menu the screen is opened as its button does, and a while
// later the picture shows the window's marble and title band over the dimmed map, or the effects
// on the calm sea. Each picture is written to the per-user folder, and copied to
// $QELT_SNAPSHOT_DIR when that is set, for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/menus/logo_loading.h"
#include "game/menus/main_menu.h"
#include "platform/hge.h"
#include "qelt_engine/core/qelt_core.h"
#include "tests/support/game_harness.h"
#include "tests/support/picture.h"
#include "tests/support/real_backend_game.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;
using qelt_test::RealFramesOf;

struct Script {
  void (*open)() = nullptr;
  ScreenId screen = ScreenId::Options;
  bool left_loading = false;
  bool in_menu = false, opened = false, shown = false;
  int since = 0;  // the frame the last step was reached in
  bool shot = false;
  std::string path;
  int frames = 0;
};
Script g_script;

bool ScriptedFrame() {
  GameFrame();
  Script& s = g_script;
  ++s.frames;
  if (!s.left_loading && _A13_INTRO::IsReady() && !IsTransitionRunning()) {
    _A13_INTRO::Leave();
    s.left_loading = true;
  }
  if (s.left_loading && !s.in_menu && IsScreenOpen(ScreenId::MainMenu) && !IsTransitionRunning()) {
    s.in_menu = true;
    s.since = s.frames;
  }
  // The panels take about 0.7 s to settle.
  if (s.in_menu && !s.opened && s.frames - s.since > RealFramesOf(1000)) {
    s.open();
    s.opened = true;
  }
  if (s.opened && !s.shown && IsScreenOpen(s.screen) && !IsTransitionRunning()) {
    s.shown = true;
    s.since = s.frames;
  }
  if (s.shown && !s.shot && s.frames - s.since > RealFramesOf(700)) {
    s.shot = qelt_test::TakePicture(s.path);
    qelt_engine::Core::Quit();
  }
  if (s.frames > 20000) qelt_engine::Core::Quit();
  return false;
}

using qelt_test::B;
using qelt_test::G;
using qelt_test::Picture;
using qelt_test::R;
int Light(std::uint32_t c) { return R(c) + G(c) + B(c); }

class StandInPicture : public ::testing::Test {
 protected:
  // The picture of the screen that open brings up from the main menu; false when no GL context.
  bool Take(void (*open)(), ScreenId screen, const std::string& name) {
    qelt_test::PrepareRealBackendGame(game_);
    g_script = Script();
    g_script.open = open;
    g_script.screen = screen;
    g_script.path = game_.UserPath(name);
    if (!qelt_test::StartOnRealBackend(game_, ScriptedFrame)) return false;
    RunGame();
    EXPECT_TRUE(g_script.shot) << "frames run: " << g_script.frames;
    qelt_test::CopyToSnapshotDir(g_script.path);
    picture_ = qelt_test::ReadPicture(g_script.path);
    const ::testing::AssertionResult full = qelt_test::IsFullScreen(picture_);
    EXPECT_TRUE(full);
    return full;
  }
  void ExpectNoErrors() const { qelt_test::ExpectOnlyTheLogoCountsEnd(game_); }

  GameHarness game_;
  Picture picture_;
};

class OptionsPicture : public StandInPicture {};

TEST_F(OptionsPicture, TheWindowShowsItsControlsOverTheDimmedMap) {
  if (!Take(_A2_MAINMENU::OnOptions, ScreenId::Options, "options.png"))
    GTEST_SKIP() << "no OpenGL context on this machine";
  const Picture& p = picture_;
  // The marble beside the timer box, and the terracotta title band above the controls.
  EXPECT_GT(Light(p.At(700, 462)), 500) << std::hex << p.At(700, 462);
  EXPECT_GT(R(p.At(330, 248)), G(p.At(330, 248)) + 40) << std::hex << p.At(330, 248);
  // The map outside the window is dimmed but still shows.
  EXPECT_GT(Light(p.At(100, 100)), 0) << std::hex << p.At(100, 100);
  EXPECT_LT(Light(p.At(100, 100)), 600) << std::hex << p.At(100, 100);
  ExpectNoErrors();
}

void OpenHeroMode() { StartTransition(TransitionId::MenuToHeroMode); }

TEST_F(StandInPicture, TheHeroModeShowsTheEffectsOnTheSea) {
  if (!Take(OpenHeroMode, ScreenId::HeroMode, "hero_mode.png"))
    GTEST_SKIP() << "no OpenGL context on this machine";
  const Picture& p = picture_;
  // The logo's waving face, left of the bolt.
  EXPECT_GT(Light(p.At(360, 220)), 0) << std::hex << p.At(360, 220);
  ExpectNoErrors();
}

}  // namespace
}  // namespace tolvarin
