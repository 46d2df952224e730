// Shapes as signed distance functions: negative inside, in pixels. Anti-aliasing comes from the
// distance itself (coverage = 0.5 - d, clamped), so every primitive, union and outline gets the
// same one-pixel edge.
//
// The rule that is easy to break: a shape's bounds must contain every point where its distance
// can be below the largest softness it is drawn with minus one pixel; drawing evaluates it only
// there (plus the softness). Combinators keep that true; a hand-made Shape must too.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "tools/artgen/raster.h"

namespace artgen {

struct Point {
  float x = 0, y = 0;
};

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Box Grown(float d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
};

struct Shape {
  std::function<float(float, float)> distance;
  Box bounds;  // the inside (d <= 0) lies within
  float operator()(float x, float y) const { return distance(x, y); }
};

Shape Rect(float x0, float y0, float x1, float y1);
Shape RoundRect(float x0, float y0, float x1, float y1, float radius);
Shape Circle(float cx, float cy, float r);
// Close to the true distance near the edge; enough for soft shapes and outlines.
Shape Ellipse(float cx, float cy, float rx, float ry);
// Any simple polygon, either winding.
Shape Polygon(std::vector<Point> points);
// n corners on a circle of radius r, the first at `angle` (radians, 0 = +x, y down).
Shape RegularPolygon(float cx, float cy, float r, int n, float angle);
// A flat-topped hexagon `width` across its corners (its height is width * sqrt(3) / 2).
Shape FlatHexagon(float cx, float cy, float width);
// n points alternating between r_out and r_in, the first outer point at `angle`.
Shape Star(float cx, float cy, int n, float r_out, float r_in, float angle);
// A stroke of width 2 * radius with round caps.
Shape Capsule(Point a, Point b, float radius);
Shape Polyline(const std::vector<Point>& points, float radius);

Shape Union(const Shape& a, const Shape& b);
Shape Union(const std::vector<Shape>& shapes);
// Union with a smooth fillet of about k pixels where the shapes meet.
Shape SmoothUnion(const Shape& a, const Shape& b, float k);
Shape Intersect(const Shape& a, const Shape& b);
Shape Subtract(const Shape& a, const Shape& cut);
// Grown outwards by d (d < 0 shrinks).
Shape Grow(const Shape& s, float d);
// The ring of the given width centred on the shape's edge.
Shape Outline(const Shape& s, float width);
Shape Translate(const Shape& s, float dx, float dy);
// Rotated by `angle` (radians, clockwise on screen) around (cx, cy).
Shape Rotate(const Shape& s, float cx, float cy, float angle);
// Scaled by k around (cx, cy).
Shape Scale(const Shape& s, float cx, float cy, float k);

// Coverage of the shape, `softness` pixels of ramp across the edge (1 = crisp anti-aliasing).
Mask Rasterize(int width, int height, const Shape& s, float softness = 1.0f);

// A shape whose distance comes from a field sampled on a grid: `inside` is a coverage bitmap of
// gw x gh cells, each `cell` pixels wide, its cell (0, 0) at (x0, y0). Cells at 0.5 or more are
// inside. Used for text; render the bitmap larger than needed (cell < 1) for smooth edges.
Shape FromCoverage(const std::vector<float>& inside, int gw, int gh, float x0, float y0,
                   float cell);

}  // namespace artgen
