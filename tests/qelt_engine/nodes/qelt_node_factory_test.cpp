/*
 * Checks how NodeFactory turns Lua tables into nodes and what it hands back when a table is
 * missing or malformed. The fixture registers small node classes, runs a script that fills the
 * global table NODES and notes the height of the Lua stack; the tests load entries by name or by
 * table, and the teardown compares the height again. A failed load is expected to give a usable
 * node and a log line instead of null, so the tests look at both the node and the number of
 * matching log lines.
 */
#include "qelt_engine/nodes/qelt_node_factory.h"

#include <gtest/gtest.h>

#include "qelt_engine/lua/qelt_lua.h"
#include "tests/support/started_engine_test.h"

namespace qelt_engine {
namespace {

// Node classes under ids the engine does not use, standing for the typed classes.
template <int kId>
class TypedNode : public Node {
 public:
  int GetType() const override { return kId; }
  NodeHandle Clone() const override { return std::make_shared<TypedNode>(*this); }
  // Setting the flag is how a test tells a node whose type-specific load ran from one that was
  // merely created: both have the same GetType(), but a created one keeps loaded == false.
  void Load(const Lua::StackValue& descriptor) override {
    loaded = true;
    text = descriptor["text"].ToString();
  }
  static NodeHandle Create() { return std::make_shared<TypedNode>(); }
  bool loaded = false;
  std::string text;
};

// Gives type 250, so in the refusal test a surviving first registration can be told from a
// replacement, which would give 204.
NodeHandle MakeOther() { return std::make_shared<TypedNode<250>>(); }

class NodeFactoryTest : public qelt_test::StartedEngineTest {
 protected:
  void SetUp() override {
    StartedEngineTest::SetUp();
    // The results of Register are not checked. Should an id still be registered from an earlier
    // test, the call is refused and the creator already there is the same function.
    NodeFactory& f = NodeFactory::Instance();
    f.Register(201, TypedNode<201>::Create);
    f.Register(202, TypedNode<202>::Create);
    f.Register(204, TypedNode<204>::Create);
    // DoString returns 0 on success; a failure ends the setup here. Colours are listed as alpha,
    // red, green, blue in 0..255. Apart from "a", "leaf", "parent" and the like, the entries each
    // bend one or more rules: a fractional or textual type, a missing node_data or color, a value
    // of the wrong kind, a child list naming its own entry.
    ASSERT_EQ(Lua::State::Instance().DoString(R"(
      NODES = {
        a = { type = 201, id = "the a", text = "hello",
              node_data = { x = 10, y = 20, z = 3, angle = 0.5, hscale = 2, vscale = 3,
                            color = { 128, 255, 64, 0 } },
              layer = 7, vivid = true, die_with_fx_stop = true },
        truncated = { type = 202.9, node_data = { color = { 255, 255, 255, 255 } } },
        as_text = { type = "204", node_data = { color = { 255, 255, 255, 255 } } },
        unregistered = { type = 6, id = "six", node_data = { x = 4, color = { 255, 1, 2, 3 } },
                         children = { "leaf" } },
        leaf = { id = "leaf", node_data = { x = 1, color = { 255, 255, 255, 255 } } },
        parent = { node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
                   children = { "leaf",
                                { id = "inline", node_data = { color = { 255, 0, 0, 0 } } },
                                42,
                                "a",
                                { id = "broken inline" },
                                "missing" } },
        no_node_data = { id = "x" },
        no_color = { node_data = { x = 1 } },
        node_data_number = { node_data = 5 },
        wrong_types = { type = {}, id = 12, layer = "abc", vivid = "yes",
                        node_data = { x = "7", y = {}, color = { "255", 0, 0, 0 } },
                        fx_end_coords = 3, children = "leaf" },
        typed_broken = { type = 204 },
        loop = { node_data = { color = { 255, 255, 255, 255 } }, children = { "loop" } },
        not_a_table = 5,
      })"),
              0);
    // Taken after the script has run, so that the teardown measures just what the test body left
    // behind.
    top_ = Lua::State::Instance().GetTop();
  }

