// The cloud layer on the headless back end: clouds move by the frame time along their move type,
// are cut at the border line, hand over to successors at the border or at the end of their FX,
// and keep their draw order; tables it cannot use give an empty layer.
#include "game/backgrounds/cloud_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/game_data.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/support/shell_test.h"

namespace tolvarin {
namespace {

_EFFECT_CLOUD* g_clouds = nullptr;

bool RenderClouds() {
  if (g_clouds != nullptr) g_clouds->Render();
  return false;
}

class CloudTest : public tolvarin_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    qelt_engine::Core::SetRenderFunc(RenderClouds);
    g_clouds = &clouds_;
    // Pictures 100, 10, 20 and 30 pixels wide with the hot spot at their top-left corner; FX that
    // drift at 100 px/s until they arrive, that jump to the end at once, and that end in place.
    ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(R"(
      IMAGES = {}
      NODES = {}
      for _, w in ipairs({ 100, 10, 20, 30 }) do
        IMAGES["t_cloud_" .. w] = { tex = "texture.default", x = 0, y = 0, w = w, h = 40,
                                    hot_spot = { 0, 0 }, blend_mode = 2 }
        NODES["t_cloud_" .. w] = { type = 1, image = "t_cloud_" .. w,
                                   node_data = { hscale = 1, vscale = 1,
                                                 color = { 255, 255, 255, 255 } } }
      end
      FX = {
        t_drift = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
                    velocity = { type = 1, param = 0, data = { 0, 100, 100 } } },
        t_jump = { stopflags = 0, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
                   velocity = { type = 1, param = 0, data = { 0, 1000000, 1000000 } } },
        t_250 = { stopflags = 1, lifetime = 250, pos = { 0, 0, 0, 0 } },
        t_500 = { stopflags = 1, lifetime = 500, pos = { 0, 0, 0, 0 } },
        t_ever = { stopflags = 0, pos = { 0, 0, 0, 0 } },
      }
    )"),
              0);
    qelt_engine::SeedRandom(99);
    hge_->SetFrameDelta(0.25f);
  }
  void TearDown() override {
    g_clouds = nullptr;
    ShellTest::TearDown();
  }

  void Load(const std::string& text) {
    ASSERT_EQ(GameLua().DoString("t = " + text), 0);
    clouds_.Load(DataReader::Global(GameLua(), "t", "qelt_game.lua"));
  }

  // One cloud description.
  static std::string Cloud(const std::string& node, const std::string& fx, const std::string& start,
                           const std::string& end, const std::string& full, bool random,
                           const std::string& pos, int move_type) {
    return "{ node = '" + node + "', fx = '" + fx + "', rect_start_area = " + start +
           ", rect_end_area = " + end + ", rect_full_area = " + full +
           ", is_random_appear = " + (random ? "true" : "false") + ", pos_start = " + pos +
           ", move_type = " + std::to_string(move_type) + " }";
  }

  static std::string Layer(int dir, int min, int max, const std::vector<std::string>& clouds) {
    std::string list;
    for (const std::string& c : clouds) list += c + ", ";
    return "{ dir_border = " + std::to_string(dir) + ", limit_border_min = " + std::to_string(min) +
           ", limit_border_max = " + std::to_string(max) +
           ", num_clouds = " + std::to_string(clouds.size()) + ", clouds = { " + list + "} }";
  }

  qelt_engine::hgeVector PositionOf(int slot) const { return clouds_.GetNode(slot)->GetPosition(); }

  _EFFECT_CLOUD clouds_;
};

TEST_F(CloudTest, ACloudMovesByTheFrameTimeAndIsDrawnWhereItIs) {
  Load(Layer(0, 0, 0,
             {Cloud("t_cloud_100", "t_drift", "{ 0, 0, 1, 1 }", "{ 600, 200, 601, 201 }",
                    "{ 0, 0, 1, 1 }", false, "{ 100, 200 }", 0)}));
  ASSERT_TRUE(clouds_.IsUsed(0));
  hge_->SetFrameDelta(0.0165f);
  for (int frame = 1; frame <= 60; ++frame) {
    hge_->StepFrame();
    ASSERT_NEAR(PositionOf(0).x, 100.0f + 100.0f * 0.0165f * frame, 0.01f) << frame;
    EXPECT_FLOAT_EQ(PositionOf(0).y, 200.0f);
    ASSERT_EQ(hge_->last_frame_quads().size(), 1u);
    EXPECT_NEAR(hge_->last_frame_quads()[0].v[0].x, PositionOf(0).x, 0.01f);
  }
  // A longer frame moves it further.
  hge_->SetFrameDelta(0.5f);
  const float before = PositionOf(0).x;
  hge_->StepFrame();
  EXPECT_NEAR(PositionOf(0).x - before, 50.0f, 0.01f);
}

