// Level 1 as a returning player sees it once its field has fully appeared, on the real OpenGL back
// end (offscreen), with the field's and the background's random numbers seeded: the coast's
// background, the field's floors, chips and tinted outline, the HUD's panels with the task's slot
// closed and the timer's tube full. Then the same level with its clock run down to 40 % and the
// task's slot opened by the mouse: the fill sunk within its tube above the counters, the slot's
// text and prize. The pictures are compared with the references tests/data/e2e/level_1_01_normal.png
// and level_1_01_normal_mid.png, pixel by pixel with a small tolerance for the GPU's rounding.
// QELT_UPDATE_REFERENCES=1 writes the pictures as the new references; they are also copied to
// $QELT_SNAPSHOT_DIR when that is set, for a person to look at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/level/hud/tasks_panel.h"
#include "game/level/hud/timer_panel.h"
#include "game/menus/logo_loading.h"
#include "game/menus/main_menu.h"
#include "platform/hge.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_utils.h"
#include "tests/game/field/field_test_support.h"
#include "tests/support/game_harness.h"
#include "tests/support/picture.h"
#include "tests/support/real_backend_game.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;
using qelt_test::RealFramesOf;
constexpr std::uint32_t kSeed = 20261219u;

struct Script {
  enum Step {
    kLoading,
    kMenu,
    kMap,
    kStartWindow,
    kAppearing,
    kSettling,
    kOpening,
    kShot
  } step = kLoading;
  int since = 0;
  int frames = 0;
  bool shot = false;
  bool mid_shot = false;
  std::string path;
  std::string mid_path;
};
Script g_script;

void PushClick(bool down, int x = 512, int y = 400) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = x;
  event.button.y = y;
  SDL_PushEvent(&event);
}

void PushMotion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  SDL_PushEvent(&event);
}

// Where the pointer rests on the first task's slot, closed and opened.
int SlotPointY() { return static_cast<int>(_G_INT_TASK::slots[0].pos_show.y); }
constexpr int kSlotPointX = 60;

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
        if (s.frames - s.since == RealFramesOf(500)) PushClick(true);
        if (s.frames - s.since == RealFramesOf(500) + 2) {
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
      if (s.frames - s.since > RealFramesOf(1500)) {
        s.shot = qelt_test::TakePicture(s.path);
        // The clock stands still until the first chain: the time left is what the panel shows.
        _G_INT_TIMER::time_left = 0.4f * static_cast<float>(_G_INT_TIMER::level_time);
        PushMotion(kSlotPointX, SlotPointY());
        s.step = Script::kOpening;
        s.since = s.frames;
      }
      break;
    case Script::kOpening:
      if (s.frames - s.since == RealFramesOf(300)) PushClick(true, kSlotPointX, SlotPointY());
      if (s.frames - s.since == RealFramesOf(300) + 2) PushClick(false, kSlotPointX, SlotPointY());
      // The slot's slide has ended.
      if (s.frames - s.since == RealFramesOf(2000)) {
        s.mid_shot = qelt_test::TakePicture(s.mid_path);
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

// The picture at path against its reference of tests/data/e2e/ (written first when asked to).
void ExpectMatchesItsReference(const std::string& path) {
  namespace fs = std::filesystem;
  const std::string reference =
      std::string(QELT_TEST_DATA_DIR) + "/e2e/" + fs::path(path).filename().string();
  qelt_test::CopyToSnapshotDir(path);
  if (const char* update = std::getenv("QELT_UPDATE_REFERENCES"); update && *update == '1') {
    fs::create_directories(fs::path(reference).parent_path());
    fs::copy_file(path, reference, fs::copy_options::overwrite_existing);
  }
  const qelt_test::Picture shot = qelt_test::ReadPicture(path);
  const qelt_test::Picture expected = qelt_test::ReadPicture(reference);
  ASSERT_TRUE(qelt_test::IsFullScreen(shot));
  ASSERT_EQ(expected.w, shot.w) << "no reference at " << reference;
  ASSERT_EQ(expected.h, shot.h);
  // A few hundred pixels of rounding, not a cell (a floor alone covers some 3500).
  EXPECT_LE(DifferentPixels(shot, expected), 400) << "the picture is at " << path;
}

TEST(LevelPicture, LevelOneFullyShownMatchesItsReferenceOnTheRealBackEnd) {
  // The software GL driver draws on the calling thread: its worker threads, still there when the
  // process ends, can take the leak checker down with them. The picture is the same either way.
  setenv("LP_NUM_THREADS", "0", 0);
  GameHarness game;
  qelt_test::PrepareRealBackendGame(game);
  game.SkipTutorialReel();
  g_script = Script();
  g_script.path = game.UserPath("level_1_01_normal.png");
  g_script.mid_path = game.UserPath("level_1_01_normal_mid.png");
  if (!qelt_test::StartOnRealBackend(game, ScriptedFrame))
    GTEST_SKIP() << "no OpenGL context on this machine";
  // The shared sequence moves with everything the menu and the map draw on the way; the field's
  // own port gives the same chips and outline variants on every run.
  tolvarin_test::SeededRandom seeded(kSeed);
  GameField().SetPorts(nullptr, nullptr, &seeded);
  RunGame();
  GameField().SetPorts(nullptr, nullptr, nullptr);
  ASSERT_TRUE(g_script.shot) << "frames run: " << g_script.frames << ", step " << g_script.step;
  EXPECT_EQ(CurrentLevel.file, "level_1_01_normal");
  ExpectMatchesItsReference(g_script.path);

  ASSERT_TRUE(g_script.mid_shot) << "frames run: " << g_script.frames;
  EXPECT_TRUE(_G_INT_TASK::slots[0].open) << "the click opened the task's slot";
  ExpectMatchesItsReference(g_script.mid_path);
  qelt_test::ExpectOnlyTheLogoCountsEnd(game);
}

}  // namespace
}  // namespace tolvarin
