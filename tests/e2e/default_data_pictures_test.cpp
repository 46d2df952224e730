// The default data's engine file on the headless back end: the fonts' textures and images are
// there in their group, and the demo picture and animated picture draw and animate.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/headless/hge_impl.h"
#include "platform/os.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/resources/qelt_sprite.h"
#include "tests/support/temp_dir.h"

namespace qelt_engine {
namespace {

NodeHandle g_image, g_counter;

bool NoFrame() { return false; }
bool DrawDemo() {
  UpdateAndDrawTree(g_image);
  UpdateAndDrawTree(g_counter);
  return false;
}

class DefaultDataPicturesTest : public ::testing::Test {
 protected:
  DefaultDataPicturesTest() : cwd_(kData) {}

  void SetUp() override {
    platform::SelectBackend(platform::Backend::Headless);
    platform::os::Overrides& o = platform::os::TestOverrides();
    o.data_home = home_.path();
    o.program_path = std::string(kData) + "/";
    o.runtime_dir = runtime_.path();
    Core::ResetForTests();
    Input::ResetForTests();
    Core::SetFrameFunc(NoFrame);
    Core::SetRenderFunc(DrawDemo);
    ASSERT_TRUE(Core::Init(nullptr));
    hge_ = platform::headless::Current();
  }
  void TearDown() override {
    g_image.reset();
    g_counter.reset();
    Core::ResetForTests();
    platform::os::TestOverrides() = platform::os::Overrides();
    platform::SelectBackend(platform::Backend::Default);
  }

  int ErrorLines() const {
    int n = 0;
    for (const std::string& line : hge_->log_lines())
      if (line.find("| Error") != std::string::npos || line.find("| Critical") != std::string::npos)
        ++n;
    return n;
  }

  static constexpr const char* kData = QELT_SOURCE_DIR "/data";
  qelt_test::TempDir home_, runtime_;
  qelt_test::ScopedCurrentDir cwd_;
  platform::headless::HgeImpl* hge_ = nullptr;
};

TEST_F(DefaultDataPicturesTest, TheFontTexturesLoadAndUnloadAsTheirGroup) {
  const char* const fonts[] = {"font_small_light", "font_small_dark", "font_large_light",
                               "font_large_dark"};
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
  EXPECT_EQ(hge_->live_textures(), before + 4);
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
  g_image = NodeFactory::Instance().LoadNamedNode("demo_image");
  g_counter = NodeFactory::Instance().LoadNamedNode("demo_counter");
  EXPECT_EQ(g_image->GetType(), 1);
  EXPECT_EQ(g_counter->GetType(), 2);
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
