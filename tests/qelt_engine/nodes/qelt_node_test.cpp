#include "qelt_engine/nodes/qelt_node.h"

#include <gtest/gtest.h>

#include <cmath>

#include "qelt_engine/scene/qelt_scene.h"
#include "tests/qelt_engine/nodes/node_test_support.h"

namespace qelt_engine {
namespace {

using qelt_test::DrawLog;
using qelt_test::Probe;
using qelt_test::ProbeNode;
using Names = std::vector<std::string>;

constexpr float kPi = 3.14159265f;

class NodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DrawLog().clear();
    ClearScene();
  }
  void TearDown() override { ClearScene(); }
};

NodeData At(float x, float y) {
  NodeData d;
  d.x = x;
  d.y = y;
  return d;
}

TEST_F(NodeTest, AChildsWorldTransformFollowsItsParentsRotationAndScale) {
  NodeHandle parent = Node::CreateEmpty();
  NodeData p = At(100.0f, 50.0f);
  p.angle = kPi / 2;
  p.hscale = 2.0f;
  p.vscale = 1.0f;
  p.r = 0.5f;
  p.a = 0.5f;
  parent->SetNodeData(p);
  NodeHandle child = Node::CreateEmpty();
  NodeData c = At(10.0f, 0.0f);
  c.angle = 0.25f;
  c.hscale = 3.0f;
  c.vscale = 0.5f;
  c.a = 0.5f;
  child->SetNodeData(c);
  parent->AddChild(child, false);

  parent->UpdateWorld(true);
  const NodeData& w = child->GetWorldData();
  EXPECT_NEAR(w.x, 100.0f, 1e-4f);
  EXPECT_NEAR(w.y, 70.0f, 1e-4f);
  EXPECT_FLOAT_EQ(w.angle, kPi / 2 + 0.25f);
  EXPECT_FLOAT_EQ(w.hscale, 6.0f);
  EXPECT_FLOAT_EQ(w.vscale, 0.5f);
  EXPECT_FLOAT_EQ(w.r, 0.5f);
  EXPECT_FLOAT_EQ(w.g, 1.0f);
  EXPECT_FLOAT_EQ(w.a, 0.25f);

  // A grandchild goes through both transforms; updating the child alone uses the parent's world.
  NodeHandle grandchild = Node::CreateEmpty();
  grandchild->SetNodeData(At(0.0f, 4.0f));
  child->AddChild(grandchild, false);
  child->UpdateWorld(true);
  const float a = kPi / 2 + 0.25f;
  const float vx = 0.0f * 6.0f, vy = 4.0f * 0.5f;
  EXPECT_NEAR(grandchild->GetWorldData().x, w.x + vx * std::cos(a) - vy * std::sin(a), 1e-4f);
  EXPECT_NEAR(grandchild->GetWorldData().y, w.y + vx * std::sin(a) + vy * std::cos(a), 1e-4f);
}

TEST_F(NodeTest, ZAddsUpOnlyAlongOneLayer) {
  auto parent = Probe("parent", 1, 5.0f);
  auto same = Probe("same layer", 1, 2.0f);
  auto other = Probe("other layer", 2, 2.0f);
  parent->AddChild(same, false);
  parent->AddChild(other, false);
  parent->UpdateWorld(true);
  EXPECT_FLOAT_EQ(same->GetWorldData().z, 7.0f);
  EXPECT_FLOAT_EQ(other->GetWorldData().z, 2.0f);

  // Within a layer z decides; across layers the layer does, whatever the z.
  auto low_layer_high_z = Probe("layer 0, z 100", 0, 100.0f);
  parent->AddChild(low_layer_high_z, false);
  DrawTree(parent);
  EXPECT_EQ(DrawLog(), (Names{"layer 0, z 100", "parent", "same layer", "other layer"}));
}

TEST_F(NodeTest, DrawTreeCollectsLevelByLevelThenSortsStably) {
  auto r = Probe("R"), a = Probe("A"), b = Probe("B"), a1 = Probe("A1"), a2 = Probe("A2"),
       b1 = Probe("B1"), a1x = Probe("A1x");
  r->AddChild(a, false);
  r->AddChild(b, false);
  a->AddChild(a1, false);
  a->AddChild(a2, false);
  a1->AddChild(a1x, false);
  b->AddChild(b1, false);
  UpdateAndDrawTree(r);
  EXPECT_EQ(DrawLog(), (Names{"R", "A", "B", "A1", "A2", "A1x", "B1"}));

  DrawLog().clear();
  a->SetZ(-1.0f);  // A and its subtree go first; the rest keep their order
  UpdateAndDrawTree(r);
  EXPECT_EQ(DrawLog(), (Names{"A", "A1", "A2", "A1x", "R", "B", "B1"}));
}

