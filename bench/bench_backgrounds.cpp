// The level backgrounds with scenery, each drawn alone by the background manager on the real GL
// back end (offscreen, 1024x768, a fixed 1/60 s step, the GPU waited for after each frame): the
// game started on its default data, then per background 15 warm-up frames and the counted ones.
//
//   bench background_<kind> ms_per_frame=<mean> p50=<median> cpu_us_per_quad=<median / quads>
//       process_cpu_ms=<median> draw_calls=<n> quads=<n>
//
// Goals: a few draw calls a frame (one per atlas and blend run), and CPU per quad within the
// engine's figure for the standard "mixed" scene.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_game_support.h"
#include "bench/standard_scenes.h"
#include "game/backgrounds/background_manager.h"
#include "game/base/game_data.h"
#include "game/base/timers.h"
#include "platform/sdl_gl/hge_impl.h"
#include "qelt_engine/core/qelt_core.h"

namespace {

using Clock = std::chrono::steady_clock;
const char* const kBackgrounds[] = {"bonus", "cave", "coast", "ehidna", "favn", "ship", "vortex"};
constexpr int kCount = sizeof(kBackgrounds) / sizeof(kBackgrounds[0]);

struct Run {
  int frames = 300;
  int current = -1;
  int frame = 0;
  Clock::time_point last;
  double last_process_ms = 0.0;
  qelt_bench::FrameFigures figures;
  bool ok = true;
};
Run g;

void Report() {
  qelt_bench::PrintFigures(std::string("background_") + kBackgrounds[g.current], g.figures, false);
}

bool BenchFrame() {
  platform::sdl_gl::HgeImpl* hge = platform::sdl_gl::Current();
  const Clock::time_point now = Clock::now();
  const double process_ms = qelt_bench::ProcessCpuMilliseconds();
  // The figures of the frame just drawn.
  if (g.current >= 0 && g.frame > qelt_bench::kWarmUpFrames) {
    g.figures.frame_ms.push_back(std::chrono::duration<double, std::milli>(now - g.last).count());
    g.figures.process_cpu_ms.push_back(process_ms - g.last_process_ms);
    g.figures.cpu_us.push_back(hge->last_frame_cpu_seconds() * 1e6);
    g.figures.quads = hge->last_frame_quads();
    g.figures.draw_calls = hge->last_frame_draw_calls();
  }
  if (g.current < 0 || g.frame >= qelt_bench::kWarmUpFrames + g.frames) {
    if (g.current >= 0) Report();
    if (++g.current >= kCount) {
      tolvarin::_G_BACK::Unload();
      qelt_engine::Core::Quit();
      return true;
    }
    tolvarin::_G_BACK::Load(std::string("g_back_") + kBackgrounds[g.current], 1);
    g.figures = qelt_bench::FrameFigures();
    g.frame = 0;
  }
  tolvarin::UpdateTick();
  tolvarin::_G_BACK::Update();
  ++g.frame;
  g.last = Clock::now();
  g.last_process_ms = qelt_bench::ProcessCpuMilliseconds();
  return false;
}

bool BenchRender() {
  tolvarin::_G_BACK::Render();
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--frames" && i + 1 < argc)
      g.frames = std::max(1, std::atoi(argv[++i]));
  const qelt_bench::BenchHome home("backgrounds", QELT_SOURCE_DIR, platform::Backend::Sdl);
  if (!home.ok()) return 1;
  if (tolvarin::StartGame()) {
    platform::sdl_gl::HgeImpl* hge = platform::sdl_gl::Current();
    hge->SetFixedFrameDelta(1.0f / 60.0f);
    hge->SetFramePacing(false);
    hge->SetFinishEachFrame(true);
    hge->SetLogEcho(false);
    qelt_engine::Core::SetFrameFunc(BenchFrame);
    qelt_engine::Core::SetRenderFunc(BenchRender);
    tolvarin::RunGame();
  } else {
    g.ok = false;
  }
  tolvarin::ShutdownGame();
  if (!g.ok || g.current < kCount) {
    std::printf("bench background failed: the game did not start\n");
    return 1;
  }
  return 0;
}
