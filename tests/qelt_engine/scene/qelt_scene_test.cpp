#include "qelt_engine/scene/qelt_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/qelt_engine/nodes/node_test_support.h"

namespace qelt_engine {
namespace {

using qelt_test::DrawLog;
using qelt_test::Probe;
using qelt_test::ProbeNode;
using Names = std::vector<std::string>;

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearScene();
    UpdateScene();  // settles the dirty flag a previous test may have left
    DrawLog().clear();
  }
  void TearDown() override { ClearScene(); }

  static Names Drawn(int layer) {
    DrawLog().clear();
    RenderSceneLayer(layer);
    return DrawLog();
  }
  static int Listed(const NodeHandle& node) {
    const auto& nodes = Scene::Instance().GetNodes();
    return static_cast<int>(std::count(nodes.begin(), nodes.end(), node));
  }
};

TEST_F(SceneTest, ALayerIsDrawnInZOrderAfterTheUpdateThatSortsIt) {
  auto a = Probe("A", 3), b = Probe("B", 3), other = Probe("other layer", 4, -5.0f);
  AddToScene(a, true, true);
  AddToScene(b, true, true);
  AddToScene(other, true, true);
  UpdateScene();
  EXPECT_EQ(Drawn(3), (Names{"A", "B"}));
  a->SetZ(1.0f);
  EXPECT_EQ(Drawn(3), (Names{"A", "B"}));  // the order changes at the update
  UpdateScene();
  EXPECT_EQ(Drawn(3), (Names{"B", "A"}));
  EXPECT_EQ(Drawn(4), (Names{"other layer"}));

  // A node added after the update is drawn at the end of its layer until the next one.
  auto early = Probe("early", 3, -10.0f);
  AddToScene(early, true, true);
  EXPECT_EQ(Drawn(3), (Names{"B", "A", "early"}));
  UpdateScene();
  EXPECT_EQ(Drawn(3), (Names{"early", "B", "A"}));
}

TEST_F(SceneTest, ResortsAreStable) {
  // More nodes than one insertion run, with keys that repeat, so that merges must keep the order:
  // equal keys stay in the order of adding at the first sort and in list order at every later one.
  std::vector<std::shared_ptr<ProbeNode>> order;
  for (int i = 0; i < 70; ++i) {
    order.push_back(Probe(std::to_string(i), i % 2, static_cast<float>((i * 7) % 5)));
    AddToScene(order.back(), true, true);
  }
  for (int round = 0; round < 4; ++round) {
    UpdateScene();
    std::stable_sort(order.begin(), order.end(), [](const auto& p, const auto& q) {
      return p->GetLayer() < q->GetLayer() ||
             (p->GetLayer() == q->GetLayer() && p->GetWorldData().z < q->GetWorldData().z);
    });
    Names expected;
    for (const auto& n : order) expected.push_back(n->name);
    DrawLog().clear();
    RenderSceneLayer(0);
    RenderSceneLayer(1);
    EXPECT_EQ(DrawLog(), expected) << "round " << round;
    for (int i = 0; i < 70; i += 3) order[i]->SetZ(static_cast<float>((i + round) % 5));
  }
}

TEST_F(SceneTest, AddRemoveAddWithinAFrameKeepsOneEntryInItsPlace) {
  auto first = Probe("first"), n = Probe("n"), last = Probe("last");
  AddToScene(first, true, true);
  AddToScene(n, true, true);
  AddToScene(last, true, true);
  RemoveFromScene(n, true, true);
  EXPECT_TRUE(n->IsRemoved());
  AddToScene(n, true, true);
  EXPECT_EQ(Listed(n), 1);
  EXPECT_TRUE(n->IsInScene());
  EXPECT_FALSE(n->IsRemoved());
  UpdateScene();
  EXPECT_EQ(Listed(n), 1);
  EXPECT_EQ(Drawn(0), (Names{"first", "n", "last"}));
}

TEST_F(SceneTest, ARemovedNodeIsDrawnUntilTheNextUpdate) {
  auto parent = Probe("parent"), child = Probe("child");
  parent->AddChild(child, false);
  AddToScene(parent, true, true);
  UpdateScene();
  RemoveFromScene(parent, true, true);
  EXPECT_EQ(Drawn(0), (Names{"parent", "child"}));
  UpdateScene();
  EXPECT_EQ(Drawn(0), Names{});
  EXPECT_EQ(Listed(parent), 0);
  EXPECT_FALSE(parent->IsInScene());
  EXPECT_FALSE(parent->IsRemoved());
  EXPECT_FALSE(child->IsRemoved());
  EXPECT_EQ(parent->GetChildCount(), 1);  // leaving the scene does not break the tree
}

