// The bomb node on the headless back end: a main animated image whose frame chooses where each
// frame node stands, the frame nodes drawn over it, and clones that start from a fresh base node.
#include "game/level/bomb_node.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "qelt_engine/nodes/qelt_animated_image_node.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "tests/qelt_engine/resources/engine_data_test.h"

namespace tolvarin {
namespace {

using qelt_engine::NodeFactory;
using qelt_engine::NodeHandle;

// Eight frames of 100 ms that wrap; a body 16 by 16 and a spark 4 by 4 on their own pictures.
const char* const kData = R"(
  TEXTURES = { body = { file = "body.png", group = "nodes" },
               spark = { file = "spark.png", group = "nodes" } }
  IMAGES = {
    body = { tex = "body", x = 0, y = 0, w = 16, h = 16, hot_spot = { 0, 0 }, frames = 8 },
    spark = { tex = "spark", x = 0, y = 0, w = 4, h = 4, hot_spot = { 0, 0 } },
  }
  COUNTER = { pulse = { 0, 0, 0, 7, 0, -10000, 0, 1, false, 100 } }
  local white = { 255, 255, 255, 255 }
  local plain = { hscale = 1, vscale = 1, color = white }
  NODES = {
    bomb_body = { type = 2, image = "body", counter = "pulse",
                  node_data = { x = 10, y = 20, hscale = 1, vscale = 1, color = white } },
    bomb_spark = { type = 1, image = "spark", node_data = plain },
    four = { type = 100, node_data = plain, bomb_node = "bomb_body",
             framedata = { { node = "bomb_spark",
                             displacement = { { 1, 2 }, { 3, 4 }, { 5, 6 }, { 7, 8 } } } } },
    ten = { type = 100, node_data = plain, bomb_node = "bomb_body",
            framedata = { { node = "bomb_spark",
                            displacement = { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 }, { 4, 0 },
                                             { 5, 0 }, { 6, 0 }, { 7, 0 }, { 80, 0 },
                                             { 90, 0 } } } } },
    bare = { type = 100, node_data = plain, bomb_node = "bomb_body" },
    bad_list = { type = 100, node_data = plain, bomb_node = "bomb_body", framedata = 5 },
    bad_shift = { type = 100, node_data = plain, bomb_node = "bomb_body",
                  framedata = { { node = "bomb_spark", displacement = "up" },
                                { node = "bomb_spark", displacement = { 7, { 3 } } } } },
  })";

NodeHandle g_shown;
bool RenderShown() {
  qelt_engine::UpdateAndDrawTree(g_shown);
  return false;
}

class BombNodeTest : public qelt_test::EngineDataTest {
 protected:
  void SetUp() override {
    WritePicture("body.png", 128, 16);
    WritePicture("spark.png", 4, 4);
    render_func_ = RenderShown;
    Start(kData);
    NodeFactory::Instance().Register(100, BombNode::Create);
  }
  void TearDown() override {
    g_shown.reset();
    EngineDataTest::TearDown();
  }
  static std::shared_ptr<BombNode> Load(const std::string& name) {
    return std::dynamic_pointer_cast<BombNode>(NodeFactory::Instance().LoadNamedNode(name));
  }
};

