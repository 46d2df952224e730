// The options and hero mode stand-ins as a player sees them, on the real OpenGL back end
// (offscreen): from the settled main menu the screen is opened as its button does, and a while
// later the picture shows the form controls on their dark panel over the dimmed map, or the
// effects on the calm sea. Each picture is written to the per-user folder, and copied to
// $QELT_SNAPSHOT_DIR when that is set, for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/screens/a13_intro.h"
#include "game/screens/a2_mainmenu.h"
#include "game/shell/screens.h"
#include "game/shell/transitions.h"
#include "platform/hge.h"
#include "platform/sdl_gl/hge_impl.h"
#include "qelt_engine/core/qelt_core.h"
#include "tests/support/game_harness.h"
#include "tests/support/picture.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;
// Every frame is this long whatever the clock says, so that each picture is of the same moment on
// every run and on any machine.
constexpr float kFrameDelta = 1.0f / 60.0f;
constexpr int FramesOf(int ms) { return static_cast<int>(ms / 1000.0f / kFrameDelta + 0.5f); }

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
  if (s.in_menu && !s.opened && s.frames - s.since > FramesOf(1000)) {
    s.open();
    s.opened = true;
  }
  if (s.opened && !s.shown && IsScreenOpen(s.screen) && !IsTransitionRunning()) {
    s.shown = true;
    s.since = s.frames;
  }
  if (s.shown && !s.shot && s.frames - s.since > FramesOf(700)) {
    s.shot = qelt_engine::Core::GetHge()->System_Snapshot(s.path.c_str());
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
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SelectBackend(platform::Backend::Sdl);
    // No logos: the loading starts at once.
    game_.WriteData("engine/a13_intro.lua", GameHarness::DefaultData("engine/a13_intro.lua") +
                                                "\nTEXTURES['logo_1'] = nil\n");
    game_.WriteUser("config.lua",
                    "CONFIG = { screen_width = 1024; screen_heigth = 768; fullscreen = 0; }");
    game_.WriteUser("profile_list.lua",
                    "next_uin = 1\nactive_num = 0\nis_live = { true, false, false, false, false, "
                    "false }\nname = { \"Anna\", \"\", \"\", \"\", \"\", \"\" }\nslot = { 0, 1, "
                    "2, 3, 4, 5 }\n");
    game_.WriteUser("profile_0.lua", "name = \"Anna\"\nuin = 0\nis_play = true\n");
    g_script = Script();
    g_script.open = open;
    g_script.screen = screen;
    g_script.path = game_.UserPath(name);
    if (!game_.Start()) return false;
    platform::sdl_gl::Current()->SetFixedFrameDelta(kFrameDelta);
    platform::sdl_gl::Current()->SetFramePacing(false);
    qelt_engine::Core::SetFrameFunc(ScriptedFrame);
    RunGame();
    EXPECT_TRUE(g_script.shot) << "frames run: " << g_script.frames;
    if (const char* dir = std::getenv("QELT_SNAPSHOT_DIR")) {
      std::filesystem::copy_file(g_script.path, std::string(dir) + "/" + name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    picture_ = qelt_test::ReadPicture(g_script.path);
    EXPECT_EQ(picture_.w, 1024);
    EXPECT_EQ(picture_.h, 768);
    return picture_.w == 1024 && picture_.h == 768;
  }
  void ExpectNoErrors() const {
    // Only the end of the logo count (the logo screen counts up to the first logo the data lacks).
    for (const std::string& line : game_.ErrorLines())
      EXPECT_NE(line.find("can't find resouce : logo_1"), std::string::npos) << line;
  }

  GameHarness game_;
  Picture picture_;
};

TEST_F(StandInPicture, TheOptionsShowTheFormControlsOverTheDimmedMap) {
  if (!Take(_A2_MAINMENU::OnOptions, ScreenId::Options, "options.png"))
    GTEST_SKIP() << "no OpenGL context on this machine";
  const Picture& p = picture_;
  // The edit field's light face, and the dark panel beside it and below the slider.
  EXPECT_GT(Light(p.At(512, 340)), 600) << std::hex << p.At(512, 340);
  EXPECT_LT(Light(p.At(280, 340)), 120) << std::hex << p.At(280, 340);
  EXPECT_LT(Light(p.At(512, 520)), 120) << std::hex << p.At(512, 520);
  // The map outside the panel is dimmed but still shows.
  EXPECT_GT(Light(p.At(100, 100)), 0) << std::hex << p.At(100, 100);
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
