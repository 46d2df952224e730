// The node pools on the headless back end: the frame function ends with the scene update, as the
// game's does, and the render function runs the pools, so FX and deaths follow the frame clock.
#include "game/base/node_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "qelt_engine/core/qelt_cursor.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/scene/qelt_scene.h"
#include "tests/qelt_engine/nodes/node_test_support.h"
#include "tests/support/started_engine_test.h"

namespace tolvarin {
namespace {

using qelt_engine::FXHandle;
using qelt_engine::Node;
using qelt_engine::NodeHandle;
using qelt_engine::Scene;
using qelt_test::DrawLog;
using qelt_test::Probe;
using qelt_test::ProbeNode;
using Names = std::vector<std::string>;

// What the frame and render functions run; set by each test.
NodePool* g_pool = nullptr;
LayerNodePool* g_layer_pool = nullptr;

// Runs before the render function in each frame, so an FX that ends in this update is already
// finished when a layer pool looks at it. Returning false keeps the engine's loop going.
bool UpdateTheScene() {
  qelt_engine::UpdateScene();
  return false;
}
// A NodePool steps its trees while it renders, since the scene does not hold them. A LayerNodePool
// is updated here as well, because its Update also draws the layer.
bool RenderThePools() {
  if (g_pool != nullptr) g_pool->Render();
  if (g_layer_pool != nullptr) g_layer_pool->Update();
  return false;
}

int Listed(const NodeHandle& node) {
  const auto& nodes = Scene::Instance().GetNodes();
  return static_cast<int>(std::count(nodes.begin(), nodes.end(), node));
}

// The listed scene nodes but the cursor's, in list order.
std::vector<NodeHandle> SceneNodes() {
  std::vector<NodeHandle> nodes;
  for (const NodeHandle& n : Scene::Instance().GetNodes())
    if (n->GetLayer() != qelt_engine::CursorStack::kCursorLayer) nodes.push_back(n);
  return nodes;
}

// The root of the tree a pool put into the scene last (a tree enters root first, then its
// children).
NodeHandle LastInScene() {
  // Walks the list backwards and skips nodes with a parent, so after adding a tree with children
  // it returns the tree's root and not its last child.
  const std::vector<NodeHandle> nodes = SceneNodes();
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
    if (!(*it)->HasParent()) return *it;
  return NodeHandle();
}

class NodePoolTest : public qelt_test::StartedEngineTest {
 protected:
  NodePoolTest() { frame_func_ = UpdateTheScene; }

  void SetUp() override {
    StartedEngineTest::SetUp();
    qelt_engine::Core::SetRenderFunc(RenderThePools);
    qelt_engine::ClearScene();
    // Each frame lasts 250 ms, and the FX below are sized to it: short takes two frames, forever
    // restarts after each one, and glide moves 100 px a second, 25 px a frame, until it arrives.
    hge_->SetFrameDelta(0.25f);
    DrawLog().clear();
    // DoString answers 0 on success. Failing here ends the set-up and skips the test body, which
    // could not work without these tables.
    ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(R"(
      FX = {
        short = { stopflags = 1, lifetime = 500, pos = { 0, 0, 0, 0 } },
        forever = { stopflags = 1, lifetime = 250, restarts = -1, pos = { 0, 0, 0, 0 } },
        glide = { stopflags = 2, pos = { 0, 0, 90, 90 }, motion = { type = 1 },
                  velocity = { type = 1, data = { 0, 100, 100 } } },
      }
      local white = { 255, 255, 255, 255 }
      NODES = {
        plain = { node_data = { x = 5, y = 6, hscale = 1, vscale = 1, color = white },
                  children = { { layer = 3, node_data = { hscale = 1, vscale = 1, color = white } } } },
        flash = { fx = "short", die_with_fx_stop = true,
                  node_data = { hscale = 1, vscale = 1, color = white } },
      }
    )"),
              0);
  }
  void TearDown() override {
    // The pools are locals of the test bodies and are gone by now, so the pointers are cleared
    // before anything could render through them. The scene is cleared too, since pools may leave
    // nodes in it.
    g_pool = nullptr;
    g_layer_pool = nullptr;
    qelt_engine::ClearScene();
    StartedEngineTest::TearDown();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) hge_->StepFrame();
  }
  // Clears the log first, so the result holds the names drawn in this one frame, in drawing order.
  Names DrawnInFrame() {
    DrawLog().clear();
    hge_->StepFrame();
    return DrawLog();
  }
};

