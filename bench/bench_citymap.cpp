// The city map with all 36 buildings standing (the 28 restorable ones in their three variants by
// turns, the eight scenery pieces) under the map HUD, on the headless back end and the default
// data, the pointer resting on a building so that its name shows. Frames count a fixed 1/60 s.
//
// Prints: bench citymap ms_per_frame=<mean> p50=<median> allocs_per_frame=<heap allocations a
// whole frame once the map is loaded> builds_allocs_per_frame=<those of the buildings' own input,
// update, drawing and hover text> quads=<quads a frame> frames=<counted>
// Goal: no allocation per frame once the map is loaded. The name's fade-in (its effect and sound)
// happens before the counted frames: the pointer has rested long enough.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_game_support.h"
#include "bench/bench_support.h"
#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/buildings.h"
#include "game/city/city_map.h"
#include "game/city/draw_queue.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "platform/headless/hge_impl.h"
#include "qelt_engine/core/qelt_core.h"

namespace {

constexpr float kDelta = 1.0f / 60.0f;
constexpr int kWarmUp = 15;
// Long enough for the name under the pointer to have faded in.
constexpr int kRestFrames = 60;

// Steps frames until the condition holds, tapping a key on every other one; false after limit.
template <typename Done>
bool FramesUntil(platform::headless::HgeImpl* hge, Done done, bool tap, int limit = 20000) {
  for (int frame = 0; frame < limit; ++frame) {
    if (done()) return true;
    if (tap) {
      if (frame % 2 == 0)
        hge->KeyDown(platform::HGEK_SPACE);
      else
        hge->KeyUp(platform::HGEK_SPACE);
    }
    hge->StepFrame();
  }
  return done();
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = qelt_bench::FramesArgument(argc, argv, 600);

  const qelt_bench::BenchHome home("citymap", QELT_SOURCE_DIR, platform::Backend::Headless);
  if (!home.ok()) return 1;

  using namespace tolvarin;
  bool ok = StartGame();
  platform::headless::HgeImpl* hge = platform::headless::Current();
  if (ok && hge != nullptr) {
    hge->SetFrameDelta(kDelta);
    if (ProfileList.active_num >= 0) ProfileList.name[ProfileList.active_num] = "Bench";
    ok = FramesUntil(
        hge, [] { return IsScreenOpen(ScreenId::MainMenu) && !IsTransitionRunning(); }, true);
    hge->KeyUp(platform::HGEK_SPACE);
    if (ok) {
      StartTransition(TransitionId::MenuToMap);
      ok = FramesUntil(
          hge, [] { return IsScreenOpen(ScreenId::MapHud) && !IsTransitionRunning(); }, false);
    }
  } else {
    ok = false;
  }
  if (!ok) {
    std::printf("bench citymap failed: the map did not open\n");
    ShutdownGame();
    return 1;
  }

  // Every building stands; the scenery is its own look whatever the profile says.
  for (int i = 0; i < _M_BUILD_LIST::kMaxBuilds; ++i) {
    CurrentProfile.is_map_build[i] = true;
    CurrentProfile.build_variant[i] = i % 3;
  }
  _M_MAIN.Reset();
  _M_MAIN.Enable();
  hge->MoveMouse(352, 600);  // on the well
  for (int i = 0; i < kRestFrames + kWarmUp; ++i) hge->StepFrame();

  std::vector<double> ms;
  ms.reserve(static_cast<std::size_t>(frames));
  const std::uint64_t allocs_before = qelt_bench::AllocationCount();
  for (int i = 0; i < frames; ++i) {
    const qelt_bench::Clock::time_point t0 = qelt_bench::Clock::now();
    hge->StepFrame();
    ms.push_back(qelt_bench::Microseconds(t0, qelt_bench::Clock::now()) / 1000.0);
  }
  const std::uint64_t allocs = qelt_bench::AllocationCount() - allocs_before;
  const std::size_t quads = hge->last_frame_quads().size();

  // The buildings' own share, as the map calls them each frame (the frame's input and clock stay
  // those of the last frame).
  const std::uint64_t builds_before = qelt_bench::AllocationCount();
  for (int i = 0; i < frames; ++i) {
    hge->Gfx_BeginScene(0);
    _M_MAIN.hoverTaken = false;
    _M_BUILD_LIST::Input();
    _M_BUILD_LIST::Update();
    _M_BUILD_LIST::Render();
    _M_DRAWQUEUE.Flush();
    _M_BUILD_LIST::RenderCoverTexts();
    hge->Gfx_EndScene();
  }
  const std::uint64_t builds_allocs = qelt_bench::AllocationCount() - builds_before;
  ShutdownGame();
  std::printf(
      "bench citymap ms_per_frame=%.3f p50=%.3f allocs_per_frame=%.2f builds_allocs_per_frame=%.2f "
      "quads=%zu frames=%d\n",
      qelt_bench::Mean(ms), qelt_bench::Median(ms), static_cast<double>(allocs) / frames,
      static_cast<double>(builds_allocs) / frames, quads, frames);
  return 0;
}
