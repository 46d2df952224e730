// A townsperson's remark as a player sees it, on the real OpenGL back end (offscreen): on the map
// a townsperson is clicked, and once its window has faded in the picture shows the parchment
// panel beside it, with the face in its corner. The picture is written to the per-user
// folder, and copied to $QELT_SNAPSHOT_DIR when that is set, for a person to look at.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/story/townspeople.h"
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
  qelt_test::RoadToMap road;
  int speaker = -1;
  int clicked_at = 0;
  bool shot = false;
  float x = 0, y = 0;  // the container's place at the snapshot
  std::string corner;
  int panel = 0;  // 1 to 3, by growing size
  std::string path;
  int frames = 0;
};
Script g_script;

bool Talks(const _M_MAN& man) {
  return man.exists && !man.free && man.type.rfind("man_", 0) == 0 && !man.speech.open &&
         man.noSicon <= 0 && man.actionType != QuestActionType::kNoDraw &&
         man.actionType != QuestActionType::kDText;
}

bool ScriptedFrame() {
  GameFrame();
  Script& s = g_script;
  ++s.frames;
  s.road.Step(s.frames);
  // The HUD settles; then, while nobody else talks, a townsperson in the middle of the map (its
  // window above it, clear of the HUD) is clicked and its window fades in.
  if (s.road.on_map && s.speaker < 0 && s.frames - s.road.map_since > RealFramesOf(1500)) {
    bool quiet = true;
    for (int i = 0; i < _M_MAN_LIST::Count(); ++i)
      quiet = quiet && !(_M_MAN_LIST::At(i).exists && _M_MAN_LIST::At(i).speech.open);
    for (int i = 0; i < _M_MAN_LIST::Count() && quiet && s.speaker < 0; ++i) {
      const _M_MAN& man = _M_MAN_LIST::At(i);
      if (Talks(man) && man.x > 200 && man.x < 800 && man.y > 260 && man.y < 600) s.speaker = i;
    }
    if (s.speaker >= 0) {
      _M_MAN_LIST::At(s.speaker).Click();
      s.clicked_at = s.frames;
    }
  }
  if (s.speaker >= 0 && !s.shot && s.frames - s.clicked_at > RealFramesOf(600)) {
    const _M_MAN& man = _M_MAN_LIST::At(s.speaker);
    // The window follows its speaker as it is drawn: its place is read from the drawn frame.
    s.shot = man.speech.open && qelt_test::TakePicture(s.path);
    s.x = man.speech.container->GetLocalData().x;
    s.y = man.speech.container->GetLocalData().y;
    s.corner = man.speech.backNode.substr(man.speech.backNode.size() - 2);
    s.panel = man.speech.backNode[man.speech.backNode.size() - 4] - '0';
    qelt_engine::Core::Quit();
  }
  if (s.frames > 20000) qelt_engine::Core::Quit();
  return false;
}

using qelt_test::B;
using qelt_test::G;
using qelt_test::Picture;
using qelt_test::R;
// The panel's parchment, light at the top and sandier below.
bool IsParchment(std::uint32_t c) { return R(c) > 220 && G(c) > 195 && B(c) > 140 && B(c) < 200; }
// The grey ground of the face's frame, where the round face leaves it bare.
bool IsFaceGround(std::uint32_t c) {
  return R(c) > 200 && R(c) < 232 && G(c) > 195 && G(c) < 222 && B(c) > 178 && B(c) < 202;
}

TEST(TownspeopleSpeechPicture, AClickedTownspersonsRemarkShowsInAParchmentPanelBesideIt) {
  GameHarness game;
  qelt_test::PrepareRealBackendGame(game);
  game.SkipTutorialReel();
  g_script = Script();
  g_script.path = game.UserPath("speech_window.png");
  if (!qelt_test::StartOnRealBackend(game, ScriptedFrame))
    GTEST_SKIP() << "no OpenGL context on this machine";
  RunGame();
  ASSERT_GE(g_script.speaker, 0) << "a townsperson to click";
  ASSERT_TRUE(g_script.shot) << "frames run: " << g_script.frames;

  qelt_test::CopyToSnapshotDir(g_script.path);
  const Picture p = qelt_test::ReadPicture(g_script.path);
  ASSERT_TRUE(qelt_test::IsFullScreen(p));
  // The panel's top-left corner from the tail's tip (the window's place plus the background's),
  // as the default layout draws it; the remark takes the smallest panel that holds its lines.
  ASSERT_GE(g_script.panel, 1);
  ASSERT_LE(g_script.panel, 3);
  const int w = std::array<int, 3>{260, 300, 340}[g_script.panel - 1];
  const int h = std::array<int, 3>{60, 104, 148}[g_script.panel - 1];
  const struct {
    const char* corner;
    int dx, dy;
  } corners[] = {{"ul", 15 + 14, -19 - 20},
                 {"ur", -15 - (w + 14), -19 - 20},
                 {"dr", -(w - 24), -39 - (h + 14)},
                 {"dl", -24, -39 - (h + 14)}};
  int left = 0, top = 0;
  for (const auto& c : corners)
    if (g_script.corner == c.corner) {
      left = static_cast<int>(g_script.x) + c.dx;
      top = static_cast<int>(g_script.y) + c.dy;
    }
  SCOPED_TRACE("corner " + g_script.corner + " at " + std::to_string(left) + ", " +
               std::to_string(top));
  EXPECT_TRUE(IsParchment(p.At(left + w - 20, top + h - 8)))
      << std::hex << p.At(left + w - 20, top + h - 8);
  EXPECT_TRUE(IsParchment(p.At(left + 20, top + h - 8)))
      << std::hex << p.At(left + 20, top + h - 8);
  EXPECT_TRUE(IsFaceGround(p.At(left + 10, top + 10))) << std::hex << p.At(left + 10, top + 10);
}

}  // namespace
}  // namespace tolvarin
