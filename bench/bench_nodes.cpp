// Update and draw of 5,000 scene nodes in trees three deep (50 roots, 9 children each, 10
// grandchildren each), shown with UpdateAndDrawTree onto the headless back end, which records every
// quad. Prints the time per node and the heap allocations per frame once the trees are built.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/bench_support.h"
#include "platform/hge.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace {

using qelt_engine::Node;
using qelt_engine::NodeData;
using qelt_engine::NodeHandle;

constexpr int kTrees = 50;
constexpr int kChildren = 9;
constexpr int kGrandchildren = 10;
// 50 * (1 + 9 + 9 * 10) = 5,000. The result lines divide by this, so it has to match the loops in
// main that build the trees.
constexpr int kNodes = kTrees * (1 + kChildren + kChildren * kGrandchildren);
constexpr int kWarmupFrames = 15;
constexpr int kFrames = 400;

// The fixed seed gives each run the same sequence, so runs of one build measure the same trees.
std::uint32_t g_seed = 12345;
float Random() {
  // The unsigned product wraps modulo 2^32, which is the generator's modulus. Dividing by 2^32
  // gives 0 to 1, and 1 itself can occur because the largest seeds round up as floats.
  g_seed = g_seed * 1664525u + 1013904223u;
  return static_cast<float>(g_seed) / 4294967296.0f;
}

platform::HGE* g_hge = nullptr;

// A node that turns a little each frame and draws one 16x16 quad at its world transform.
class SpriteNode : public Node {
 public:
  explicit SpriteNode(float spin) : spin_(spin) {}
  NodeHandle Clone() const override { return std::make_shared<SpriteNode>(*this); }
  void Update() override { local_.angle += spin_; }
  void Render() override {
    const NodeData& w = world_;
    const float c = std::cos(w.angle), s = std::sin(w.angle);
    const float hx = 8.0f * w.hscale, hy = 8.0f * w.vscale;
    // Corners run round the quad from (-hx, -hy), and the texture coordinates below follow the
    // same order. Unrotated at scale 1 and position (100, 100) they are (92, 92), (108, 92), (108,
    // 108) and (92, 108).
    const float cx[4] = {-hx, hx, hx, -hx}, cy[4] = {-hy, -hy, hy, hy};
    const std::uint32_t col = w.GetColor().ToARGB();
    platform::hgeQuad q;
    for (int i = 0; i < 4; ++i) {
      q.v[i].x = w.x + cx[i] * c - cy[i] * s;
      q.v[i].y = w.y + cx[i] * s + cy[i] * c;
      q.v[i].z = 0.5f;
      q.v[i].col = col;
      q.v[i].tx = (i == 1 || i == 2) ? 1.0f : 0.0f;
      q.v[i].ty = i >= 2 ? 1.0f : 0.0f;
    }
    q.tex = 0;
    q.blend = platform::BLEND_DEFAULT;
    g_hge->Gfx_RenderQuad(&q);
  }

 private:
  float spin_;
};

NodeHandle MakeSprite(float x, float y, float z) {
  // Spin lies between -0.025 and 0.025 radians a frame, so nodes turn both ways.
  auto node = std::make_shared<SpriteNode>((Random() - 0.5f) * 0.05f);
  NodeData d;
  d.x = x;
  d.y = y;
  d.z = z;
  d.angle = Random() * 6.2831853f;
  // One draw serves both axes, keeping the quad square, with sides of 8 to 24 before any parent's
  // scale.
  d.hscale = d.vscale = 0.5f + Random();
  d.r = 0.5f + 0.5f * Random();
  d.g = 0.5f + 0.5f * Random();
  d.b = 0.5f + 0.5f * Random();
  d.a = 0.5f + 0.5f * Random();
  node->SetNodeData(d);
  return node;
}

}  // namespace

int main() {
  platform::SelectBackend(platform::Backend::Headless);
  g_hge = platform::hgeCreate(0x180);
  if (g_hge == nullptr || !g_hge->System_Initiate()) {
    std::fprintf(stderr, "bench nodes: no headless back end\n");
    return 1;
  }

  std::vector<NodeHandle> roots;
  for (int t = 0; t < kTrees; ++t) {
    NodeHandle root = MakeSprite(Random() * 1024.0f, Random() * 768.0f, 0.0f);
    for (int c = 0; c < kChildren; ++c) {
      NodeHandle child = MakeSprite((Random() - 0.5f) * 200.0f, (Random() - 0.5f) * 200.0f,
                                    static_cast<float>(c % 3));
      // Ten grandchildren share so few whole depths that some under each child are always equal.
      for (int g = 0; g < kGrandchildren; ++g) {
        // Depths that interleave across the children, so that every frame's sort has work to do.
        child->AddChild(MakeSprite((Random() - 0.5f) * 40.0f, (Random() - 0.5f) * 40.0f,
                                   std::floor(Random() * 8.0f) - 4.0f),
                        false);
      }
      root->AddChild(child, false);
    }
    roots.push_back(root);
  }

  auto frame = [&roots]() {
    g_hge->Gfx_BeginScene(0);
    for (const NodeHandle& root : roots) qelt_engine::UpdateAndDrawTree(root);
    g_hge->Gfx_EndScene();
  };

  for (int i = 0; i < kWarmupFrames; ++i) frame();

  std::vector<double> frame_us;
  // Reserved before the allocation count is read, so that storing the times adds nothing to it.
  frame_us.reserve(kFrames);
  const std::uint64_t allocations_before = qelt_bench::AllocationCount();
  for (int i = 0; i < kFrames; ++i) {
    const auto start = qelt_bench::Clock::now();
    frame();
    frame_us.push_back(qelt_bench::Microseconds(start, qelt_bench::Clock::now()));
  }
  // Taken before the statistics and the printing, whose own allocations would otherwise be
  // counted.
  const std::uint64_t allocations = qelt_bench::AllocationCount() - allocations_before;

  // A frame of 1,000 us gives 0.2 us per node, its update and draw together.
  const double mean_us_per_node = qelt_bench::Mean(frame_us) / kNodes;
  const double p50_us_per_node = qelt_bench::Median(frame_us) / kNodes;

  std::printf("bench nodes us_per_node=%.4f p50=%.4f allocs_per_frame=%.2f nodes=%d frames=%d\n",
              mean_us_per_node, p50_us_per_node, static_cast<double>(allocations) / kFrames, kNodes,
              kFrames);

  // The trees go while the back end still exists, and g_hge is not used after Release.
  roots.clear();
  g_hge->System_Shutdown();
  g_hge->Release();
  return 0;
}