TEST(NodePoolIdTest, IdsCountUpAndWrapToZeroAfterTheLast) {
  // The last id is followed by 0 and not by a negative number, which keeps ids apart from the -1
  // that a full pool answers.
  const int cases[][2] = {
      {0, 1}, {1, 2}, {41, 42}, {kLastPoolId - 1, kLastPoolId}, {kLastPoolId, 0}};
  for (const auto& c : cases) EXPECT_EQ(NextPoolId(c[0]), c[1]) << c[0];
}

TEST_F(NodePoolTest, IdsStartAtOneInEachPoolAndAgainAfterClearResetOrStopAll) {
  NodePool pool;
  LayerNodePool layer_pool;
  EXPECT_EQ(pool.Add("plain"), 1);
  EXPECT_EQ(pool.Add("plain"), 2);
  EXPECT_EQ(layer_pool.Add("plain", ""), 1);  // ids are per pool
  EXPECT_EQ(layer_pool.Add("plain", ""), 2);
  // After a Clear, Reset or StopAll the old numbers are handed out again, so an id kept from
  // before would name a newer node.
  pool.Clear();
  EXPECT_EQ(pool.Add("plain"), 1);
  layer_pool.Reset(4);
  EXPECT_EQ(layer_pool.Add("plain", ""), 1);
  EXPECT_EQ(layer_pool.Add("plain", ""), 2);
  layer_pool.StopAll();
  EXPECT_EQ(layer_pool.Add("plain", ""), 1);
  EXPECT_EQ(LastInScene()->GetLayer(), 4);  // StopAll keeps the layer Reset gave
}

TEST_F(NodePoolTest, ANodePoolStepsAndDrawsItsTreesInSlotOrderOutsideTheScene) {
  NodePool pool;
  g_pool = &pool;
  std::string victim;
  auto source = Probe("first");
  // The clones carry this callback with its reference to victim. Setting victim later makes the
  // clone of that name kill itself at its next step, with no handle to the clone needed.
  source->on_update = [&victim](ProbeNode& n) {
    if (n.name == victim) n.Kill();
  };
  source->AddChild(Probe("child", 1), false);  // drawn after its layer-0 root
  EXPECT_EQ(pool.AddClone(source), 1);
  source->name = "second";
  EXPECT_EQ(pool.AddClone(source), 2);
  EXPECT_EQ(DrawnInFrame(), (Names{"first", "child", "second", "child"}));
  // The trees stay out of the scene, so Render has to do both the stepping and the drawing.
  EXPECT_TRUE(SceneNodes().empty());
  EXPECT_EQ(source->updates, 0);  // the source is copied, not kept

  // A dead node is drawn in the frame it dies; then its slot is the first free one.
  victim = "first";
  EXPECT_EQ(DrawnInFrame(), (Names{"first", "child", "second", "child"}));
  source->name = "third";
  EXPECT_EQ(pool.AddClone(source), 3);
  // The third tree took slot 0, so it is drawn ahead of the second although it was added later.
  // Order follows slots, not age.
  EXPECT_EQ(DrawnInFrame(), (Names{"third", "child", "second", "child"}));
}

