// 500 townspeople walking their quests on the city map, headless on the default data: the
// roster's per-frame update and its queueing into the map's draw queue, with the queue's flush,
// frames of a fixed 1/60 s.
//
// Prints: bench map_people us_per_frame=<mean> p50=<median> allocs_per_frame=<heap allocations
// of the roster's update, queueing and flush a frame> people=<present> frames=<counted>
// Goal: no allocation per frame.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_game_support.h"
#include "bench/bench_support.h"
#include "game/citymap/m_drawqueue.h"
#include "game/shell/game_start.h"
#include "game/story/m_man_list.h"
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
  std::uint64_t allocs = 0;
  for (int i = 0; i < frames; ++i) {
    hge->StepFrame();
    const std::uint64_t before = qelt_bench::AllocationCount();
    const qelt_bench::Clock::time_point t0 = qelt_bench::Clock::now();
    frame();
    us.push_back(qelt_bench::Microseconds(t0, qelt_bench::Clock::now()));
    allocs += qelt_bench::AllocationCount() - before;
  }
  ShutdownGame();
  std::printf(
      "bench map_people us_per_frame=%.2f p50=%.2f allocs_per_frame=%.2f people=%d frames=%d\n",
      qelt_bench::Mean(us), qelt_bench::Median(us), static_cast<double>(allocs) / frames, people,
      frames);
  return 0;
}
