// The default data's lightning bolt on the headless back end: it draws with the effects' segment
// picture from its start to its end point, grows in, stays, fades out and is then transparent.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "qelt_engine/nodes/qelt_lightning_node.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "tests/support/default_data_engine.h"

namespace qelt_engine {
namespace {

// The test loads the texture group, shows the demo bolt and steps frames until the node reports
// that it is done. Each frame must draw one quad per segment, with the last quad ending at the
// bolt's end point. The alpha of the first and last quads tells how far the bolt has grown or
// faded. Clearing the log after start-up lets the final log check cover the test alone.
class DefaultDataLightningTest : public qelt_test::DefaultDataEngineTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartEngine());
    hge_->ClearLogLines();
  }
};

// Takes the highest of the four corners, so 0 means that the whole quad is transparent.
int MaxAlpha(const platform::hgeQuad& q) {
  int a = 0;
  for (const platform::hgeVertex& v : q.v) a = std::max(a, static_cast<int>(v.col >> 24));
  return a;
}

TEST_F(DefaultDataLightningTest, TheDemoBoltGrowsStaysAndFadesAwayBetweenItsEndPoints) {
  ResourceManager::LoadGroup("effects");
  auto bolt = std::dynamic_pointer_cast<LightningNode>(
      Show(NodeFactory::Instance().LoadNamedNode("demo_lightning")));
  ASSERT_NE(bolt, nullptr);
  const std::size_t segments = bolt->GetSegments().size();
  ASSERT_GT(segments, 10u);
  const platform::HTEXTURE picture = ResourceManager::FindTexture("fx_lightning")->GetHandle();
  ASSERT_NE(picture, 0u);

  hge_->SetFrameDelta(1.0f / 60.0f);
  int frames = 0, opaque_frames = 0;
  bool faded_in_part = false;
  // The cap of 600 frames is ten seconds, so a bolt that never ends fails the state check below
  // instead of hanging.
  while (bolt->GetState() != kLightningDone && frames < 600) {
    hge_->StepFrame();
    ++frames;
    const auto& quads = hge_->last_frame_quads();
    ASSERT_EQ(quads.size(), segments);
    for (const platform::hgeQuad& q : quads) {
      ASSERT_EQ(q.tex, picture);
      ASSERT_EQ(q.blend, 0);
    }
    EXPECT_FLOAT_EQ(quads.front().v[0].x, bolt->GetSegments().front().p[1].x);
    EXPECT_FLOAT_EQ(quads.back().v[1].x, 700.0f);
    EXPECT_FLOAT_EQ(quads.back().v[1].y, 560.0f);
    if (MaxAlpha(quads.back()) == 255 && MaxAlpha(quads.front()) == 255) ++opaque_frames;
    // The first quad gone while the last is still visible shows that the fade travels along the
    // bolt.
    if (bolt->GetState() == kLightningVanishing && MaxAlpha(quads.front()) == 0 &&
        MaxAlpha(quads.back()) > 0)
      faded_in_part = true;
  }
  EXPECT_EQ(bolt->GetState(), kLightningDone);
  // Built at load, gone about two seconds later.
  EXPECT_GT(frames, 90);
  // At 60 frames a second these bounds mean between 1.5 and 3 seconds.
  EXPECT_LT(frames, 180);
  EXPECT_GT(opaque_frames, 30);
  EXPECT_TRUE(faded_in_part) << "the fade-out runs from the start to the end";
  // The loop has already required one quad per segment in this last frame, so the check does not
  // pass on an empty list.
  for (const platform::hgeQuad& q : hge_->last_frame_quads()) EXPECT_EQ(MaxAlpha(q), 0);
  EXPECT_TRUE(hge_->log_lines().empty());
}

}  // namespace
}  // namespace qelt_engine