TEST_F(NodePoolTest, AFullNodePoolAnswersMinusOneUntilARenderFreesADeadNodesSlot) {
  NodePool pool;
  g_pool = &pool;
  std::string victim;
  auto source = Probe("");
  source->on_update = [&victim](ProbeNode& n) {
    if (n.name == victim) n.Kill();
  };
  for (int i = 0; i < NodePool::kSlots; ++i) {
    // Each clone is named after its slot index, so a name seen in the drawing order tells which
    // slot it came from.
    source->name = std::to_string(i);
    ASSERT_EQ(pool.AddClone(source), i + 1);
  }
  EXPECT_EQ(pool.AddClone(source), -1);
  EXPECT_EQ(pool.Add("missing"), -1);
  EXPECT_EQ(CountLogLines("node [missing] not found"), 0) << "a full pool loads nothing";
  EXPECT_EQ(pool.AddClone(NodeHandle()), -1);

  victim = "37";
  EXPECT_EQ(pool.AddClone(source), -1) << "dead, but freed only by the next render";
  Frames(1);
  source->name = "new";
  // The refused calls above used up no ids: after 100 nodes the next id is 101.
  EXPECT_EQ(pool.AddClone(source), 101);
  const Names drawn = DrawnInFrame();
  ASSERT_EQ(drawn.size(), 100u);
  EXPECT_EQ(drawn[37], "new");
  EXPECT_EQ(pool.AddClone(source), -1);
}

TEST_F(NodePoolTest, ANodePoolSlotIsFreedWhenItsNodesFxEndsAndKillsIt) {
  NodePool pool;
  g_pool = &pool;
  // The FX lasts 500 ms and die_with_fx_stop makes its end kill the node; a NodePool frees a slot
  // when its node is dead. After one frame, at 250 ms, all the slots are still held.
  for (int i = 0; i < NodePool::kSlots; ++i) ASSERT_EQ(pool.Add("flash"), i + 1);
  ASSERT_EQ(pool.Add("flash"), -1);
  Frames(1);
  EXPECT_EQ(pool.Add("flash"), -1);
  Frames(1);  // half a second: every FX has ended and its node died with it
  // Freed slots are filled again from the first, while the ids go on from 101.
  for (int i = 0; i < NodePool::kSlots; ++i) EXPECT_EQ(pool.Add("flash"), 101 + i);
  EXPECT_EQ(pool.Add("flash"), -1);
  EXPECT_TRUE(hge_->log_lines().empty());
}

TEST_F(NodePoolTest, ALayerPoolPutsItsNodesOnItsLayerInTheOrderOfAdding) {
  LayerNodePool pool;
  g_layer_pool = &pool;
  EXPECT_EQ(pool.AddAt("plain", "", 30, 40), 1);
  const NodeHandle loaded = LastInScene();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetLayer(), LayerNodePool::kDefaultLayer);
  // The pool sets z from the order of adding, 1 for the first node, and overwrites what the
  // description or source gave.
  EXPECT_EQ(loaded->GetZ(), 1.0f);
  EXPECT_EQ(loaded->GetPosition(), qelt_engine::hgeVector(30, 40));
  ASSERT_EQ(loaded->GetChildCount(), 1);
  // The description puts this child on layer 3; the pool moves the whole tree to its own layer, as
  // it draws no other.
  EXPECT_EQ(loaded->GetChild(0)->GetLayer(), LayerNodePool::kDefaultLayer);
  EXPECT_TRUE(loaded->GetChild(0)->IsInScene());
  // Slots count from 0 and ids from 1, so the first id sits in slot 0.
  EXPECT_EQ(pool.FindSlot(1), 0);

  pool.Reset(7);
  EXPECT_EQ(Listed(loaded), 1) << "Reset forgets its nodes without taking them out";
  // Sources on other layers and in the opposite z order: the pool's order is the order of adding.
  auto a = Probe("a", 2, 50.0f), b = Probe("b", 0, -50.0f);
  EXPECT_EQ(pool.AddClone(a, ""), 1);
  EXPECT_EQ(pool.AddClone(b, ""), 2);
  EXPECT_EQ(LastInScene()->GetLayer(), 7);
  // With its own z of -50 this clone would be drawn before the other one, whose source has 50.
  EXPECT_EQ(LastInScene()->GetZ(), 2.0f);
  EXPECT_FALSE(a->IsInScene());
  EXPECT_EQ(DrawnInFrame(), (Names{"a", "b"}));
  EXPECT_EQ(a->updates, 0);
  // The scene steps them once a frame; the pool only draws.
  Frames(2);
  std::vector<int> updates;
  // The plain tree from before the Reset is still listed, so the cast picks out the two probes.
  for (const NodeHandle& n : SceneNodes())
    if (auto probe = std::dynamic_pointer_cast<ProbeNode>(n)) updates.push_back(probe->updates);
  // One frame ran in DrawnInFrame and two more after it. If the pool stepped its nodes as well as
  // the scene, the count would be 6.
  EXPECT_EQ(updates, (std::vector<int>{3, 3}));
}

