// The default data's engine file on the headless back end: the fonts' textures and images are
// there in their group, and the demo picture and animated picture draw and animate.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/resources/qelt_sprite.h"
#include "tests/support/default_data_engine.h"

namespace qelt_engine {
namespace {

using DefaultDataPicturesTest = qelt_test::DefaultDataEngineTest;

TEST_F(DefaultDataPicturesTest, TheFontTexturesLoadAndUnloadAsTheirGroup) {
  const char* const fonts[] = {"font_small_light", "font_small_dark", "font_large_light",
                               "font_large_dark", "font_mono_dark"};
  // The particle templates' pictures are loaded at start-up with them; the fonts wait for their
  // group.
  const int before = hge_->live_textures();
  for (const char* name : fonts) {
    SCOPED_TRACE(name);
    const TextureHandle t = ResourceManager::FindTexture(name);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->GetGroup(), "fonts");
    EXPECT_FALSE(t->IsLoaded());
  }
  ResourceManager::LoadGroup("fonts");
  EXPECT_EQ(hge_->live_textures(), before + 5);
  for (const char* name : fonts) {
    SCOPED_TRACE(name);
    const SpriteHandle glyphs = Sprite::LoadImage(name, true);
    EXPECT_EQ(glyphs->GetTexture()->GetName(), name);
    EXPECT_EQ(glyphs->GetFrameCount(), 327);
  }
  ResourceManager::UnloadGroup("fonts");
  EXPECT_EQ(hge_->live_textures(), before);
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(DefaultDataPicturesTest, TheDemoPictureDrawsAndTheAnimatedOneCountsThroughItsFrames) {
  const NodeHandle image = Show(NodeFactory::Instance().LoadNamedNode("demo_image"));
  const NodeHandle counter = Show(NodeFactory::Instance().LoadNamedNode("demo_counter"));
  EXPECT_EQ(image->GetType(), 1);
  EXPECT_EQ(counter->GetType(), 2);
  const platform::HTEXTURE sheet = ResourceManager::FindTexture("font_large_light")->GetHandle();
  ASSERT_NE(sheet, 0u);

  std::set<std::pair<float, float>> frames_seen;
  int cross_faded = 0;
  hge_->SetFrameDelta(0.0165f);
  for (int frame = 0; frame < 360; ++frame) {  // about six seconds
    hge_->StepFrame();
    const auto& quads = hge_->last_frame_quads();
    ASSERT_GE(quads.size(), 2u);
    for (const platform::hgeQuad& q : quads) EXPECT_EQ(q.tex, sheet);
    // The picture: the letter's cell, centred on (80, 80) at twice its size.
    EXPECT_FLOAT_EQ(quads[0].v[0].x, 80.0f - 41.0f);
    EXPECT_FLOAT_EQ(quads[0].v[2].y, 80.0f + 45.0f);
    if (quads.size() == 3) ++cross_faded;
    frames_seen.insert({quads.back().v[0].tx, quads.back().v[0].ty});
  }
  EXPECT_GE(frames_seen.size(), 10u) << "the ten digits";
  EXPECT_GT(cross_faded, 0);
  EXPECT_EQ(ErrorLines(), 0);
}

}  // namespace
}  // namespace qelt_engine