TEST_F(NodeTest, AnInvisibleParentHidesItsWholeSubtree) {
  auto r = Probe("R"), a = Probe("A"), a1 = Probe("A1");
  r->AddChild(a, false);
  a->AddChild(a1, false);
  a->SetVisible(false);
  UpdateAndDrawTree(r);
  EXPECT_FALSE(a1->IsWorldVisible());
  EXPECT_TRUE(a1->IsVisible());
  EXPECT_EQ(DrawLog(), (Names{"R"}));
  DrawLog().clear();
  r->Draw(true);
  EXPECT_EQ(DrawLog(), (Names{"R"}));
}

TEST_F(NodeTest, AnInactiveNodeIsNotSteppedButStillDrawn) {
  auto r = Probe("R"), a = Probe("A"), a1 = Probe("A1"), dead = Probe("dead");
  r->AddChild(a, false);
  a->AddChild(a1, false);
  a->AddChild(dead, false);
  dead->Kill();
  a->SetActive(false);
  UpdateAndDrawTree(r);
  EXPECT_EQ(r->updates, 1);
  EXPECT_EQ(a->updates, 0);
  EXPECT_EQ(a1->updates, 0);
  EXPECT_EQ(a->GetChildCount(), 2);  // no dead-child removal either
  EXPECT_EQ(DrawLog(), (Names{"R", "A", "A1", "dead"}));
}

TEST_F(NodeTest, DeadChildrenAreDrawnUntilTheParentsNextStep) {
  auto r = Probe("R"), a = Probe("A"), b = Probe("B"), c = Probe("C"), a1 = Probe("A1");
  r->AddChild(a, false);
  r->AddChild(b, false);
  r->AddChild(c, false);
  a->AddChild(a1, false);
  a->Die(true);
  EXPECT_FALSE(a->IsAlive());
  EXPECT_FALSE(a1->IsAlive());
  EXPECT_EQ(a->GetChildCount(), 1);  // the list is left as it was
  r->UpdateWorld(true);
  DrawTree(r);
  EXPECT_EQ(DrawLog(), (Names{"R", "A", "B", "C", "A1"}));

  // Only the alive flag counts for the erasing, not the scene's removed mark.
  AddToScene(b, false, true);
  RemoveFromScene(b, false, true);
  DrawLog().clear();
  UpdateAndDrawTree(r);
  EXPECT_EQ(r->GetChildCount(), 2);
  EXPECT_EQ(r->GetChild(0), b);
  EXPECT_EQ(r->GetChild(1), c);
  EXPECT_EQ(DrawLog(), (Names{"R", "B", "C"}));
  EXPECT_TRUE(a->HasParent());  // an erased child keeps its link until the parent goes
}

TEST_F(NodeTest, DyingWithoutChildrenHandsThemUpOneLevel) {
  auto root = Probe("root"), mid = Probe("mid"), sibling = Probe("sibling");
  auto k1 = Probe("k1"), k2 = Probe("k2");
  root->AddChild(mid, false);
  root->AddChild(sibling, false);
  mid->AddChild(k1, false);
  mid->AddChild(k2, false);
  AddToScene(root, false, true);  // the root alone: the handed children must enter on their own

  mid->Die(false);
  EXPECT_FALSE(mid->IsAlive());
  EXPECT_EQ(mid->GetChildCount(), 0);
  ASSERT_EQ(root->GetChildCount(), 4);
  EXPECT_EQ(root->GetChild(2), k1);
  EXPECT_EQ(root->GetChild(3), k2);
  EXPECT_EQ(k1->GetParent(), root.get());
  EXPECT_EQ(k2->GetParent(), root.get());
  EXPECT_TRUE(k1->IsInScene());
  EXPECT_TRUE(k2->IsInScene());

  // A dying root lets its children go.
  auto lone = Probe("lone"), orphan = Probe("orphan");
  lone->AddChild(orphan, false);
  lone->Die(false);
  EXPECT_FALSE(orphan->HasParent());
  EXPECT_EQ(lone->GetChildCount(), 0);
}

