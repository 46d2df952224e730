// The player list and the intro comic as a player sees them, on the real OpenGL back end
// (offscreen): from the settled main menu the player card opens the list, whose parchment plates
// show the names, the chosen one in its gold light; its rename window holds the name in its field
// above its two buttons; the intro comic shows its first panel over the dark backdrop with the
// caption on its band. Each picture is written to the per-user folder, and copied to
// $QELT_SNAPSHOT_DIR when that is set, for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/city_map.h"
#include "game/menus/comics.h"
#include "game/menus/logo_loading.h"
#include "game/menus/main_menu.h"
#include "game/players/player_list_window.h"
#include "qelt_engine/core/qelt_core.h"
#include "tests/support/game_harness.h"
#include "tests/support/picture.h"
#include "tests/support/real_backend_game.h"

namespace tolvarin {
namespace {

using qelt_test::B;
using qelt_test::G;
using qelt_test::GameHarness;
using qelt_test::Picture;
using qelt_test::R;
using qelt_test::RealFramesOf;

enum class Shot { kList, kRename, kComic };

struct Script {
  Shot shot = Shot::kList;
  bool left_loading = false;
  int opened_at = -1;
  bool taken = false;
  std::string path;
  int frames = 0;
};
Script g_script;

// The game's frame, then the player's part: the loading left, the window opened from the settled
// menu, the picture taken once it has come in.
bool ScriptedFrame() {
  GameFrame();
  Script& s = g_script;
  ++s.frames;
  if (!s.left_loading && _A13_INTRO::IsReady() && !IsTransitionRunning()) {
    _A13_INTRO::Leave();
    s.left_loading = true;
  }
  if (s.left_loading && s.opened_at < 0 && IsScreenOpen(ScreenId::MainMenu) &&
      !IsTransitionRunning()) {
    if (s.shot != Shot::kComic) {
      _A2_MAINMENU::OnChange();
    } else {
      _A2_MAINMENU::Close();
      _M_MAIN.Close();
      _A23_COMICS::Open("intro");
    }
    s.opened_at = s.frames;
  }
  if (s.shot == Shot::kRename && s.opened_at >= 0 && s.frames - s.opened_at == RealFramesOf(600))
    _A9_PLAYERS::OnRename();
  const int wait = s.shot == Shot::kRename ? 1800 : 1200;
  if (s.opened_at >= 0 && !s.taken && s.frames - s.opened_at > RealFramesOf(wait)) {
    s.taken = qelt_test::TakePicture(s.path);
    qelt_engine::Core::Quit();
  }
  if (s.frames > 20000) qelt_engine::Core::Quit();
  return false;
}

bool IsParchment(std::uint32_t c) { return R(c) > 200 && G(c) > 180 && B(c) > 130; }
// Yellow over blue: high for the gold light.
int Warmth(std::uint32_t c) { return R(c) + G(c) - 2 * B(c); }
bool IsDark(std::uint32_t c) { return R(c) < 90 && G(c) < 90 && B(c) < 90; }

Picture TakePicture(GameHarness& game, Shot shot, const char* file) {
  qelt_test::PrepareRealBackendGame(game);
  g_script = Script();
  g_script.shot = shot;
  g_script.path = game.UserPath(file);
  if (!qelt_test::StartOnRealBackend(game, ScriptedFrame)) return Picture();
  RunGame();
  EXPECT_TRUE(g_script.taken) << "frames run: " << g_script.frames;
  qelt_test::CopyToSnapshotDir(g_script.path);
  return qelt_test::ReadPicture(g_script.path);
}

TEST(PlayersPicture, TheListShowsTheNamePlatesAndTheLightOnTheChosenOne) {
  GameHarness game;
  const Picture p = TakePicture(game, Shot::kList, "players.png");
  if (p.w == 0) GTEST_SKIP() << "no OpenGL context on this machine";
  ASSERT_TRUE(qelt_test::IsFullScreen(p));
  // Anna's plate (left of her name) in its light, and the empty plate beside it.
  EXPECT_TRUE(IsParchment(p.At(290, 268))) << std::hex << p.At(290, 268);
  EXPECT_TRUE(IsParchment(p.At(642, 268))) << std::hex << p.At(642, 268);
  // Above Anna's plate the light shines; above the empty one the marble shows.
  EXPECT_GT(Warmth(p.At(382, 235)), Warmth(p.At(642, 235)) + 60)
      << std::hex << p.At(382, 235) << " " << p.At(642, 235);
}

TEST(PlayersPicture, TheRenameWindowShowsTheNameInItsFieldOverTheList) {
  GameHarness game;
  const Picture p = TakePicture(game, Shot::kRename, "rename.png");
  if (p.w == 0) GTEST_SKIP() << "no OpenGL context on this machine";
  ASSERT_TRUE(qelt_test::IsFullScreen(p));
  // The edit field's dark rim above the name (it is drawn over the window, not under it), its
  // light inside, and the two red buttons below it.
  int rim = 255 * 3;
  for (int y = 348; y <= 364; ++y)
    rim = std::min(rim, R(p.At(600, y)) + G(p.At(600, y)) + B(p.At(600, y)));
  EXPECT_LT(rim, 3 * 120);
  EXPECT_TRUE(IsParchment(p.At(640, 376))) << std::hex << p.At(640, 376);
  EXPECT_GT(R(p.At(350, 458)), G(p.At(350, 458)) + 40) << std::hex << p.At(350, 458);
  EXPECT_GT(R(p.At(674, 458)), G(p.At(674, 458)) + 40) << std::hex << p.At(674, 458);
}

TEST(PlayersPicture, TheIntroComicShowsItsFirstPanelAndCaption) {
  GameHarness game;
  const Picture p = TakePicture(game, Shot::kComic, "comic.png");
  if (p.w == 0) GTEST_SKIP() << "no OpenGL context on this machine";
  ASSERT_TRUE(qelt_test::IsFullScreen(p));
  EXPECT_TRUE(IsDark(p.At(900, 500))) << std::hex << p.At(900, 500);       // the backdrop
  EXPECT_FALSE(IsDark(p.At(262, 420))) << std::hex << p.At(262, 420);      // the ruins' ground
  EXPECT_TRUE(IsParchment(p.At(100, 610))) << std::hex << p.At(100, 610);  // the caption band
}

}  // namespace
}  // namespace tolvarin
