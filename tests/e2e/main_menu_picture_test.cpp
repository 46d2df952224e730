// The main menu as a player sees it, on the real OpenGL back end (offscreen): a returning player
// goes from the loading screen to the menu, and once the panels have slid in the picture shows
// the marble panel with its red buttons on the left, the player's card at the top right and the
// exit button at the bottom right. The picture is written to the per-user folder, and copied to
// $QELT_SNAPSHOT_DIR when that is set, for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/screens/a13_intro.h"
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
// Every frame is this long whatever the clock says, so that the picture is of the same moment on
// every run and on any machine.
constexpr float kFrameDelta = 1.0f / 60.0f;
constexpr int FramesOf(int ms) { return static_cast<int>(ms / 1000.0f / kFrameDelta + 0.5f); }

// What the scripted run has reached.
struct Script {
  bool left_loading = false;
  bool in_menu = false;
  int menu_since = 0;
  bool shot = false;
  std::string path;
  int frames = 0;
};
Script g_script;

// The game's own frame, then the player's part: leave the loading screen once it is done, and
// take the picture a while after the menu's transition has ended.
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
    s.menu_since = s.frames;
  }
  // The panels take about 0.7 s to settle.
  if (s.in_menu && !s.shot && s.frames - s.menu_since > FramesOf(1300)) {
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
bool IsMarble(std::uint32_t c) { return R(c) > 200 && G(c) > 190 && B(c) > 170; }
bool IsButtonRed(std::uint32_t c) { return R(c) > 120 && R(c) > G(c) + 40 && R(c) > B(c) + 40; }

TEST(MainMenuPicture, TheMenuSlidesInOverTheMapOnTheRealBackEnd) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  GameHarness game;
  platform::SelectBackend(platform::Backend::Sdl);
  // No logos: the loading starts at once.
  game.WriteData("engine/a13_intro.lua",
                 GameHarness::DefaultData("engine/a13_intro.lua") + "\nTEXTURES['logo_1'] = nil\n");
  game.WriteUser("config.lua",
                 "CONFIG = { screen_width = 1024; screen_heigth = 768; fullscreen = 0; }");
  game.WriteUser("profile_list.lua",
                 "next_uin = 1\nactive_num = 0\nis_live = { true, false, false, false, false, "
                 "false }\nname = { \"Anna\", \"\", \"\", \"\", \"\", \"\" }\nslot = { 0, 1, 2, 3, "
                 "4, 5 }\n");
  game.WriteUser("profile_0.lua", "name = \"Anna\"\nuin = 0\nis_play = true\n");
  g_script = Script();
  g_script.path = game.UserPath("main_menu.png");
  if (!game.Start()) GTEST_SKIP() << "no OpenGL context on this machine";
  platform::sdl_gl::Current()->SetFixedFrameDelta(kFrameDelta);
  platform::sdl_gl::Current()->SetFramePacing(false);
  qelt_engine::Core::SetFrameFunc(ScriptedFrame);
  RunGame();
  ASSERT_TRUE(g_script.shot) << "frames run: " << g_script.frames;

  if (const char* dir = std::getenv("QELT_SNAPSHOT_DIR")) {
    std::filesystem::copy_file(g_script.path, std::string(dir) + "/main_menu.png",
                               std::filesystem::copy_options::overwrite_existing);
  }
  const Picture p = qelt_test::ReadPicture(g_script.path);
  ASSERT_EQ(p.w, 1024);
  ASSERT_EQ(p.h, 768);
  // The marble of the left panel, below its last button.
  EXPECT_TRUE(IsMarble(p.At(120, 600))) << std::hex << p.At(120, 600);
  // The play button's face, left of its caption.
  EXPECT_TRUE(IsButtonRed(p.At(120, 262))) << std::hex << p.At(120, 262);
  // The player's card, below its title band, and the exit button's face.
  EXPECT_TRUE(IsMarble(p.At(700, 150))) << std::hex << p.At(700, 150);
  EXPECT_TRUE(IsButtonRed(p.At(846, 722))) << std::hex << p.At(846, 722);
  // Only the end of the logo count (the logo screen counts up to the first logo the data lacks).
  for (const std::string& line : game.ErrorLines())
    EXPECT_NE(line.find("can't find resouce : logo_1"), std::string::npos) << line;
}

}  // namespace
}  // namespace tolvarin
