// 20,000 live particles (40 particle nodes of 500 each, with a force, a scale, a rotation and a
// colour affector) updated and drawn every frame through the engine on the headless back end,
// which records every quad. Prints the time per particle (update and draw, and each alone) and the
// heap allocations per frame once the pools are full.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "platform/headless/hge_impl.h"
#include "platform/os.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/nodes/qelt_particle_node.h"
#include "qelt_engine/particles/qelt_ps_manager.h"

namespace {

using namespace qelt_engine;
using qelt_bench::Clock;
using qelt_bench::Median;

constexpr int kSystems = 40;
// At 1/60 s a frame this is 3 s. 500 particles at 300 births a second need about 1.7 s, so the
// pools are full well before the counting starts.
constexpr int kWarmupFrames = 180;  // the pools fill in about two seconds
constexpr int kFrames = 400;

// Births outrun deaths (300 a second against lives of 1.5 to 2.5 s), so every pool stays full and
// the births of each frame are scaled down to the records that free up.
const char* const kTemplate = R"(
  PS = PS or {}
  PS["bench_particles"] = {
    emitters = {
      { type = "rect", position = {0, 0}, width = 40, height = 40, duration = -1,
        emission_rate = 300, time_to_live_min = 1.5, time_to_live_max = 2.5,
        velocity_min = 20, velocity_max = 60, direction = 0, spread = 6.28,
        sprite = "particle_spark", blend_mode = 0 },
    },
    affectors = {
      { type = "linear_force", position = {0, 0}, force = {0, 30} },
      { type = "scale", position = {0, 0}, start_scale_min = 0.8, start_scale_max = 1.2,
        end_scale = 0.2 },
      { type = "rotation", position = {0, 0}, start_direction_min = 0, start_direction_max = 1,
        end_direction = 3, end_direction_max = 6 },
      { type = "color", position = {0, 0}, start_color_min = {255, 255, 255, 255},
        start_color_max = {255, 255, 255, 255}, end_color = {0, 255, 120, 40} },
    },
  }
  NODES["bench_particles"] = { type = 3, ps_file = "bench_particles",
    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = {255, 255, 255, 255} } }
)";

std::vector<NodeHandle> g_nodes;
// Render overwrites these and g_live on each frame, and main reads them straight after StepFrame.
double g_update_us = 0.0, g_draw_us = 0.0;
long long g_live = 0;

// Nothing happens here: the particles are updated in Render, so that both halves are timed back to
// back.
bool Frame() { return false; }

// Steps all nodes first and draws them afterwards, so three clock readings split the whole frame,
// with no clock call per node. UpdateWorld counts as drawing.
bool Render() {
  const auto start = Clock::now();
  for (const NodeHandle& node : g_nodes) node->Step(false);
  const auto updated = Clock::now();
  for (const NodeHandle& node : g_nodes) {
    node->UpdateWorld(false);
    node->Draw(false);
  }
  const auto drawn = Clock::now();
  g_update_us = qelt_bench::Microseconds(start, updated);
  g_draw_us = qelt_bench::Microseconds(updated, drawn);
  // Counted after the last clock reading, so it is in neither time. The cast below is unchecked:
  // g_nodes may hold particle nodes only.
  g_live = 0;
  for (const NodeHandle& node : g_nodes)
    g_live += static_cast<ParticleNode&>(*node).GetSystem()->GetLiveCount();
  return false;
}

std::string MakeTempDir(const char* what) {
  std::string pattern = std::string("/tmp/qelt_bench_") + what + "_XXXXXX";
  // mkdtemp replaces the X's in place, so it needs a writable, null-terminated copy. On failure
  // the result is an empty string, which main tests for.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  return mkdtemp(buffer.data()) != nullptr ? std::string(buffer.data()) : std::string();
}

}  // namespace

int main() {
  const std::string data = QELT_SOURCE_DIR "/data";
  const std::string home = MakeTempDir("home"), runtime = MakeTempDir("run");
  if (home.empty() || runtime.empty() || !platform::os::ChangeFolder(data)) {
    std::fprintf(stderr, "bench particles: no folders\n");
    return 1;
  }
  platform::SelectBackend(platform::Backend::Headless);
  // Filled in before Core::Init, so the engine starts with the temporary folders in place.
  platform::os::Overrides& o = platform::os::TestOverrides();
  o.data_home = home;
  o.program_path = data + "/";
  o.runtime_dir = runtime;

  Core::SetFrameFunc(Frame);
  Core::SetRenderFunc(Render);
  // The template runs only once Init has succeeded. It creates PS if needed but expects the NODES
  // table to exist; a Lua error counts as a failed start.
  if (!Core::Init(nullptr) || Lua::State::Instance().DoString(kTemplate) != 0) {
    std::fprintf(stderr, "bench particles: the engine did not start\n");
    Core::Shutdown();
    return 1;
  }
  // The manager is set up again with the template already in the Lua state, and before the first
  // node is loaded.
  PSManager::Clear();
  PSManager::Init();
  for (int i = 0; i < kSystems; ++i) {
    NodeHandle node = NodeFactory::Instance().LoadNamedNode("bench_particles");
    // Nine to a row: node 39 is in column 3 of row 4, at (390, 680). The division is done on
    // integers, so it gives whole rows.
    node->SetPosition(60.0f + 110.0f * static_cast<float>(i % 9),
                      80.0f + 150.0f * static_cast<float>(i / 9), false);
    g_nodes.push_back(node);
  }

  platform::headless::HgeImpl* hge = platform::headless::Current();
  // With a fixed step, births and ages depend on the number of frames and not on the machine's
  // speed.
  hge->SetFrameDelta(1.0f / 60.0f);
  for (int i = 0; i < kWarmupFrames; ++i) hge->StepFrame();

  std::vector<double> total_us, update_us, draw_us;
  total_us.reserve(kFrames);
  update_us.reserve(kFrames);
  draw_us.reserve(kFrames);
  long long live = 0;
  const std::uint64_t allocations_before = qelt_bench::AllocationCount();
  for (int i = 0; i < kFrames; ++i) {
    // The times cover only the two halves timed in Render, while the allocation count spans the
    // whole of StepFrame.
    hge->StepFrame();
    total_us.push_back(g_update_us + g_draw_us);
    update_us.push_back(g_update_us);
    draw_us.push_back(g_draw_us);
    live += g_live;
  }
  const std::uint64_t allocations = qelt_bench::AllocationCount() - allocations_before;
  // Mean live particles in a frame: 8,000,000 summed over 400 frames gives 20,000.
  const double particles = static_cast<double>(live) / kFrames;

  // The update and draw figures are medians taken separately, so they need not add up to the mean
  // or to p50.
  std::printf(
      "bench particles us_per_particle=%.4f allocs_per_frame=%.2f p50=%.4f "
      "update_us_per_particle=%.4f draw_us_per_particle=%.4f particles=%.0f frames=%d\n",
      qelt_bench::Mean(total_us) / particles, static_cast<double>(allocations) / kFrames,
      Median(total_us) / particles, Median(update_us) / particles, Median(draw_us) / particles,
      particles, kFrames);

  // The nodes are released while the engine is still up, and the folders are removed only after it
  // has shut down.
  g_nodes.clear();
  Core::Shutdown();
  Core::ResetForTests();
  std::filesystem::remove_all(home);
  std::filesystem::remove_all(runtime);
  return 0;
}
