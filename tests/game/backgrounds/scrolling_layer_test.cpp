// The scrolling layer on the headless back end: its 10 ms steps with the remainder carried, the
// offsets in every direction and for any speed, the two parts it draws, and the tables and
// images it refuses.
#include "game/backgrounds/scrolling_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/backgrounds/background_kind.h"
#include "tests/game/backgrounds/background_test_support.h"

namespace tolvarin {
namespace {

_EFFECT_WAVE* g_wave = nullptr;
bool RenderWave() {
  if (g_wave != nullptr) g_wave->Render();
  return false;
}

struct Part {
  float left, top, right, bottom;
};

class WaveTest : public tolvarin_test::BackTest {
 protected:
  void SetUp() override {
    // "tall" is 50 by 100; "flat" has no size.
    WritePicture("tall.png", 50, 100);
    StartWith({}, R"(
      TEXTURES.tall = { file = 'tall.png', group = '401' }
      IMAGES.tall = { tex = 'tall', x = 0, y = 0, w = 50, h = 100, hot_spot = { 0, 0 } }
      IMAGES.flat = { tex = 'tall', x = 0, y = 0, w = 0, h = 0, hot_spot = { 0, 0 } }
      local white = { 255, 255, 255, 255 }
      NODES.tall = { type = 1, image = 'tall', node_data = { hscale = 1, vscale = 1, color = white } }
      NODES.flat = { type = 1, image = 'flat', node_data = { hscale = 1, vscale = 1, color = white } }
    )");
    qelt_engine::Core::SetRenderFunc(RenderWave);
    g_wave = &wave_;
  }
  void TearDown() override {
    g_wave = nullptr;
    wave_.ResetForTests();
    BackTest::TearDown();
  }

  void Load(const std::string& fields) {
    ASSERT_EQ(BackLua().DoString("t = { " + fields + " }"), 0);
    wave_.Load(DataReader::Global(BackLua(), "t", "g_back_test.lua"));
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) Frame(10);
  }
  std::vector<Part> Parts() const {
    std::vector<Part> parts;
    for (const platform::hgeQuad& q : hge_->last_frame_quads())
      parts.push_back({q.v[0].x, q.v[0].y, q.v[2].x, q.v[2].y});
    return parts;
  }

