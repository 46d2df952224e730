// The default data's particle effects on the headless back end: every template loads without an
// error and with its pictures, the demo sparkle shows, and a one-shot burst plays out and goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/headless/hge_impl.h"
#include "platform/os.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/nodes/qelt_particle_node.h"
#include "qelt_engine/particles/qelt_ps_manager.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "tests/support/temp_dir.h"

namespace qelt_engine {
namespace {

NodeHandle g_shown;

bool NoFrame() { return false; }
bool DrawShown() {
  if (g_shown) UpdateAndDrawTree(g_shown);
  return false;
}

class DefaultDataParticlesTest : public ::testing::Test {
 protected:
  DefaultDataParticlesTest() : cwd_(kData) {}

  void SetUp() override {
    platform::SelectBackend(platform::Backend::Headless);
    platform::os::Overrides& o = platform::os::TestOverrides();
    o.data_home = home_.path();
    o.program_path = std::string(kData) + "/";
    o.runtime_dir = runtime_.path();
    Core::ResetForTests();
    Input::ResetForTests();
    Core::SetFrameFunc(NoFrame);
    Core::SetRenderFunc(DrawShown);
    ASSERT_TRUE(Core::Init(nullptr));
    hge_ = platform::headless::Current();
    hge_->SetFrameDelta(1.0f / 60.0f);
  }
  void TearDown() override {
    g_shown.reset();
    Core::ResetForTests();
    Lua::State::Instance().DoString("PS = nil");
    platform::os::TestOverrides() = platform::os::Overrides();
    platform::SelectBackend(platform::Backend::Default);
  }

  // Errors of any module, and the particle modules' warnings.
  int ProblemLines() const {
    int n = 0;
    for (const std::string& line : hge_->log_lines())
      if (line.find("| Error") != std::string::npos ||
          line.find("| Critical") != std::string::npos ||
          line.find("qelt_ps_manager") != std::string::npos)
        ++n, ADD_FAILURE() << line;
    return n;
  }

  static constexpr const char* kData = QELT_SOURCE_DIR "/data";
  qelt_test::TempDir home_, runtime_;
  qelt_test::ScopedCurrentDir cwd_;
  platform::headless::HgeImpl* hge_ = nullptr;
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
      EXPECT_EQ(texture->GetName().rfind("particle_", 0), 0u) << texture->GetName();
      EXPECT_TRUE(texture->IsLoaded());
    }
  }
  EXPECT_EQ(ProblemLines(), 0);
}

TEST_F(DefaultDataParticlesTest, TheDemoSparkleTwinklesAroundItsPlace) {
  g_shown = NodeFactory::Instance().LoadNamedNode("demo_sparkle");
  ASSERT_EQ(g_shown->GetType(), 3);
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
      EXPECT_NEAR(cx, 280.0f, 60.0f);
      EXPECT_NEAR(cy, 60.0f, 50.0f);  // rising from the oval around (280, 80)
    }
  }
  EXPECT_GE(most, 5);
  EXPECT_TRUE(g_shown->IsAlive());
  EXPECT_EQ(ProblemLines(), 0);
}

TEST_F(DefaultDataParticlesTest, ABurstPlaysOutAndItsNodeGoes) {
  ASSERT_EQ(Lua::State::Instance().DoString(
                "NODES['test_burst'] = { type = 3, ps_file = 'burst', die_with_ps_stop = true, "
                "node_data = { x = 500, y = 400, hscale = 1, vscale = 1, "
                "color = {255, 255, 255, 255} } }"),
            0);
  g_shown = NodeFactory::Instance().LoadNamedNode("test_burst");
  int frames = 0, most = 0;
  while (g_shown->IsAlive() && frames < 600) {
    hge_->StepFrame();
    most = std::max(most, static_cast<int>(hge_->last_frame_quads().size()));
    ++frames;
  }
  Lua::State::Instance().DoString("NODES['test_burst'] = nil");
  EXPECT_FALSE(g_shown->IsAlive());
  EXPECT_LT(frames, 70);  // the sparks' longest life after a tenth of a second of births
  EXPECT_GE(most, 40);
  EXPECT_EQ(ProblemLines(), 0);
}

}  // namespace
}  // namespace qelt_engine
