#include "tools/artgen/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace artgen {
namespace {

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Length(float x, float y) { return std::sqrt(x * x + y * y); }

Box BoundsOf(const std::vector<Point>& points) {
  Box b{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Point& p : points) {
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

Box UnionBox(const Box& a, const Box& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Squared distance to the nearest feature along one line (Felzenszwalb and Huttenlocher).
void SquaredDistance1d(const double* f, int n, double* d, int* v, double* z) {
  int k = 0;
  v[0] = 0;
  z[0] = -std::numeric_limits<double>::infinity();
  z[1] = std::numeric_limits<double>::infinity();
  for (int q = 1; q < n; ++q) {
    double s = ((f[q] + double(q) * q) - (f[v[k]] + double(v[k]) * v[k])) / (2.0 * q - 2.0 * v[k]);
    while (s <= z[k]) {
      --k;
      s = ((f[q] + double(q) * q) - (f[v[k]] + double(v[k]) * v[k])) / (2.0 * q - 2.0 * v[k]);
    }
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = std::numeric_limits<double>::infinity();
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    d[q] = double(q - v[k]) * (q - v[k]) + f[v[k]];
  }
}

// Euclidean distance from every cell to the nearest cell where `feature` holds.
std::vector<double> DistanceTo(const std::vector<char>& feature, int w, int h) {
  const double kFar = 1e20;
  const int n = std::max(w, h);
  std::vector<double> f(n), d(n), z(n + 1);
  std::vector<int> v(n);
  std::vector<double> grid(std::size_t(w) * h);
  for (std::size_t i = 0; i < grid.size(); ++i) grid[i] = feature[i] ? 0.0 : kFar;
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) f[y] = grid[std::size_t(y) * w + x];
    SquaredDistance1d(f.data(), h, d.data(), v.data(), z.data());
    for (int y = 0; y < h; ++y) grid[std::size_t(y) * w + x] = d[y];
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) f[x] = grid[std::size_t(y) * w + x];
    SquaredDistance1d(f.data(), w, d.data(), v.data(), z.data());
    for (int x = 0; x < w; ++x) grid[std::size_t(y) * w + x] = std::sqrt(d[x]);
  }
  return grid;
}

}  // namespace

Shape Rect(float x0, float y0, float x1, float y1) { return RoundRect(x0, y0, x1, y1, 0.0f); }

Shape RoundRect(float x0, float y0, float x1, float y1, float radius) {
  const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
  const float hx = (x1 - x0) * 0.5f, hy = (y1 - y0) * 0.5f;
  const float r = Clamp(radius, 0.0f, std::min(hx, hy));
  return {[=](float x, float y) {
            const float qx = std::fabs(x - cx) - (hx - r), qy = std::fabs(y - cy) - (hy - r);
            return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                   std::min(std::max(qx, qy), 0.0f) - r;
          },
          {x0, y0, x1, y1}};
}

Shape Circle(float cx, float cy, float r) {
  return {[=](float x, float y) { return Length(x - cx, y - cy) - r; },
          {cx - r, cy - r, cx + r, cy + r}};
}

Shape Ellipse(float cx, float cy, float rx, float ry) {
  return {[=](float x, float y) {
            const float px = x - cx, py = y - cy;
            const float k0 = Length(px / rx, py / ry);
            const float k1 = Length(px / (rx * rx), py / (ry * ry));
            if (k1 <= 0.0f) return -std::min(rx, ry);
            return k0 * (k0 - 1.0f) / k1;
          },
          {cx - rx, cy - ry, cx + rx, cy + ry}};
}

Shape Polygon(std::vector<Point> points) {
  const Box bounds = BoundsOf(points);
  auto pts = std::make_shared<const std::vector<Point>>(std::move(points));
  return {[pts](float x, float y) {
            const std::vector<Point>& v = *pts;
            const std::size_t n = v.size();
            float d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
            bool inside = false;
            for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
              const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
              const float wx = x - v[i].x, wy = y - v[i].y;
              const float ee = ex * ex + ey * ey;
              const float t = ee > 0.0f ? Clamp((wx * ex + wy * ey) / ee, 0.0f, 1.0f) : 0.0f;
              const float bx = wx - ex * t, by = wy - ey * t;
              d = std::min(d, bx * bx + by * by);
              const bool c0 = y >= v[i].y, c1 = y<v[j].y, c2 = ex * wy> ey * wx;
              if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) inside = !inside;
            }
            return inside ? -std::sqrt(d) : std::sqrt(d);
          },
          bounds};
}