TEST_F(SceneTest, EachListedNodeIsSteppedOnceAndDrawnOnItsOwn) {
  auto parent = Probe("parent"), child = Probe("child"), outside = Probe("not in the scene");
  parent->AddChild(child, false);
  child->AddChild(outside, false);
  parent->SetPosition(10.0f, 0.0f, false);
  outside->SetPosition(1.0f, 0.0f, false);
  AddToScene(parent, false, true);
  AddToScene(child, false, true);
  UpdateScene();
  EXPECT_EQ(parent->updates, 1);
  EXPECT_EQ(child->updates, 1);
  EXPECT_EQ(outside->updates, 0);
  // The world pass covers a root's whole subtree, also the part outside the scene.
  EXPECT_FLOAT_EQ(outside->GetWorldData().x, 11.0f);
  EXPECT_EQ(Drawn(0), (Names{"parent", "child"}));
}

TEST_F(SceneTest, AKilledParentIsDroppedAndItsListedChildrenStay) {
  auto parent = Probe("parent"), child = Probe("child");
  parent->AddChild(child, false);
  AddToScene(parent, true, true);
  UpdateScene();
  parent->Kill();
  EXPECT_EQ(Drawn(0), (Names{"parent", "child"}));

  // Something still holds the parent: the child keeps its link and gets no world update.
  std::shared_ptr<ProbeNode> keep = parent;
  parent.reset();
  UpdateScene();
  EXPECT_EQ(Listed(keep), 0);
  EXPECT_EQ(Drawn(0), (Names{"child"}));
  EXPECT_EQ(child->GetParent(), keep.get());
  child->SetPosition(5.0f, 0.0f, false);
  UpdateScene();
  EXPECT_FLOAT_EQ(child->GetWorldData().x, 0.0f);

  // Once nothing holds it, the child becomes a root of the world pass.
  keep.reset();
  EXPECT_FALSE(child->HasParent());
  UpdateScene();
  EXPECT_EQ(child->updates, 4);
  EXPECT_FLOAT_EQ(child->GetWorldData().x, 5.0f);
}

TEST_F(SceneTest, ClearEmptiesTheListAndTheFlags) {
  auto a = Probe("a"), b = Probe("b");
  AddToScene(a, true, true);
  AddToScene(b, true, true);
  RemoveFromScene(a, true, true);
  ClearScene();
  EXPECT_TRUE(Scene::Instance().GetNodes().empty());
  EXPECT_FALSE(a->IsInScene());
  EXPECT_FALSE(a->IsRemoved());
  EXPECT_FALSE(b->IsInScene());
  AddToScene(a, true, true);
  EXPECT_EQ(Listed(a), 1);
  EXPECT_TRUE(a->IsInScene());
}

TEST_F(SceneTest, NodesAddedDuringTheUpdatePassAreSteppedFromTheNextUpdate) {
  std::vector<std::shared_ptr<ProbeNode>> spawned;
  auto spawner = Probe("spawner");
  // Every spawned node spawns too: the pass must still end, and the growing list stay valid.
  std::function<void(ProbeNode&)> spawn = [&spawned, &spawn](ProbeNode&) {
    for (int i = 0; i < 10; ++i) {
      spawned.push_back(Probe("spawned"));
      spawned.back()->on_update = spawn;
      AddToScene(spawned.back(), true, true);
    }
  };
  spawner->on_update = spawn;
  AddToScene(spawner, true, true);
  UpdateScene();
  ASSERT_EQ(spawned.size(), 10u);
  for (const auto& n : spawned) EXPECT_EQ(n->updates, 0);
  EXPECT_EQ(Drawn(0).size(), 11u);
  UpdateScene();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(spawned[i]->updates, 1);
  EXPECT_EQ(spawned.size(), 120u);
}

TEST_F(SceneTest, AStepThatEmptiesTheSceneEndsThePass) {
  auto a = Probe("a"), clearer = Probe("clearer"), c = Probe("c");
  clearer->on_update = [](ProbeNode&) { ClearScene(); };
  AddToScene(a, true, true);
  AddToScene(clearer, true, true);
  AddToScene(c, true, true);
  std::weak_ptr<ProbeNode> watch = clearer;
  clearer.reset();  // only the scene holds it while it steps
  UpdateScene();
  EXPECT_EQ(a->updates, 1);
  EXPECT_EQ(c->updates, 0);
  EXPECT_TRUE(watch.expired());
  EXPECT_TRUE(Scene::Instance().GetNodes().empty());
}

TEST_F(SceneTest, AChildAddedToANodeInTheSceneEntersWithItsSubtree) {
  auto parent = Probe("parent"), child = Probe("child"), grandchild = Probe("grandchild");
  child->AddChild(grandchild, false);
  AddToScene(parent, true, true);
  parent->AddChild(child, true);
  EXPECT_TRUE(child->IsInScene());
  EXPECT_TRUE(grandchild->IsInScene());
  parent->RemoveChild(child, true);
  EXPECT_TRUE(child->IsRemoved());
  EXPECT_TRUE(grandchild->IsRemoved());
  EXPECT_FALSE(child->HasParent());
}

}  // namespace
}  // namespace qelt_engine
