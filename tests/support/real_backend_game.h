// The real game on the real SDL/OpenGL back end (offscreen), for the tests that take its picture: a
// returning player, no logos, every frame the same length and none of them waited for, and a frame
// function of the test's own that plays the player's part and takes the snapshots.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/menus/logo_loading.h"
#include "game/menus/main_menu.h"
#include "platform/hge.h"
#include "platform/sdl_gl/hge_impl.h"
#include "qelt_engine/core/qelt_core.h"
#include "tests/support/game_harness.h"
#include "tests/support/picture.h"

namespace qelt_test {

// Every frame is this long whatever the clock says, so that a picture is of the same moment on
// every run and on any machine.
constexpr float kRealFrameDelta = 1.0f / 60.0f;
constexpr int RealFramesOf(int ms) {
  return static_cast<int>(ms / 1000.0f / kRealFrameDelta + 0.5f);
}

// The SDL back end chosen for game, and its data and per-user folder set for a returning player
// "Anna" at 1024x768 in a window, with the loading starting at once.
inline void PrepareRealBackendGame(GameHarness& game) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // No shader cache on disk: its writer thread, busy when the process ends, can take the leak
  // checker down with it.
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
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
  // A player who has played before, still at the first level of the game.
  game.WriteUser("profile_0.lua", "name = \"Anna\"\nuin = 0\nis_play = true\n");
}

// The frames on the road to a picture are rendered by the game, as every frame must be (the loading
// advances there, the map sorts what it draws), but outside a scene, so that the back end draws
// none of their quads: the software GL driver spends nearly all of a picture test's time
// rasterising, and only the frame in the picture needs it.
inline bool RenderUndrawn() {
  tolvarin::GameRender();
  return false;
}

// Starts the prepared game with frame as its frame function; false when this machine gives no
// OpenGL context. RunGame then plays it until frame quits; its frames are drawn only by
// TakePicture.
inline bool StartOnRealBackend(GameHarness& game, bool (*frame)()) {
  if (!game.Start()) return false;
  platform::sdl_gl::Current()->SetFixedFrameDelta(kRealFrameDelta);
  platform::sdl_gl::Current()->SetFramePacing(false);
  qelt_engine::Core::SetFrameFunc(frame);
  qelt_engine::Core::GetHge()->System_SetStateFunc(platform::HGE_RENDERFUNC, RenderUndrawn);
  return true;
}

// From now on every frame is drawn, as a player's is: for a test that reads the window itself or
// drives the real back end through a long road.
inline void DrawEveryFrame() {
  qelt_engine::Core::GetHge()->System_SetStateFunc(platform::HGE_RENDERFUNC,
                                                   qelt_engine::Core::RenderFunc);
}

// Draws the frame the game has just run, as its render at the end of it would, and saves its
// picture at path.
inline bool TakePicture(const std::string& path) {
  platform::HGE* hge = qelt_engine::Core::GetHge();
  if (!hge->Gfx_BeginScene(0)) return false;
  tolvarin::GameRender();
  hge->Gfx_EndScene();
  return hge->System_Snapshot(path.c_str());
}

// The road a scripted frame takes to the map: out of the loading, Play on the main menu, the map
// under its HUD. Step follows the game's frame each frame; on_map holds from the frame the HUD is
// open and no transition runs, map_since is that frame.
struct RoadToMap {
  bool left_loading = false;
  bool asked_for_map = false;
  bool on_map = false;
  int map_since = 0;

  void Step(int frame) {
    using namespace tolvarin;
    if (!left_loading && _A13_INTRO::IsReady() && !IsTransitionRunning()) {
      _A13_INTRO::Leave();
      left_loading = true;
    }
    if (left_loading && !asked_for_map && IsScreenOpen(ScreenId::MainMenu) &&
        !IsTransitionRunning()) {
      _A2_MAINMENU::OnPlay();
      asked_for_map = true;
    }
    if (asked_for_map && !on_map && IsScreenOpen(ScreenId::MapHud) && !IsTransitionRunning()) {
      on_map = true;
      map_since = frame;
    }
  }
};

// The picture copied to $QELT_SNAPSHOT_DIR under its own file name, when that is set, for a person
// to look at.
inline void CopyToSnapshotDir(const std::string& path) {
  namespace fs = std::filesystem;
  if (const char* dir = std::getenv("QELT_SNAPSHOT_DIR"))
    fs::copy_file(path, std::string(dir) + "/" + fs::path(path).filename().string(),
                  fs::copy_options::overwrite_existing);
}

// Whether the picture fills the 1024x768 screen the config asks for.
inline ::testing::AssertionResult IsFullScreen(const Picture& p) {
  if (p.w == 1024 && p.h == 768) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the picture is " << p.w << "x" << p.h;
}

// Only the end of the logo count (the logo screen counts up to the first logo the data lacks).
inline void ExpectOnlyTheLogoCountsEnd(const GameHarness& game) {
  for (const std::string& line : game.ErrorLines())
    EXPECT_NE(line.find("can't find resouce : logo_1"), std::string::npos) << line;
}

}  // namespace qelt_test