Shape RegularPolygon(float cx, float cy, float r, int n, float angle) {
  std::vector<Point> pts;
  for (int i = 0; i < n; ++i) {
    const float a = angle + 6.28318530718f * i / n;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return Polygon(std::move(pts));
}

Shape FlatHexagon(float cx, float cy, float width) {
  return RegularPolygon(cx, cy, width * 0.5f, 6, 0.0f);
}

Shape Star(float cx, float cy, int n, float r_out, float r_in, float angle) {
  std::vector<Point> pts;
  for (int i = 0; i < 2 * n; ++i) {
    const float a = angle + 3.14159265359f * i / n;
    const float r = (i % 2 == 0) ? r_out : r_in;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return Polygon(std::move(pts));
}

Shape Capsule(Point a, Point b, float radius) { return Polyline({a, b}, radius); }

Shape Polyline(const std::vector<Point>& points, float radius) {
  const Box bounds = BoundsOf(points).Grown(radius);
  auto pts = std::make_shared<const std::vector<Point>>(points);
  return {[pts, radius](float x, float y) {
            const std::vector<Point>& v = *pts;
            float best = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
            for (std::size_t i = 0; i + 1 < v.size(); ++i) {
              const float px = x - v[i].x, py = y - v[i].y;
              const float bx = v[i + 1].x - v[i].x, by = v[i + 1].y - v[i].y;
              const float bb = bx * bx + by * by;
              const float t = bb > 0.0f ? Clamp((px * bx + py * by) / bb, 0.0f, 1.0f) : 0.0f;
              best = std::min(best, (px - bx * t) * (px - bx * t) + (py - by * t) * (py - by * t));
            }
            return std::sqrt(best) - radius;
          },
          bounds};
}

Shape Union(const Shape& a, const Shape& b) {
  return {[a, b](float x, float y) { return std::min(a(x, y), b(x, y)); },
          UnionBox(a.bounds, b.bounds)};
}

Shape Union(const std::vector<Shape>& shapes) {
  Box bounds = shapes.empty() ? Box{} : shapes[0].bounds;
  for (const Shape& s : shapes) bounds = UnionBox(bounds, s.bounds);
  auto all = std::make_shared<const std::vector<Shape>>(shapes);
  return {[all](float x, float y) {
            float d = std::numeric_limits<float>::max();
            for (const Shape& s : *all) d = std::min(d, s(x, y));
            return d;
          },
          bounds};
}

Shape SmoothUnion(const Shape& a, const Shape& b, float k) {
  return {[a, b, k](float x, float y) {
            const float da = a(x, y), db = b(x, y);
            const float h = Clamp(0.5f + 0.5f * (db - da) / k, 0.0f, 1.0f);
            return db + (da - db) * h - k * h * (1.0f - h);
          },
          UnionBox(a.bounds, b.bounds).Grown(k)};
}

Shape Intersect(const Shape& a, const Shape& b) {
  const Box bounds{std::max(a.bounds.x0, b.bounds.x0), std::max(a.bounds.y0, b.bounds.y0),
                   std::min(a.bounds.x1, b.bounds.x1), std::min(a.bounds.y1, b.bounds.y1)};
  return {[a, b](float x, float y) { return std::max(a(x, y), b(x, y)); }, bounds};
}

Shape Subtract(const Shape& a, const Shape& cut) {
  return {[a, cut](float x, float y) { return std::max(a(x, y), -cut(x, y)); }, a.bounds};
}

Shape Grow(const Shape& s, float d) {
  return {[s, d](float x, float y) { return s(x, y) - d; }, s.bounds.Grown(std::max(d, 0.0f))};
}

Shape Outline(const Shape& s, float width) {
  const float half = width * 0.5f;
  return {[s, half](float x, float y) { return std::fabs(s(x, y)) - half; }, s.bounds.Grown(half)};
}

Shape Translate(const Shape& s, float dx, float dy) {
  return {[s, dx, dy](float x, float y) { return s(x - dx, y - dy); },
          {s.bounds.x0 + dx, s.bounds.y0 + dy, s.bounds.x1 + dx, s.bounds.y1 + dy}};
}

Shape Rotate(const Shape& s, float cx, float cy, float angle) {
  const float c = std::cos(angle), sn = std::sin(angle);
  const Box& b = s.bounds;
  std::vector<Point> corners;
  for (Point p : {Point{b.x0, b.y0}, Point{b.x1, b.y0}, Point{b.x1, b.y1}, Point{b.x0, b.y1}}) {
    const float px = p.x - cx, py = p.y - cy;
    corners.push_back({cx + px * c - py * sn, cy + px * sn + py * c});
  }
  return {[s, cx, cy, c, sn](float x, float y) {
            const float px = x - cx, py = y - cy;
            return s(cx + px * c + py * sn, cy - px * sn + py * c);
          },
          BoundsOf(corners)};
}

Shape Scale(const Shape& s, float cx, float cy, float k) {
  const Box& b = s.bounds;
  return {[s, cx, cy, k](float x, float y) { return s(cx + (x - cx) / k, cy + (y - cy) / k) * k; },
          {cx + (b.x0 - cx) * k, cy + (b.y0 - cy) * k, cx + (b.x1 - cx) * k, cy + (b.y1 - cy) * k}};
}

Mask Rasterize(int width, int height, const Shape& s, float softness) {
  Mask m(width, height);
  const Box b = s.bounds.Grown(softness * 0.5f + 1.0f);
  const int x0 = std::max(0, int(std::floor(b.x0))), y0 = std::max(0, int(std::floor(b.y0)));
  const int x1 = std::min(width, int(std::ceil(b.x1))), y1 = std::min(height, int(std::ceil(b.y1)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      m.at(x, y) = Clamp(0.5f - s(x + 0.5f, y + 0.5f) / softness, 0.0f, 1.0f);
  return m;
}

Shape FromCoverage(const std::vector<float>& inside, int gw, int gh, float x0, float y0,
                   float cell) {
  std::vector<char> in(inside.size()), out(inside.size());
  int bx0 = gw, by0 = gh, bx1 = -1, by1 = -1;
  for (int y = 0; y < gh; ++y)
    for (int x = 0; x < gw; ++x) {
      const std::size_t i = std::size_t(y) * gw + x;
      in[i] = inside[i] >= 0.5f;
      out[i] = !in[i];
      if (in[i]) {
        bx0 = std::min(bx0, x);
        by0 = std::min(by0, y);
        bx1 = std::max(bx1, x);
        by1 = std::max(by1, y);
      }
    }
  const std::vector<double> to_in = DistanceTo(in, gw, gh), to_out = DistanceTo(out, gw, gh);
  auto field = std::make_shared<std::vector<float>>(inside.size());
  for (std::size_t i = 0; i < inside.size(); ++i)
    (*field)[i] = float(in[i] ? -(to_out[i] - 0.5) : to_in[i] - 0.5) * cell;
  Box bounds{x0 + bx0 * cell, y0 + by0 * cell, x0 + (bx1 + 1) * cell, y0 + (by1 + 1) * cell};
  if (bx1 < 0) bounds = {x0, y0, x0, y0};
  return {[field, gw, gh, x0, y0, cell](float x, float y) {
            // Bilinear between cell centres; beyond the grid, the edge value plus the way out.
            const float gx = (x - x0) / cell - 0.5f, gy = (y - y0) / cell - 0.5f;
            const float cx = Clamp(gx, 0.0f, float(gw - 1)), cy = Clamp(gy, 0.0f, float(gh - 1));
            const int ix = std::min(int(cx), std::max(0, gw - 2));
            const int iy = std::min(int(cy), std::max(0, gh - 2));
            const int jx = std::min(ix + 1, gw - 1), jy = std::min(iy + 1, gh - 1);
            const float fx = cx - ix, fy = cy - iy;
            const std::vector<float>& f = *field;
            const float top =
                f[std::size_t(iy) * gw + ix] * (1 - fx) + f[std::size_t(iy) * gw + jx] * fx;
            const float bot =
                f[std::size_t(jy) * gw + ix] * (1 - fx) + f[std::size_t(jy) * gw + jx] * fx;
            return top * (1 - fy) + bot * fy + Length(gx - cx, gy - cy) * cell;
          },
          bounds};
}

}  // namespace artgen
