/*
 * Answers containment, distance and random-placement questions on plain coordinates, keeping no
 * state of its own. The polygon test is layered: PointInPolygon walks the edges, EdgeType decides
 * whether each one meets the ray, and ClassifyPoint supplies the side from a cross product.
 * IntDistanceF and RandomPointInRect pass their floats through TruncToInt first, which settles NaN
 * and huge values. The random points draw through RandomBelow and so can advance the shared random
 * sequence.
 */
#include "game/base/geometry.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "game/base/timers.h"
#include "game/base/unset.h"

namespace tolvarin {

using qelt_engine::hgeVector;

namespace {

constexpr long long kFar = 2000;

}  // namespace

bool PointInRect(int px, int py, int rx, int ry, int w, int h) {
  const long long x = px, y = py, left = rx, top = ry;
  return x >= left && x <= left + w && y >= top && y <= top + h;
}

bool PointInCircle(int px, int py, int cx, int cy, int r) {
  const long long dx = std::llabs(static_cast<long long>(px) - cx);
  const long long dy = std::llabs(static_cast<long long>(py) - cy);
  if (dx >= kFar || dy >= kFar || r < 0 || r >= kFar) return false;
  return dx * dx + dy * dy < static_cast<long long>(r) * r;
}

PointPosition ClassifyPoint(const hgeVector& p0, const hgeVector& p1, const hgeVector& p) {
  const float ax = p1.x - p0.x, ay = p1.y - p0.y;
  const float bx = p.x - p0.x, by = p.y - p0.y;
  // Twice the signed area of the triangle p0, p1, p: for (0,0), (10,0) and (5,3) it is 10 * 3 - 5
  // * 0 = 30, so left. Zero puts the point on the line, and the checks below place it along the
  // segment.
  const float s = ax * by - bx * ay;
  if (s > 0.0f) return kPointLeft;
  if (s < 0.0f) return kPointRight;
  if (ax * bx < 0.0f || ay * by < 0.0f) return kPointBehind;
  if (std::sqrt(bx * bx + by * by) > std::sqrt(ax * ax + ay * ay)) return kPointBeyond;
  if (p.x == p0.x && p.y == p0.y) return kPointOrigin;
  if (p.x == p1.x && p.y == p1.y) return kPointDestination;
  return kPointBetween;
}

EdgeCrossing EdgeType(const hgeVector& p, const hgeVector& org, const hgeVector& dest) {
  switch (ClassifyPoint(org, dest, p)) {
    // The lower y bound is excluded and the upper included, here and in the next case, so a ray
    // through a vertex where one edge carries on upward or downward from the other counts one
    // crossing, not two.
    case kPointLeft: return org.y < p.y && p.y <= dest.y ? kEdgeCrossing : kEdgeInessential;
    case kPointRight: return dest.y < p.y && p.y <= org.y ? kEdgeCrossing : kEdgeInessential;
    case kPointBeyond:
    case kPointBehind: return kEdgeInessential;
    default: return kEdgeTouching;
  }
}

bool PointInPolygon(float px, float py, const hgeVector* v, int n) {
  if (n <= 0 || v == nullptr) return false;
  const hgeVector p(px, py);
  int parity = 0;
  for (int i = 0; i < n; ++i) {
    const hgeVector& org = v[i == 0 ? n - 1 : i - 1];
    if (EdgeType(p, org, v[i]) == kEdgeCrossing) parity = 1 - parity;
  }
  return parity != 0;
}

int IntDistance(int x1, int y1, int x2, int y2) {
  long long dx = std::llabs(static_cast<long long>(x1) - x2);
  long long dy = std::llabs(static_cast<long long>(y1) - y2);
  if (dx >= kFar) dx = kFar - 1;
  if (dy >= kFar) dy = kFar - 1;
  const long long e = dx * dx + dy * dy;
  long long i = static_cast<long long>(std::sqrt(static_cast<double>(e)));
  // The double root may land one off for a perfect square's neighbours.
  while (i * i > e) --i;
  while ((i + 1) * (i + 1) <= e) ++i;
  // Two differences of 1500 give 2121, and a single one of 3000 is capped to 1999; both end here
  // as 0, so 0 means either the same point or too far.
  return i >= kFar - 1 ? 0 : static_cast<int>(i);
}

int IntDistanceF(float x1, float y1, float x2, float y2) {
  return IntDistance(TruncToInt(x1), TruncToInt(y1), TruncToInt(x2), TruncToInt(y2));
}

hgeVector NearestPointOnRect(float px, float py, float left, float top, float right, float bottom) {
  if (left <= px && px <= right && top <= py && py <= bottom) return hgeVector(kUnset, kUnset);
  const float x = px < left ? left : (px > right ? right : px);
  const float y = py < top ? top : (py > bottom ? bottom : py);
  return hgeVector(x, y);
}

hgeVector RandomPointInRect(float x1, float y1, float x2, float y2) {
  const int x = RandomBelow(TruncToInt(x1), TruncToInt(x2));
  const int y = RandomBelow(TruncToInt(y1), TruncToInt(y2));
  return hgeVector(static_cast<float>(x), static_cast<float>(y));
}

hgeVector RandomPointInCircle(int cx, int cy, int r) {
  // The distance stays below r, and drawing it evenly makes the points denser near the centre.
  const int d = RandomBelow(0, r);
  const int a = RandomBelow(0, 360);
  const double rad = a * 3.141592653589793 * (1.0 / 180.0);
  return hgeVector(static_cast<float>(cx + d * std::cos(rad)),
                   static_cast<float>(cy + d * std::sin(rad)));
}

int TruncToInt(float value) {
  if (!(value == value)) return 0;
  // As a float this constant is 2147483648, so the comparison also stops the first value too large
  // to cast to int.
  if (value >= 2147483647.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace tolvarin
