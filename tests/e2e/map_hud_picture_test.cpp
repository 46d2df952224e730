// The map HUD as a player sees it, on the real OpenGL back end (offscreen): from the main menu's
// Play to the map, and once the panels have slid in the picture shows the menu plaque at the top
// left, the gold panel at the top right, the buy strip at the bottom and the light play button at
// the bottom right, over the city. The picture is written to the per-user folder, and copied to
// $QELT_SNAPSHOT_DIR when that is set, for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/map_hud.h"
#include "platform/hge.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "tests/support/game_harness.h"
#include "tests/support/picture.h"
#include "tests/support/real_backend_game.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;
using qelt_test::RealFramesOf;

struct Script {
  qelt_test::RoadToMap road;
  bool shot = false;
  std::string path;
  int frames = 0;
};
Script g_script;

bool ScriptedFrame() {
  GameFrame();
  Script& s = g_script;
  ++s.frames;
  s.road.Step(s.frames);
  // The panels take about a second to settle.
  if (s.road.on_map && !s.shot && s.frames - s.road.map_since > RealFramesOf(1500)) {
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
bool IsLightStone(std::uint32_t c) { return R(c) > 185 && G(c) > 180 && B(c) > 165; }

TEST(MapHudPicture, TheHudSlidesInOverTheMapOnTheRealBackEnd) {
  GameHarness game;
  qelt_test::PrepareRealBackendGame(game);
  game.SkipTutorialReel();
  g_script = Script();
  g_script.path = game.UserPath("map_hud.png");
  if (!qelt_test::StartOnRealBackend(game, ScriptedFrame))
    GTEST_SKIP() << "no OpenGL context on this machine";
  RunGame();
  ASSERT_TRUE(g_script.shot) << "frames run: " << g_script.frames;

  qelt_test::CopyToSnapshotDir(g_script.path);
  const Picture p = qelt_test::ReadPicture(g_script.path);
  ASSERT_TRUE(qelt_test::IsFullScreen(p));
  // The menu plaque between its two buttons, the gold panel right of the gold, the buy strip
  // between its first two slots, and the play button's face right of its caption.
  EXPECT_TRUE(IsMarble(p.At(84, 30))) << std::hex << p.At(84, 30);
  EXPECT_TRUE(IsMarble(p.At(1000, 40))) << std::hex << p.At(1000, 40);
  EXPECT_TRUE(IsMarble(p.At(405, 702))) << std::hex << p.At(405, 702);
  EXPECT_TRUE(IsLightStone(p.At(980, 700))) << std::hex << p.At(980, 700);
  qelt_test::ExpectOnlyTheLogoCountsEnd(game);
}

}  // namespace
}  // namespace tolvarin
