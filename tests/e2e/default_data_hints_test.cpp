// The default data's hover hints: every hint of covernode.lua loads with its window, its text and
// an area that intersects.lua holds, and the hero mode's coin hint opens over its area as the
// mirrored-corner window with its text inside, fades in, and goes again when the pointer leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ui/hit_areas.h"
#include "game/ui/hover_hints.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/support/default_data_engine.h"

namespace tolvarin_test {
namespace {

using qelt_engine::Lua::StackValue;

tolvarin::CoverManager* g_manager = nullptr;

bool Frame() {
  if (g_manager != nullptr) g_manager->Input();
  return false;
}
bool Render() {
  if (g_manager != nullptr) g_manager->Render();
  return false;
}

class DefaultDataHintsTest : public qelt_test::DefaultDataEngineTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartEngine(Frame, Render));
    qelt_engine::EngineSettings.screen_width = 1024;
    qelt_engine::EngineSettings.screen_heigth = 768;
    hge_->SetFrameDelta(0.016f);
    tolvarin::ResetIntersectsForTests();
    tolvarin::ResetCoverNodesForTests();
    hge_->ClearLogLines();
    tolvarin::LoadIntersects();
    tolvarin::LoadCoverNodes();
    g_manager = &manager_;
  }
  void TearDown() override {
    g_manager = nullptr;
    manager_ = tolvarin::CoverManager();
    tolvarin::ResetIntersectsForTests();
    tolvarin::ResetCoverNodesForTests();
    DefaultDataEngineTest::TearDown();
  }

  int ErrorLines() const {
    return CountLines({"| Error", "| Critical", "| Warning"}, /*report=*/true);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) hge_->StepFrame();
  }

  tolvarin::CoverManager manager_;
};

TEST_F(DefaultDataHintsTest, EveryListedHintLoadsWithAnAreaOfItsOwn) {
  const StackValue managers = tolvarin::CoverNodesLua().GetGlobal("managers");
  const std::vector<std::string> interfaces = managers.GetKeys();
  ASSERT_FALSE(interfaces.empty());
  for (const std::string& interface_name : interfaces) {
    SCOPED_TRACE(interface_name);
    manager_.Load(interface_name);
    const StackValue list = managers[interface_name];
    for (int i = 1; i <= list.Length(); ++i) {
      const std::string group = list[i][1].ToString(), name = list[i][2].ToString();
      SCOPED_TRACE(group + "." + name);
      const int slot = manager_.FindCover(group, name);
      ASSERT_EQ(slot, i - 1);
      const tolvarin::CoverNode& hint = manager_.GetCover(slot);
      EXPECT_TRUE(tolvarin::Intersects()
                      .GetGlobal(hint.GetIntersectGroup())[hint.GetIntersect()]
                      .IsTable());
      EXPECT_EQ(hint.GetContentNode()->GetType(), 4) << "a text";
    }
  }
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(DefaultDataHintsTest, TheCoinHintOpensAsAWindowWithItsText) {
  manager_.Load("a18_extra");
  hge_->MoveMouse(500, 700);  // on the coins, in the lower left quarter
  Frames(31);
  EXPECT_TRUE(hge_->last_frame_quads().empty());
  Frames(1);
  const std::vector<platform::hgeQuad> first = hge_->last_frame_quads();
  ASSERT_GT(first.size(), 9u);
  EXPECT_LT(first[0].v[0].col >> 24, 0x80u) << "fading in";
  Frames(10);
  const std::vector<platform::hgeQuad>& quads = hge_->last_frame_quads();
  ASSERT_EQ(quads.size(), first.size());

  // The nine pieces of the window: above and right of the pointer, 320 by 64.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(quads[i].v[0].col, 0xFFFFFFFFu) << i;
    for (const auto& v : quads[i].v) {
      x0 = std::min(x0, v.x);
      y0 = std::min(y0, v.y);
      x1 = std::max(x1, v.x);
      y1 = std::max(y1, v.y);
    }
  }
  EXPECT_FLOAT_EQ(x0, 508);
  EXPECT_FLOAT_EQ(y0, 628);
  EXPECT_FLOAT_EQ(x1, 828);
  EXPECT_FLOAT_EQ(y1, 692);
  // The corners are one picture mirrored: the right ones run its columns backwards, the lower
  // ones its rows.
  const platform::hgeQuad& lu = quads[5];
  const platform::hgeQuad& rd = quads[7];
  EXPECT_LT(lu.v[0].tx, lu.v[1].tx);
  EXPECT_GT(quads[6].v[0].tx, quads[6].v[1].tx);
  EXPECT_GT(rd.v[0].tx, rd.v[1].tx);
  EXPECT_GT(rd.v[0].ty, rd.v[3].ty);
  EXPECT_EQ(lu.tex, rd.tex);
  EXPECT_NE(quads[0].tex, lu.tex) << "the fill has its own picture";

  // The text lies inside the window.
  for (std::size_t i = 9; i < quads.size(); ++i)
    for (const auto& v : quads[i].v) {
      EXPECT_GE(v.x, 508 + 8) << i;
      EXPECT_LE(v.x, 828 - 8) << i;
      EXPECT_GE(v.y, 628 + 4) << i;
      EXPECT_LE(v.y, 692 - 4) << i;
    }

  hge_->MoveMouse(500, 600);
  Frames(1);
  EXPECT_FALSE(hge_->last_frame_quads().empty()) << "fading out";
  Frames(12);
  EXPECT_TRUE(hge_->last_frame_quads().empty());
  EXPECT_EQ(ErrorLines(), 0);
}

}  // namespace
}  // namespace tolvarin_test
