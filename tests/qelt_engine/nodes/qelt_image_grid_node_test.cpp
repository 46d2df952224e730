/*
 * Checks the image grid node: where its vertices rest, how displacements, colours and the world
 * transform change them, and how an effect named in the node's data runs. Nodes mostly come from
 * the Lua table NODES through the node factory, and results are read back from the quads a node
 * draws, with DrawnVertex picking a vertex out of a cell. The fixture's Step controls time: it
 * sets the frame delta, advances the engine by one frame and then steps the node. Another node
 * stepped directly afterwards uses that same frame.
 */
#include "qelt_engine/nodes/qelt_image_grid_node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/resources/qelt_sprite.h"
#include "tests/qelt_engine/nodes/grid_test_support.h"

namespace qelt_engine {
namespace {

using qelt_test::DrawnVertex;

// A 200 by 100 part of a 256 by 128 sheet, drawn through grids of 3 rows and 5 columns.
const char* const kData = R"(
  TEXTURES = { sheet = { file = "sheet.png", group = "grid" } }
  IMAGES = {
    panel = { tex = "sheet", x = 10, y = 20, w = 200, h = 100, hot_spot = { 0, 0 },
              blend_mode = 3 },
  }
  local white = { 255, 255, 255, 255 }
  NODES = {
    grid = { type = 5, image = "panel", rows = 3, columns = 5,
             node_data = { hscale = 1, vscale = 1, color = white } },
    turned = { type = 5, image = "panel", rows = 3, columns = 5,
               node_data = { x = 100, y = 100, angle = 1.5707963, hscale = 1, vscale = 1,
                             color = white } },
    flag = { type = 5, image = "panel", rows = 3, columns = 5,
             algorithm = { name = "flag", amplitude = 10, frequency = 3, velocity = 200,
                           darkness = 0.2 },
             node_data = { hscale = 1, vscale = 1, color = white } },
    unknown = { type = 5, image = "panel", rows = 3, columns = 5,
                algorithm = { name = "ripple", amplitude = 10 },
                node_data = { hscale = 1, vscale = 1, color = white } },
    not_a_table = { type = 5, image = "panel", rows = 3, columns = 5, algorithm = "flag",
                    node_data = { hscale = 1, vscale = 1, color = white } },
    one_row = { type = 5, image = "panel", rows = 1, columns = 5,
                node_data = { hscale = 1, vscale = 1, color = white } },
  })";

class ImageGridNodeTest : public qelt_test::GridTest {
 protected:
  void SetUp() override {
    // Written before the start so that the file is on disk before anything can ask for the
    // texture.
    WritePicture("sheet.png", 256, 128);
    Start(kData);
  }
  // Gives null when the named node is of another type. Every call builds a new node, so two loads
  // of one name share neither vertices nor effect progress.
  std::shared_ptr<ImageGridNode> Load(const char* name) {
    return std::dynamic_pointer_cast<ImageGridNode>(NodeFactory::Instance().LoadNamedNode(name));
  }
  // One frame of exactly dt seconds through the node's own update.
  void Step(Node& node, float dt) {
    // The order matters: the delta has to be set before the frame that takes it, and the node
    // steps last so that it sees the new frame.
    hge_->SetFrameDelta(dt);
    hge_->StepFrame();
    node.Step(false);
  }
};

TEST_F(ImageGridNodeTest, AGridRestsOnItsRectangleAndDrawsOneQuadPerCell) {
  const auto node = Load("grid");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->GetType(), 5);
  EXPECT_EQ(node->GetRows(), 3);
  EXPECT_EQ(node->GetColumns(), 5);
  float x, y, w, h;
  node->GetTextureRect(&x, &y, &w, &h);
  EXPECT_EQ(std::vector<float>({x, y, w, h}), std::vector<float>({10, 20, 200, 100}));

