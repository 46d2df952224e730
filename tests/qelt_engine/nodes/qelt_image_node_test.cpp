/*
 * Checks still and animated image nodes from the outside: a script text describes textures,
 * images, counters and nodes, the factory builds a node from it by name, and the quads of one
 * rendered frame show how it was drawn. Show puts the node in a global because the render callback
 * takes no arguments; the callback then updates and draws the tree found there. A node keeps its
 * time between calls, so the milliseconds of successive Show calls add up.
 */
#include "qelt_engine/nodes/qelt_image_node.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qelt_engine/nodes/qelt_animated_image_node.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "tests/qelt_engine/resources/engine_data_test.h"

namespace qelt_engine {
namespace {

// A strip of four 16 by 16 frames on a picture 64 wide: frame n starts at u = n / 4.
const char* const kData = R"(
  TEXTURES = { strip = { file = "strip.png", group = "nodes" } }
  IMAGES = {
    cell = { tex = "strip", x = 0, y = 0, w = 16, h = 16, hot_spot = { 0, 0 }, frames = 4 },
    centred = { tex = "strip", x = 0, y = 0, w = 16, h = 16, hot_spot = { 8, 8 }, frames = 4 },
  }
  COUNTER = {
    slow = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 100 },
    once = { 0, 0, 0, 3, 0, 3, 0, 1, false, 100 },
  }
  local white = { 255, 255, 255, 255 }
  NODES = {
    picture = { type = 1, image = "cell", vivid = true,
                node_data = { x = 10, y = 20, hscale = 1, vscale = 1, color = white } },
    no_image = { type = 1, image = "nowhere", node_data = { x = 5, y = 5, hscale = 1, vscale = 1,
                 color = { 128, 255, 0, 0 } } },
    fading = { type = 2, image = "cell", counter = "slow", alfa_window = 0.5,
               node_data = { hscale = 1, vscale = 1, color = white } },
    plain = { type = 2, image = "cell", counter = "slow",
              node_data = { hscale = 1, vscale = 1, color = white } },
    no_counter = { type = 2, image = "cell", counter = "nowhere", alfa_window = 0.5,
                   node_data = { hscale = 1, vscale = 1, color = white } },
    once = { type = 2, image = "cell", counter = "once", alfa_window = 0.5,
             node_data = { hscale = 1, vscale = 1, color = white } },
    tree = { type = 1, image = "centred",
             node_data = { x = 100, y = 100, hscale = 2, vscale = 2, color = white },
             children = { { type = 2, image = "cell", counter = "slow",
                            node_data = { x = 10, hscale = 1, vscale = 1, color = white } } } },
  })";

// Tells the frame from the quad's left edge in the texture: 0.25 is frame 1, 0.75 is frame 3.
float FirstU(const platform::hgeQuad& q) { return q.v[0].tx; }
int Alpha(const platform::hgeQuad& q) { return static_cast<int>(q.v[0].col >> 24); }

NodeHandle g_shown;
bool RenderShown() {
  // Update and draw happen in one call, so the quads of a frame already show the time that frame
  // added.
  UpdateAndDrawTree(g_shown);
  return false;
}

class ImageNodeTest : public qelt_test::EngineDataTest {
 protected:
  void SetUp() override {
    WritePicture("strip.png", 64, 16);
    render_func_ = RenderShown;
    Start(kData);
  }
  void TearDown() override {
    // The global outlives the fixture; without this reset the last node would be held through the
    // base teardown and into the next test.
    g_shown.reset();
    EngineDataTest::TearDown();
  }
  // Shows a node for one frame of ms milliseconds and answers the quads drawn.
  std::vector<platform::hgeQuad> Show(const NodeHandle& node, int ms) {
    g_shown = node;
    Frame(ms);
    return hge_->last_frame_quads();
  }
};

TEST_F(ImageNodeTest, TheFactoryMakesImageAndAnimatedImageNodes) {
  NodeHandle image = NodeFactory::Instance().LoadNamedNode("picture");
  NodeHandle anim = NodeFactory::Instance().LoadNamedNode("fading");
  EXPECT_EQ(image->GetType(), 1);
  EXPECT_EQ(anim->GetType(), 2);
  ASSERT_NE(std::dynamic_pointer_cast<AnimatedImageNode>(anim), nullptr);
  EXPECT_TRUE(ResourceManager::Find("strip")->IsLoaded()) << "loading the node loads its texture";
  EXPECT_EQ(NodeFactory::Instance().CreateNode(1)->GetType(), 1);
  EXPECT_EQ(NodeFactory::Instance().CreateNode(2)->GetType(), 2);
  EXPECT_TRUE(hge_->log_lines().empty());
}

