// Start-up: the game started in-process on its default data, from before its entry's first call
// until the main menu shows (screen 2 open after the loading, its transition ended), for a
// returning player with a name. Frames count a fixed 1/60 s and the loop does not wait between
// them, so the time is the frames' own cost; the logos, the loading prompt and the transitions
// still take their fixed number of frames.
//
// Prints one line per run, each from a process of its own so that each peak is its own:
//   bench boot rss_mb=<peak resident MB> ms_to_menu=<ms>   real GL back end, no input: the logos,
//                                                           the loading, the prompt's own wait
//   bench boot_skip ...           real GL back end, a key tapped every other frame: the logos
//                                 skipped and the prompt left at once, as a player in a hurry does
//   bench boot_headless ..., bench boot_headless_skip ...   the same on the headless back end
// Goals (the real back end): under 150 MB, under 1 s.
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_game_support.h"
#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/profile/player_list.h"
#include "platform/headless/hge_impl.h"
#include "platform/sdl_gl/hge_impl.h"
#include "qelt_engine/core/qelt_core.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kDelta = 1.0f / 60.0f;
// A start that has not reached the menu by then is reported as failed.
constexpr int kMaxFrames = 20000;

struct Run {
  const char* name;
  bool headless;
  bool tap_keys;
};

struct BootState {
  bool headless = false;
  bool tap_keys = false;
  int frames = 0;
  bool reached = false;
  Clock::time_point began, first_frame, reached_at;
  long peak_kb = 0;
};
BootState g;

long PeakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void PushSdlKey(bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = SDL_SCANCODE_SPACE;
  SDL_PushEvent(&e);
}

// The game's frame, then the check for the menu; on the real back end the next frame's key is
// queued here (the headless one takes it from its frame hook).
bool BenchFrame() {
  if (g.frames == 0) g.first_frame = Clock::now();
  tolvarin::GameFrame();
  ++g.frames;
  if (!g.reached && tolvarin::IsScreenOpen(tolvarin::ScreenId::MainMenu) &&
      !tolvarin::IsTransitionRunning()) {
    g.reached = true;
    g.reached_at = Clock::now();
    g.peak_kb = PeakResidentKb();
  }
  if (g.reached || g.frames >= kMaxFrames) {
    qelt_engine::Core::Quit();
    return true;
  }
  if (g.tap_keys && !g.headless) PushSdlKey(g.frames % 2 == 1);
  return true;
}

int RunOne(const Run& run) {
  const qelt_bench::BenchHome home(
      "boot", QELT_SOURCE_DIR, run.headless ? platform::Backend::Headless : platform::Backend::Sdl);
  if (!home.ok()) return 1;
  g = BootState();
  g.headless = run.headless;
  g.tap_keys = run.tap_keys;

  g.began = Clock::now();
  const bool started = tolvarin::StartGame();
  if (started) {
    // A returning player, whom the loading screen sends to the main menu.
    if (tolvarin::ProfileList.active_num >= 0)
      tolvarin::ProfileList.name[tolvarin::ProfileList.active_num] = "Bench";
    qelt_engine::Core::SetFrameFunc(BenchFrame);
    if (run.headless) {
      platform::headless::HgeImpl* hge = platform::headless::Current();
      hge->SetFrameDelta(kDelta);
      hge->SetMaxFrames(kMaxFrames + 10);
      if (run.tap_keys)
        hge->SetFrameHook([hge](int frame) {
          if (frame % 2 == 0)
            hge->KeyDown(platform::HGEK_SPACE);
          else
            hge->KeyUp(platform::HGEK_SPACE);
        });
    } else {
      platform::sdl_gl::HgeImpl* hge = platform::sdl_gl::Current();
      hge->SetFixedFrameDelta(kDelta);
      hge->SetFramePacing(false);
      hge->SetFinishEachFrame(true);
      hge->SetLogEcho(false);
    }
    tolvarin::RunGame();
  }
  tolvarin::ShutdownGame();
  if (!g.reached) {
    std::printf("bench %s failed: the main menu did not show (%d frames)\n", run.name, g.frames);
    return 1;
  }
  using Ms = std::chrono::duration<double, std::milli>;
  const double ms = Ms(g.reached_at - g.began).count();
  const double start_ms = Ms(g.first_frame - g.began).count();
  std::printf("bench %s rss_mb=%.1f ms_to_menu=%.0f start_ms=%.0f frames=%d ms_per_frame=%.2f\n",
              run.name, g.peak_kb / 1024.0, ms, start_ms, g.frames,
              (ms - start_ms) / (g.frames > 0 ? g.frames : 1));
  return 0;
}

}  // namespace

int main() {
  const Run runs[] = {{"boot", false, false},
                      {"boot_skip", false, true},
                      {"boot_headless", true, false},
                      {"boot_headless_skip", true, true}};
  int status = 0;
  for (const Run& run : runs) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
      // The engine's own log lines (the real back end echoes them) are shown only when the run
      // fails.
      std::FILE* log = std::tmpfile();
      if (log != nullptr) dup2(fileno(log), STDERR_FILENO);
      const int code = RunOne(run);
      if (code != 0 && log != nullptr) {
        std::fflush(stderr);
        std::rewind(log);
        for (int c = std::fgetc(log); c != EOF; c = std::fgetc(log)) std::putchar(c);
      }
      std::fflush(stdout);
      _exit(code);
    }
    int child_status = 0;
    waitpid(child, &child_status, 0);
    if (!WIFEXITED(child_status) || WEXITSTATUS(child_status) != 0) status = 1;
  }
  return status;
}
