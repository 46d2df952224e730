/*
 * Checks the integer and float geometry helpers by running tables of points through them and
 * comparing each answer with one worked out by hand. The tables sit on the borders, where the
 * rules differ: a rectangle keeps its edges, a circle drops its rim, and a polygon edge counts one
 * of its two ends. The segment and edge tests cover the classification that even-odd counting in a
 * polygon relies on. The random tests reseed the engine's shared generator first, so their draws
 * can be repeated and an unwanted draw shows up as a shifted sequence.
 */
#include "game/base/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "qelt_engine/core/qelt_utils.h"

namespace tolvarin_test {
namespace {

using qelt_engine::hgeVector;
using namespace tolvarin;

// Both far edges belong to the rectangle, so a width of 30 from x 10 covers 31 columns, 10 to 40.
// Code that lays rectangles side by side gets one shared column between them.
TEST(GeometryTest, ARectangleHoldsAllFourEdges) {
  struct Case {
    int x, y;
    bool inside;
  };
  // {10, 20, 30, 40}: x 10..40, y 20..60.
  for (const Case& c : std::vector<Case>{{10, 20, true},
                                         {40, 60, true},
                                         {25, 40, true},
                                         {41, 60, false},
                                         {40, 61, false},
                                         {9, 20, false},
                                         {10, 19, false}}) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    EXPECT_EQ(PointInRect(c.x, c.y, 10, 20, 30, 40), c.inside);
  }
  // Data near int's bounds neither wraps nor overflows.
  const int big = std::numeric_limits<int>::max();
  // The right edge, big - 5 + big, does not fit an int. With 32 bits a wrapped sum would be -7 and
  // this point would be taken for one outside.
  EXPECT_TRUE(PointInRect(big, 0, big - 5, 0, big, 10));
  EXPECT_FALSE(PointInRect(-5, 0, big - 5, 0, big, 10));
}

TEST(GeometryTest, ACircleLeavesOutItsRimAndEverythingFar) {
  struct Case {
    int px, py, cx, cy, r;
    bool inside;
  };
  // A point is inside when its distance is strictly below the radius: (105, 105) is about 7.07
  // from the centre, under 10, while (110, 100) is exactly 10 away. A radius of zero or less holds
  // nothing, not even its centre, and neither does one of 2000 or more. In the last row the
  // difference of the x values does not fit an int, and the answer must still be false.
  for (const Case& c : std::vector<Case>{{105, 105, 100, 100, 10, true},
                                         {110, 100, 100, 100, 10, false},  // on the rim
                                         {109, 100, 100, 100, 10, true},
                                         {100, 100, 100, 100, 10, true},
                                         {100, 100, 100, 100, 0, false},
                                         {100, 100, 100, 100, -5, false},
                                         {0, 0, 0, 0, 1999, true},
                                         {0, 0, 0, 0, 2000, false},  // too large a radius
                                         {1999, 0, 0, 0, 1999, false},
                                         {1998, 0, 0, 0, 1999, true},
                                         {2000, 0, 0, 0, 1999, false},
                                         {0, -2000, 0, 0, 1999, false},
                                         {std::numeric_limits<int>::min(), 0, 100, 0, 50, false}}) {
    SCOPED_TRACE(::testing::Message() << c.px << ", " << c.py << " r " << c.r);
    EXPECT_EQ(PointInCircle(c.px, c.py, c.cx, c.cy, c.r), c.inside);
  }
}

TEST(GeometryTest, PointsAgainstASegment) {
  const hgeVector p0(0, 0), p1(10, 0);
  struct Case {
    hgeVector p;
    PointPosition expected;
  };
  // For p0 to p1 the cross product with (5, 5) is 10 * 5 - 0 * 5 = 50, and a positive value is the
  // side called left. With y growing downwards that side lies below the segment on screen. The
  // other five rows lie on the segment's line, where the product is zero and the position along
  // the line decides.
  for (const Case& c : std::vector<Case>{{{5, 5}, kPointLeft},
                                         {{5, -5}, kPointRight},
                                         {{-1, 0}, kPointBehind},
                                         {{11, 0}, kPointBeyond},
                                         {{0, 0}, kPointOrigin},
                                         {{10, 0}, kPointDestination},
                                         {{4, 0}, kPointBetween}}) {
    SCOPED_TRACE(::testing::Message() << c.p.x << ", " << c.p.y);
    EXPECT_EQ(ClassifyPoint(p0, p1, c.p), c.expected);
  }
}

TEST(GeometryTest, EdgesAgainstTheRayToTheRight) {
  struct Case {
    hgeVector p, org, dest;
    EdgeCrossing expected;
  };
  // Counting one end of an edge and not the other matters at a corner: when the ray passes through
  // a point shared by two edges that both go down, it meets the lower end of one and the upper end
  // of the next, and must count one crossing, not two or none. A point on the edge is reported as
  // touching even at the end that is not counted for crossings.
  for (const Case& c : std::vector<Case>{
           {{5, 5}, {10, 0}, {10, 10}, kEdgeCrossing},      // left of an edge going down
           {{5, 5}, {10, 10}, {10, 0}, kEdgeCrossing},      // right of an edge going up
           {{15, 5}, {10, 0}, {10, 10}, kEdgeInessential},  // the edge lies behind the point
           {{5, 0}, {10, 0}, {10, 10}, kEdgeInessential},   // at the edge's upper end: not counted
           {{5, 10}, {10, 0}, {10, 10}, kEdgeCrossing},     // at its lower end: counted
           {{5, 5}, {0, 0}, {10, 0}, kEdgeInessential},     // level with nothing
           {{10, 5}, {10, 0}, {10, 10}, kEdgeTouching},     // on the edge
           {{10, 0}, {10, 0}, {10, 10}, kEdgeTouching},     // on its origin
           {{10, 12}, {10, 0}, {10, 10}, kEdgeInessential}}) {
    SCOPED_TRACE(::testing::Message() << c.p.x << ", " << c.p.y);
    EXPECT_EQ(EdgeType(c.p, c.org, c.dest), c.expected);
  }
}

TEST(GeometryTest, PolygonsByEvenOddEitherWayRound) {
  const std::vector<hgeVector> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // The same corners in the opposite order: the answer must not depend on which way round a
  // polygon is listed.
  const std::vector<hgeVector> reversed(square.rbegin(), square.rend());
  // An L that is not convex: the notch (5..10, 5..10) is outside.
  const std::vector<hgeVector> ell{{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}};
  struct Case {
    const std::vector<hgeVector>* polygon;
    float x, y;
    bool inside;
  };
  // The ray goes to the right from the point and an odd number of crossings means inside. For the
  // L, (2, 8) crosses just the edge at x 5, so it is inside; (8, 8) has the edges at x 0 and x 5
  // behind it and crosses none, so it is outside.
  for (const Case& c : std::vector<Case>{{&square, 5, 5, true},
                                         {&square, 15, 5, false},
                                         {&square, 5, -1, false},
                                         {&square, -1, 5, false},
                                         {&reversed, 5, 5, true},
                                         {&reversed, 15, 5, false},
                                         {&ell, 2, 8, true},
                                         {&ell, 8, 2, true},
                                         {&ell, 8, 8, false}}) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    EXPECT_EQ(PointInPolygon(c.x, c.y, c.polygon->data(), static_cast<int>(c.polygon->size())),
              c.inside);
  }
  // The count is checked before the corners are used: this point is inside the square, but with
  // zero or fewer corners there is no polygon to be in.
  EXPECT_FALSE(PointInPolygon(5, 5, square.data(), 0));
  EXPECT_FALSE(PointInPolygon(5, 5, square.data(), -3));
}