TEST_F(BombNodeTest, AFrameNodeTakesTheDisplacementOfTheMainImagesFrame) {
  struct Case {
    const char* node;
    std::vector<float> xs;  // the frame node's x on main frames 0..7
  };
  const Case cases[] = {
      {"four", {1, 3, 5, 7, 1, 3, 5, 7}},
      // Entries past the animation's eight frames are never used.
      {"ten", {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    std::shared_ptr<BombNode> bomb = Load(c.node);
    ASSERT_TRUE(bomb);
    ASSERT_EQ(bomb->frames().size(), 1u);
    g_shown = bomb;
    std::set<int> seen;
    for (int i = 0; i < 20; ++i) {
      Frame(40);
      const int f = bomb->mainNode()->GetCounter().GetFrame();
      seen.insert(f);
      EXPECT_EQ(bomb->frames()[0].node->GetPosition().x, c.xs[f]) << "frame " << f;
    }
    EXPECT_EQ(seen.size(), 8u);
  }
}

TEST_F(BombNodeTest, TheSparkIsDrawnOverTheBodyWhereTheBodyAndItsDisplacementPutIt) {
  std::shared_ptr<BombNode> bomb = Load("four");
  ASSERT_TRUE(bomb);
  bomb->SetPosition(100, 200, false);
  g_shown = bomb;
  Frame(10);
  const std::vector<platform::hgeQuad> quads = hge_->last_frame_quads();
  ASSERT_EQ(quads.size(), 2u);
  // Body at the bomb plus its own place; the spark at the body plus displacement 0 (1, 2).
  EXPECT_EQ(quads[0].v[0].x, 110.0f);
  EXPECT_EQ(quads[0].v[0].y, 220.0f);
  EXPECT_EQ(quads[1].v[0].x, 111.0f);
  EXPECT_EQ(quads[1].v[0].y, 222.0f);
  EXPECT_NE(quads[0].tex, quads[1].tex);
}

TEST_F(BombNodeTest, ItAnswersTypeZeroAndIsNotListedAsAParent) {
  std::shared_ptr<BombNode> bomb = Load("four");
  ASSERT_TRUE(bomb);
  EXPECT_EQ(bomb->GetType(), 0);
  EXPECT_EQ(bomb->GetChildCount(), 0);
  EXPECT_EQ(bomb->mainNode()->GetParent(), bomb.get());
  EXPECT_EQ(bomb->mainNode()->GetChildCount(), 0);
  EXPECT_EQ(bomb->frames()[0].node->GetParent(), bomb->mainNode().get());
}

TEST_F(BombNodeTest, AClonesKeepsItsPartsButStartsFromADefaultBaseNode) {
  std::shared_ptr<BombNode> bomb = Load("four");
  ASSERT_TRUE(bomb);
  bomb->SetPosition(300, 40, false);
  bomb->SetLayer(7, false);
  bomb->SetColor(1, 0, 0, 0.5f);
  const NodeHandle copy = bomb->CloneTree(true);
  auto clone = std::dynamic_pointer_cast<BombNode>(copy);
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->GetPosition().x, 0.0f);
  EXPECT_EQ(clone->GetPosition().y, 0.0f);
  EXPECT_EQ(clone->GetLayer(), 0);
  EXPECT_EQ(clone->GetLocalData().r, 1.0f);
  EXPECT_EQ(clone->GetLocalData().g, 1.0f);
  // Its own main image and frame nodes, linked to it, with the same pictures and displacements.
  ASSERT_NE(clone->mainNode(), bomb->mainNode());
  EXPECT_EQ(clone->mainNode()->GetParent(), clone.get());
  EXPECT_EQ(clone->mainNode()->GetPosition().x, 10.0f);
  ASSERT_EQ(clone->frames().size(), 1u);
  EXPECT_NE(clone->frames()[0].node, bomb->frames()[0].node);
  EXPECT_EQ(clone->frames()[0].node->GetParent(), clone->mainNode().get());
  EXPECT_EQ(clone->frames()[0].displacements.size(), 4u);
  EXPECT_EQ(clone->frames()[0].displacements[3].y, 8.0f);
  bomb.reset();
  // The clone draws on its own once the source is gone.
  g_shown = clone;
  Frame(10);
  EXPECT_EQ(hge_->last_frame_quads().size(), 2u);
}

TEST_F(BombNodeTest, FrameListsOfTheWrongShapeGiveNoFramesOrTheOrigin) {
  struct Case {
    const char* node;
    std::vector<std::vector<float>> frames;  // per frame node: x, y of each displacement
  };
  const Case cases[] = {
      {"bare", {}},
      {"bad_list", {}},
      {"bad_shift", {{}, {0, 0, 3, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    std::shared_ptr<BombNode> bomb = Load(c.node);
    ASSERT_TRUE(bomb);
    ASSERT_EQ(bomb->frames().size(), c.frames.size());
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      const std::vector<platform::hgeVector>& d = bomb->frames()[i].displacements;
      ASSERT_EQ(d.size() * 2, c.frames[i].size());
      for (std::size_t k = 0; k < d.size(); ++k) {
        EXPECT_EQ(d[k].x, c.frames[i][2 * k]);
        EXPECT_EQ(d[k].y, c.frames[i][2 * k + 1]);
      }
    }
    // It steps and draws: the body, and a spark at the body's place for every frame node.
    g_shown = bomb;
    Frame(10);
    EXPECT_EQ(hge_->last_frame_quads().size(), 1 + c.frames.size());
    for (const BombNodeFrame& f : bomb->frames()) {
      if (f.displacements.empty()) EXPECT_EQ(f.node->GetPosition().x, 0.0f);
    }
  }
  EXPECT_EQ(CountLogLines("Lua error"), 0);
}

}  // namespace
}  // namespace tolvarin