  const auto quads = Draw(*node);
  // Three rows and five columns of vertices enclose (3 - 1) x (5 - 1) = 8 cells.
  ASSERT_EQ(quads.size(), 8u);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 5; ++c) {
      SCOPED_TRACE(testing::Message() << "vertex " << c << ", " << r);
      const platform::hgeVertex v = DrawnVertex(quads, 3, 5, c, r);
      // Vertices are spread evenly over the rectangle: 200 / (5 - 1) = 50 across and 100 / (3 - 1)
      // = 50 down.
      EXPECT_FLOAT_EQ(v.x, 50.0f * c);
      EXPECT_FLOAT_EQ(v.y, 50.0f * r);
      // Texture coordinates add the rectangle's corner (10, 20) and divide by the size of the
      // whole sheet, not of the part. The last vertex gives (200 + 10) / 256 across and (100 + 20)
      // / 128 down.
      EXPECT_FLOAT_EQ(v.tx, (50.0f * c + 10.0f) / 256.0f);
      EXPECT_FLOAT_EQ(v.ty, (50.0f * r + 20.0f) / 128.0f);
      EXPECT_FLOAT_EQ(v.z, 0.5f);
      EXPECT_EQ(v.col, 0xFFFFFFFFu);
    }
  }
  const platform::hgeVertex corner = DrawnVertex(quads, 3, 5, 4, 2);
  EXPECT_FLOAT_EQ(corner.tx, 210.0f / 256.0f);
  EXPECT_FLOAT_EQ(corner.ty, 120.0f / 128.0f);
  // Cell (1, 0) in its corner order.
  EXPECT_FLOAT_EQ(quads[1].v[0].x, 50.0f);
  EXPECT_FLOAT_EQ(quads[1].v[1].x, 100.0f);
  EXPECT_FLOAT_EQ(quads[1].v[2].y, 50.0f);
  EXPECT_FLOAT_EQ(quads[1].v[3].x, 50.0f);
  for (const platform::hgeQuad& q : quads) {
    EXPECT_EQ(q.tex, ResourceManager::FindTexture("sheet")->GetHandle());
    EXPECT_EQ(q.blend, 3);
  }
  EXPECT_TRUE(hge_->log_lines().empty());
}

TEST_F(ImageGridNodeTest, TheWorldTransformTurnsTheGridAboutItsTopLeftVertex) {
  const auto node = Load("turned");
  const auto quads = Draw(*node);
  const platform::hgeVertex origin = DrawnVertex(quads, 3, 5, 0, 0);
  const platform::hgeVertex v = DrawnVertex(quads, 3, 5, 1, 0);
  EXPECT_NEAR(origin.x, 100.0f, 1e-3f);
  EXPECT_NEAR(origin.y, 100.0f, 1e-3f);
  // A quarter turn carries the rest offset (50, 0) to (0, 50), and the node's position adds (100,
  // 100). The comparison has a tolerance because the angle is only close to a right angle.
  EXPECT_NEAR(v.x, 100.0f, 1e-3f);
  EXPECT_NEAR(v.y, 150.0f, 1e-3f);
  // Scales apply along the grid's own axes: column 1 of row 1 rests at (50, 50).
  node->SetNodeData([] {
    NodeData d;
    d.hscale = 2.0f;
    d.vscale = 0.5f;
    return d;
  }());
  // The new data replaces the old position and angle too, so only the scales are left: 50 x 2 =
  // 100 and 50 x 0.5 = 25.
  const platform::hgeVertex scaled = Vertex(*node, 1, 1);
  EXPECT_FLOAT_EQ(scaled.x, 100.0f);
  EXPECT_FLOAT_EQ(scaled.y, 25.0f);
}

