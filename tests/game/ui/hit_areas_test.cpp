/*
 * Checks whether points and the mouse hit areas built from rectangles, circles and polygons that a
 * Lua file describes. The fixture writes that file, sets the directory and loads it, so a test
 * begins with the groups menu and other in memory; this loaded data is shared state and is reset
 * before and after each test. Queries name a group and an area and may pass a position that moves
 * the area. Bad data is reported while loading, and the tests clear the log to show that queries
 * add nothing to it.
 */
#include "game/ui/hit_areas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qelt_engine/lua/qelt_lua.h"
#include "tests/support/started_engine_test.h"

namespace tolvarin_test {
namespace {

using tolvarin::kNoPosition;
using tolvarin::TestIntersect;

// A polygon of 150 vertices: the rectangle (0, 0)-(10, 200), drawn with repeated corners so that
// its first 100 vertices close into the triangle (0, 0), (10, 0), (10, 10).
std::string LargePolygon() {
  // The text is a vertex count followed by x, y pairs. Counting from 0, vertices 2 to 99 are 98
  // copies of (10, 10), number 100 is (10, 200) and the last 49 are (0, 200), which makes 150.
  std::string v = "150, 0, 0, 10, 0";
  for (int k = 2; k < 100; ++k) v += ", 10, 10";
  v += ", 10, 200";
  for (int k = 101; k < 150; ++k) v += ", 0, 200";
  return v;
}

class IntersectsTest : public qelt_test::StartedEngineTest {
 protected:
  void SetUp() override {
    qelt_test::StartedEngineTest::SetUp();
    tolvarin::ResetIntersectsForTests();
    // nr, nc and np say how many entries of rect, circ and polygon to read, and sx, sy is the
    // reference point. The areas large, short, flat and typo each break a rule on purpose, so
    // loading leaves lines in the log.
    engine_.program().Write(
        "config/intersects.lua",
        "menu = {\n"
        "  box = { nr = 1, rect = { {10, 20, 30, 40} } },\n"
        "  ring = { nc = 1, circ = { {100, 100, 10} } },\n"
        "  square = { np = 1, polygon = { {4, 0, 0, 10, 0, 10, 10, 0, 10} } },\n"
        "  moved = { sx = 10, sy = 20, nr = 1, rect = { {10, 20, 5, 5} },\n"
        "            nc = 1, circ = { {50, 50, 5} },\n"
        "            np = 1, polygon = { {3, 100, 20, 120, 20, 100, 40} } },\n"
        "  mixed = { nr = 2, rect = { {0, 0, 1, 1}, {200, 0, 10, 10} },\n"
        "            nc = 1, circ = { {300, 0, 5} } },\n"
        "  large = { np = 1, polygon = { {" +
            LargePolygon() +
            "} } },\n"
            "  short = { nr = 3, rect = { {0, 0, 10, 10} }, np = 2 },\n"
            "  flat = { nr = 1, rect = { 5 } },\n"
            "  typo = { nr = 1, rect = { {0, 0, 'ten', 10} } },\n"
            "}\n"
            "other = { box = { nr = 1, rect = { {500, 500, 10, 10} } } }\n");
    // Two rounds of escaping leave config and one backslash. The separator is part of the setting,
    // which must be in place before LoadIntersects looks for the file.
    ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString("shared_config_dir = 'config\\\\'"), 0);
    tolvarin::LoadIntersects();
  }
  void TearDown() override {
    tolvarin::ResetIntersectsForTests();
    qelt_test::StartedEngineTest::TearDown();
  }
};

struct Probe {
  const char* area;
  int x, y;
  bool inside;
};

void ExpectProbes(const std::vector<Probe>& probes, int posX = kNoPosition,
                  int posY = kNoPosition) {
  for (const Probe& p : probes) {
    SCOPED_TRACE(::testing::Message() << p.area << " at " << p.x << ", " << p.y);
    EXPECT_EQ(TestIntersect("menu", p.area, p.x, p.y, posX, posY), p.inside);
  }
}

TEST_F(IntersectsTest, RectanglesCirclesAndPolygonsFromTheFile) {
  hge_->ClearLogLines();
  // A rectangle includes its far edges but a circle excludes its rim: the box spans x 10..40 and y
  // 20..60, so (40, 60) hits and 41 misses, while (110, 100) is exactly 10 from the ring's centre
  // and misses.
  ExpectProbes({{"box", 10, 20, true},
                {"box", 40, 60, true},
                {"box", 41, 60, false},
                {"box", 9, 30, false},
                {"ring", 105, 105, true},
                {"ring", 110, 100, false},
                {"ring", 100, 100, true},
                {"square", 5, 5, true},
                {"square", 15, 5, false},
                {"square", 5, -1, false},
                // any shape of an area will do, whichever comes first
                {"mixed", 1, 1, true},
                {"mixed", 205, 5, true},
                {"mixed", 302, 0, true},
                {"mixed", 100, 100, false}});
  EXPECT_TRUE(TestIntersect("other", "box", 505, 505, kNoPosition, kNoPosition));
  EXPECT_EQ(hge_->log_lines().size(), 0u);
}

// The triangle's corners go to (590, 300), (610, 300) and (590, 320), which puts (591, 301) just
// inside; (101, 21) is inside only where the file puts it.
TEST_F(IntersectsTest, AGivenPositionMovesTheReferencePointThere) {
  // sx, sy = 10, 20 at (500, 300): every shape moves by (490, 280).
  ExpectProbes({{"moved", 500, 300, true},  // the rectangle's corner
                {"moved", 505, 305, true},  // and its opposite one
                {"moved", 10, 20, false},   // no longer where the file puts it
                {"moved", 540, 330, true},  // the circle's centre
                {"moved", 591, 301, true},  // inside the triangle
                {"moved", 101, 21, false}},
               500, 300);
  // Without both coordinates nothing moves.
  for (const auto& pos : std::vector<std::pair<int, int>>{
           {kNoPosition, kNoPosition}, {kNoPosition, 300}, {500, kNoPosition}}) {
    SCOPED_TRACE(::testing::Message() << pos.first << ", " << pos.second);
    ExpectProbes({{"moved", 10, 20, true}, {"moved", 50, 50, true}, {"moved", 500, 300, false}},
                 pos.first, pos.second);
  }
}

TEST_F(IntersectsTest, MissingGroupsAndAreasAnswerFalseSilently) {
  hge_->ClearLogLines();
  EXPECT_FALSE(TestIntersect("nothing", "box", 15, 25, kNoPosition, kNoPosition));
  EXPECT_FALSE(TestIntersect("menu", "nothing", 15, 25, kNoPosition, kNoPosition));
  EXPECT_FALSE(TestIntersect("", "", 15, 25, kNoPosition, kNoPosition));
  // string is a standard Lua library table with a function format in it, so a lookup through Lua's
  // globals would find this pair. It must count as a missing area all the same.
  EXPECT_FALSE(TestIntersect("string", "format", 0, 0, kNoPosition, kNoPosition));
  EXPECT_EQ(hge_->log_lines().size(), 0u);
}

TEST_F(IntersectsTest, APolygonUsesItsFirstHundredVerticesAndIsReportedOnce) {
  // LoadIntersects wrote this line during SetUp, so the log must not be cleared before it is
  // counted.
  EXPECT_EQ(CountLogLines("[intersects.lua] menu.large.polygon[1]: 150 vertices; only the first "
                          "100 are used"),
            1);
  // (8, 2) lies inside the triangle. (8, 100) lies outside it but within the full 10 by 200
  // rectangle, so it would hit if the later vertices were used.
  EXPECT_TRUE(TestIntersect("menu", "large", 8, 2, kNoPosition, kNoPosition));
  EXPECT_FALSE(TestIntersect("menu", "large", 8, 100, kNoPosition, kNoPosition))
      << "vertex 101 onwards must not count";
  hge_->ClearLogLines();
  for (int i = 0; i < 3; ++i) TestIntersect("menu", "large", 8, 2, kNoPosition, kNoPosition);
  EXPECT_EQ(hge_->log_lines().size(), 0u) << "the per-frame test logs nothing";
}

TEST_F(IntersectsTest, CountsBeyondTheirArraysReadOnlyWhatIsThere) {
  EXPECT_EQ(CountLogLines("[intersects.lua] menu.short: nr = 3, but rect lists only 1"), 1);
  EXPECT_EQ(CountLogLines("[intersects.lua] menu.short: np = 2, but polygon lists only 0"), 1);
  EXPECT_TRUE(TestIntersect("menu", "short", 5, 5, kNoPosition, kNoPosition));
  EXPECT_FALSE(TestIntersect("menu", "short", 50, 5, kNoPosition, kNoPosition));
  // A shape that is not a table is no shape and a number that is none reads as 0, each said once
  // at loading and not by the test.
  EXPECT_EQ(CountLogLines("[intersects.lua] menu.flat.rect[1]: a table expected"), 1);
  EXPECT_EQ(CountLogLines("[intersects.lua] menu.typo.rect[1][3]: a number expected, read as 0"),
            1);
  hge_->ClearLogLines();
  // A rectangle of zeros would include (0, 0), so false here shows that the entry was dropped and
  // not read as zeros. In typo only the width becomes 0, which leaves x = 0 alone, and 5 misses.
  EXPECT_FALSE(TestIntersect("menu", "flat", 0, 0, kNoPosition, kNoPosition));
  EXPECT_FALSE(TestIntersect("menu", "typo", 5, 5, kNoPosition, kNoPosition)) << "no width";
  EXPECT_EQ(hge_->log_lines().size(), 0u);
}

TEST_F(IntersectsTest, TheMouseTestTruncatesTowardZero) {
  // These become 40 and 60, the box's far corner, which still counts as inside.
  hge_->MoveMouse(40.9f, 60.9f);
  EXPECT_TRUE(tolvarin::TestMouseIntersect("menu", "box"));
  hge_->MoveMouse(41.0f, 60.0f);
  EXPECT_FALSE(tolvarin::TestMouseIntersect("menu", "box"));
  hge_->MoveMouse(-0.5f, -0.5f);
  EXPECT_TRUE(tolvarin::TestMouseIntersect("menu", "mixed")) << "-0.5 reads as 0, not -1";
  hge_->MoveMouse(502.0f, 302.0f);
  EXPECT_TRUE(tolvarin::TestMouseIntersect("menu", "moved", 500, 300));
  // At (500, 300) the moved rectangle covers 500..505 by 300..305 and holds the mouse at (502,
  // 302). At 503.5 its left edge is already right of the mouse.
  EXPECT_TRUE(tolvarin::TestMouseIntersectF("menu", "moved", 500.9f, 300.9f));
  EXPECT_FALSE(tolvarin::TestMouseIntersectF("menu", "moved", 503.5f, 300.0f));
  EXPECT_FALSE(tolvarin::TestMouseIntersectF("menu", "moved", -10000.0f, -10000.0f));
}

TEST_F(IntersectsTest, AMissingFileLeavesEveryTestFalse) {
  // SetUp has loaded the good file, whose box holds (15, 25); the reset drops that data so that
  // the last check depends on the failed load alone.
  tolvarin::ResetIntersectsForTests();
  ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString("shared_config_dir = 'nowhere/'"), 0);
  hge_->ClearLogLines();
  tolvarin::LoadIntersects();
  EXPECT_EQ(CountLogLines("nowhere/intersects.lua"), 1);
  EXPECT_FALSE(TestIntersect("menu", "box", 15, 25, kNoPosition, kNoPosition));
}

}  // namespace
}  // namespace tolvarin_test