TEST_F(NodePoolTest, AnFxStartedByNameRunsFromTheGivenPointsAndItsEndFreesTheSlot) {
  LayerNodePool pool;
  g_layer_pool = &pool;
  // Towards the given end, or (0, 0) when only a start is given, or from the node's own place to
  // the description's end when neither is.
  const int to_end = pool.AddFromTo("plain", "glide", 0, 0, 50, 0);
  const NodeHandle a = LastInScene();
  const int to_origin = pool.AddAt("plain", "glide", 0, 100);
  const NodeHandle b = LastInScene();
  const int own = pool.Add("plain", "glide");
  const NodeHandle c = LastInScene();
  ASSERT_EQ((std::vector<int>{to_end, to_origin, own}), (std::vector<int>{1, 2, 3}));

  Frames(1);  // 25 px a frame
  EXPECT_EQ(a->GetPosition(), qelt_engine::hgeVector(25, 0));
  EXPECT_EQ(b->GetPosition(), qelt_engine::hgeVector(0, 75));
  EXPECT_NEAR(c->GetPosition().x, 5 + 85 * 25 / std::hypot(85.0f, 84.0f), 1e-3f);
  Frames(1);
  EXPECT_TRUE(a->GetFx()->IsFinished());
  // By the end of the second frame the slot is free and the node and its child are dead, although
  // the plain description does not ask to die with its FX.
  EXPECT_TRUE(pool.IsDone(to_end));
  EXPECT_FALSE(a->IsAlive());
  EXPECT_FALSE(a->GetChild(0)->IsAlive());
  EXPECT_FALSE(pool.IsDone(to_origin));
  Frames(1);
  EXPECT_EQ(Listed(a), 0) << "the scene drops the dead node at its next update";
  EXPECT_EQ(pool.FindSlot(to_origin), 1);
  Frames(1);
  EXPECT_TRUE(pool.IsDone(to_origin));
  // The first free slot is taken again.
  EXPECT_EQ(pool.AddAt("plain", "", 1, 1), 4);
  EXPECT_EQ(pool.FindSlot(4), 0);
}

TEST_F(NodePoolTest, AnFxDrivenSlotIgnoresTheAliveFlagAndAPlainOneFollowsIt) {
  LayerNodePool pool;
  g_layer_pool = &pool;
  bool kill = false;
  auto source = Probe("mortal");
  source->on_update = [&kill](ProbeNode& n) {
    if (kill) n.Kill();
  };
  const int plain = pool.AddClone(source, "");
  // Both clones die in the same step below. The empty FX name makes a slot follow the node's life;
  // a named FX makes it follow the FX, so the dead node goes on holding its slot.
  const int driven = pool.AddClone(source, "forever");
  Frames(8);  // an FX that restarts for ever never finishes
  EXPECT_FALSE(pool.IsDone(plain));
  EXPECT_FALSE(pool.IsDone(driven));
  kill = true;
  Frames(1);
  EXPECT_TRUE(pool.IsDone(plain));
  EXPECT_FALSE(pool.IsDone(driven)) << "held until its FX ends";
  Frames(1);
  EXPECT_FALSE(pool.IsDone(driven));
  // Stop frees the slot at once, without waiting for a frame.
  pool.Stop(driven);
  EXPECT_TRUE(pool.IsDone(driven));
}

TEST_F(NodePoolTest, AnFxDrivenNodeThatLosesItsFxCountsAsFinished) {
  LayerNodePool pool;
  g_layer_pool = &pool;
  bool drop = false;
  auto source = Probe("bare");
  source->on_update = [&drop](ProbeNode& n) {
    // The slot was set up to wait for an FX that is now gone. Were the missing FX not taken as
    // ended, the slot would be held for ever.
    if (drop) n.SetFx(nullptr);
  };
  const int id = pool.AddClone(source, "forever");
  Frames(2);
  EXPECT_FALSE(pool.IsDone(id));
  drop = true;
  Frames(1);
  EXPECT_TRUE(pool.IsDone(id));
  EXPECT_FALSE(LastInScene()->IsAlive());
}

