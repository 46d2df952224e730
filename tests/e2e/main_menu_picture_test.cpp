// The main menu as a player sees it, on the real OpenGL back end (offscreen): a returning player
// goes from the loading screen to the menu, and once the panels have slid in the picture shows
// the marble panel with its red buttons on the left, the player's card at the top right and the
// exit button at the bottom right. The picture is written to the per-user folder, and copied to
// $QELT_SNAPSHOT_DIR when that is set, for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/menus/logo_loading.h"
#include "qelt_engine/core/qelt_core.h"
#include "tests/support/game_harness.h"
#include "tests/support/picture.h"
#include "tests/support/real_backend_game.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;
using qelt_test::RealFramesOf;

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
  if (s.in_menu && !s.shot && s.frames - s.menu_since > RealFramesOf(1300)) {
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
bool IsMarble(std::uint32_t c) { return R(c) > 200 && G(c) > 190 && B(c) > 170; }
bool IsButtonRed(std::uint32_t c) { return R(c) > 120 && R(c) > G(c) + 40 && R(c) > B(c) + 40; }

TEST(MainMenuPicture, TheMenuSlidesInOverTheMapOnTheRealBackEnd) {
  GameHarness game;
  qelt_test::PrepareRealBackendGame(game);
  g_script = Script();
  g_script.path = game.UserPath("main_menu.png");
  if (!qelt_test::StartOnRealBackend(game, ScriptedFrame))
    GTEST_SKIP() << "no OpenGL context on this machine";
  RunGame();
  ASSERT_TRUE(g_script.shot) << "frames run: " << g_script.frames;

  qelt_test::CopyToSnapshotDir(g_script.path);
  const Picture p = qelt_test::ReadPicture(g_script.path);
  ASSERT_TRUE(qelt_test::IsFullScreen(p));
  // The marble of the left panel, below its last button.
  EXPECT_TRUE(IsMarble(p.At(120, 600))) << std::hex << p.At(120, 600);
  // The play button's face, left of its caption.
  EXPECT_TRUE(IsButtonRed(p.At(120, 262))) << std::hex << p.At(120, 262);
  // The player's card, below its title band, and the exit button's face.
  EXPECT_TRUE(IsMarble(p.At(700, 150))) << std::hex << p.At(700, 150);
  EXPECT_TRUE(IsButtonRed(p.At(846, 722))) << std::hex << p.At(846, 722);
  qelt_test::ExpectOnlyTheLogoCountsEnd(game);
}

}  // namespace
}  // namespace tolvarin
