// The small geometry the game shares: point-in-rectangle, point-in-circle, the even-odd polygon
// test, integer distances, the nearest point of a rectangle and random points.
//
// Rules easy to break: each test states which bounds count as inside (a rectangle holds all four
// edges, a circle not its rim, a polygon's border either way); coordinates beyond 2000 pixels
// apart fall outside the integer distance and circle tests by design. Sums are formed in 64 bits,
// so no data value can overflow them.
#pragma once

#include "qelt_engine/core/qelt_vector.h"

namespace tolvarin {

// Where a point lies against a directed segment p0 -> p1.
enum PointPosition : int {
  kPointLeft = 0,
  kPointRight = 1,
  kPointBeyond = 2,  // on the line, past p1
  kPointBehind = 3,  // on the line, before p0
  kPointBetween = 4,
  kPointOrigin = 5,
  kPointDestination = 6,
};

// How an edge meets the horizontal ray to the right of a point.
enum EdgeCrossing : int {
  kEdgeTouching = 0,  // the point lies on the edge
  kEdgeCrossing = 1,
  kEdgeInessential = 2,
};

bool PointInRect(int px, int py, int rx, int ry, int w, int h);
bool PointInCircle(int px, int py, int cx, int cy, int r);
PointPosition ClassifyPoint(const qelt_engine::hgeVector& p0, const qelt_engine::hgeVector& p1,
                            const qelt_engine::hgeVector& p);
EdgeCrossing EdgeType(const qelt_engine::hgeVector& p, const qelt_engine::hgeVector& org,
                      const qelt_engine::hgeVector& dest);
// Even-odd: false for n <= 0. v holds at least n points.
bool PointInPolygon(float px, float py, const qelt_engine::hgeVector* v, int n);

// floor(sqrt(dx^2 + dy^2)) with each difference capped at 1999; 0 from 1999 on.
int IntDistance(int x1, int y1, int x2, int y2);
int IntDistanceF(float x1, float y1, float x2, float y2);

// (kUnset, kUnset) when the point lies in the rectangle (edges included); else the point clamped to
// it.
qelt_engine::hgeVector NearestPointOnRect(float px, float py, float left, float top, float right,
                                          float bottom);
qelt_engine::hgeVector RandomPointInRect(float x1, float y1, float x2, float y2);
qelt_engine::hgeVector RandomPointInCircle(int cx, int cy, int r);

// Toward zero; NaN gives 0 and values beyond int's range its nearest bound.
int TruncToInt(float value);

}  // namespace tolvarin
