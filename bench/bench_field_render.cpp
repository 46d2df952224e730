// The level's field drawn by the game on the real back end (offscreen): the game started on its
// default data, level 1 opened from the map as a player opens it, then its field replaced by a
// full one of 176 cells, each with a floor under a tile layer, a chip of five colours, and the
// tinted outline around the whole, shown over the level's background. Frames count a fixed 1/60 s
// and the loop does not wait between them.
//
// Prints: bench field_render ms_per_frame=<mean> p50=<median> cpu_us_per_quad=<median CPU time
// of building and submitting a frame / quads> draw_calls=<n> quads=<n> allocs_per_frame=<mean>
// (goal 0 allocations).
#include <SDL.h>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_game_support.h"
#include "bench/bench_support.h"
#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/menus/logo_loading.h"
#include "game/menus/main_menu.h"
#include "game/profile/player_list.h"
#include "platform/sdl_gl/hge_impl.h"
#include "qelt_engine/core/qelt_core.h"

namespace {

constexpr float kDelta = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 15;
constexpr int kFrames = 600;
constexpr int kMaxFrames = 20000;

tolvarin::LevelLayout FullLayout() {
  tolvarin::LevelLayout layout;
  layout.file = "bench";
  layout.startX = 108;
  layout.startY = 60;
  layout.chipNum = 5;
  layout.skins = {0, 1, 2, 3, 4, 0, 0};
  for (auto& row : layout.tiles) row.fill(2);  // a floor under one tile layer
  return layout;
}

enum class Step { kLoading, kMenu, kMap, kStartWindow, kFullField, kAppearing, kCounting, kDone };

struct State {
  Step step = Step::kLoading;
  int frames = 0;
  bool clicked = false;
  int counted = 0;
  qelt_bench::SeededRandom random;
  std::vector<double> frame_ms;
  std::vector<double> cpu_us;
  int quads = 0;
  int draw_calls = 0;
  std::uint64_t allocs_before = 0;
  std::uint64_t allocs = 0;
  qelt_bench::Clock::time_point last;
};
State g;

// A left click at the middle of the screen: down in one frame, up (released = true) in the next.
void PushClick(bool released) {
  SDL_Event event{};
  event.type = released ? SDL_MOUSEBUTTONUP : SDL_MOUSEBUTTONDOWN;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = released ? SDL_RELEASED : SDL_PRESSED;
  event.button.x = 512;
  event.button.y = 400;
  SDL_PushEvent(&event);
}

bool BenchFrame() {
  tolvarin::GameFrame();
  ++g.frames;
  platform::sdl_gl::HgeImpl* hge = platform::sdl_gl::Current();
  const bool calm = !tolvarin::IsTransitionRunning();
  using tolvarin::ScreenId;
  switch (g.step) {
    case Step::kLoading:
      if (tolvarin::_A13_INTRO::IsReady() && calm) {
        tolvarin::_A13_INTRO::Leave();
        g.step = Step::kMenu;
      }
      break;
    case Step::kMenu:
      if (tolvarin::IsScreenOpen(ScreenId::MainMenu) && calm) {
        tolvarin::_A2_MAINMENU::OnPlay();
        g.step = Step::kMap;
      }
      break;
    case Step::kMap:
      if (tolvarin::IsScreenOpen(ScreenId::MapHud) && calm) {
        tolvarin::StartTransition(tolvarin::TransitionId::MapToLevel);
        g.step = Step::kStartWindow;
      }
      break;
    case Step::kStartWindow:
      if (tolvarin::IsScreenOpen(ScreenId::LevelStart) && calm) {
        // The window's click: the start captions, the HUD and the field follow.
        PushClick(g.clicked);
        if (g.clicked) g.step = Step::kFullField;
        g.clicked = true;
      }
      break;
    case Step::kFullField:
      if (tolvarin::CurrentLevel.running && tolvarin::GameField().fieldIdle) {
        tolvarin::_G_GAMEFIELD& field = tolvarin::GameField();
        field.SetPorts(&field.view(), nullptr, &g.random);
        if (!field.StartLevel(FullLayout())) {
          g.step = Step::kDone;
          break;
        }
        field.Appear();
        g.step = Step::kAppearing;
      }
      break;
    case Step::kAppearing:
      if (tolvarin::GameField().fieldIdle) {
        g.step = Step::kCounting;
        g.counted = -kWarmUpFrames;
      }
      break;
    case Step::kCounting:
      if (g.counted == 0) {
        g.allocs_before = qelt_bench::AllocationCount();
        g.last = qelt_bench::Clock::now();
      } else if (g.counted > 0) {
        const auto now = qelt_bench::Clock::now();
        g.frame_ms.push_back(std::chrono::duration<double, std::milli>(now - g.last).count());
        g.last = now;
        g.cpu_us.push_back(hge->last_frame_cpu_seconds() * 1e6);
        g.quads = hge->last_frame_quads();
        g.draw_calls = hge->last_frame_draw_calls();
      }
      if (++g.counted > kFrames) {
        g.allocs = qelt_bench::AllocationCount() - g.allocs_before;
        g.step = Step::kDone;
      }
      break;
    case Step::kDone: break;
  }
  if (g.step == Step::kDone || g.frames >= kMaxFrames) qelt_engine::Core::Quit();
  return true;
}

}  // namespace

int main() {
  const qelt_bench::BenchHome home("field", QELT_SOURCE_DIR, platform::Backend::Sdl);
  if (!home.ok()) return 1;
  int status = 0;
  if (tolvarin::StartGame()) {
    if (tolvarin::ProfileList.active_num >= 0)
      tolvarin::ProfileList.name[tolvarin::ProfileList.active_num] = "Bench";
    g.frame_ms.reserve(kFrames);
    g.cpu_us.reserve(kFrames);
    qelt_engine::Core::SetFrameFunc(BenchFrame);
    platform::sdl_gl::HgeImpl* hge = platform::sdl_gl::Current();
    hge->SetFixedFrameDelta(kDelta);
    hge->SetFramePacing(false);
    hge->SetFinishEachFrame(true);
    hge->SetLogEcho(false);
    tolvarin::RunGame();
  }
  tolvarin::GameField().SetPorts(nullptr, nullptr, nullptr);
  tolvarin::ShutdownGame();
  if (g.frame_ms.empty()) {
    std::printf("bench field_render failed: the field was not drawn (%d frames)\n", g.frames);
    return 1;
  }
  const double cpu = qelt_bench::Median(g.cpu_us);
  std::printf(
      "bench field_render ms_per_frame=%.3f p50=%.3f cpu_us_per_quad=%.4f draw_calls=%d quads=%d "
      "allocs_per_frame=%.2f\n",
      qelt_bench::Mean(g.frame_ms), qelt_bench::Median(g.frame_ms),
      g.quads > 0 ? cpu / g.quads : 0.0, g.draw_calls, g.quads,
      static_cast<double>(g.allocs) / static_cast<double>(g.frame_ms.size()));
  return status;
}
