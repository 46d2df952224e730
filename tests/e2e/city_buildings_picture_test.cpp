// The city map under its HUD as a player sees it, on the real OpenGL back end (offscreen): the
// buildings stand on their sites, and when the pointer has rested on a ruin for more than half a
// second its name is written beside the pointer. Both pictures are written to the per-user folder,
// and copied to $QELT_SNAPSHOT_DIR when that is set, for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/building.h"
#include "game/city/buildings.h"
#include "game/menus/logo_loading.h"
#include "game/story/townspeople.h"
#include "game/story/townsperson.h"
#include "platform/hge.h"
#include "qelt_engine/core/qelt_core.h"
#include "tests/support/game_harness.h"
#include "tests/support/picture.h"
#include "tests/support/real_backend_game.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;
// The middle of the academy's site, on the right half of the screen.
constexpr float kAcademyX = 516, kAcademyY = 396;

struct Script {
  int stage = 0;  // 0 loading, 1 menu, 2 map, 3 name shown
  int since = 0;
  int frames = 0;
  bool shot_still = false, shot_named = false;
  bool name_in_still = false;  // a building's hover text showed at the first picture
  std::string still, named;
};
Script g_script;

bool ScriptedFrame() {
  GameFrame();
  Script& s = g_script;
  ++s.frames;
  platform::HGE* hge = qelt_engine::Core::GetHge();
  if (s.stage == 0 && _A13_INTRO::IsReady() && !IsTransitionRunning()) {
    _A13_INTRO::Leave();
    s.stage = 1;
  } else if (s.stage == 1 && IsScreenOpen(ScreenId::MainMenu) && !IsTransitionRunning()) {
    StartTransition(TransitionId::MenuToMap);
    s.stage = 2;
    s.since = s.frames;
  }
  // The townspeople step off the map: their windows and icons would cover the ruins looked at.
  if (s.stage >= 2)
    for (int i = 0; i < _M_MAN_LIST::Count(); ++i) _M_MAN_LIST::At(i).exists = false;
  if (s.stage == 2 && IsScreenOpen(ScreenId::MapHud) && !IsTransitionRunning() &&
      s.frames - s.since > 60) {
    hge->Input_SetMousePos(940, 700);  // over the sea
    if (!s.shot_still && s.frames - s.since > 90) {
      s.shot_still = qelt_test::TakePicture(s.still);
      for (int i = 0; i < _M_BUILD_LIST::Count(); ++i)
        s.name_in_still = s.name_in_still || _M_BUILD_LIST::At(i).hover.textVisible;
      hge->Input_SetMousePos(kAcademyX, kAcademyY);
      s.stage = 3;
      s.since = s.frames;
    }
  } else if (s.stage == 3 && s.frames - s.since > 45) {  // 750 ms on the ruin
    s.shot_named = qelt_test::TakePicture(s.named);
    qelt_engine::Core::Quit();
  }
  if (s.frames > 20000) qelt_engine::Core::Quit();
  return false;
}

using qelt_test::B;
using qelt_test::G;
using qelt_test::Picture;
using qelt_test::R;
bool IsLightText(std::uint32_t c) { return R(c) > 235 && G(c) > 225 && B(c) > 190; }
bool IsGreyStone(std::uint32_t c) {
  return R(c) > 90 && std::abs(R(c) - G(c)) < 18 && std::abs(G(c) - B(c)) < 24;
}

// The pixels in the box left of and above the pointer, where the right-hand name reads, that are
// light in `named` and were not in `still`: townspeople's white icons may stand there in both.
int NewLightTextPixels(const Picture& still, const Picture& named) {
  int n = 0;
  for (int y = int(kAcademyY) - 30; y < int(kAcademyY); ++y)
    for (int x = int(kAcademyX) - 200; x < int(kAcademyX); ++x)
      n += IsLightText(named.At(x, y)) && !IsLightText(still.At(x, y));
  return n;
}

TEST(CityBuildingsPicture, TheMapUnderTheHudShowsItsRuinsAndNamesTheOneUnderThePointer) {
  GameHarness game;
  qelt_test::PrepareRealBackendGame(game);
  game.SkipTutorialReel();
  g_script = Script();
  g_script.still = game.UserPath("city_buildings.png");
  g_script.named = game.UserPath("city_buildings_named.png");
  if (!qelt_test::StartOnRealBackend(game, ScriptedFrame))
    GTEST_SKIP() << "no OpenGL context on this machine";
  RunGame();
  ASSERT_TRUE(g_script.shot_still) << "frames run: " << g_script.frames;
  ASSERT_TRUE(g_script.shot_named) << "frames run: " << g_script.frames;

  qelt_test::CopyToSnapshotDir(g_script.still);
  qelt_test::CopyToSnapshotDir(g_script.named);
  const Picture still = qelt_test::ReadPicture(g_script.still);
  const Picture named = qelt_test::ReadPicture(g_script.named);
  ASSERT_TRUE(qelt_test::IsFullScreen(still));
  ASSERT_TRUE(qelt_test::IsFullScreen(named));
  // The academy's ruin: grey stone on its site, which the map's own picture draws as earth.
  int stone = 0;
  for (int y = int(kAcademyY) - 10; y < int(kAcademyY) + 20; ++y)
    for (int x = int(kAcademyX) - 30; x < int(kAcademyX) + 30; ++x)
      stone += IsGreyStone(still.At(x, y));
  EXPECT_GT(stone, 200);
  // No name while the pointer is on the sea; the academy's beside the pointer once it rests there.
  EXPECT_FALSE(g_script.name_in_still);
  EXPECT_GT(NewLightTextPixels(still, named), 60);
  qelt_test::ExpectOnlyTheLogoCountsEnd(game);
}

}  // namespace
}  // namespace tolvarin
