/*
 * Checks hgeVector's arithmetic, rotation and normalizing and hgeRect's point test against values
 * worked out by hand. Results that are exact in float are compared for equality, those that pass
 * through trigonometry or the approximate InvSqrt within a tolerance. Each test builds its own
 * values, so they can run in any order.
 */
#include "platform/hge_vector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

constexpr float kPi = 3.14159265f;

TEST(HgeVectorTest, RotationTurnsClockwiseOnTheScreen) {
  hgeVector v(10.0f, 0.0f);
  v.Rotate(kPi / 2);
  EXPECT_NEAR(v.x, 0.0f, 1e-5f);
  EXPECT_NEAR(v.y, 10.0f, 1e-5f);  // y grows downward
  hgeVector w(1.0f, 2.0f);
  // Rotate works in place and returns the same vector, so the chained second turn undoes the first
  // in w itself.
  w.Rotate(0.3f).Rotate(-0.3f);
  EXPECT_NEAR(w.x, 1.0f, 1e-5f);
  EXPECT_NEAR(w.y, 2.0f, 1e-5f);
  EXPECT_FLOAT_EQ(hgeVector(0.0f, 1.0f).Angle(), kPi / 2);
  EXPECT_FLOAT_EQ(hgeVector(-1.0f, 0.0f).Angle(), kPi);
}

TEST(HgeVectorTest, NormalizeUsesTheFastInverseSquareRoot) {
  // One Newton step from the estimate: close to, not exactly, 1 / sqrt(x).
  for (float x : {0.25f, 1.0f, 2.0f, 100.0f, 12345.0f}) {
    const float exact = 1.0f / std::sqrt(x);
    EXPECT_NEAR(InvSqrt(x), exact, exact * 2e-3f) << x;
  }
  // An exact root would give 0.5, so this fails if InvSqrt becomes a plain 1 / sqrt(x).
  EXPECT_NE(InvSqrt(4.0f), 0.5f);
  hgeVector v(3.0f, 4.0f);
  v.Normalize();
  EXPECT_NEAR(v.Length(), 1.0f, 2e-3f);
  // Both parts are scaled by one factor, so 3 / 4 survives far more closely than the length does.
  EXPECT_NEAR(v.x / v.y, 0.75f, 1e-6f);
  hgeVector zero;
  // An exact 1 / sqrt(0) is infinite and would turn the zeros into NaN; the zero vector must come
  // out unchanged.
  zero.Normalize();
  EXPECT_EQ(zero, hgeVector(0.0f, 0.0f));
}

TEST(HgeVectorTest, Arithmetic) {
  const hgeVector a(1.0f, 2.0f), b(3.0f, -4.0f);
  EXPECT_EQ(a + b, hgeVector(4.0f, -2.0f));
  EXPECT_EQ(a - b, hgeVector(-2.0f, 6.0f));
  EXPECT_EQ(a * 2.0f, hgeVector(2.0f, 4.0f));
  EXPECT_EQ(2.0f * a, hgeVector(2.0f, 4.0f));
  EXPECT_EQ(-a, hgeVector(-1.0f, -2.0f));
  // 1 * 3 + 2 * -4 = -5.
  EXPECT_FLOAT_EQ(a.Dot(b), -5.0f);
  EXPECT_FLOAT_EQ(b.Length(), 5.0f);
}

TEST(HgeRectTest, LeftAndTopEdgesAreInsideRightAndBottomOutside) {
  const hgeRect r(10.0f, 20.0f, 30.0f, 40.0f);
  struct Point {
    float x, y;
    bool inside;
  };
  const Point points[] = {
      {10.0f, 20.0f, true},  {29.999f, 39.999f, true}, {30.0f, 25.0f, false},
      {15.0f, 40.0f, false}, {9.999f, 25.0f, false},   {15.0f, 19.999f, false},
      {20.0f, 30.0f, true},  {30.0f, 40.0f, false},
  };
  for (const Point& p : points) EXPECT_EQ(r.TestPoint(p.x, p.y), p.inside) << p.x << ", " << p.y;
}

TEST(HgeRectTest, AnEmptyRectangleHoldsNoPoint) {
  hgeRect r;
  EXPECT_TRUE(r.IsClean());
  EXPECT_FALSE(r.TestPoint(0.0f, 0.0f));
  r.Set(-5.0f, -5.0f, 5.0f, 5.0f);
  EXPECT_TRUE(r.TestPoint(0.0f, 0.0f));
  // The same point was inside just before, so Clear has to make a used rectangle empty again.
  r.Clear();
  EXPECT_FALSE(r.TestPoint(0.0f, 0.0f));
}

}  // namespace
}  // namespace platform
