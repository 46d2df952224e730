// The level's timer panel on its default data, on the headless back end: the first level's panel
// set up timed, slid in and running low on time (the warning, its steam and the bubbles in the
// tube), with all 50 gold flight slots kept busy by tile awards and both count-ups kept going. A
// frame is the panel's update, its drawing and the effect pool's step; frames count a fixed
// 1/60 s.
//
// Prints: bench level_hud cpu_us_per_frame=<median> mean=<mean> flights=<mean in use>
// allocs_per_frame=<mean, of the measured steps only: the awards that keep the flights busy are
// not counted>.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/bench_game_support.h"
#include "bench/bench_support.h"
#include "game/base/game_data.h"
#include "game/base/node_pool.h"
#include "game/level/current_level.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/level_scene.h"
#include "game/level/level_stats.h"
#include "platform/headless/hge_impl.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/resources/qelt_resource_manager.h"

namespace {

namespace T = tolvarin::_G_INT_TIMER;

constexpr float kDelta = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 15;

struct State {
  int frames = 0;
  int counted = 0;
  int wanted = 600;
  std::vector<double> cpu_us;
  double flights = 0;
  std::uint64_t allocs = 0;
};
State g;

// Every free gold slot takes a tile's gold flying from the field's left to the panel, and the
// count-ups never run dry.
void KeepBusy() {
  for (int i = 0; i < T::kGoldFlights; ++i)
    if (!T::gold_flights[i].used)
      T::AddGold(T::GoldSource::Tile, 0, 200.0f + 10.0f * static_cast<float>(i), 600.0f);
  if (T::score < 500) T::score += 1000;
  if (T::gold < 500) T::gold += 1000;
  if (T::time_left < 1000.0f) T::time_left = 20000.0f;
}

bool BenchFrame() {
  ++g.frames;
  KeepBusy();
  const bool counting = g.frames > kWarmUpFrames;
  const std::uint64_t allocs_from = qelt_bench::AllocationCount();
  const auto from = qelt_bench::Clock::now();
  tolvarin::LevelStats::field_idle = true;
  T::Update();
  T::Render();
  tolvarin::_G_GAME::EffectPool().Update();
  const auto to = qelt_bench::Clock::now();
  const std::uint64_t allocs_to = qelt_bench::AllocationCount();
  if (counting) {
    g.allocs += allocs_to - allocs_from;
    g.cpu_us.push_back(qelt_bench::Microseconds(from, to));
    int used = 0;
    for (const T::GoldFlight& f : T::gold_flights) used += f.used ? 1 : 0;
    g.flights += used;
    if (++g.counted == g.wanted) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  g.wanted = qelt_bench::FramesArgument(argc, argv, 600);
  const qelt_bench::BenchHome home("level_hud", QELT_SOURCE_DIR, platform::Backend::Headless);
  if (!home.ok()) return 1;
  if (!tolvarin::StartGame()) {
    std::printf("bench level_hud failed: the game did not start\n");
    return 1;
  }
  tolvarin::CurrentLevel.file = "level_1_01_normal";
  tolvarin::CurrentLevel.mode = "normal";
  tolvarin::CurrentLevel.timed = true;
  tolvarin::CurrentLevel.castle = false;
  qelt_engine::ResourceManager::LoadGroup("100");
  T::Init();
  T::Show();
  T::Resume();
  // The slide-in and the rise of the fill, then little time left: the warning and its particles.
  T::intro_on = false;
  T::main->SetPosition(T::pos_show.x, T::pos_show.y, true);
  T::time_left = 20000.0f;

  qelt_engine::Core::SetFrameFunc(BenchFrame);
  platform::headless::HgeImpl* hge = platform::headless::Current();
  hge->SetFrameDelta(kDelta);
  hge->SetMaxFrames(kWarmUpFrames + g.wanted + 10);
  tolvarin::RunGame();
  tolvarin::ShutdownGame();
  if (g.counted < g.wanted) {
    std::printf("bench level_hud failed: %d of %d frames\n", g.counted, g.wanted);
    return 1;
  }
  std::printf(
      "bench level_hud cpu_us_per_frame=%.1f mean=%.1f flights=%.1f allocs_per_frame=%.1f\n",
      qelt_bench::Median(g.cpu_us), qelt_bench::Mean(g.cpu_us), g.flights / g.counted,
      static_cast<double>(g.allocs) / g.counted);
  return 0;
}