// Halves go up, also below zero: -2.5 becomes -2, where rounding away from zero would give -3.
TEST_F(ImageNodeTest, AVividNodeIsDrawnAtWholePixels) {
  auto node = std::static_pointer_cast<ImageNode>(NodeFactory::Instance().LoadNamedNode("picture"));
  struct Case {
    bool vivid;
    float x, y, drawn_x, drawn_y;
  };
  for (const Case& c :
       {Case{true, 10.5f, 20.49f, 11.0f, 20.0f}, Case{false, 10.5f, 20.49f, 10.5f, 20.49f},
        Case{true, -2.5f, 0.5f, -2.0f, 1.0f}}) {
    SCOPED_TRACE(c.x);
    node->SetVivid(c.vivid);
    node->SetPosition(c.x, c.y, false);
    const auto quads = Show(node, 16);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].v[0].x, c.drawn_x);
    EXPECT_FLOAT_EQ(quads[0].v[0].y, c.drawn_y);
    // Corner 2 lies opposite corner 0. The width stays 16, so rounding moves the quad and does not
    // stretch it.
    EXPECT_FLOAT_EQ(quads[0].v[2].x, c.drawn_x + 16.0f);
    EXPECT_EQ(quads[0].tex, ResourceManager::FindTexture("strip")->GetHandle());
  }
}

TEST_F(ImageNodeTest, TheWorldColourTintsAllFourCornersTruncated) {
  NodeHandle node = NodeFactory::Instance().LoadNamedNode("picture");
  node->SetColor(1.0f, 0.5f, 0.0f, 1.0f);
  const auto quads = Show(node, 16);
  ASSERT_EQ(quads.size(), 1u);
  // Half of 255 is 127.5, cut to 127 = 0x7F; rounding would give 0x80. The bytes run alpha, red,
  // green, blue.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(quads[0].v[i].col, 0xFFFF7F00u);
}

TEST_F(ImageNodeTest, NodesWithoutImageDrawAnUntexturedQuadInTheirColour) {
  // Made by the factory without a descriptor: a white pixel at the node's place.
  NodeHandle bare = NodeFactory::Instance().CreateNode(1);
  bare->SetPosition(3, 4, false);
  auto quads = Show(bare, 16);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].tex, 0u);
  EXPECT_FLOAT_EQ(quads[0].v[0].x, 3.0f);
  EXPECT_FLOAT_EQ(quads[0].v[2].x, 4.0f);
  EXPECT_EQ(quads[0].v[0].col, 0xFFFFFFFFu);

  // This node has a descriptor, but the image it names is not in IMAGES. It keeps its own colour,
  // given alpha first, and the unknown name is not logged.
  NodeHandle missing = NodeFactory::Instance().LoadNamedNode("no_image");
  quads = Show(missing, 16);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].tex, 0u);
  EXPECT_EQ(quads[0].v[0].col, 0x80FF0000u);
  EXPECT_TRUE(hge_->log_lines().empty());
}

// A frame lasts 100 ms, and alfa_window 0.5 makes its first 50 ms the window. With p as the part
// of the window gone, the new frame first rises at 2p over the whole old one, then the old one
// falls at 2(1 - p). The old frame's quad comes first.
TEST_F(ImageNodeTest, TheAnimatedNodeCrossFadesInsideItsWindow) {
  NodeHandle node = NodeFactory::Instance().LoadNamedNode("fading");
  node->SetColor(1, 1, 1, 0.5f);
  // 101 ms: frame 1, 1 ms in.
  auto quads = Show(node, 101);
  ASSERT_EQ(quads.size(), 2u);
  // 10 ms in: the old frame whole, the new one at 2 x 0.2 of the node's alpha.
  quads = Show(node, 9);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_FLOAT_EQ(FirstU(quads[0]), 0.0f);
  EXPECT_FLOAT_EQ(FirstU(quads[1]), 0.25f);
  EXPECT_EQ(Alpha(quads[0]), 127);
  EXPECT_NEAR(Alpha(quads[1]), 0.4 * 127.5, 1.0);
  // 40 ms in: the new frame whole, the old one at 2 x (1 - 0.8).
  quads = Show(node, 30);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_FLOAT_EQ(FirstU(quads[0]), 0.0f);
  EXPECT_NEAR(Alpha(quads[0]), 0.4 * 127.5, 1.0);
  EXPECT_EQ(Alpha(quads[1]), 127);
  EXPECT_FLOAT_EQ(FirstU(quads[1]), 0.25f);
  // From the end of the window on, the new frame alone.
  for (int ms : {10, 49}) {
    // The clock stands at 150 and then 199 ms, so 50 and 99 ms into frame 1: the window's end
    // itself already counts as outside.
    quads = Show(node, ms);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(FirstU(quads[0]), 0.25f);
    EXPECT_EQ(Alpha(quads[0]), 127);
  }
  quads = Show(node, 2);  // frame 2 begins
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_FLOAT_EQ(FirstU(quads[1]), 0.5f);
}

