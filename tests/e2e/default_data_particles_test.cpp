// The default data's particle effects on the headless back end: every template loads without an
// error and with its pictures, the demo sparkle shows, and a one-shot burst plays out and goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/nodes/qelt_particle_node.h"
#include "qelt_engine/particles/qelt_ps_manager.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "tests/support/default_data_engine.h"

namespace qelt_engine {
namespace {

// These tests check particle templates first as loaded data and then as nodes stepped at 60 frames
// a second. The node tests keep the peak number of quads, since the count changes as particles are
// born and die. One node must outlive its run, while the other must stop being alive by itself.
// Lua globals are shared through one state instance, so what a test leaves there has to be
// removed.
class DefaultDataParticlesTest : public qelt_test::DefaultDataEngineTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartEngine());
    hge_->SetFrameDelta(1.0f / 60.0f);
  }
  void TearDown() override {
    DefaultDataEngineTest::TearDown();
    // The Lua state is still used after the base teardown; dropping PS here keeps its contents
    // from reaching a later test in the same process.
    Lua::State::Instance().DoString("PS = nil");
  }

  // Errors of any module, and the particle modules' warnings.
  int ProblemLines() const {
    return CountLines({"| Error", "| Critical", "qelt_ps_manager"}, /*report=*/true);
  }
};

TEST_F(DefaultDataParticlesTest, EveryTemplateLoadsWithItsPictures) {
  const struct {
    const char* name;
    int emitters, affectors;
  } effects[] = {{"sparkle", 1, 3}, {"smoke", 1, 4}, {"burst", 2, 3}};
  for (const auto& effect : effects) {
    SCOPED_TRACE(effect.name);
    const PSTemplateHandle t = PSManager::GetTemplate(effect.name);
    ASSERT_EQ(t->GetEmitterCount(), effect.emitters);
    EXPECT_EQ(t->GetAffectorCount(), effect.affectors);
    for (int i = 0; i < t->GetEmitterCount(); ++i) {
      const TextureHandle& texture = t->GetEmitter(i)->GetSprite()->GetTexture();
      ASSERT_TRUE(texture);
      // Searching backwards from position 0 can only match at the very start, so this is a prefix
      // test.
      EXPECT_EQ(texture->GetName().rfind("particle_", 0), 0u) << texture->GetName();
      EXPECT_TRUE(texture->IsLoaded());
    }
  }
  EXPECT_EQ(ProblemLines(), 0);
}

TEST_F(DefaultDataParticlesTest, TheDemoSparkleTwinklesAroundItsPlace) {
  const NodeHandle shown = Show(NodeFactory::Instance().LoadNamedNode("demo_sparkle"));
  ASSERT_EQ(shown->GetType(), 3);
  const platform::HTEXTURE sparkle = ResourceManager::FindTexture("particle_sparkle")->GetHandle();
  ASSERT_NE(sparkle, 0u);
  int most = 0;
  for (int frame = 0; frame < 240; ++frame) {  // four seconds
    hge_->StepFrame();
    const auto& quads = hge_->last_frame_quads();
    most = std::max(most, static_cast<int>(quads.size()));
    for (const platform::hgeQuad& q : quads) {
      EXPECT_EQ(q.tex, sparkle);
      const float cx = (q.v[0].x + q.v[2].x) / 2, cy = (q.v[0].y + q.v[2].y) / 2;
      // The centre of each quad must stay within x 220 to 340 and y 10 to 110.
      EXPECT_NEAR(cx, 280.0f, 60.0f);
      EXPECT_NEAR(cy, 60.0f, 50.0f);  // rising from the oval around (280, 80)
    }
  }
  EXPECT_GE(most, 5);
  // After 240 frames the node is still alive, unlike the burst in the next test.
  EXPECT_TRUE(shown->IsAlive());
  EXPECT_EQ(ProblemLines(), 0);
}

TEST_F(DefaultDataParticlesTest, ABurstPlaysOutAndItsNodeGoes) {
  // The entry must be in NODES before LoadNamedNode looks it up by name. With die_with_ps_stop
  // set, the node is expected to go once its particles have stopped, which is what ends the loop
  // below.
  ASSERT_EQ(Lua::State::Instance().DoString(
                "NODES['test_burst'] = { type = 3, ps_file = 'burst', die_with_ps_stop = true, "
                "node_data = { x = 500, y = 400, hscale = 1, vscale = 1, "
                "color = {255, 255, 255, 255} } }"),
            0);
  const NodeHandle shown = Show(NodeFactory::Instance().LoadNamedNode("test_burst"));
  int frames = 0, most = 0;
  // The cap of 600 frames, ten seconds, keeps a node that never dies from hanging the test.
  while (shown->IsAlive() && frames < 600) {
    hge_->StepFrame();
    most = std::max(most, static_cast<int>(hge_->last_frame_quads().size()));
    ++frames;
  }
  // The entry is removed before the expectations; the node is already built and held by its
  // handle.
  Lua::State::Instance().DoString("NODES['test_burst'] = nil");
  EXPECT_FALSE(shown->IsAlive());
  // 70 frames are about 1.17 seconds.
  EXPECT_LT(frames, 70);  // the sparks' longest life after a tenth of a second of births
  EXPECT_GE(most, 40);
  EXPECT_EQ(ProblemLines(), 0);
}

}  // namespace
}  // namespace qelt_engine
