// The default data of the field's blast elements on the headless back end: the bombs draw their
// pulsing body with the spark and its glow over it, the line bonuses, bolts, hits and explosions
// draw, their effects end where the field needs them, and their sounds load.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/level/bomb_node.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/sound/qelt_sound.h"
#include "tests/support/default_data_engine.h"

namespace qelt_engine {
namespace {

// Loads named nodes into a headless engine, draws them frame by frame and judges the quads that
// each frame recorded. SetUp has to start the engine before it registers the bomb creator and
// loads the resource group, and it clears the log last, so ProblemLines counts only what a test
// itself caused. Most tests send a node from Load through Draw and measure the returned quads with
// the small static helpers. The delta set on the back end before the loop decides how much time
// each Draw stands for.
class DefaultDataBonusesTest : public qelt_test::DefaultDataEngineTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartEngine());
    // Registered before a test loads a node, since the bomb test expects the factory to hand back
    // a BombNode.
    NodeFactory::Instance().Register(100, tolvarin::BombNode::Create);
    ResourceManager::LoadGroup("100");
    hge_->ClearLogLines();
  }
  void TearDown() override {
    // The group goes while the engine is still up; the base class's TearDown comes last.
    ResourceManager::UnloadGroup("100");
    DefaultDataEngineTest::TearDown();
  }
  int ProblemLines() const { return CountLines({"| Error", "| Critical", "| Warning"}, true); }
  // Steps the clock first, then updates and draws the tree between scene begin and end. The quads
  // are returned by value, so a caller can keep them after the next frame replaces the back end's
  // list.
  std::vector<platform::hgeQuad> Draw(const NodeHandle& node) const {
    hge_->StepFrame();
    hge_->Gfx_BeginScene(0);
    UpdateAndDrawTree(node);
    hge_->Gfx_EndScene();
    return hge_->last_frame_quads();
  }
  static NodeHandle Load(const std::string& name) {
    return NodeFactory::Instance().LoadNamedNode(name);
  }
  // Corners 0 and 2 are opposite ones, so their difference is the width and their mean the centre:
  // x of 272 and 328 gives width 56 and centre 300. This holds for upright quads; a mirrored one
  // would give a negative width.
  static float Width(const platform::hgeQuad& q) { return q.v[2].x - q.v[0].x; }
  static float CentreX(const platform::hgeQuad& q) { return (q.v[0].x + q.v[2].x) / 2; }
  static float CentreY(const platform::hgeQuad& q) { return (q.v[0].y + q.v[2].y) / 2; }
  // Alpha is the top byte of the colour.
  static int Alpha(const platform::hgeQuad& q) { return int(q.v[0].col >> 24); }
};

TEST_F(DefaultDataBonusesTest, ABombDrawsItsBodyThenTheGlowAndSparkAtTheTopOfItsFuse) {
  struct Case {
    const char* name;
    float body;  // a frame's width
  };
  for (const Case& c : {Case{"bomba", 56}, Case{"bomba_mega", 64}}) {
    SCOPED_TRACE(c.name);
    const NodeHandle bomb = Load(c.name);
    ASSERT_NE(dynamic_cast<tolvarin::BombNode*>(bomb.get()), nullptr);
    bomb->SetPosition(300, 200, true);
    std::set<float> sparkXs;
    hge_->SetFrameDelta(0.05f);
    // 24 frames of 0.05 s cover 1.2 s of the pulse, and the layer order and sizes must hold in
    // each of them.
    for (int frame = 0; frame < 24; ++frame) {
      const std::vector<platform::hgeQuad> quads = Draw(bomb);
      ASSERT_EQ(quads.size(), 3u);
      EXPECT_FLOAT_EQ(Width(quads[0]), c.body);
      EXPECT_FLOAT_EQ(Width(quads[1]), 32) << "the glow";
      EXPECT_FLOAT_EQ(Width(quads[2]), 16) << "the spark";
      EXPECT_FLOAT_EQ(CentreX(quads[1]), CentreX(quads[2]));
      EXPECT_GT(CentreX(quads[2]), 300);
      // The spark must sit more than a quarter of the body's width above the centre: above y 186
      // for the 56 body, above 184 for the 64 one.
      EXPECT_LT(CentreY(quads[2]), 200 - c.body / 4);
      sparkXs.insert(CentreX(quads[2]));
    }
    EXPECT_GT(sparkXs.size(), 2u) << "the spark moves with the pulse";
  }
  EXPECT_EQ(ProblemLines(), 0);
}

TEST_F(DefaultDataBonusesTest, LineBonusesBoltsHitsAndExplosionsDraw) {
  const char* const sides[] = {"u", "u_r", "d_r", "d", "d_l", "u_l"};
  std::vector<std::string> names = {"vzriv_bomba", "vzriv_megabomba"};
  for (int k = 0; k < 5; ++k) names.push_back("bon_" + std::to_string(k));
  for (const char* side : sides) {
    names.push_back(std::string("molniya_") + side);
    names.push_back(std::string("molniya_popala_") + side);
  }
  std::set<platform::HTEXTURE> lineTextures;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const NodeHandle node = Load(name);
    node->SetPosition(300, 200, true);
    const std::vector<platform::hgeQuad> quads = Draw(node);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NE(quads[0].tex, 0u);
    // rfind from position 0 is a starts-with test, so only the five line bonuses are measured and
    // add their texture to the set.
    if (name.rfind("bon_", 0) == 0) {
      EXPECT_FLOAT_EQ(Width(quads[0]), 56);
      EXPECT_FLOAT_EQ(CentreX(quads[0]), 300);
      lineTextures.insert(quads[0].tex);
    }
  }
  EXPECT_EQ(lineTextures.size(), 5u) << "each kind its own picture";
  EXPECT_EQ(ProblemLines(), 0);
}

TEST_F(DefaultDataBonusesTest, ThePreviewEndsShownAndTheFlashesEndGone) {
  struct Case {
    const char* node;
    const char* fx;
    int endAlpha;
  };
  const Case cases[] = {
      {"videlen_bomboyy", "Poyavl_Sbit_Bomboy", 255},
      {"molniya_popala_u", "molniya_popala", 0},
      {"vzriv_bomba", "vzriv_bomba", 0},
      {"vzriv_megabomba", "vzriv_megabomba", 0},
  };
  hge_->SetFrameDelta(0.02f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fx);
    const NodeHandle node = Load(c.node);
    node->SetPosition(200, 150, true);
    node->StartFx(c.fx);
    // Stops the test here if no effect started, as the loop's end dereferences it.
    ASSERT_TRUE(node->GetFx());
    std::vector<platform::hgeQuad> quads;
    // Fifty frames of 0.02 s give each effect one second to finish; only the last frame's quads
    // are kept.
    for (int frame = 0; frame < 50; ++frame) quads = Draw(node);
    EXPECT_TRUE(node->GetFx()->IsFinished());
    // A flash that has faded out still records its quad, with alpha 0, so the count stays 1 in
    // both outcomes.
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(Alpha(quads[0]), c.endAlpha);
  }
  EXPECT_EQ(ProblemLines(), 0);
}

TEST_F(DefaultDataBonusesTest, TheirSoundsLoad) {
  for (const char* name : {"g_bomb_expl", "g_megabomb_expl", "g_lightning", "g_lightning_delete"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Sound::Load(name));
  }
  EXPECT_EQ(CountLines({"| Error", "| Critical"}, true), 0);
}

}  // namespace
}  // namespace qelt_engine