TEST_F(ImageGridNodeTest, DisplacementsCountFromTheRestPositionTheCentreOrTheOrigin) {
  const auto node = Load("grid");
  // The last argument picks the point to count from: 0 the vertex's rest position, 1 the centre of
  // the rectangle, 2 its origin. A zero offset from the centre lands on (100, 50).
  node->SetDisplacement(1, 1, 0.0f, 0.0f, 1);
  EXPECT_FLOAT_EQ(Vertex(*node, 1, 1).x, 100.0f);
  EXPECT_FLOAT_EQ(Vertex(*node, 1, 1).y, 50.0f);
  // Displacements do not add up. The vertex was at (100, 50), yet the result is its rest position
  // (50, 50) plus (3, -4).
  node->SetDisplacement(1, 1, 3.0f, -4.0f, 0);
  EXPECT_FLOAT_EQ(Vertex(*node, 1, 1).x, 53.0f);
  EXPECT_FLOAT_EQ(Vertex(*node, 1, 1).y, 46.0f);
  node->SetDisplacement(1, 1, 7.0f, 8.0f, 2);
  EXPECT_FLOAT_EQ(Vertex(*node, 1, 1).x, 7.0f);
  EXPECT_FLOAT_EQ(Vertex(*node, 1, 1).y, 8.0f);
  node->SetDisplacement(1, 1, 0.0f, 0.0f, 0);
  EXPECT_FLOAT_EQ(Vertex(*node, 1, 1).x, 50.0f);

  // Outside the grid nothing changes.
  const auto before = Draw(*node);
  // Each pair is a column and a row, one step outside one edge. Both have to be checked
  // separately: counted row by row, (5, 0) would be vertex 5, which is the first of the second row
  // and inside the grid.
  for (const auto& cr : {std::pair<int, int>{5, 0}, {0, 3}, {-1, 0}, {0, -1}}) {
    node->SetDisplacement(cr.first, cr.second, 1.0f, 1.0f, 2);
    node->SetVertexColor(cr.first, cr.second, Color(0, 0, 0, 0));
  }
  const auto after = Draw(*node);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(after[i].v[k].x, before[i].v[k].x);
      EXPECT_EQ(after[i].v[k].y, before[i].v[k].y);
      EXPECT_EQ(after[i].v[k].col, before[i].v[k].col);
    }
  }
}

TEST_F(ImageGridNodeTest, AVertexColourIsTintedByTheWorldColour) {
  const auto node = Load("grid");
  node->SetColor(1.0f, 1.0f, 1.0f, 0.5f);
  node->SetVertexColor(0, 0, Color(0.0f, 0.0f, 0.0f, 1.0f));
  const auto quads = Draw(*node);
  // The vertex colour is multiplied by the node's: black stays black, and the alpha 1 x 0.5 x 255
  // = 127.5 is cut to 0x7F. The neighbouring vertex is still white and takes the alpha alone.
  EXPECT_EQ(quads[0].v[0].col, 0x7F000000u);
  EXPECT_EQ(quads[0].v[1].col, 0x7FFFFFFFu);
  // Setting the rectangle again puts every vertex back at rest, colours included.
  node->SetDisplacement(2, 1, 9.0f, 9.0f, 0);
  // The same rectangle as before, so the reset comes from the call itself and not from a change of
  // size. The node's own half alpha is not part of it and still tints the vertices.
  node->SetTextureRect(10, 20, 200, 100);
  EXPECT_EQ(Draw(*node)[0].v[0].col, 0x7FFFFFFFu);
  EXPECT_FLOAT_EQ(Vertex(*node, 2, 1).x, 100.0f);
}

TEST_F(ImageGridNodeTest, OnlyATableNamingARegisteredEffectGivesAnEffect) {
  EXPECT_NE(Load("flag")->GetEffect(), nullptr);
  EXPECT_EQ(Load("flag")->GetEffect()->GetName(), "flag");
  // An unregistered name, a string in place of the table, and no algorithm entry at all. Each
  // leaves the node without an effect, resting through a step and silent in the log.
  for (const char* name : {"unknown", "not_a_table", "grid"}) {
    SCOPED_TRACE(name);
    const auto node = Load(name);
    EXPECT_EQ(node->GetEffect(), nullptr);
    Step(*node, 0.5f);
    EXPECT_FLOAT_EQ(Vertex(*node, 1, 1).x, 50.0f);
  }
  EXPECT_TRUE(hge_->log_lines().empty());
}

