// 500 townspeople walking their quests on the city map, headless on the default data: the
// roster's per-frame update and its queueing into the map's draw queue, with the queue's flush,
// frames of a fixed 1/60 s.
//
// Prints: bench map_people us_per_frame=<mean> p50=<median> allocs_per_frame=<heap allocations
// of the roster's update, queueing and flush a frame> steady_allocs_per_frame=<the same over the
// frames in which no speech window opened or closed> people=<present> frames=<counted>
// Goal: no allocation per steady frame (a speech window builds its nodes when it opens).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_game_support.h"
#include "bench/bench_support.h"
#include "game/base/game_data.h"
#include "game/city/draw_queue.h"
#include "game/story/townspeople.h"
#include "platform/headless/hge_impl.h"

namespace {

constexpr float kDelta = 1.0f / 60.0f;
constexpr int kWarmUp = 15;

// A cast of 500 from the default looks and quests.
const char* const kCast = R"(
  different_man = {}
  local looks = { "man_m_1", "man_m_2", "man_w_1", "man_w_2", "man_old_1" }
  for i = 1, 500 do
    local name = "man_bench_" .. i
    different_man[i] = name
    _G[name] = { name = 1 + i % 63, type = looks[1 + i % 5], start_rect = { 300, 400, 760, 600 },
                 active_term = { "", false },
                 quests = { { "q_stroll", 50 }, { "q_rest", 20 }, { "q_chat", 10 } } }
  end
)";

}  // namespace

int main(int argc, char** argv) {
  const int frames = qelt_bench::FramesArgument(argc, argv, 600);

  const qelt_bench::BenchHome home("map-people", QELT_SOURCE_DIR, platform::Backend::Headless);
  if (!home.ok()) return 1;

  using namespace tolvarin;
  platform::headless::HgeImpl* hge = StartGame() ? platform::headless::Current() : nullptr;
  if (hge == nullptr || MapLua(kMapMan).DoString(kCast) != 0) {
    std::printf("bench map_people failed: the game did not start\n");
    ShutdownGame();
    return 1;
  }
  hge->SetFrameDelta(kDelta);
  _M_MAN_LIST::Init();
  int people = 0;
  for (int i = 0; i < _M_MAN_LIST::Count(); ++i)
    if (_M_MAN_LIST::At(i).exists) ++people;
  const auto frame = [] {
    _M_MAN_LIST::Update();
    _M_MAN_LIST::Render();
    _M_DRAWQUEUE.Flush();
  };
  for (int i = 0; i < kWarmUp; ++i) {
    hge->StepFrame();
    frame();
  }

  std::vector<double> us;
  us.reserve(static_cast<std::size_t>(frames));
  // Every opening and closing puts a fresh root in a window's slot, made before the old one goes.
  std::vector<const void*> roots(static_cast<std::size_t>(_M_MAN_LIST::Count()) * 2);
  const auto rootOf = [](std::size_t k) {
    return static_cast<const void*>(
        _M_MAN_LIST::At(static_cast<int>(k / 2)).speech.roots[k % 2].get());
  };
  std::uint64_t allocs = 0;
  std::uint64_t steadyAllocs = 0;
  int steadyFrames = 0;
  for (int i = 0; i < frames; ++i) {
    hge->StepFrame();
    for (std::size_t k = 0; k < roots.size(); ++k) roots[k] = rootOf(k);
    const std::uint64_t before = qelt_bench::AllocationCount();
    const qelt_bench::Clock::time_point t0 = qelt_bench::Clock::now();
    frame();
    us.push_back(qelt_bench::Microseconds(t0, qelt_bench::Clock::now()));
    const std::uint64_t made = qelt_bench::AllocationCount() - before;
    allocs += made;
    bool steady = true;
    for (std::size_t k = 0; k < roots.size(); ++k) steady = steady && roots[k] == rootOf(k);
    if (steady) {
      steadyAllocs += made;
      ++steadyFrames;
    }
  }
  ShutdownGame();
  std::printf(
      "bench map_people us_per_frame=%.2f p50=%.2f allocs_per_frame=%.2f "
      "steady_allocs_per_frame=%.2f people=%d frames=%d\n",
      qelt_bench::Mean(us), qelt_bench::Median(us), static_cast<double>(allocs) / frames,
      steadyFrames > 0 ? static_cast<double>(steadyAllocs) / steadyFrames : 0.0, people, frames);
  return 0;
}