TEST_F(ImageNodeTest, WithoutAWindowOrACounterEachFrameIsOneQuad) {
  for (const char* name : {"plain", "no_counter"}) {
    SCOPED_TRACE(name);
    NodeHandle node = NodeFactory::Instance().LoadNamedNode(name);
    // Shown at 101, 106 and 156 ms. The first two are 1 and 6 ms into frame 1, where a 0.5 window
    // would give two quads.
    for (int ms : {101, 5, 50}) EXPECT_EQ(Show(node, ms).size(), 1u);
  }
  // Counted before the same node is loaded again below, so it covers a single load.
  EXPECT_EQ(CountLogLines("counter descriptor [nowhere] not found"), 1);
  NodeHandle node = NodeFactory::Instance().LoadNamedNode("no_counter");
  for (int ms : {101, 500}) {
    const auto quads = Show(node, ms);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(FirstU(quads[0]), 0.0f) << "frame 0 for ever";
  }
}

TEST_F(ImageNodeTest, AFinishedCounterHoldsItsLastFrame) {
  NodeHandle node = NodeFactory::Instance().LoadNamedNode("once");
  // Ten steps of 101 ms make 1,010 ms, well past four frames of 100 ms; the next 1,000 ms must
  // change nothing.
  for (int i = 0; i < 10; ++i) Show(node, 101);
  const auto quads = Show(node, 1000);
  ASSERT_FALSE(quads.empty());
  // The newer frame is drawn last, so back() finds it whether or not a cross-fade adds the older
  // one.
  EXPECT_FLOAT_EQ(FirstU(quads.back()), 0.75f);
}

TEST_F(ImageNodeTest, ACloneCarriesTheSpriteAndTheCounterState) {
  NodeHandle node = NodeFactory::Instance().LoadNamedNode("plain");
  Show(node, 250);
  const TextureHandle strip = ResourceManager::FindTexture("strip");
  // Read while the local handle is held, so that handle weighs the same in both readings and the
  // difference of 1 is the copy's.
  const int count = strip->GetReferenceCount();
  NodeHandle copy = node->Clone();
  EXPECT_EQ(strip->GetReferenceCount(), count + 1);
  auto a = std::static_pointer_cast<AnimatedImageNode>(node);
  auto b = std::static_pointer_cast<AnimatedImageNode>(copy);
  EXPECT_EQ(b->GetCounter().GetFrame(), 2);
  EXPECT_FLOAT_EQ(b->GetCounter().GetElapsed(), 50.0f);
  // 50 + 60 = 110 ms takes the copy past the 100 ms mark to frame 3. The original is no longer the
  // shown node, so it is not updated.
  Show(copy, 60);
  EXPECT_EQ(b->GetCounter().GetFrame(), 3);
  EXPECT_EQ(a->GetCounter().GetFrame(), 2) << "the copy steps alone";
}

TEST_F(ImageNodeTest, ChildrenAreDrawnUnderTheirParentsTransform) {
  NodeHandle tree = NodeFactory::Instance().LoadNamedNode("tree");
  const auto quads = Show(tree, 101);
  // The parent's quad comes first: its left edge is 100 - 8 x 2 = 84. The child is placed from the
  // parent's position and not from that corner: 100 + 10 x 2 = 120.
  ASSERT_EQ(quads.size(), 2u);
  // The parent, scaled 2 around its hot spot (8, 8) at (100, 100).
  EXPECT_FLOAT_EQ(quads[0].v[0].x, 84.0f);
  EXPECT_FLOAT_EQ(quads[0].v[2].x, 116.0f);
  // The child at x 10 of the parent's scale, drawn at scale 2 on frame 1.
  EXPECT_FLOAT_EQ(quads[1].v[0].x, 120.0f);
  EXPECT_FLOAT_EQ(quads[1].v[2].x, 152.0f);
  EXPECT_FLOAT_EQ(FirstU(quads[1]), 0.25f);
}

}  // namespace
}  // namespace qelt_engine