TEST_F(CloudTest, TheMoveTypeKeepsTheStartLineAndAPointAreaGivesThatPoint) {
  // Start at a random point of { 100, 50, 100, 50 }: exactly (100, 50); bounds 1 apart give the
  // lower one.
  Load(Layer(0, 0, 0,
             {Cloud("t_cloud_10", "t_jump", "{ 0, 0, 1, 1 }", "{ 300, 400, 301, 401 }",
                    "{ 100, 50, 100, 50 }", true, "{ 0, 0 }", 0),
              Cloud("t_cloud_10", "t_jump", "{ 0, 0, 1, 1 }", "{ 300, 400, 900, 700 }",
                    "{ 100, 50, 100, 50 }", true, "{ 0, 0 }", 1),
              Cloud("t_cloud_10", "t_jump", "{ 0, 0, 1, 1 }", "{ 300, 400, 900, 700 }",
                    "{ 0, 0, 1, 1 }", false, "{ 120, 60 }", 2),
              Cloud("t_cloud_10", "t_jump", "{ 0, 0, 1, 1 }", "{ 300, 400, 900, 700 }",
                    "{ 0, 0, 1, 1 }", false, "{ 120, 60 }", 7)}));
  hge_->StepFrame();
  EXPECT_EQ(PositionOf(0), qelt_engine::hgeVector(300, 400));
  // 1: a horizontal drift keeps y 50; 2: a vertical one keeps x 120; others go to (0, 0).
  EXPECT_EQ(PositionOf(1).y, 50.0f);
  EXPECT_GE(PositionOf(1).x, 300.0f);
  EXPECT_EQ(PositionOf(2).x, 120.0f);
  EXPECT_GE(PositionOf(2).y, 400.0f);
  EXPECT_EQ(PositionOf(3), qelt_engine::hgeVector(0, 0));
}

TEST_F(CloudTest, ACloudIsCutAtTheBorderAndItsSuccessorStartsWhenItsEdgePassesIt) {
  // 100 px wide, from x 700 right at 25 px a frame; border 2 at 900.
  Load(Layer(2, 0, 900,
             {Cloud("t_cloud_100", "t_drift", "{ 0, 300, 1, 301 }", "{ 2000, 300, 2001, 301 }",
                    "{ 0, 0, 1, 1 }", false, "{ 700, 300 }", 1)}));
  int successor_frame = 0;
  for (int frame = 1; frame <= 12 && successor_frame == 0; ++frame) {
    hge_->StepFrame();
    if (clouds_.IsUsed(1)) successor_frame = frame;
  }
  // The frame's pass sees the position of the frame before: 825 after five frames, its right
  // edge at 925.
  EXPECT_EQ(successor_frame, 6);
  EXPECT_TRUE(clouds_.IsRespawned(0));
  EXPECT_FALSE(clouds_.IsRespawned(1));
  EXPECT_FLOAT_EQ(clouds_.GetNode(0)->GetSprite().GetWidth(), 75.0f);
  EXPECT_EQ(clouds_.GetDrawOrder(1), 0);
  // The successor starts from the start area and keeps its line (move type 1).
  EXPECT_NEAR(PositionOf(1).x, 25.0f, 0.01f);
  EXPECT_EQ(PositionOf(1).y, 300.0f);

  // Its right edge at 950: drawn 50 px narrower; no second successor.
  hge_->StepFrame();
  EXPECT_NEAR(PositionOf(0).x, 875.0f, 0.01f) << "drawn after its pass saw 850";
  EXPECT_FLOAT_EQ(clouds_.GetNode(0)->GetSprite().GetWidth(), 50.0f);
  EXPECT_FALSE(clouds_.IsUsed(2));
  const auto& quads = hge_->last_frame_quads();
  ASSERT_EQ(quads.size(), 2u);
  // Same draw order: the cloud (slot 0) first, then its successor.
  EXPECT_NEAR(quads[0].v[1].x - quads[0].v[0].x, 50.0f, 0.01f);
  EXPECT_NEAR(quads[1].v[1].x - quads[1].v[0].x, 100.0f, 0.01f);
  // Past the line it shrinks to a single pixel, never beyond it.
  for (int i = 0; i < 6; ++i) hge_->StepFrame();
  EXPECT_FLOAT_EQ(clouds_.GetNode(0)->GetSprite().GetWidth(), 1.0f);
}

