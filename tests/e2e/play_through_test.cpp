// The chapter road of chapter_one_test on the real SDL/OpenGL back end (offscreen), with a picture
// of each screen it passes: scripts/play-through runs it. The player's hand pushes SDL events, so
// the game reads them as it reads a person's.
//
// QELT_PLAY_THROUGH_DIR: the folder for the pictures (without it the test is skipped);
// QELT_PLAY_THROUGH_CHAPTERS: the chapters to play (1); QELT_PLAY_THROUGH_SEED: the seed of the
// player and of the game's random numbers (1).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/level/current_level.h"
#include "game/profile/player_profile.h"
#include "platform/sdl_gl/hge_impl.h"
#include "platform/sdl_gl/input_map.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_utils.h"
#include "tests/support/chapter_player.h"
#include "tests/support/frame_watchdog.h"
#include "tests/support/game_harness.h"
#include "tests/support/main_menu_start.h"
#include "tests/support/real_backend_game.h"

namespace tolvarin {
namespace {

using qelt_test::ChapterPlayer;
using qelt_test::GameHarness;

long EnvNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return end != nullptr && *end == '\0' && value > 0 ? value : fallback;
}

// The hand as SDL events, in window pixels (the window is the 1024x768 canvas).
class SdlHand : public qelt_test::Hand {
 public:
  void Move(float x, float y) override {
    x_ = static_cast<int>(x);
    y_ = static_cast<int>(y);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x_;
    e.motion.y = y_;
    SDL_PushEvent(&e);
  }
  void Down(int key) override { Key(key, true); }
  void Up(int key) override { Key(key, false); }
  void Type(int unit) override {
    if (unit == 13) {
      Key(platform::HGEK_ENTER, true);
      Key(platform::HGEK_ENTER, false);
      return;
    }
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.text[0] = static_cast<char>(unit);
    SDL_PushEvent(&e);
  }

 private:
  void Key(int key, bool down) {
    SDL_Event e{};
    if (key == platform::HGEK_LBUTTON) {
      e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = x_;
      e.button.y = y_;
      SDL_PushEvent(&e);
      return;
    }
    for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc)
      if (platform::sdl_gl::KeyFromScancode(static_cast<SDL_Scancode>(sc)) == key) {
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = static_cast<SDL_Scancode>(sc);
        SDL_PushEvent(&e);
        return;
      }
  }
  int x_ = 0, y_ = 0;
};

struct PlayRun {
  std::unique_ptr<SdlHand> hand;
  std::unique_ptr<ChapterPlayer> player;
  std::unique_ptr<qelt_test::FrameWatchdog> watchdog;
  std::string dir;
  std::set<std::string> shot;
  int pictures = 0;
  long frames = 0;
};
PlayRun* g_run = nullptr;

// A picture once per screen and level: the level's screens are named with its file.
void TakePicture(PlayRun& run) {
  std::string screen = run.player->SettledScreen();
  if (screen.empty()) return;
  if (screen == "level_start" || screen == "level" || screen == "results" ||
      screen == "level_failed")
    screen = CurrentLevel.file + "_" + screen;
  // The map as each level leaves it, its buildings risen.
  if (screen == "map")
    screen += "_chapter_" + std::to_string(CurrentProfile.chapter + 1) + "_level_" +
              std::to_string(CurrentProfile.level_common + 1);
  if (!run.shot.insert(screen).second) return;
  char name[32];
  std::snprintf(name, sizeof name, "%03d_", ++run.pictures);
  const std::string path = run.dir + "/" + name + screen + ".png";
  if (!qelt_engine::Core::GetHge()->System_Snapshot(path.c_str()))
    ADD_FAILURE() << "no picture " << path;
}

bool PlayedFrame() {
  PlayRun& run = *g_run;
  run.watchdog->Beat(1, ++run.frames);
  run.player->Step();
  if (!run.player->failure().empty()) qelt_engine::Core::Quit();
  const bool quit = GameFrame();
  TakePicture(run);
  return quit;
}

TEST(PlayThrough, TheChapterRoadOnTheRealBackEndWithAPictureOfEachScreen) {
  const char* dir = std::getenv("QELT_PLAY_THROUGH_DIR");
  if (dir == nullptr || *dir == '\0') GTEST_SKIP() << "scripts/play-through runs this";
  GameHarness game;
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::SelectBackend(platform::Backend::Sdl);
  game.WriteUser("config.lua",
                 "CONFIG = { screen_width = 1024; screen_heigth = 768; fullscreen = 0; }");
  PlayRun run;
  run.dir = dir;
  std::filesystem::create_directories(run.dir);
  run.hand = std::make_unique<SdlHand>();
  ChapterPlayer::Options options;
  options.chapters = static_cast<int>(EnvNumber("QELT_PLAY_THROUGH_CHAPTERS", 1));
  options.seed = static_cast<std::uint32_t>(EnvNumber("QELT_PLAY_THROUGH_SEED", 1));
  run.player = std::make_unique<ChapterPlayer>(*run.hand, options);
  run.watchdog =
      std::make_unique<qelt_test::FrameWatchdog>(std::chrono::seconds(120), options.seed);
  g_run = &run;
  if (!qelt_test::StartOnRealBackend(game, PlayedFrame)) {
    g_run = nullptr;
    GTEST_SKIP() << "no OpenGL context on this machine";
  }
  // Every frame of the road is drawn, as a player's would be: the run is the real back end's long
  // drive as much as a series of pictures.
  qelt_test::DrawEveryFrame();
  // The seed is the game's too, in place of the clock's.
  qelt_engine::SeedRandom(options.seed);
  // The log goes to engine.log only; its error lines are checked at the end.
  platform::sdl_gl::Current()->SetLogEcho(false);
  RunGame();
  g_run = nullptr;
  EXPECT_EQ(run.player->failure(), "");
  EXPECT_TRUE(run.player->finished()) << "frames run: " << run.frames;
  for (const std::string& line : qelt_test::OtherErrors(game)) ADD_FAILURE() << line;
  std::printf("play-through: %d pictures of %zu levels won in %ld frames, in %s\n", run.pictures,
              run.player->record().levels_won.size(), run.frames, run.dir.c_str());
}

}  // namespace
}  // namespace tolvarin
