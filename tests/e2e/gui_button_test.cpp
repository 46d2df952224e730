// The default data's demo button in the engine's loop on the headless back end, with a frame that
// chooses the pointer the way the game does (the hand while a button is under the mouse): a
// scripted mouse hovers the button, which shows its cover look, plays its sound and turns the
// pointer into the hand, and a click runs its callback.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/audio_impl.h"
#include "platform/os.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_cursor.h"
#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/gui/qelt_gui_factory.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/scene/qelt_scene.h"
#include "tests/support/default_data_engine.h"

namespace qelt_engine {
namespace {

Gui::ButtonHandle g_button;
std::string g_cursor;
int g_clicks = 0;

// Input first, then the pointer wanted for it, then the scene.
bool GameFrame() {
  g_button->ProcessInput();
  const std::string wanted = Gui::IsButtonCovered() ? "cursor_hand" : "cursor_menu";
  if (wanted != g_cursor) {
    CursorStack::Push(wanted);
    g_cursor = wanted;
  }
  UpdateScene();
  return false;
}

bool Render() {
  RenderSceneLayer(0);
  RenderSceneLayer(CursorStack::kCursorLayer);
  return false;
}

class DemoButtonTest : public qelt_test::DefaultDataEngineTest {
 protected:
  // Each test starts the engine itself, with the pointers it wants.
  void SetUp() override {}

  void Start(bool custom_cursor) {
    platform::os::ResetCursorRecord();
    EngineSettings.sound_volume = 100;
    ASSERT_NO_FATAL_FAILURE(StartEngine(GameFrame, Render));
    EngineSettings.custom_cursor = custom_cursor;
    audio_ = platform::headless::CurrentAudio();
    ASSERT_NE(audio_, nullptr);

    g_button = std::static_pointer_cast<Gui::Button>(
        GuiFactory::Instance().LoadTypedElement(kGuiButton, "demo_button"));
    ASSERT_TRUE(g_button);
    g_button->SetClickCallback([](Gui::Button&) { ++g_clicks; });
    AddToScene(g_button, true, true);
    g_clicks = 0;
    g_cursor.clear();
  }
  void TearDown() override {
    g_button.reset();
    ClearScene();
    DefaultDataEngineTest::TearDown();
  }

  void Frames(int n, float x, float y) {
    hge_->MoveMouse(x, y);
    for (int i = 0; i < n; ++i) hge_->StepFrame();
  }
  int Plays(const std::string& file) const {
    std::map<std::int64_t, std::string> files;
    int n = 0;
    for (const platform::headless::AudioCall& c : audio_->calls()) {
      if (c.op == "SampleLoad") files[c.result] = c.file;
      if (c.op == "SampleGetChannel" && files[c.args[0]].find(file) != std::string::npos) ++n;
    }
    return n;
  }
  // The alpha of the quad drawn last frame with a texture; -1 when none was.
  int AlphaOf(const std::string& texture) const {
    const platform::HTEXTURE handle = ResourceManager::FindTexture(texture)->GetHandle();
    for (const platform::hgeQuad& q : hge_->last_frame_quads())
      if (handle != 0 && q.tex == handle) return static_cast<int>(q.v[0].col >> 24);
    return -1;
  }
  const platform::hgeQuad* QuadOf(const std::string& texture) const {
    const platform::HTEXTURE handle = ResourceManager::FindTexture(texture)->GetHandle();
    for (const platform::hgeQuad& q : hge_->last_frame_quads())
      if (handle != 0 && q.tex == handle) return &q;
    return nullptr;
  }
  // The quads of a texture drawn last frame with a given alpha.
  std::vector<platform::hgeQuad> QuadsOf(const std::string& texture, std::uint32_t alpha) const {
    std::vector<platform::hgeQuad> out;
    const platform::HTEXTURE handle = ResourceManager::FindTexture(texture)->GetHandle();
    for (const platform::hgeQuad& q : hge_->last_frame_quads())
      if (handle != 0 && q.tex == handle && (q.v[0].col >> 24) == alpha) out.push_back(q);
    return out;
  }

