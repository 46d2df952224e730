// Level 1 as a returning player sees it once its field has fully appeared, on the real OpenGL back
// end (offscreen), with the field's and the background's random numbers seeded: the coast's
// background, the field's floors, chips and tinted outline. The picture is compared with the
// reference tests/data/e2e/level_1_01_normal.png, pixel by pixel with a small tolerance for the
// GPU's rounding. QELT_UPDATE_REFERENCES=1 writes the picture as the new reference; the picture is
// also copied to $QELT_SNAPSHOT_DIR when that is set, for a person to look at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/field/g_gamefield.h"
#include "game/level/current_level.h"
#include "game/screens/a13_intro.h"
#include "game/screens/a2_mainmenu.h"
#include "game/shell/screens.h"
#include "game/shell/transitions.h"
#include "platform/hge.h"
#include "platform/sdl_gl/hge_impl.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_utils.h"
#include "tests/game/field/field_test_support.h"
#include "tests/support/game_harness.h"
#include "tests/support/picture.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;
constexpr float kFrameDelta = 1.0f / 60.0f;
constexpr int FramesOf(int ms) { return static_cast<int>(ms / 1000.0f / kFrameDelta + 0.5f); }
constexpr std::uint32_t kSeed = 20261219u;

struct Script {
  enum Step { kLoading, kMenu, kMap, kStartWindow, kAppearing, kSettling, kShot } step = kLoading;
  int since = 0;
  int frames = 0;
  bool shot = false;
  std::string path;
};
Script g_script;

void PushClick(bool down) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = 512;
  event.button.y = 400;
  SDL_PushEvent(&event);
}

// The game's own frame, then the player's part. Until the level opens, the shared random sequence
// starts again every frame: whatever the map drew on the way, the level's background starts its
// scenery from the same numbers on every run.
bool ScriptedFrame() {
  if (g_script.step == Script::kStartWindow && !IsScreenOpen(ScreenId::Level))
    qelt_engine::SeedRandom(kSeed);
  GameFrame();
  Script& s = g_script;
  ++s.frames;
  const bool calm = !IsTransitionRunning();
  switch (s.step) {
    case Script::kLoading:
      if (_A13_INTRO::IsReady() && calm) {
        _A13_INTRO::Leave();
        s.step = Script::kMenu;
      }
      break;
    case Script::kMenu:
      if (IsScreenOpen(ScreenId::MainMenu) && calm) {
        _A2_MAINMENU::OnPlay();
        s.step = Script::kMap;
      }
      break;
    case Script::kMap:
      if (IsScreenOpen(ScreenId::MapHud) && calm) {
        StartTransition(TransitionId::MapToLevel);
        s.step = Script::kStartWindow;
        s.since = -1;
      }
      break;
    case Script::kStartWindow:
      if (IsScreenOpen(ScreenId::LevelStart) && calm) {
        if (s.since < 0) s.since = s.frames;
        if (s.frames - s.since == FramesOf(500)) PushClick(true);
        if (s.frames - s.since == FramesOf(500) + 2) {
          PushClick(false);
          s.step = Script::kAppearing;
        }
      }
      break;
    case Script::kAppearing:
      if (CurrentLevel.running && GameField().fieldIdle) {
        s.step = Script::kSettling;
        s.since = s.frames;
      }
      break;
    case Script::kSettling:
      // The start caption has faded and every cell's appearance has ended.
      if (s.frames - s.since > FramesOf(1500)) {
        s.shot = qelt_engine::Core::GetHge()->System_Snapshot(s.path.c_str());
        s.step = Script::kShot;
        qelt_engine::Core::Quit();
      }
      break;
    case Script::kShot: break;
  }
  if (s.frames > 20000) qelt_engine::Core::Quit();
  return false;
}

// Pixels whose channels differ by more than the GPU's rounding.
int DifferentPixels(const qelt_test::Picture& a, const qelt_test::Picture& b) {
  int n = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      const std::uint32_t p = a.At(x, y), q = b.At(x, y);
      if (std::abs(qelt_test::R(p) - qelt_test::R(q)) > 8 ||
          std::abs(qelt_test::G(p) - qelt_test::G(q)) > 8 ||
          std::abs(qelt_test::B(p) - qelt_test::B(q)) > 8)
        ++n;
    }
  return n;
}

TEST(LevelPicture, LevelOneFullyShownMatchesItsReferenceOnTheRealBackEnd) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The software GL driver draws on the calling thread: its worker threads, still there when the
  // process ends, can take the leak checker down with them. The picture is the same either way.
  setenv("LP_NUM_THREADS", "0", 0);
  GameHarness game;
  platform::SelectBackend(platform::Backend::Sdl);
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
  g_script = Script();
  g_script.path = game.UserPath("level_1_01_normal.png");
  if (!game.Start()) GTEST_SKIP() << "no OpenGL context on this machine";
  platform::sdl_gl::Current()->SetFixedFrameDelta(kFrameDelta);
  platform::sdl_gl::Current()->SetFramePacing(false);
  qelt_engine::Core::SetFrameFunc(ScriptedFrame);
  // The shared sequence moves with everything the menu and the map draw on the way; the field's
  // own port gives the same chips and outline variants on every run.
  tolvarin_test::SeededRandom seeded(kSeed);
  GameField().SetPorts(nullptr, nullptr, &seeded);
  RunGame();
  GameField().SetPorts(nullptr, nullptr, nullptr);
  ASSERT_TRUE(g_script.shot) << "frames run: " << g_script.frames << ", step " << g_script.step;
  EXPECT_EQ(CurrentLevel.file, "level_1_01_normal");

  const std::string reference = std::string(QELT_TEST_DATA_DIR) + "/e2e/level_1_01_normal.png";
  namespace fs = std::filesystem;
  if (const char* dir = std::getenv("QELT_SNAPSHOT_DIR"))
    fs::copy_file(g_script.path, std::string(dir) + "/level_1_01_normal.png",
                  fs::copy_options::overwrite_existing);
  if (const char* update = std::getenv("QELT_UPDATE_REFERENCES"); update && *update == '1') {
    fs::create_directories(fs::path(reference).parent_path());
    fs::copy_file(g_script.path, reference, fs::copy_options::overwrite_existing);
  }
  const qelt_test::Picture shot = qelt_test::ReadPicture(g_script.path);
  const qelt_test::Picture expected = qelt_test::ReadPicture(reference);
  ASSERT_EQ(shot.w, 1024);
  ASSERT_EQ(shot.h, 768);
  ASSERT_EQ(expected.w, shot.w) << "no reference at " << reference;
  ASSERT_EQ(expected.h, shot.h);
  // A few hundred pixels of rounding, not a cell (a floor alone covers some 3500).
  EXPECT_LE(DifferentPixels(shot, expected), 400) << "the picture is at " << g_script.path;
  for (const std::string& line : game.ErrorLines())
    EXPECT_NE(line.find("can't find resouce : logo_1"), std::string::npos) << line;
}

}  // namespace
}  // namespace tolvarin
