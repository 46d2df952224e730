// A demo menu of form controls (tests/data/e2e/demo_menu.lua, on the default data's control looks)
// in the engine's loop on the headless back end: a scripted player types a name with a correction
// into the edit field, and drags the slider's knob along its track. The menu is processed once a
// frame, as a screen does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/gui/qelt_gui_edit.h"
#include "qelt_engine/gui/qelt_gui_menu.h"
#include "qelt_engine/gui/qelt_gui_slider.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/scene/qelt_scene.h"
#include "tests/support/default_data_engine.h"

namespace qelt_engine {
namespace {

Gui::MenuHandle g_menu;

bool GameFrame() {
  g_menu->ProcessInput();
  UpdateScene();
  return false;
}

bool Render() {
  RenderSceneLayer(0);
  return false;
}

class DemoMenuTest : public qelt_test::DefaultDataEngineTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartEngine(GameFrame, Render));
    ASSERT_EQ(Lua::State::Instance().DoFile(QELT_SOURCE_DIR "/tests/data/e2e/demo_menu.lua"), 0);
    g_menu = GetMenu("demo_menu");
    ASSERT_TRUE(g_menu);
    AddToScene(g_menu, true, true);
  }
  void TearDown() override {
    g_menu.reset();
    ClearScene();
    DefaultDataEngineTest::TearDown();
  }

  void Frames(int n, float x, float y) {
    hge_->MoveMouse(x, y);
    for (int i = 0; i < n; ++i) hge_->StepFrame();
  }
  // One unit a frame, as a player types.
  void Type(const std::wstring& units) {
    for (const wchar_t c : units) {
      hge_->TypeChar(c);
      hge_->StepFrame();
    }
  }
  // The quads drawn last frame with a texture whose top edge lies within 20 px of y, left to right.
  std::vector<platform::hgeQuad> Row(const std::string& texture, float y) const {
    const platform::HTEXTURE handle = ResourceManager::FindTexture(texture)->GetHandle();
    std::vector<platform::hgeQuad> out;
    for (const platform::hgeQuad& q : hge_->last_frame_quads())
      if (handle != 0 && q.tex == handle && q.v[0].y > y - 20 && q.v[0].y < y + 20)
        out.push_back(q);
    std::sort(out.begin(), out.end(), [](const platform::hgeQuad& a, const platform::hgeQuad& b) {
      return a.v[0].x < b.v[0].x;
    });
    return out;
  }
};

TEST_F(DemoMenuTest, APlayerTypesANameAndDragsTheSlider) {
  const Gui::EditHandle edit = GetChildEdit(g_menu, "demo_edit");
  const Gui::SliderHandle slider =
      std::dynamic_pointer_cast<Gui::Slider>(g_menu->GetItem("demo_slider"));
  ASSERT_TRUE(edit);
  ASSERT_TRUE(slider);
  Frames(2, 100, 100);

  // The edit field's row: its text centred on (512, 323).
  Type(L"Renee\b\b\u00E9e");
  Frames(1, 100, 100);
  EXPECT_EQ(edit->GetText(),
            "Ren\xC3\xA9"
            "e");
  const std::vector<platform::hgeQuad> row = Row("font_small_dark", 323 - 12);
  ASSERT_EQ(row.size(), 6u) << "five letters and the cursor";
  EXPECT_LT(row[0].v[0].x, 512.0f);
  EXPECT_GT(row[4].v[1].x, 512.0f);
  EXPECT_GE(row[5].v[0].x, row[4].v[0].x) << "the cursor at the text's right end";
  EXPECT_EQ(row[5].v[0].col >> 24, 255u) << "the cursor shows after typing";

  // The knob rests on the track's left end, (362, 484); the player drags it 210 px right.
  EXPECT_EQ(slider->GetValue(), 0);
  Frames(2, 362, 484);
  hge_->KeyDown(platform::HGEK_LBUTTON);
  Frames(1, 362, 484);
  for (float x : {400.0f, 480.0f, 540.0f, 572.0f}) Frames(1, x, 490);
  hge_->KeyUp(platform::HGEK_LBUTTON);
  Frames(1, 572, 490);
  Frames(1, 700, 490);
  EXPECT_EQ(slider->GetValue(), 70);
  EXPECT_FALSE(slider->IsDragging());

  // The knob is drawn by its face's centre on the mouse's x; the gold fill covers 210 px of the
  // 300 px track from its left end.
  const std::vector<platform::hgeQuad> knob = Row("slider_knob", 484 - 13);
  ASSERT_FALSE(knob.empty());
  for (const platform::hgeQuad& q : knob) EXPECT_FLOAT_EQ(q.v[0].x, 572.0f - 14.0f);
  const std::vector<platform::hgeQuad> track = Row("slider_track", 484 - 8);
  ASSERT_EQ(track.size(), 2u);
  std::vector<float> widths;
  for (const platform::hgeQuad& q : track) {
    EXPECT_FLOAT_EQ(q.v[0].x, 362.0f);
    widths.push_back(q.v[1].x - q.v[0].x);
  }
  std::sort(widths.begin(), widths.end());
  EXPECT_FLOAT_EQ(widths[0], 210.0f);
  EXPECT_FLOAT_EQ(widths[1], 300.0f);
  EXPECT_EQ(ErrorLines(), 0);
}

}  // namespace
}  // namespace qelt_engine