TEST_F(CloudTest, AnFxThatEndsFirstHandsOverInTheSameFrameAndSuccessorsKeepTheirOrder) {
  // Placed in slots 0, 1, 2 with draw orders 0, 1, 2.
  Load(Layer(0, 0, 0,
             {Cloud("t_cloud_10", "t_250", "{ 10, 10, 11, 11 }", "{ 0, 0, 1, 1 }", "{ 0, 0, 1, 1 }",
                    false, "{ 10, 10 }", 0),
              Cloud("t_cloud_20", "t_ever", "{ 0, 0, 1, 1 }", "{ 0, 0, 1, 1 }", "{ 0, 0, 1, 1 }",
                    false, "{ 20, 20 }", 0),
              Cloud("t_cloud_30", "t_500", "{ 30, 30, 31, 31 }", "{ 0, 0, 1, 1 }", "{ 0, 0, 1, 1 }",
                    false, "{ 30, 30 }", 0)}));
  EXPECT_EQ(clouds_.GetPlacedCount(), 3);
  hge_->StepFrame();
  hge_->StepFrame();
  // The first ended its 250 ms: its successor took slot 3 and slot 0 is free, in one pass.
  EXPECT_FALSE(clouds_.IsUsed(0));
  ASSERT_TRUE(clouds_.IsUsed(3));
  EXPECT_EQ(clouds_.GetDrawOrder(3), 0);
  hge_->StepFrame();
  // The third ended: its successor sits in slot 0 and is still drawn third.
  ASSERT_TRUE(clouds_.IsUsed(0));
  EXPECT_EQ(clouds_.GetDrawOrder(0), 2);
  const auto& quads = hge_->last_frame_quads();
  ASSERT_EQ(quads.size(), 3u);
  std::vector<int> widths;
  for (const auto& q : quads) widths.push_back(static_cast<int>(q.v[1].x - q.v[0].x + 0.5f));
  EXPECT_EQ(widths, (std::vector<int>{10, 20, 30}));
}

TEST_F(CloudTest, TablesItCannotUseGiveAnEmptyLayer) {
  // nil, as an owner passes for a missing table.
  clouds_.Load(DataReader::Global(GameLua(), "no_such_table", "qelt_game.lua"));
  EXPECT_FALSE(clouds_.IsActive());
  // No clouds: active, draws nothing.
  Load(Layer(2, 0, 900, {}));
  EXPECT_TRUE(clouds_.IsActive());
  hge_->StepFrame();
  EXPECT_TRUE(hge_->last_frame_quads().empty());
  // A cloud without its rectangles is left out; the others are placed.
  Load("{ dir_border = 0, num_clouds = 3, clouds = { 7, { node = 't_cloud_10' }, " +
       Cloud("t_cloud_10", "t_ever", "{ 0, 0, 1, 1 }", "{ 0, 0, 1, 1 }", "{ 0, 0, 1, 1 }", false,
             "{ 5, 5 }", 0) +
       " } }");
  EXPECT_EQ(clouds_.GetPlacedCount(), 1);
  EXPECT_EQ(CountLogLines("[qelt_game.lua] t.clouds[1]: a table expected"), 1);
  // Only 30 find a slot; a count beyond the list reads nothing more.
  std::vector<std::string> many(
      40, Cloud("t_cloud_10", "t_ever", "{ 0, 0, 1, 1 }", "{ 0, 0, 1, 1 }", "{ 0, 0, 1, 1 }", false,
                "{ 5, 5 }", 0));
  Load(Layer(0, 0, 0, many));
  EXPECT_EQ(clouds_.GetPlacedCount(), 30);
  Load("{ num_clouds = 1000000000, clouds = {} }");
  EXPECT_EQ(clouds_.GetPlacedCount(), 0);
  EXPECT_TRUE(clouds_.IsActive());
}

}  // namespace
}  // namespace tolvarin