TEST_F(NodeTest, CloneTreeMakesAnIndependentCopyOutsideTheScene) {
  auto holder = Probe("holder"), src = Probe("src", 2, 3.0f), kid = Probe("kid"),
       grandkid = Probe("grandkid");
  holder->AddChild(src, false);
  src->AddChild(kid, false);
  kid->AddChild(grandkid, false);
  src->SetPosition(5.0f, 6.0f, false);
  AddToScene(src, true, true);

  NodeHandle copy = src->CloneTree(true);
  ASSERT_NE(copy, src);
  EXPECT_EQ(copy->GetType(), 900);
  EXPECT_EQ(static_cast<ProbeNode&>(*copy).name, "src");
  EXPECT_EQ(copy->GetLayer(), 2);
  EXPECT_FLOAT_EQ(copy->GetZ(), 3.0f);
  EXPECT_EQ(copy->GetPosition(), hgeVector(5.0f, 6.0f));
  EXPECT_FALSE(copy->IsInScene());
  EXPECT_EQ(copy->GetParent(), holder.get());  // the link is kept, not the place in the list
  EXPECT_EQ(holder->GetChildCount(), 1);
  ASSERT_EQ(copy->GetChildCount(), 1);
  NodeHandle kid_copy = copy->GetChild(0);
  EXPECT_NE(kid_copy, kid);
  EXPECT_EQ(kid_copy->GetParent(), copy.get());
  EXPECT_FALSE(kid_copy->IsInScene());
  ASSERT_EQ(kid_copy->GetChildCount(), 1);
  EXPECT_NE(kid_copy->GetChild(0), grandkid);
  EXPECT_EQ(static_cast<ProbeNode&>(*kid_copy->GetChild(0)).name, "grandkid");
  // The source keeps its own children.
  EXPECT_EQ(src->GetChild(0), kid);
  EXPECT_EQ(kid->GetParent(), src.get());

  kid_copy->SetPosition(1.0f, 1.0f, false);
  EXPECT_EQ(kid->GetPosition(), hgeVector(0.0f, 0.0f));

  NodeHandle alone = src->CloneTree(false);
  EXPECT_EQ(alone->GetChildCount(), 0);
  EXPECT_EQ(src->GetChildCount(), 1);
}

TEST_F(NodeTest, DestroyingANodeLeavesAMovedChildWithItsNewParent) {
  auto child = Probe("child");
  auto second = Probe("second");
  {
    auto first = Probe("first");
    first->AddChild(child, false);
    second->AddChild(child, false);  // not taken out of the first list
    EXPECT_EQ(child->GetParent(), second.get());
  }
  EXPECT_EQ(child->GetParent(), second.get());

  // The other way round the link pointed to the destroyed node and is cleared.
  auto third = Probe("third");
  third->AddChild(child, false);
  {
    auto fourth = Probe("fourth");
    fourth->AddChild(child, false);
  }
  EXPECT_FALSE(child->HasParent());
  // The same rule when a parent removes or lets go of a child that moved on.
  second->RemoveChild(child, false);
  third->RemoveAllChildren(false);
  EXPECT_FALSE(child->HasParent());
  auto fifth = Probe("fifth");
  auto sixth = Probe("sixth");
  fifth->AddChild(child, false);
  sixth->AddChild(child, false);
  fifth->RemoveChild(child, false);
  EXPECT_EQ(child->GetParent(), sixth.get());
}

TEST_F(NodeTest, ChildLookupsOutOfRangeAndRemovingStrangers) {
  auto r = Probe("R"), a = Probe("A"), b = Probe("B"), stranger = Probe("stranger");
  r->AddChild(a, false);
  r->AddChild(b, false);
  EXPECT_EQ(r->GetChild(-1), nullptr);
  EXPECT_EQ(r->GetChild(2), nullptr);
  r->RemoveChild(stranger, false);
  r->RemoveChild(nullptr, false);
  r->AddChild(nullptr, false);
  EXPECT_EQ(r->GetChildCount(), 2);
  r->RemoveChild(a, false);
  EXPECT_EQ(r->GetChildCount(), 1);
  EXPECT_EQ(r->GetChild(0), b);
  EXPECT_FALSE(a->HasParent());
}

TEST_F(NodeTest, AChildMayChangeItsParentsListWhileItSteps) {
  auto r = Probe("R"), a = Probe("A"), b = Probe("B");
  auto a1 = Probe("A1"), a2 = Probe("A2");
  r->AddChild(a, false);
  r->AddChild(b, false);
  a->AddChild(a1, false);
  a->AddChild(a2, false);
  // A hands its children up while R walks its list (the list grows under the walk); B takes itself
  // out of R's list while it steps, and only the walk holds it then.
  a->on_update = [](ProbeNode& self) { self.Die(false); };
  b->on_update = [&r](ProbeNode& self) {
    self.on_update = nullptr;
    r->RemoveChild(r->GetChild(1), false);
  };
  b.reset();
  r->Step(true);  // under the sanitizers: no use of a freed node or a moved array
  EXPECT_EQ(a2->updates, 1);
  r->Step(true);  // the dead A is erased now
  EXPECT_EQ(r->GetChildCount(), 2);
  EXPECT_EQ(r->GetChild(0), a1);
}

}  // namespace
}  // namespace qelt_engine