TEST_F(ImageGridNodeTest, GridsWithoutTwoRowsAndColumnsDrawNothing) {
  EXPECT_TRUE(Draw(*Load("one_row")).empty());
  auto node = Load("grid");
  // Pairs of rows and columns. Testing only the number of cells would not be enough: for 0 and 0
  // it is (-1) x (-1) = 1, and for -2 and -3 it is 12, both positive.
  for (const auto& rc : {std::pair<int, int>{0, 0}, {2, 1}, {-2, -3}, {2, 0}, {1, 2}}) {
    node->SetGrid(rc.first, rc.second);
    EXPECT_TRUE(Draw(*node).empty());
    node->SetDisplacement(0, 0, 1.0f, 1.0f, 1);  // ignored or harmless, never out of bounds
  }
  // The same node recovers once its size is valid, and the single cell spans the full 200 by 100,
  // so the rectangle outlived the bad sizes.
  node->SetGrid(2, 2);
  const auto quads = Draw(*node);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0].v[2].x, 200.0f);
  EXPECT_FLOAT_EQ(quads[0].v[2].y, 100.0f);
}

TEST_F(ImageGridNodeTest, AMissingImageGivesUntexturedCellsOverOnePixel) {
  // Created from the bare type number, so no descriptor gives it rows, columns or an image; the
  // test sets them itself.
  auto node = std::static_pointer_cast<ImageGridNode>(NodeFactory::Instance().CreateNode(5));
  node->SetGrid(2, 2);
  node->SetImage(*Sprite::LoadImage("nowhere", true));
  const auto quads = Draw(*node);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].tex, 0u);
  EXPECT_FLOAT_EQ(quads[0].v[2].x, 1.0f);
  EXPECT_FLOAT_EQ(quads[0].v[2].tx, 2.0f);  // (1 + 1) / 1: the rectangle stands in for the texture
}

TEST_F(ImageGridNodeTest, AClonedGridRunsItsOwnCopyOfTheEffectFromTheSameMoment) {
  const auto node = Load("flag");
  // Two seconds of running take the effect away from its start, so that a clone beginning again at
  // 0 would be noticed.
  for (int i = 0; i < 4; ++i) Step(*node, 0.5f);
  const auto copy = std::static_pointer_cast<ImageGridNode>(node->Clone());
  ASSERT_NE(copy->GetEffect(), nullptr);
  EXPECT_NE(copy->GetEffect(), node->GetEffect());
  EXPECT_EQ(copy->GetEffect()->Save(), node->GetEffect()->Save());
  const auto fresh = Load("flag");

  Step(*node, 0.25f);
  // Stepped directly, not through the fixture's Step, which would advance the engine again. All
  // three nodes thus use the one frame of 0.25 s.
  copy->Step(false);
  fresh->Step(false);
  const auto a = Draw(*node), b = Draw(*copy), f = Draw(*fresh);
  // Exact equality is meant: equal state and an equal delta go through the same arithmetic.
  EXPECT_EQ(DrawnVertex(a, 3, 5, 2, 1).x, DrawnVertex(b, 3, 5, 2, 1).x);
  EXPECT_EQ(DrawnVertex(a, 3, 5, 2, 1).col, DrawnVertex(b, 3, 5, 2, 1).col);
  EXPECT_NE(DrawnVertex(a, 3, 5, 2, 1).x, DrawnVertex(f, 3, 5, 2, 1).x)
      << "a new node starts its effect at 0";

  // From here the clocks are apart: only the original steps.
  Step(*node, 0.25f);
  // If the two nodes still shared their effect's progress, the copy would have moved along.
  EXPECT_NE(Vertex(*node, 2, 1).x, Vertex(*copy, 2, 1).x);
}

}  // namespace
}  // namespace qelt_engine
