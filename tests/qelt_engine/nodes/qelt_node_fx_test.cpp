// Nodes driven by their FX, through the whole frame: the headless back end's clock gives the frame
// delta, the render callback steps and draws a tree, and the recorded quads show what was drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node.h"
#include "tests/qelt_engine/nodes/node_test_support.h"
#include "tests/support/started_engine_test.h"

namespace qelt_engine {
namespace {

using qelt_test::DrawLog;
using qelt_test::Probe;
using qelt_test::ProbeNode;
using Names = std::vector<std::string>;

constexpr float kPi = 3.14159265f;

// Draws one untextured 20 x 20 quad centred on its world position, turned, scaled and tinted by its
// world data.
class QuadNode : public Node {
 public:
  NodeHandle Clone() const override { return std::make_shared<QuadNode>(*this); }
  void Render() override {
    const NodeData& w = GetWorldData();
    const float hx = 10.0f * w.hscale, hy = 10.0f * w.vscale;
    const float c = std::cos(w.angle), s = std::sin(w.angle);
    const float corners[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    platform::hgeQuad quad{};
    for (int i = 0; i < 4; ++i) {
      quad.v[i].x = w.x + corners[i][0] * c - corners[i][1] * s;
      quad.v[i].y = w.y + corners[i][0] * s + corners[i][1] * c;
      quad.v[i].col = w.GetColor().ToARGB();
    }
    Core::GetHge()->Gfx_RenderQuad(&quad);
  }
};

// What a recorded quad shows.
struct Seen {
  float x, y, angle, width, height;
  std::uint32_t color;
};

Seen Look(const platform::hgeQuad& q) {
  Seen seen;
  seen.x = (q.v[0].x + q.v[1].x + q.v[2].x + q.v[3].x) / 4.0f;
  seen.y = (q.v[0].y + q.v[1].y + q.v[2].y + q.v[3].y) / 4.0f;
  seen.angle = std::atan2(q.v[1].y - q.v[0].y, q.v[1].x - q.v[0].x);
  seen.width = std::hypot(q.v[1].x - q.v[0].x, q.v[1].y - q.v[0].y);
  seen.height = std::hypot(q.v[3].x - q.v[0].x, q.v[3].y - q.v[0].y);
  seen.color = q.v[0].col;
  return seen;
}

// The colour word a node shows for the channel bytes an FX gives.
std::uint32_t Shown(std::uint32_t argb) {
  Color c;
  c.SetFromArgb(argb);
  return c.ToARGB();
}

NodeHandle g_root;

bool RenderRoot() {
  UpdateAndDrawTree(g_root);
  return false;
}

class NodeFxTest : public qelt_test::StartedEngineTest {
 protected:
  void SetUp() override {
    StartedEngineTest::SetUp();
    Core::SetRenderFunc(RenderRoot);
    hge_->SetFrameDelta(0.25f);
    DrawLog().clear();
    ASSERT_EQ(Lua::State::Instance().DoString(R"(
      FX = {
        show = { stopflags = 1, lifetime = 1000, pos = { 0, 0, 300, 100 },
                 motion = { type = 1 },
                 velocity = { type = 1, data = { 0, 200, 200 } },
                 angle = { type = 1, data = { 0, 0, 0, 1000, 90, 90 } },
                 hscale = { type = 1, data = { 0, 1, 1, 1000, 3, 3 } },
                 vscale = { type = 1, data = { 0, 1, 1, 1000, 2, 2 } },
                 color_a = { type = 1, data = { 0, 255, 255, 1000, 0, 0 } },
                 color_r = { type = 1, data = { 0, 255, 255, 1000, 51, 51 } } },
        short = { stopflags = 1, lifetime = 500, pos = { 0, 0, 0, 0 } },
        still = { pos = { 0, 0, 0, 0 } },
        glide = { stopflags = 2, pos = { 0, 0, 100, 0 }, motion = { type = 1 },
                  velocity = { type = 1, data = { 0, 100, 100 } } },
      }
      NODE = { fx = "glide", fx_end_coords = { 500, 0 }, die_with_fx_stop = true,
               node_data = { x = 0, y = 0, color = { 128, 255, 255, 255 } } }
    )"),
              0);
  }
  void TearDown() override {
    g_root.reset();
    StartedEngineTest::TearDown();
  }

  // The descriptor NODE with some keys replaced.
  void LoadInto(Node& node, const std::string& changes = "") {
    Lua::State& lua = Lua::State::Instance();
    ASSERT_EQ(lua.DoString(changes), 0);
    node.LoadDescriptor(lua.GetGlobal("NODE"));
  }

