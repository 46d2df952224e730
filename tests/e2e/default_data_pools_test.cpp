// The default data's pool sparkle on the headless back end: played from both pool types at once,
// it pops up at its place in the effects' star picture, fades out, and frees its slot and leaves
// the screen when its FX ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/base/node_pool.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/scene/qelt_scene.h"
#include "tests/support/default_data_engine.h"

namespace tolvarin {
namespace {

NodePool* g_pool = nullptr;
LayerNodePool* g_layer_pool = nullptr;

bool UpdateTheScene() {
  qelt_engine::UpdateScene();
  return false;
}
bool RenderThePools() {
  g_pool->Render();
  g_layer_pool->Update();
  return false;
}

float CentreX(const platform::hgeQuad& q) { return (q.v[0].x + q.v[2].x) / 2.0f; }
float CentreY(const platform::hgeQuad& q) { return (q.v[0].y + q.v[2].y) / 2.0f; }
int Alpha(const platform::hgeQuad& q) { return static_cast<int>(q.v[0].col >> 24); }

std::vector<qelt_engine::NodeHandle> PoolNodesInScene() {
  std::vector<qelt_engine::NodeHandle> nodes;
  for (const qelt_engine::NodeHandle& n : qelt_engine::Scene::Instance().GetNodes())
    if (n->GetLayer() == LayerNodePool::kDefaultLayer) nodes.push_back(n);
  return nodes;
}

class DefaultDataPoolsTest : public qelt_test::DefaultDataEngineTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartEngine(UpdateTheScene, RenderThePools));
    hge_->ClearLogLines();
    qelt_engine::ClearScene();
  }
  void TearDown() override {
    g_pool = nullptr;
    g_layer_pool = nullptr;
    qelt_engine::ClearScene();
    DefaultDataEngineTest::TearDown();
  }
};

TEST_F(DefaultDataPoolsTest, TheSparklePopsFadesAndFreesItsSlotInBothPools) {
  NodePool pool;
  LayerNodePool layer_pool;
  g_pool = &pool;
  g_layer_pool = &layer_pool;
  // The drawing pool plays the node's own FX; the source is placed first and then copied.
  qelt_engine::NodeHandle source =
      qelt_engine::NodeFactory::Instance().LoadNamedNode("pool_sparkle");
  source->SetPosition(600, 400, true);
  ASSERT_EQ(pool.AddClone(source), 1);
  const int id = layer_pool.AddAt("pool_sparkle", "fx_pool_sparkle", 300, 200);
  ASSERT_EQ(id, 1);
  const platform::HTEXTURE star =
      qelt_engine::ResourceManager::FindTexture("fx_pool_sparkle")->GetHandle();
  ASSERT_NE(star, 0u);

  hge_->SetFrameDelta(1.0f / 60.0f);
  int frames = 0, brightest = 0, faintest = 255;
  while (!layer_pool.IsDone(id) && frames < 120) {
    hge_->StepFrame();
    ++frames;
    const auto& quads = hge_->last_frame_quads();
    ASSERT_EQ(quads.size(), 2u) << frames;
    // In drawing order: the drawing pool's, then the layer's.
    const float places[2][2] = {{600, 400}, {300, 200}};
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(quads[i].tex, star);
      EXPECT_EQ(quads[i].blend, 0);
      EXPECT_NEAR(CentreX(quads[i]), places[i][0], 1e-3f);
      EXPECT_NEAR(CentreY(quads[i]), places[i][1], 1e-3f);
    }
    EXPECT_EQ(Alpha(quads[0]), Alpha(quads[1]));
    brightest = std::max(brightest, Alpha(quads[1]));
    faintest = std::min(faintest, Alpha(quads[1]));
  }
  // Six tenths of a second.
  EXPECT_GE(frames, 35);
  EXPECT_LE(frames, 38);
  EXPECT_EQ(brightest, 255);
  EXPECT_LT(faintest, 10);

  // Both are gone from the screen at the next frame, and their slots are free again.
  hge_->StepFrame();
  EXPECT_TRUE(hge_->last_frame_quads().empty());
  EXPECT_TRUE(PoolNodesInScene().empty());
  EXPECT_EQ(pool.AddClone(source), 2);
  EXPECT_EQ(layer_pool.AddAt("pool_sparkle", "fx_pool_sparkle", 300, 200), 2);
  EXPECT_EQ(layer_pool.FindSlot(2), 0);
  pool.Clear();
  layer_pool.StopAll();
  hge_->StepFrame();
  EXPECT_TRUE(hge_->last_frame_quads().empty());
  EXPECT_TRUE(PoolNodesInScene().empty());
  EXPECT_TRUE(hge_->log_lines().empty());
}

}  // namespace
}  // namespace tolvarin