  // The height is compared before the base class's teardown, while the Lua state the test used can
  // still be asked.
  void TearDown() override {
    EXPECT_EQ(Lua::State::Instance().GetTop(), top_) << "a load left values on the Lua stack";
    StartedEngineTest::TearDown();
  }

  int top_ = 0;
};

// The null check is an ASSERT because the lines after it dereference the node. It returns from
// this helper alone; the calling test goes on.
void ExpectEmptyBaseNode(const NodeHandle& node) {
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->GetType(), 0);
  EXPECT_EQ(node->GetPosition(), hgeVector(0.0f, 0.0f));
  EXPECT_TRUE(node->IsVisible());
  EXPECT_TRUE(node->IsAlive());
  EXPECT_EQ(node->GetChildCount(), 0);
  EXPECT_EQ(node->GetId(), "");
}

TEST_F(NodeFactoryTest, ANamedNodeReadsTheCommonKeysAndItsTypesOwn) {
  NodeHandle node = NodeFactory::Instance().LoadNamedNode("a");
  // An ASSERT, since the static_cast below is unchecked: with another class behind the handle,
  // reading loaded or text would be undefined behaviour.
  ASSERT_EQ(node->GetType(), 201);
  auto& typed = static_cast<TypedNode<201>&>(*node);
  EXPECT_TRUE(typed.loaded);
  EXPECT_EQ(typed.text, "hello");
  EXPECT_EQ(node->GetId(), "the a");
  EXPECT_EQ(node->GetLayer(), 7);
  EXPECT_TRUE(node->IsVivid());
  const NodeData& d = node->GetLocalData();
  EXPECT_FLOAT_EQ(d.x, 10.0f);
  EXPECT_FLOAT_EQ(d.y, 20.0f);
  EXPECT_FLOAT_EQ(d.z, 3.0f);
  EXPECT_FLOAT_EQ(d.angle, 0.5f);
  EXPECT_FLOAT_EQ(d.hscale, 2.0f);
  EXPECT_FLOAT_EQ(d.vscale, 3.0f);
  // The entry's { 128, 255, 64, 0 } is divided by 255 in the order a, r, g, b: 128 gives about
  // 0.502 for alpha and 64 about 0.251 for green.
  EXPECT_FLOAT_EQ(d.a, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(d.r, 1.0f);
  EXPECT_FLOAT_EQ(d.g, 64.0f / 255.0f);
  EXPECT_FLOAT_EQ(d.b, 0.0f);
  EXPECT_FLOAT_EQ(node->GetInitialData().x, 10.0f);
  EXPECT_EQ(CountLogLines("qelt_node_factory"), 0);
}

TEST_F(NodeFactoryTest, ChildrenComeFromNamesAndInlineTablesInArrayOrder) {
  NodeHandle node = NodeFactory::Instance().LoadNamedNode("parent");
  // "leaf", the inline table, "a", the broken inline table (an empty node in its place), "missing"
  // (likewise); the number is skipped.
  ASSERT_EQ(node->GetChildCount(), 5);
  EXPECT_EQ(node->GetChild(0)->GetId(), "leaf");
  EXPECT_EQ(node->GetChild(1)->GetId(), "inline");
  EXPECT_FLOAT_EQ(node->GetChild(1)->GetLocalData().a, 1.0f);
  EXPECT_FLOAT_EQ(node->GetChild(1)->GetLocalData().r, 0.0f);
  EXPECT_EQ(node->GetChild(2)->GetType(), 201);
  // The broken inline table does have an id, but the node in its place has an empty one: nothing
  // of a malformed descriptor is carried over.
  ExpectEmptyBaseNode(node->GetChild(3));
  ExpectEmptyBaseNode(node->GetChild(4));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(node->GetChild(i)->GetParent(), node.get());
  EXPECT_EQ(CountLogLines("NodeFactory::LoadNode : malformed node descriptor"), 1);
  EXPECT_EQ(CountLogLines("node [missing] not found"), 1);

  // Missing scales read 0, not 1.
  NodeHandle leaf = NodeFactory::Instance().LoadNamedNode("leaf");
  EXPECT_FLOAT_EQ(leaf->GetLocalData().hscale, 0.0f);
  EXPECT_FLOAT_EQ(leaf->GetLocalData().vscale, 0.0f);
}

TEST_F(NodeFactoryTest, TheTypeIsTruncatedAndMayBeGivenAsText) {
  // 202.9 must give 202; rounding would give 203, which the fixture does not register.
  EXPECT_EQ(NodeFactory::Instance().LoadNamedNode("truncated")->GetType(), 202);
  EXPECT_EQ(NodeFactory::Instance().LoadNamedNode("as_text")->GetType(), 204);
}

TEST_F(NodeFactoryTest, ATypedLoadOfAnotherTypeGivesAnUnloadedNodeOfTheRequiredClass) {
  // Entry "a" is of type 201. The node is built from the required type, not the entry's, so a
  // caller may cast the result to the class it asked for even after a failure. The empty id below
  // shows that the common keys are not read either.
  NodeHandle node = NodeFactory::Instance().LoadTypedNode(204, "a");
  ASSERT_EQ(node->GetType(), 204);
  EXPECT_FALSE(static_cast<TypedNode<204>&>(*node).loaded);
  EXPECT_EQ(node->GetId(), "");
  EXPECT_EQ(node->GetPosition(), hgeVector(0.0f, 0.0f));
  EXPECT_EQ(CountLogLines(
                "| Error     | node [a] has type 201, required type 204. | at qelt_node_factory:"),
            1);

  NodeHandle same = NodeFactory::Instance().LoadTypedNode(201, "a");
  EXPECT_TRUE(static_cast<TypedNode<201>&>(*same).loaded);
  EXPECT_EQ(same->GetId(), "the a");

  NodeHandle missing = NodeFactory::Instance().LoadTypedNode(204, "nowhere");
  EXPECT_EQ(missing->GetType(), 204);
  EXPECT_EQ(CountLogLines("node [nowhere] not found"), 1);

  // A malformed entry of the right type: the class's defaults, not a half-loaded node.
  NodeHandle broken = NodeFactory::Instance().LoadTypedNode(204, "typed_broken");
  EXPECT_EQ(broken->GetType(), 204);
  EXPECT_FALSE(static_cast<TypedNode<204>&>(*broken).loaded);
  EXPECT_EQ(CountLogLines("node [typed_broken] has a malformed descriptor"), 1);
}

TEST_F(NodeFactoryTest, AMissingEntryGivesAnEmptyBaseNode) {
  // "not_a_table" exists but holds the number 5; it is reported in the same words as a name that
  // is absent.
  for (const char* name : {"nothing here", "not_a_table"}) {
    SCOPED_TRACE(name);
    ExpectEmptyBaseNode(NodeFactory::Instance().LoadNamedNode(name));
    EXPECT_EQ(CountLogLines(std::string("| Error     | node [") + name + "] not found."), 1);
  }
  // Also when NODES itself is gone.
  ASSERT_EQ(Lua::State::Instance().DoString("NODES = nil"), 0);
  ExpectEmptyBaseNode(NodeFactory::Instance().LoadNamedNode("a"));
  EXPECT_EQ(CountLogLines("node [a] not found"), 1);
}

TEST_F(NodeFactoryTest, MalformedDescriptorsAreLoggedAndGiveAnEmptyNode) {
  // The three ways to be malformed: no node_data, a node_data without color, and a node_data that
  // is not a table. So color is required, while a coordinate or scale may be left out.
  for (const char* name : {"no_node_data", "no_color", "node_data_number"}) {
    SCOPED_TRACE(name);
    ExpectEmptyBaseNode(NodeFactory::Instance().LoadNamedNode(name));
    EXPECT_EQ(
        CountLogLines(std::string("| Error     | node [") + name + "] has a malformed descriptor."),
        1);
  }
  // A local of the test body, so it is destroyed before the teardown compares the stack height.
  Lua::StackValue nodes = Lua::State::Instance().GetGlobal("NODES");
  ExpectEmptyBaseNode(NodeFactory::Instance().LoadNode(nodes["no_node_data"]));
  EXPECT_EQ(CountLogLines("NodeFactory::LoadNode : malformed node descriptor"), 1);
  // nodes["leaf"]["id"] is a string, not a table, which gets a different message from a table
  // lacking its required keys.
  ExpectEmptyBaseNode(NodeFactory::Instance().LoadNode(nodes["leaf"]["id"]));
  EXPECT_EQ(CountLogLines("| Error     | NodeFactory::LoadNode : wrong node descriptor."), 1);
}

TEST_F(NodeFactoryTest, ValuesOfTheWrongTypeReadAsTheirDefaults) {
  NodeHandle node = NodeFactory::Instance().LoadNamedNode("wrong_types");
  EXPECT_EQ(node->GetType(), 0);
  // Numbers and numeric text convert into each other: id = 12 reads "12", x = "7" reads 7 and the
  // alpha "255" reads 1. What cannot convert takes the default, as layer = "abc" gives 0, and
  // vivid = "yes" does not count as true.
  EXPECT_EQ(node->GetId(), "12");
  EXPECT_EQ(node->GetLayer(), 0);
  EXPECT_FALSE(node->IsVivid());
  EXPECT_FLOAT_EQ(node->GetLocalData().x, 7.0f);
  EXPECT_FLOAT_EQ(node->GetLocalData().y, 0.0f);
  EXPECT_FLOAT_EQ(node->GetLocalData().a, 1.0f);
  EXPECT_EQ(node->GetChildCount(), 0);  // "children" as a string lists nothing
  EXPECT_EQ(CountLogLines("qelt_node_factory"), 0);
}

TEST_F(NodeFactoryTest, AnUnregisteredTypeLoadsAsABaseNodeWithTheCommonKeys) {
  NodeHandle node = NodeFactory::Instance().LoadNamedNode("unregistered");
  EXPECT_EQ(CountLogLines("| Critical  | node with id 6 not registered in factory."), 1);
  EXPECT_EQ(node->GetType(), 0);
  EXPECT_EQ(node->GetId(), "six");
  EXPECT_FLOAT_EQ(node->GetPosition().x, 4.0f);
  ASSERT_EQ(node->GetChildCount(), 1);
  EXPECT_EQ(node->GetChild(0)->GetId(), "leaf");
  // Create reports an unknown id with null; CreateNode falls back to a base node, so its result
  // can be dereferenced directly.
  EXPECT_EQ(NodeFactory::Instance().Create(6), nullptr);
  EXPECT_EQ(NodeFactory::Instance().CreateNode(6)->GetType(), 0);
}

TEST_F(NodeFactoryTest, ASecondRegistrationOfAnIdIsRefused) {
  // A factory of its own, so these registrations do not reach the shared instance. It already
  // knows id 0, which is why registering 0 below is refused.
  NodeFactory factory;
  EXPECT_EQ(factory.Create(0)->GetType(), 0);
  EXPECT_TRUE(factory.Register(250, MakeOther));
  EXPECT_FALSE(factory.Register(250, TypedNode<204>::Create));
  EXPECT_FALSE(factory.Register(0, TypedNode<204>::Create));
  // Id 251 is free; the null creator is the reason for the refusal, and the id stays unknown
  // afterwards.
  EXPECT_FALSE(factory.Register(251, nullptr));
  EXPECT_EQ(factory.Create(250)->GetType(), 250);
  EXPECT_EQ(factory.Create(0)->GetType(), 0);
  EXPECT_EQ(factory.Create(251), nullptr);
}

TEST_F(NodeFactoryTest, DescriptionsThatNameThemselvesEndInsteadOfNestingForever) {
  NodeHandle node = NodeFactory::Instance().LoadNamedNode("loop");
  int depth = 0;
  // Each level has at most one child here, so following the first child measures the whole depth.
  // The bounds are wide on purpose: they demand real nesting and an end to it, without fixing the
  // exact limit.
  for (NodeHandle n = node; n && n->GetChildCount() > 0; n = n->GetChild(0)) ++depth;
  EXPECT_GT(depth, 10);
  EXPECT_LT(depth, 1000);
  EXPECT_EQ(CountLogLines("node [loop] nested too deeply"), 1);
}

}  // namespace
}  // namespace qelt_engine