TEST_F(NodePoolTest, StopTakesANodeOutOfTheSceneWithoutKillingIt) {
  LayerNodePool pool;
  g_layer_pool = &pool;
  // An id that no slot holds counts as done, and stopping it does nothing, so a caller may stop a
  // node that has already ended.
  EXPECT_TRUE(pool.IsDone(12345));
  EXPECT_EQ(pool.FindSlot(12345), -1);
  pool.Stop(12345);
  pool.Stop(-1);
  EXPECT_TRUE(pool.IsDone(0)) << "no used slot holds the ids of free slots";

  const int first = pool.Add("plain", "forever");
  const NodeHandle node = LastInScene();
  const int second = pool.Add("plain", "forever");
  pool.Stop(first);
  EXPECT_TRUE(pool.IsDone(first));
  // Stop marks the whole tree as removed, and the scene drops it at its next update. It stays
  // alive because being removed and being dead are separate states.
  EXPECT_TRUE(node->IsRemoved());
  EXPECT_TRUE(node->GetChild(0)->IsRemoved());
  EXPECT_TRUE(node->IsAlive());
  EXPECT_FALSE(pool.IsDone(second));
  Frames(1);
  EXPECT_EQ(Listed(node), 0);
  EXPECT_EQ(SceneNodes().size(), 2u);  // the second and its child

  pool.StopAll();
  EXPECT_TRUE(pool.IsDone(second));
  for (const NodeHandle& n : SceneNodes()) EXPECT_TRUE(n->IsRemoved());
  Frames(1);
  EXPECT_TRUE(SceneNodes().empty());
}

TEST_F(NodePoolTest, ResetLeavesItsNodesToWhoeverDrawsTheLayer) {
  LayerNodePool pool, other;
  g_layer_pool = &pool;
  pool.Reset(5);
  other.Reset(5);
  pool.AddClone(Probe("mine"), "forever");
  other.AddClone(Probe("theirs"), "");
  // A layer pool draws by layer and not from its slots, so a pool sharing a layer with another
  // draws the other's nodes too.
  EXPECT_EQ(DrawnInFrame(), (Names{"mine", "theirs"})) << "each pool draws the whole layer";

  pool.Reset(6);
  EXPECT_EQ(DrawnInFrame(), Names{}) << "this pool draws layer 6 now";
  g_layer_pool = &other;
  // The forgotten node is still in the scene on layer 5, so the other pool goes on drawing it.
  EXPECT_EQ(DrawnInFrame(), (Names{"mine", "theirs"}));
  EXPECT_EQ(SceneNodes().size(), 2u);
}

TEST_F(NodePoolTest, AFullLayerPoolAnswersMinusOneAndCreatesNothing) {
  LayerNodePool pool;
  auto source = Probe("p");
  for (int i = 0; i < LayerNodePool::kSlots; ++i) ASSERT_EQ(pool.AddClone(source, ""), i + 1);
  // A full pool is noticed before the description is looked up, so the unknown name is not even
  // logged.
  EXPECT_EQ(pool.Add("missing", "short"), -1);
  EXPECT_EQ(pool.AddCloneFromTo(source, "short", 0, 0, 1, 1), -1);
  EXPECT_EQ(CountLogLines("missing"), 0);
  EXPECT_EQ(SceneNodes().size(), 1000u);
  // Id 500 sits in slot 499, which can be taken again at once; no frame has to run for the old
  // node to leave the scene first.
  pool.Stop(500);
  EXPECT_EQ(pool.AddClone(source, ""), 1001);
  EXPECT_EQ(pool.FindSlot(1001), 499);
  EXPECT_EQ(pool.AddClone(NodeHandle(), ""), -1);
}

}  // namespace
}  // namespace tolvarin