  platform::headless::AudioImpl* audio_ = nullptr;
};

TEST_F(DemoButtonTest, HoveringShowsTheHandAndTheCoverLookAndAClickRunsTheCallback) {
  Start(false);
  Frames(3, 100, 100);
  EXPECT_EQ(platform::os::GetCursorRecord().id, platform::os::kCursorArrow);
  EXPECT_EQ(AlphaOf("button_wide_normal"), 255);
  EXPECT_EQ(AlphaOf("button_wide_cover"), 0) << "the cover look rests transparent";
  EXPECT_EQ(Plays("hover.wav"), 0);
  // The caption "Start" on the face, above the picture's centre (560).
  const std::vector<platform::hgeQuad> caption = QuadsOf("font_small_light", 255);
  ASSERT_EQ(caption.size(), 5u);
  const float caption_top = caption[0].v[0].y;
  EXPECT_LT(caption_top, 560.0f);
  EXPECT_LT(caption[0].v[0].x, 512.0f);
  EXPECT_GT(caption[4].v[1].x, 512.0f);

  // The button (centred on 512, 560) under the mouse.
  Frames(1, 520, 570);
  EXPECT_TRUE(g_button->IsCovered());
  EXPECT_EQ(platform::os::GetCursorRecord().id, platform::os::kCursorHand);
  EXPECT_FALSE(hge_->hide_mouse());
  EXPECT_EQ(Plays("hover.wav"), 1);
  Frames(20, 520, 570);
  EXPECT_EQ(AlphaOf("button_wide_cover"), 255);
  EXPECT_EQ(platform::os::GetCursorRecord().id, platform::os::kCursorHand);
  EXPECT_EQ(Plays("hover.wav"), 1);

  hge_->KeyDown(platform::HGEK_LBUTTON);
  Frames(1, 520, 570);
  EXPECT_EQ(AlphaOf("button_wide_pressed"), 255);
  EXPECT_EQ(AlphaOf("button_wide_normal"), -1) << "the normal look hides while pressed";
  const std::vector<platform::hgeQuad> pressed_caption = QuadsOf("font_small_light", 255);
  ASSERT_EQ(pressed_caption.size(), 5u);
  EXPECT_FLOAT_EQ(pressed_caption[0].v[0].y, caption_top + 2.0f) << "the face moves 2 px down";
  EXPECT_EQ(g_clicks, 0);
  hge_->KeyUp(platform::HGEK_LBUTTON);
  Frames(1, 520, 570);
  EXPECT_EQ(g_clicks, 1);
  EXPECT_EQ(Plays("click.wav"), 1);
  EXPECT_EQ(AlphaOf("button_wide_pressed"), -1);

  // Off the button: the arrow again, and the cover look fades.
  Frames(20, 100, 100);
  EXPECT_EQ(platform::os::GetCursorRecord().id, platform::os::kCursorArrow);
  EXPECT_EQ(AlphaOf("button_wide_cover"), 0);
  EXPECT_EQ(g_clicks, 1);
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(DemoButtonTest, CustomPointersAreDrawnWithTheirHotSpotsOnTheMouse) {
  Start(true);
  Frames(2, 100, 100);
  EXPECT_TRUE(hge_->hide_mouse());
  EXPECT_EQ(platform::os::GetCursorRecord().id, 0);
  const platform::hgeQuad* arrow = QuadOf("cursor_arrow");
  ASSERT_NE(arrow, nullptr);
  EXPECT_FLOAT_EQ(arrow->v[0].x, 98.0f);
  EXPECT_FLOAT_EQ(arrow->v[0].y, 98.0f);

  Frames(2, 520, 570);
  EXPECT_EQ(QuadOf("cursor_arrow"), nullptr);
  const platform::hgeQuad* hand = QuadOf("cursor_hand");
  ASSERT_NE(hand, nullptr);
  EXPECT_FLOAT_EQ(hand->v[0].x, 508.0f);
  EXPECT_FLOAT_EQ(hand->v[0].y, 569.0f);
  // The pointer is drawn after (over) the button.
  EXPECT_EQ(&hge_->last_frame_quads().back(), hand);
  EXPECT_EQ(ErrorLines(), 0);
}

}  // namespace
}  // namespace qelt_engine