TEST(GeometryTest, IntegerDistances) {
  struct Case {
    int x1, y1, x2, y2, expected;
  };
  // The result is rounded down, and a distance of 1999 or more answers 0. A caller therefore
  // cannot tell two equal points from two that are too far apart. For 1413, 1413 the root is about
  // 1998.3, which still fits.
  for (const Case& c : std::vector<Case>{{0, 0, 3, 4, 5},
                                         {0, 0, 1500, 0, 1500},
                                         {0, 0, 1998, 0, 1998},
                                         {0, 0, 1999, 0, 0},
                                         {0, 0, 5000, 0, 0},
                                         {0, 0, 1, 1, 1},  // floor of 1.41
                                         {3, 4, 0, 0, 5},
                                         {0, 0, 1413, 1413, 1998},
                                         {0, 0, 1414, 1414, 0},  // 1999.7: past the bound
                                         {std::numeric_limits<int>::min(), 0, 0, 0, 0},
                                         {7, 7, 7, 7, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.x1 << ", " << c.y1 << " - " << c.x2 << ", " << c.y2);
    EXPECT_EQ(IntDistance(c.x1, c.y1, c.x2, c.y2), c.expected);
  }
  EXPECT_EQ(IntDistanceF(0.9f, 0.9f, 3.9f, 4.9f), 5);  // truncated first
  EXPECT_EQ(IntDistanceF(-0.9f, 0, 3.0f, 4.0f), 5);    // toward zero, not down
}

TEST(GeometryTest, TheNearestPointOfARectangle) {
  const hgeVector inside = NearestPointOnRect(5, 5, 0, 0, 10, 10);
  // The pair (-1000, -1000) is the answer for a point that is already inside, so a caller has to
  // look for it before using the result as a place.
  EXPECT_EQ(inside.x, -1000.0f);
  EXPECT_EQ(inside.y, -1000.0f);
  const hgeVector edge = NearestPointOnRect(10, 0, 0, 0, 10, 10);
  EXPECT_EQ(edge.x, -1000.0f);  // the border counts as inside
  // Each coordinate is clamped on its own: 15 goes to 10 and -5 to 0, which lands on the corner.
  const hgeVector corner = NearestPointOnRect(15, -5, 0, 0, 10, 10);
  EXPECT_EQ(corner.x, 10.0f);
  EXPECT_EQ(corner.y, 0.0f);
  const hgeVector below = NearestPointOnRect(5, 20, 0, 0, 10, 10);
  EXPECT_EQ(below.x, 5.0f);
  EXPECT_EQ(below.y, 10.0f);
}

TEST(GeometryTest, RandomPointsStayInTheirShapes) {
  qelt_engine::SeedRandom(7);
  // The first value after seeding is kept as a yardstick. If the one-pixel rectangle below drew
  // from the generator, the next value would no longer be this one.
  const int before = qelt_engine::RandomInt(0, 1000000);
  qelt_engine::SeedRandom(7);
  const hgeVector one = RandomPointInRect(0, 0, 1, 1);
  EXPECT_EQ(one.x, 0.0f);
  EXPECT_EQ(one.y, 0.0f);
  EXPECT_EQ(qelt_engine::RandomInt(0, 1000000), before) << "a one-value range draws nothing";

  for (int i = 0; i < 200; ++i) {
    const hgeVector p = RandomPointInRect(10.7f, 20.2f, 14.9f, 22.0f);
    // The bounds are truncated first and the far one is left out: 10.7 to 14.9 becomes 10 to 14
    // and gives 10, 11, 12 or 13.
    EXPECT_TRUE(p.x >= 10 && p.x <= 13 && p.x == std::floor(p.x)) << p.x;
    EXPECT_TRUE(p.y >= 20 && p.y <= 21 && p.y == std::floor(p.y)) << p.y;
    const hgeVector q = RandomPointInCircle(100, 50, 30);
    // The farthest a point may lie is the radius less one, 29 here; the extra 0.01 allows for
    // float rounding.
    EXPECT_LT(std::hypot(q.x - 100.0f, q.y - 50.0f), 29.01f);
  }
  // With radius 1 the largest distance is 0, so just the centre is left.
  const hgeVector centre = RandomPointInCircle(100, 50, 1);
  EXPECT_FLOAT_EQ(centre.x, 100.0f);
  EXPECT_FLOAT_EQ(centre.y, 50.0f);
}

TEST(GeometryTest, TruncationTowardZeroWithinIntsRange) {
  EXPECT_EQ(TruncToInt(2.9f), 2);
  EXPECT_EQ(TruncToInt(-2.9f), -2);
  EXPECT_EQ(TruncToInt(-10000.0f), -10000);
  // Converting a NaN or a value outside int's range with a plain cast is undefined in C++, so
  // these are answered apart: 0 for NaN and the nearer bound of int for the others.
  EXPECT_EQ(TruncToInt(std::nanf("")), 0);
  EXPECT_EQ(TruncToInt(1e20f), std::numeric_limits<int>::max());
  EXPECT_EQ(TruncToInt(-1e20f), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace tolvarin_test