  void Frame() { hge_->StepFrame(); }
};

TEST_F(NodeFxTest, AnFxMovesTurnsScalesAndFadesItsNode) {
  auto node = std::make_shared<QuadNode>();
  node->SetPosition(100, 100, false);
  node->StartFx("show");  // from (100, 100) to the description's end (300, 100)
  g_root = node;
  for (int frame = 1; frame <= 5; ++frame) {
    Frame();
    ASSERT_EQ(hge_->last_frame_quads().size(), 1u);
    const Seen seen = Look(hge_->last_frame_quads()[0]);
    const float t = std::min(frame, 4) * 0.25f;  // finished after a second: frozen
    EXPECT_NEAR(seen.x, 100.0f + 200.0f * t, 1e-3f) << frame;
    EXPECT_NEAR(seen.y, 100.0f, 1e-3f) << frame;
    EXPECT_NEAR(seen.angle, kPi / 2 * t, 1e-5f) << frame;
    EXPECT_NEAR(seen.width, 20.0f * (1.0f + 2.0f * t), 1e-3f) << frame;
    EXPECT_NEAR(seen.height, 20.0f * (1.0f + t), 1e-3f) << frame;
    const std::uint32_t a = static_cast<std::uint32_t>(255.0f * (1.0f - t));
    const std::uint32_t r = static_cast<std::uint32_t>(255.0f - 204.0f * t);
    EXPECT_EQ(seen.color, Shown((a << 24) | (r << 16) | 0xFFFFu)) << frame;
    EXPECT_EQ(node->GetFx()->IsFinished(), frame >= 4) << frame;
  }
}

TEST_F(NodeFxTest, ANodeDiesWithItsSubtreeWhenItsFxStops) {
  auto root = Probe("root"), dier = Probe("dier"), leaf = Probe("leaf");
  LoadInto(*dier, R"(NODE.fx = "short")");
  dier->AddChild(leaf, false);
  root->AddChild(dier, false);
  g_root = root;

  Frame();
  EXPECT_TRUE(dier->IsAlive());
  DrawLog().clear();
  Frame();  // the FX reaches its lifetime: both die, and are still drawn in this frame
  EXPECT_FALSE(dier->IsAlive());
  EXPECT_FALSE(leaf->IsAlive());
  EXPECT_EQ(DrawLog(), (Names{"root", "dier", "leaf"}));
  DrawLog().clear();
  Frame();  // the parent's next step drops them
  EXPECT_EQ(DrawLog(), (Names{"root"}));
  EXPECT_EQ(root->GetChildCount(), 0);

  // Without the flag the node outlives its FX, holding its last values.
  auto keeper = Probe("keeper");
  LoadInto(*keeper, R"(NODE.fx = "short"; NODE.die_with_fx_stop = false)");
  g_root = keeper;
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_TRUE(keeper->GetFx()->IsFinished());
  EXPECT_TRUE(keeper->IsAlive());
}

TEST_F(NodeFxTest, AnInactiveNodesFxDoesNotAdvance) {
  auto node = Probe("node"), child = Probe("child");
  LoadInto(*node);  // "glide" from (0, 0) towards fx_end_coords (500, 0) at 100 px/s
  node->AddChild(child, false);
  node->SetActive(false);
  g_root = node;
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(node->GetFx()->GetElapsed(), 0.0f);
  EXPECT_EQ(node->GetPosition(), hgeVector(0, 0));
  EXPECT_EQ(child->updates, 0);
  EXPECT_EQ(DrawLog(), (Names{"node", "child", "node", "child", "node", "child"}));

  node->SetActive(true);
  Frame();
  EXPECT_EQ(node->GetFx()->GetElapsed(), 0.25f);
  EXPECT_FLOAT_EQ(node->GetPosition().x, 25.0f);
  EXPECT_EQ(child->updates, 1);
}

TEST_F(NodeFxTest, ACopiedTreesFxRunsOnItsOwn) {
  auto node = std::make_shared<QuadNode>(), child = std::make_shared<QuadNode>();
  LoadInto(*node);
  LoadInto(*child);
  node->AddChild(child, false);
  g_root = node;
  Frame();
  const NodeHandle copy = node->CloneTree(true);
  ASSERT_NE(copy->GetFx(), nullptr);
  EXPECT_NE(copy->GetFx(), node->GetFx());
  EXPECT_NE(copy->GetChild(0)->GetFx(), child->GetFx());
  EXPECT_EQ(copy->GetFx()->GetElapsed(), 0.25f);

  g_root = copy;  // only the copy is stepped now
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(copy->GetPosition().x, 75.0f);
  EXPECT_FLOAT_EQ(copy->GetChild(0)->GetPosition().x, 75.0f);
  EXPECT_EQ(node->GetFx()->GetElapsed(), 0.25f);
  EXPECT_FLOAT_EQ(node->GetPosition().x, 25.0f);
  EXPECT_FLOAT_EQ(child->GetPosition().x, 25.0f);
}

TEST_F(NodeFxTest, TheFxColourAndScalesReplaceTheDescribedOnes) {
  auto node = Probe("node");
  // Half transparent in the description, no scales (so 0); the FX has no colour or scale tracks.
  LoadInto(*node, R"(NODE.fx = "still"; NODE.node_data.x = 7; NODE.node_data.y = 8)");
  EXPECT_NEAR(node->GetLocalData().a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(node->GetLocalData().hscale, 0.0f);
  g_root = node;
  Frame();
  EXPECT_EQ(node->GetLocalData().GetColor(), Color(1, 1, 1, 1));
  EXPECT_EQ(node->GetLocalData().hscale, 1.0f);
  EXPECT_EQ(node->GetLocalData().vscale, 1.0f);
  EXPECT_EQ(node->GetPosition(), hgeVector(7, 8));
  EXPECT_NEAR(node->GetInitialData().a, 128.0f / 255.0f, 1e-6f);  // the description stays
}

TEST_F(NodeFxTest, SetPositionRestartsTheFxOrOnlyHandsItTheNewStart) {
  // Without motion the FX's point is its start point: moving the start moves the node.
  auto held = Probe("held");
  LoadInto(*held, R"(NODE.fx = "still")");
  g_root = held;
  Frame();
  held->SetPosition(50, 60, false);
  Frame();
  EXPECT_EQ(held->GetPosition(), hgeVector(50, 60));
  EXPECT_EQ(held->GetFx()->GetElapsed(), 0.5f);  // nothing restarted
  held->SetPosition(70, 80, true);
  EXPECT_EQ(held->GetFx()->GetElapsed(), 0.0f);
  Frame();
  EXPECT_EQ(held->GetPosition(), hgeVector(70, 80));

  // A running motion takes the node back to its own point at the next step unless restarted; a
  // restart heads for the description's end point, not the node's fx_end_coords.
  auto glider = Probe("glider");
  LoadInto(*glider, R"(NODE.fx = "glide"; NODE.die_with_fx_stop = false)");
  g_root = glider;
  Frame();
  glider->SetPosition(0, 30, false);
  EXPECT_EQ(glider->GetPosition(), hgeVector(0, 30));
  Frame();
  EXPECT_EQ(glider->GetPosition(), hgeVector(50, 0));
  glider->SetPosition(0, 30, true);
  for (int i = 0; i < 8; ++i) Frame();
  EXPECT_NEAR(glider->GetPosition().x, 100.0f, 1e-3f);
  EXPECT_NEAR(glider->GetPosition().y, 0.0f, 1e-3f);
  EXPECT_TRUE(glider->GetFx()->IsFinished());
}

TEST_F(NodeFxTest, StartFxBeginsAtTheNodesPositionAndReplacesTheOldFx) {
  auto node = Probe("node");
  LoadInto(*node, R"(NODE.die_with_fx_stop = false)");
  g_root = node;
  Frame();
  const FXHandle old = node->GetFx();
  node->StartFx("glide");
  EXPECT_NE(node->GetFx(), old);
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_FLOAT_EQ(node->GetPosition().x, 100.0f);  // from 25 to the description's end
  EXPECT_TRUE(node->GetFx()->IsFinished());
}

TEST_F(NodeFxTest, AMissingFxKeepsTheNodeStillAndNeutralForEver) {
  auto node = Probe("node");
  LoadInto(*node, R"(NODE.fx = "nowhere"; NODE.node_data = { x = 5, y = 6, hscale = 2, angle = 1,
                     color = { 255, 255, 0, 0 } })");
  EXPECT_EQ(CountLogLines("fx descriptor [nowhere] not found"), 1);
  g_root = node;
  for (int i = 0; i < 8; ++i) Frame();
  EXPECT_TRUE(node->IsAlive());
  EXPECT_EQ(node->GetPosition(), hgeVector(5, 6));
  EXPECT_EQ(node->GetLocalData().angle, 0.0f);
  EXPECT_EQ(node->GetLocalData().hscale, 1.0f);
  EXPECT_EQ(node->GetLocalData().GetColor(), Color(1, 1, 1, 1));

  // A malformed one does the same, and the load goes on with the node's own keys and children.
  auto other = Probe("other");
  LoadInto(*other, R"(FX.bad = { pos = 3 }
                      NODE.fx = "bad"; NODE.id = "still here"; NODE.children = { { id = "kid",
                      node_data = { color = { 255, 255, 255, 255 } } } })");
  EXPECT_EQ(CountLogLines("fx descriptor [bad] has no pos"), 1);
  EXPECT_EQ(other->GetId(), "still here");
  EXPECT_EQ(other->GetChildCount(), 1);
  g_root = other;
  Frame();
  EXPECT_TRUE(other->IsAlive());
  EXPECT_EQ(other->GetPosition(), hgeVector(5, 6));
}

}  // namespace
}  // namespace qelt_engine