  _EFFECT_WAVE wave_;
};

TEST_F(WaveTest, TimeIsSpentInTenMillisecondStepsWithTheRemainderCarried) {
  Load("node = 'tall', start_pos = { 0, 0 }, vel = 2, dir = 4");
  Frame(25);
  EXPECT_FLOAT_EQ(wave_.GetOffset(), 4.0f);
  EXPECT_EQ(wave_.GetElapsedMs(), 5);
  Frame(5);
  EXPECT_FLOAT_EQ(wave_.GetOffset(), 6.0f);
  EXPECT_EQ(wave_.GetElapsedMs(), 0);
  Frame(9);
  EXPECT_FLOAT_EQ(wave_.GetOffset(), 6.0f);
}

TEST_F(WaveTest, DownwardsTheOffsetRunsToTheHeightAndTheTwoPartsMeetAtTheSeam) {
  Load("node = 'tall', start_pos = { 200, 300 }, vel = 2, dir = 4");
  for (int step = 1; step <= 49; ++step) {
    Steps(1);
    ASSERT_FLOAT_EQ(wave_.GetOffset(), 2.0f * step);
  }
  Steps(1);
  EXPECT_FLOAT_EQ(wave_.GetOffset(), 0.0f);
  // At offset 0 the whole image, once.
  std::vector<Part> parts = Parts();
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_FLOAT_EQ(parts[0].top, 300.0f);
  EXPECT_FLOAT_EQ(parts[0].bottom, 400.0f);

  Steps(15);
  ASSERT_FLOAT_EQ(wave_.GetOffset(), 30.0f);
  parts = Parts();
  ASSERT_EQ(parts.size(), 2u);
  // The top 70 rows pushed down by 30, the bottom 30 rows at the top.
  EXPECT_FLOAT_EQ(parts[0].top, 330.0f);
  EXPECT_FLOAT_EQ(parts[0].bottom, 400.0f);
  EXPECT_FLOAT_EQ(parts[1].top, 300.0f);
  EXPECT_FLOAT_EQ(parts[1].bottom, 330.0f);
  for (const Part& p : parts) {
    EXPECT_FLOAT_EQ(p.left, 200.0f);
    EXPECT_FLOAT_EQ(p.right, 250.0f);
  }
  // The bottom part shows the image's last 30 rows.
  const platform::hgeQuad& bottom = hge_->last_frame_quads()[1];
  const platform::hgeQuad& top = hge_->last_frame_quads()[0];
  EXPECT_FLOAT_EQ(bottom.v[0].ty, top.v[2].ty);
  EXPECT_NEAR((bottom.v[2].ty - bottom.v[0].ty) / bottom.v[2].ty, 0.3f, 1e-4);
}

TEST_F(WaveTest, EachDirectionMovesAndWrapsItsOwnWay) {
  const struct {
    int dir;
    float vel;
    int steps;
    float offset;
  } cases[] = {
      {3, 2, 1, 98},                     // from 0 the first step upwards wraps to the height
      {3, 2, 49, 2},   {3, 2, 50, 100},  // the wrap value: the whole image again
      {2, 5, 9, 45},   {2, 5, 10, 0},   {1, 5, 1, 45},   {4, 100, 1, 0},  {3, 100, 1, 0},
      {4, 250, 1, 50}, {4, 250, 2, 0},  {3, 250, 1, 50}, {4, -30, 1, 70}, {4, -30, 4, 80},
      {1, -20, 3, 10}, {2, 120, 1, 20}, {5, 2, 10, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("dir " + std::to_string(c.dir) + " vel " + std::to_string(c.vel) + " steps " +
                 std::to_string(c.steps));
    Load("node = 'tall', start_pos = { 0, 0 }, vel = " + std::to_string(c.vel) +
         ", dir = " + std::to_string(c.dir));
    Steps(c.steps);
    EXPECT_FLOAT_EQ(wave_.GetOffset(), c.offset);
    const float size = c.dir <= 2 ? 50.0f : 100.0f;
    float covered = 0.0f;
    for (const Part& p : Parts()) {
      EXPECT_GT(p.right - p.left, 0.0f);
      EXPECT_GT(p.bottom - p.top, 0.0f);
      covered += c.dir <= 2 ? p.right - p.left : p.bottom - p.top;
    }
    // Every way round, the image's whole size is shown, and a direction outside 1..4 draws none.
    EXPECT_FLOAT_EQ(covered, c.dir <= 4 ? size : 0.0f);
  }
}

TEST_F(WaveTest, ATableItCannotReadOrAnImageOfNoSizeDrawsNothing) {
  const char* const cases[] = {
      "node = 'tall', vel = 2, dir = 4",                        // no start_pos
      "node = 'tall', start_pos = 7, vel = 2, dir = 4",         // start_pos not a table
      "node = 'flat', start_pos = { 0, 0 }, vel = 2, dir = 4",  // no size
  };
  for (const char* fields : cases) {
    SCOPED_TRACE(fields);
    Load(fields);
    Steps(3);
    EXPECT_TRUE(hge_->last_frame_quads().empty());
    EXPECT_FLOAT_EQ(wave_.GetOffset(), 0.0f);
  }
  wave_.Load(DataReader::Global(BackLua(), "nowhere", "g_back_test.lua"));
  EXPECT_FALSE(wave_.IsActive());
  Steps(1);
  EXPECT_TRUE(hge_->last_frame_quads().empty());
}

TEST_F(WaveTest, ALaterLoadStartsAgainFromOffsetZero) {
  Load("node = 'tall', start_pos = { 0, 0 }, vel = 2, dir = 4");
  Frame(15);
  Load("node = 'tall', start_pos = { 0, 0 }, vel = 2, dir = 2");
  EXPECT_FLOAT_EQ(wave_.GetOffset(), 0.0f);
  EXPECT_EQ(wave_.GetElapsedMs(), 0);
  Frame(10);
  EXPECT_FLOAT_EQ(wave_.GetOffset(), 2.0f);
  EXPECT_EQ(Parts().size(), 2u);
}

}  // namespace
}  // namespace tolvarin
