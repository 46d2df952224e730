// The game in a window that has not the size SDL reports, on the real OpenGL back end (offscreen):
// a desktop resizes the window to 1280x1024 while its surface keeps 1024x768, as a full-screen
// request that no window manager carries out leaves an X11 window at its old size while SDL reports
// the desktop's. The whole canvas is still drawn into the window it has, and the player's click on
// the main menu's Play button lands on the button drawn there. The window's picture is copied to
// $QELT_SNAPSHOT_DIR when that is set, for a person to look at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/menus/logo_loading.h"
#include "platform/image_codec.h"
#include "platform/sdl_gl/hge_impl.h"
#include "qelt_engine/core/qelt_core.h"
#include "tests/support/game_harness.h"
#include "tests/support/real_backend_game.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;
using qelt_test::RealFramesOf;

// The Play button's face, on the canvas and so in the window.
constexpr int kPlayX = 150, kPlayY = 262;

struct Script {
  bool left_loading = false;
  bool in_menu = false;
  int menu_since = 0;
  int resized_at = -1;
  bool read = false;
  std::vector<std::uint32_t> window, canvas;
  int window_w = 0, window_h = 0;
  bool on_map = false;
  int frames = 0;
};
Script g_script;

void PushMouse(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = kPlayX;
    e.motion.y = kPlayY;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = kPlayX;
    e.button.y = kPlayY;
  }
  SDL_PushEvent(&e);
}

// The player's part, then the game's frame. The window is read before the game's frame, while the
// last frame drawn is still the one on screen.
bool ScriptedFrame() {
  Script& s = g_script;
  platform::sdl_gl::HgeImpl* hge = platform::sdl_gl::Current();
  const int after = s.resized_at < 0 ? -1 : s.frames - s.resized_at;
  if (after == 3) {
    s.read = hge->ReadWindow(&s.window, &s.window_w, &s.window_h) && hge->ReadCanvas(&s.canvas);
    PushMouse(SDL_MOUSEMOTION);
  }
  if (after == 5) PushMouse(SDL_MOUSEBUTTONDOWN);
  if (after == 8) PushMouse(SDL_MOUSEBUTTONUP);
  GameFrame();
  ++s.frames;
  const bool calm = !IsTransitionRunning();
  if (!s.left_loading && _A13_INTRO::IsReady() && calm) {
    _A13_INTRO::Leave();
    s.left_loading = true;
  }
  if (s.left_loading && !s.in_menu && IsScreenOpen(ScreenId::MainMenu) && calm) {
    s.in_menu = true;
    s.menu_since = s.frames;
  }
  // The desktop resizes the window once the menu's panels have settled.
  if (s.in_menu && s.resized_at < 0 && s.frames - s.menu_since > RealFramesOf(1300)) {
    SDL_SetWindowSize(hge->sdl_window(), 1280, 1024);
    s.resized_at = s.frames;
    // The window itself is read: its frames are drawn from here on.
    qelt_test::DrawEveryFrame();
  }
  if (s.resized_at >= 0 && IsScreenOpen(ScreenId::MapHud)) {
    s.on_map = true;
    qelt_engine::Core::Quit();
  }
  if (after > RealFramesOf(3000) || s.frames > 20000) qelt_engine::Core::Quit();
  return false;
}

// Pixels whose channels differ by more than the GPU's rounding.
int DifferentPixels(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (const int shift : {16, 8, 0}) {
      const int d =
          static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF);
      if (d > 2 || d < -2) {
        ++n;
        break;
      }
    }
  return n;
}

TEST(GrantedWindow, AWindowLargerInSdlsWordsThanInFactShowsTheWholeCanvasAndTakesClicksOnIt) {
  GameHarness game;
  qelt_test::PrepareRealBackendGame(game);
  g_script = Script();
  if (!qelt_test::StartOnRealBackend(game, ScriptedFrame))
    GTEST_SKIP() << "no OpenGL context on this machine";
  RunGame();
  ASSERT_GE(g_script.resized_at, 0) << "no main menu; frames run: " << g_script.frames;
  ASSERT_TRUE(g_script.read);

  const std::string path = game.UserPath("granted_window.png");
  ASSERT_TRUE(
      platform::WritePng(path, g_script.window_w, g_script.window_h, g_script.window.data()));
  qelt_test::CopyToSnapshotDir(path);
  // The window as drawn: its own 1024x768, the canvas filling it unscaled.
  ASSERT_EQ(g_script.window_w, 1024);
  ASSERT_EQ(g_script.window_h, 768);
  ASSERT_EQ(g_script.canvas.size(), g_script.window.size());
  EXPECT_EQ(DifferentPixels(g_script.window, g_script.canvas), 0)
      << "the window shows the canvas whole, unscaled";
  EXPECT_TRUE(g_script.on_map) << "the click on Play did not reach the button";
  // The game said what it got.
  bool told = false;
  for (const std::string& line : game.LogLines())
    if (line.find("the window was granted 1024x768, not the 1280x1024 asked for") !=
        std::string::npos)
      told = true;
  EXPECT_TRUE(told);
  qelt_test::ExpectOnlyTheLogoCountsEnd(game);
}

}  // namespace
}  // namespace tolvarin
