// The city map (land with hills and lanes, a river running to the sea along the right-hand side,
// the 28 levelled sites on which the buildings' pictures stand, and clear places for the guide's
// house, four trees and the olive tree) and the calm sky-and-sea background of later levels.
//
// The rule that is easy to break: the building places are data (the index lists them, and
// m_builds.lua, intersects.lua and the buildings' nodes are placed by them). Move one and all of
// those change together, and every place must stay on dry land, clear of the river and each other.
#include <algorithm>
#include <cmath>

#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

constexpr int kW = 1024, kH = 768;
// The first places are the buildings' sites; the harbour's stands by the jetty.
constexpr int kCitySites = 28;
constexpr int kHarbourSite = 13;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

Point CatmullRom(Point p0, Point p1, Point p2, Point p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  auto f = [&](float a, float b, float c, float d) {
    return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                   (-a + 3 * b - 3 * c + d) * t3);
  };
  return {f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)};
}

// A smooth curve through the points (ends included).
std::vector<Point> SmoothPath(const std::vector<Point>& pts, int steps) {
  std::vector<Point> out;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    const Point p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1];
    const Point p3 = pts[std::min(i + 2, pts.size() - 1)];
    for (int s = 0; s < steps; ++s) out.push_back(CatmullRom(p0, p1, p2, p3, s / float(steps)));
  }
  out.push_back(pts.back());
  return out;
}

// Where things are. Everything the picture shows is placed from here.
struct Terrain {
  std::vector<Point> river_line;
  Shape river;
  std::vector<std::vector<Point>> paths;
  Shape path_shape;
  std::vector<Spot> spots;

  struct Hill {
    float x, y, r, h;
  };
  std::vector<Hill> hills = {{70, 690, 120, 60},
                             {230, 760, 110, 45},
                             {430, 20, 120, 55},
                             {640, 0, 110, 45},
                             {20, 90, 100, 50}};

  Terrain() {
    river_line = SmoothPath({{96, -20},
                             {140, 90},
                             {228, 168},
                             {296, 262},
                             {352, 372},
                             {466, 446},
                             {582, 516},
                             {676, 574},
                             {780, 606},
                             {880, 630}},
                            10);
    Shape main = Polyline(river_line, 12.0f);
    const Shape mouth = Polyline({river_line[river_line.size() - 24], river_line.back()}, 20.0f);
    river = SmoothUnion(main, mouth, 10.0f);
    spots = CityRuinSpots();
    // Lanes: the shortest tree joining the sites, the guide's house and the olive tree (the trees'
    // places stand apart), and one from the harbour's site to the jetty.
    const int joined = kCitySites + 2;
    std::vector<bool> in(joined, false);
    in[0] = true;
    for (int n = 1; n < joined; ++n) {
      int best_a = -1, best_b = -1;
      float best = 1e9f;
      for (int a = 0; a < joined; ++a)
        for (int b = 0; b < joined; ++b) {
          if (!in[a] || in[b]) continue;
          const float d =
              std::hypot(float(spots[a].x - spots[b].x), float(spots[a].y - spots[b].y));
          if (d < best) best = d, best_a = a, best_b = b;
        }
      in[best_b] = true;
      const Spot &a = spots[best_a], &b = spots[best_b];
      const Point mid{(a.x + b.x) * 0.5f + (a.y - b.y) * 0.12f,
                      (a.y + b.y) * 0.5f + (b.x - a.x) * 0.12f};
      paths.push_back(SmoothPath({{float(a.x), float(a.y)}, mid, {float(b.x), float(b.y)}}, 12));
    }
    const Spot& d = spots[kHarbourSite];
    paths.push_back(SmoothPath(
        {{float(d.x), float(d.y)}, {d.x + 40.0f, d.y + 2.0f}, {Coast(300) - 6, 300}}, 12));
    std::vector<Shape> lanes;
    for (const auto& p : paths) lanes.push_back(Polyline(p, 4.5f));
    path_shape = Union(lanes);
  }

  // The shoreline's x at row y; the sea lies to the right of it.
  float Coast(float y) const {
    return 792 + 42 * std::sin(y * 0.011f + 1.0f) + 34 * (Fbm(y / 90.0f, 3.5f, 71, 3) - 0.5f) -
           0.36f * std::max(0.0f, y - 420);
  }
  // > 0 in the sea, about the distance from the shore.
  float Sea(float x, float y) const { return (x - Coast(y)) * 0.92f; }

  float Height(float x, float y) const {
    float h = 0;
    for (const Hill& hill : hills) {
      const float dx = (x - hill.x) / hill.r, dy = (y - hill.y) / hill.r;
      h += hill.h * std::exp(-(dx * dx + dy * dy) * 1.6f);
    }
    return h + 6 * Fbm(x / 60.0f, y / 60.0f, 81, 3);
  }

  bool Dry(float x, float y, float margin) const {
    return Sea(x, y) < -margin && river(x, y) > margin;
  }
};

Color GroundColour(const Terrain& t, float x, float y) {
  // Grass, with drier patches and fine speckle; hills shaded by their slope, lit from the upper
  // left.
  const float broad = Fbm(x / 150.0f, y / 150.0f, 91, 4);
  const float dry = Smoothstep(0.55f, 0.75f, Fbm(x / 90.0f, y / 90.0f, 92, 4));
  const float fine = Fbm(x / 7.0f, y / 7.0f, 93, 2);
  Color c = Mix(Mix(kOliveDark, kOlive, 0.5f), kOliveLight, Clamp01(broad * 1.2f - 0.1f));
  c = Mix(c, Rgb(0xB5B36A), Smoothstep(20, 55, t.Height(x, y)) * 0.45f);
  c = Mix(c, Rgb(0xB9B070), dry * 0.55f);
  c = Mix(c, fine > 0.5f ? Lighten(c, 0.25f) : Darken(c, 0.25f), std::fabs(fine - 0.5f) * 0.5f);
  const float e = 1.5f;
  const float gx = (t.Height(x + e, y) - t.Height(x - e, y)) / (2 * e);
  const float gy = (t.Height(x, y + e) - t.Height(x, y - e)) / (2 * e);
  const float light = std::clamp((-gx * -0.6f - gy * -0.8f) * 2.2f, -0.6f, 0.55f);
  c = light > 0 ? Lighten(Mix(c, Rgb(0xD8CF8A), light * 0.5f), light * 0.35f)
                : Darken(c, -light * 0.55f);
  return c;
}

void DrawGround(Image& img, const Terrain& t) {
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float sea = t.Sea(px, py);
      const float n = Fbm(px / 20.0f, py / 20.0f, 95, 3);
      const float beach_width = 26 + 22 * Fbm(py / 70.0f, 1.5f, 96, 3);
      Color c;
      if (sea < 0) {
        // Grass gives way to sand, sand darkens where the waves wet it.
        const Color sand = Mix(kSand, Darken(kSand, 0.1f), n);
        const float to_grass =
            Smoothstep(-beach_width - 10, -beach_width + 4 + (n - 0.5f) * 14, sea);
        c = Mix(GroundColour(t, px, py), sand, to_grass);
        c = Mix(c, Mix(kSandDark, Rgb(0x9C8A62), 0.4f), Smoothstep(-9, 0, sea) * 0.7f);
      } else {
        const float depth = Smoothstep(0, 180, sea + (n - 0.5f) * 40);
        c = Gradient(
            {{0.0f, Rgb(0x6CCFD0)}, {0.25f, Rgb(0x3FA6C4)}, {0.6f, kSea}, {1.0f, kSeaDeep}}, depth);
        c = Mix(c, Lighten(c, 0.12f), Fbm(px / 30.0f, py / 12.0f, 97, 3) * 0.5f);
      }
      img.Blend(x, y, c, 1.0f);
      // Foam where the sea meets the sand.
      const float foam = std::exp(-std::pow((sea - 3.0f) / 3.0f, 2.0f)) *
                         Smoothstep(0.35f, 0.6f, Fbm(px / 5.0f, py / 9.0f, 98, 3));
      if (foam > 0.01f) img.Blend(x, y, kWhite, foam * 0.85f);
    }
}

void DrawRiver(Image& img, const Terrain& t) {
  // A wobbly edge, a strip of muddy bank, water darker at the edges than in the stream's middle.
  const Shape& r = t.river;
  const Shape wobbly{
      [r](float x, float y) { return r(x, y) + (Fbm(x / 12.0f, y / 12.0f, 61, 3) - 0.5f) * 5.0f; },
      r.bounds.Grown(4)};
  // It runs on into the sea and fades there, so the mouth opens into the shallows.
  const Terrain* tp = &t;
  auto fade = [tp](float x, float y) { return 1 - Smoothstep(-14, 12, tp->Sea(x, y)); };
  Fill(img, Grow(wobbly, 3.5f),
       [fade](float x, float y) { return WithAlpha(Rgb(0x8A7A4E), 0.9f * fade(x, y)); });
  Fill(img, Grow(wobbly, 1.5f),
       [fade](float x, float y) { return WithAlpha(kSandDark, 0.9f * fade(x, y)); });
  Fill(img, wobbly, [wobbly, tp](float x, float y) {
    const float depth = Clamp01(-wobbly(x, y) / 9.0f);
    const float streak = Fbm(x / 18.0f, y / 6.0f, 62, 3);
    const Color c = Mix(Mix(Rgb(0x3E95B5), Rgb(0x2A78A6), depth), Rgb(0x8BD0E0),
                        Smoothstep(0.62f, 0.8f, streak) * 0.6f);
    return WithAlpha(c, 1 - Smoothstep(-4, 16, tp->Sea(x, y)));
  });
}

void DrawPaths(Image& img, const Terrain& t) {
  const Shape& p = t.path_shape;
  const Shape edge{
      [p](float x, float y) { return p(x, y) + (Fbm(x / 6.0f, y / 6.0f, 51, 2) - 0.5f) * 2.5f; },
      p.bounds.Grown(2)};
  Fill(img, Grow(edge, 1.5f), Solid(WithAlpha(Rgb(0x8C7A4A), 0.7f)));
  Fill(img, edge, [](float x, float y) {
    return Mix(Rgb(0xE2CC92), Rgb(0xC9AE72), Fbm(x / 4.0f, y / 4.0f, 52, 2));
  });
}

// A plank bridge wherever a lane crosses the river, laid along the lane.
void DrawBridges(Image& img, const Terrain& t) {
  for (const auto& path : t.paths)
    for (std::size_t i = 1; i < path.size(); ++i) {
      const Point a = path[i - 1], b = path[i];
      if (!(t.river(a.x, a.y) > 0 && t.river(b.x, b.y) <= 0)) continue;
      // Walk on to the far bank.
      std::size_t j = i;
      while (j + 1 < path.size() && t.river(path[j].x, path[j].y) <= 0) ++j;
      const Point s = path[i - 1 > 0 ? i - 2 : 0], e = path[std::min(j + 1, path.size() - 1)];
      const float angle = std::atan2(e.y - s.y, e.x - s.x);
      const float len = std::hypot(e.x - s.x, e.y - s.y) + 6;
      const float cx = (s.x + e.x) * 0.5f, cy = (s.y + e.y) * 0.5f;
      const Shape deck =
          Rotate(RoundRect(cx - len / 2, cy - 7, cx + len / 2, cy + 7, 2), cx, cy, angle);
      DropShadow(img, deck, 2, 3, 2, WithAlpha(kBlack, 0.45f));
      Fill(img, Grow(deck, 1.2f), Solid(kInk));
      Fill(img, deck, Solid(Rgb(0xA9783F)));
      for (float k = -len / 2 + 4; k < len / 2 - 2; k += 4.5f) {
        const Shape gap = Rotate(Rect(cx + k, cy - 7, cx + k + 0.9f, cy + 7), cx, cy, angle);
        Fill(img, gap, Solid(WithAlpha(Rgb(0x5C3A1C), 0.7f)));
      }
      for (float side : {-6.0f, 6.0f}) {
        const Shape rail = Rotate(
            Rect(cx - len / 2, cy + side - 1.2f, cx + len / 2, cy + side + 1.2f), cx, cy, angle);
        Fill(img, rail, Solid(Rgb(0x6B4524)));
      }
      i = j;
    }
}

// The jetty's deck: from the beach at row 300 out into the sea.
Box JettyDeck(const Terrain& t) {
  const float y = 300, x0 = t.Coast(y) - 10;
  return {x0, y - 8, x0 + 84, y + 8};
}

void DrawJetty(Image& img, const Terrain& t) {
  const Box b = JettyDeck(t);
  const float y = (b.y0 + b.y1) * 0.5f, x0 = b.x0, x1 = b.x1;
  const Shape deck = RoundRect(x0, y - 8, x1, y + 8, 2);
  for (float x = x0 + 14; x < x1; x += 22) {
    DropShadow(img, Circle(x, y + 10, 2.5f), 2, 2, 1.5f, WithAlpha(kBlack, 0.4f));
    Fill(img, Circle(x, y + 10, 2.6f), Solid(Rgb(0x5C3A1C)));
  }
  DropShadow(img, deck, 3, 4, 2, WithAlpha(kBlack, 0.4f));
  Fill(img, Grow(deck, 1.2f), Solid(kInk));
  Fill(img, deck, Solid(Rgb(0xB08048)));
  for (float x = x0 + 5; x < x1 - 2; x += 5)
    Fill(img, Rect(x, y - 8, x + 0.9f, y + 8), Solid(WithAlpha(Rgb(0x5C3A1C), 0.6f)));
}

bool NearSpot(const Terrain& t, float x, float y, float margin) {
  for (const Spot& s : t.spots)
    if (std::fabs(x - s.x) < s.w * 0.5f + margin && std::fabs(y - s.y) < s.h * 0.5f + margin)
      return true;
  return false;
}

// Olive trees scattered over the land, thicker on the hills; none on water, lanes or ruins.
void DrawTrees(Image& img, const Terrain& t) {
  struct Tree {
    float x, y, r;
    bool cypress;
    std::uint32_t seed;
  };
  std::vector<Tree> trees;
  const int cell = 34;
  for (int gy = 0; gy * cell < kH + cell; ++gy)
    for (int gx = 0; gx * cell < kW; ++gx) {
      const float x = (gx + Hash01(gx, gy, 11)) * cell, y = (gy + Hash01(gx, gy, 12)) * cell;
      const float hill = t.Height(x, y);
      const float chance = 0.12f + std::min(0.6f, hill / 60.0f);
      if (Hash01(gx, gy, 13) > chance) continue;
      if (!t.Dry(x, y, 22) || t.Sea(x, y) > -60 || t.path_shape(x, y) < 12 || NearSpot(t, x, y, 18))
        continue;
      trees.push_back({x, y, 7 + Hash01(gx, gy, 14) * 5, Hash01(gx, gy, 15) < 0.2f,
                       std::uint32_t(gy * 97 + gx)});
    }
  // Back to front, so lower trees overlap the ones above them.
  std::stable_sort(trees.begin(), trees.end(),
                   [](const Tree& a, const Tree& b) { return a.y < b.y; });
  for (const Tree& tr : trees) {
    if (tr.cypress) {
      const Shape crown = Ellipse(tr.x, tr.y - tr.r * 1.2f, tr.r * 0.55f, tr.r * 1.6f);
      DropShadow(img, crown, tr.r * 0.8f, tr.r * 0.5f, 3, WithAlpha(kBlack, 0.3f));
      Fill(img, Grow(crown, 1.0f), Solid(Rgb(0x1F3314)));
      Fill(img, crown,
           Linear({tr.x - tr.r, tr.y - tr.r * 2}, {tr.x + tr.r, tr.y},
                  {{0, Rgb(0x4F7A2E)}, {1, Rgb(0x203A18)}}));
      continue;
    }
    std::vector<Shape> lobes;
    for (int k = 0; k < 4; ++k) {
      const float a = k * 1.57f + Hash01(tr.seed, k, 16);
      lobes.push_back(Circle(tr.x + std::cos(a) * tr.r * 0.45f,
                             tr.y - tr.r * 0.6f + std::sin(a) * tr.r * 0.35f, tr.r * 0.62f));
    }
    const Shape crown = Union(lobes);
    DropShadow(img, crown, tr.r * 0.6f, tr.r * 0.55f, 3, WithAlpha(kBlack, 0.3f));
    Fill(img, Rect(tr.x - 1.2f, tr.y - tr.r * 0.3f, tr.x + 1.2f, tr.y + tr.r * 0.4f),
         Solid(Rgb(0x4A3420)));
    Fill(img, Grow(crown, 1.0f), Solid(Rgb(0x26391A)));
    Fill(img, crown,
         Radial({tr.x - tr.r * 0.4f, tr.y - tr.r * 1.0f}, tr.r * 1.4f,
                {{0, Rgb(0x9DB65E)}, {0.5f, Rgb(0x6A8A3A)}, {1, Rgb(0x3C5524)}}));
  }
}

// A building's site: levelled earth inside a low kerb of stones, a few old slabs showing; the
// building's own picture stands on it.
void DrawSite(Image& img, const Spot& s, std::uint32_t seed) {
  const float x0 = s.x - s.w * 0.5f, y0 = s.y - s.h * 0.5f, x1 = s.x + s.w * 0.5f,
              y1 = s.y + s.h * 0.5f;
  const Shape base = RoundRect(x0, y0, x1, y1, 8);
  const Shape plot{[base, seed](float x, float y) {
                     return base(x, y) + (Fbm(x / 7.0f, y / 7.0f, seed, 3) - 0.5f) * 5.0f;
                   },
                   base.bounds.Grown(2)};
  SoftFill(img, plot, Solid(WithAlpha(kBlack, 0.18f)), 3.0f);
  Fill(img, plot, [seed](float x, float y) {
    const Color earth = Mix(Rgb(0xCDB482), Rgb(0xA88E5E), Fbm(x / 5.0f, y / 5.0f, seed + 1, 2));
    return Mix(earth, Rgb(0xDCCFAE),
               Smoothstep(0.6f, 0.75f, Fbm(x / 12.0f, y / 12.0f, seed + 2, 2)));
  });
  // Kerb stones round the edge.
  const float perimeter = 2 * (s.w + s.h);
  const int stones = int(perimeter / 9);
  for (int k = 0; k < stones; ++k) {
    float u = k * perimeter / stones, x, y;
    if (u < s.w) {
      x = x0 + u, y = y0;
    } else if ((u -= s.w) < s.h) {
      x = x1, y = y0 + u;
    } else if ((u -= s.h) < s.w) {
      x = x1 - u, y = y1;
    } else {
      u -= s.w;
      x = x0, y = y1 - u;
    }
    const Shape stone = Circle(x, y, 2.6f + Hash01(seed, k, 3));
    Fill(img, Grow(stone, 0.8f), Solid(WithAlpha(kInk, 0.7f)));
    Fill(img, stone, Solid(Mix(kStone, kMarbleShade, Hash01(seed, k, 4))));
  }
}

// Little wave marks on the open sea.
void DrawWaves(Image& img, const Terrain& t) {
  const int cell = 44;
  for (int gy = 0; gy * cell < kH; ++gy)
    for (int gx = 0; gx * cell < kW; ++gx) {
      const float x = (gx + Hash01(gx, gy, 21)) * cell, y = (gy + Hash01(gx, gy, 22)) * cell;
      if (t.Sea(x, y) < 30 || Hash01(gx, gy, 23) < 0.35f) continue;
      const float r = 6 + Hash01(gx, gy, 24) * 5;
      const Shape arc =
          Intersect(Outline(Circle(x, y + r * 0.6f, r), 1.6f), Rect(x - r, y - r, x + r, y));
      Fill(img, arc, Solid(WithAlpha(kWhite, 0.45f)));
    }
}

Image CityMap() {
  const Terrain t;
  Image img(kW, kH);
  DrawGround(img, t);
  DrawRiver(img, t);
  DrawPaths(img, t);
  DrawBridges(img, t);
  DrawJetty(img, t);
  DrawWaves(img, t);
  DrawTrees(img, t);
  for (int i = 0; i < kCitySites; ++i) DrawSite(img, t.spots[i], 700 + 31 * i);
  return img;
}

// Light on the waves, only over the map's sea: laid over the map at (kWaterX, 0) and faded in and
// out (or drifted a few pixels) it makes the water move.
constexpr int kWaterX = 704, kWaterW = 320;

Image WaterOverlay() {
  const Terrain t;
  Image img(kWaterW, kH);
  const Box jetty = JettyDeck(t).Grown(5);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kWaterW; ++x) {
      const float px = kWaterX + x + 0.5f, py = y + 0.5f;
      const float sea = t.Sea(px, py);
      if (sea < 6 || (px > jetty.x0 && px < jetty.x1 && py > jetty.y0 && py < jetty.y1)) continue;
      const float n = Fbm(px / 24.0f, py / 24.0f, 431, 3);
      const float v = std::sin((py / 26.0f + n * 2.2f) * 6.28318f);
      const float line = Smoothstep(0.86f, 0.98f, v) *
                         Smoothstep(0.4f, 0.62f, Fbm(px / 14.0f, py / 40.0f, 432, 2));
      const float a = line * Smoothstep(6, 30, sea) * 0.45f;
      if (a > 0) img.Blend(x, y, kWhite, a);
    }
  return img;
}

// The level background: a calm sea under a clear sky, islands on the horizon, the sun's path on
// the water. The field covers its middle, so the detail stays at the edges and low in contrast.
Image LevelBackground() {
  Image img(kW, kH);
  const float horizon = 470;
  const Point sun{770, 300};
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      Color c;
      if (py < horizon) {
        c = Gradient({{0.0f, Rgb(0x4C97CC)}, {0.6f, Rgb(0x9ACCE6)}, {1.0f, Rgb(0xF1E4C6)}},
                     py / horizon);
        const float d = std::hypot(px - sun.x, py - sun.y);
        c = Mix(c, Rgb(0xFFF6DA), std::exp(-d / 120.0f) * 0.7f);
      } else {
        const float t = (py - horizon) / (kH - horizon);
        c = Gradient({{0.0f, Rgb(0x9CCBDD)}, {0.15f, Rgb(0x5FA9C9)}, {1.0f, Rgb(0x1E5E8A)}},
                     std::sqrt(t));
        // Ripples, finer towards the horizon; the sun's glitter in a column below it.
        const float scale = 2 + t * 10;
        const float ripple = Fbm(px / (scale * 6), py / scale, 401, 3);
        c = Mix(c, Lighten(c, 0.25f), Smoothstep(0.6f, 0.8f, ripple) * 0.6f);
        const float column = std::exp(-std::pow((px - sun.x) / (50 + t * 90), 2.0f));
        c = Mix(c, Rgb(0xFFF3D0), column * Smoothstep(0.55f, 0.75f, ripple) * (1 - t * 0.7f));
      }
      img.Blend(x, y, c, 1.0f);
    }
  SoftFill(img, Circle(sun.x, sun.y, 24), Solid(WithAlpha(Rgb(0xFFFBEA), 0.95f)), 3.0f);
  Glow(img, Circle(sun.x, sun.y, 24), 40, WithAlpha(Rgb(0xFFF4D0), 0.35f));
  DrawPuff(img, 160, 120, 34, 411, 5, 140, 0.7f, 0.85f);
  DrawPuff(img, 205, 112, 42, 412, 5, 140, 0.7f, 0.85f);
  DrawPuff(img, 250, 126, 28, 413, 5, 140, 0.7f, 0.85f);
  DrawPuff(img, 600, 70, 26, 414, 5, 84, 0.7f, 0.7f);
  DrawPuff(img, 636, 64, 32, 415, 5, 84, 0.7f, 0.7f);
  // Islands: hazy ridges standing on the horizon.
  struct Island {
    float x0, x1, h;
    std::uint32_t seed;
    Color c;
  };
  for (const Island& is :
       {Island{40, 330, 46, 421, Rgb(0x8FA5B8)}, Island{280, 470, 26, 422, Rgb(0xA3B5C4)},
        Island{850, 1024, 34, 423, Rgb(0x93A9BB)}})
    for (int x = int(is.x0); x < int(is.x1); ++x) {
      const float u = (x + 0.5f - is.x0) / (is.x1 - is.x0);
      const float top = horizon - is.h * std::pow(std::sin(u * 3.14159f), 0.8f) *
                                      (0.75f + 0.5f * Fbm(x / 40.0f, 0.5f, is.seed, 3));
      for (int y = int(top); y < int(horizon); ++y) {
        const float a = Clamp01(y + 1 - top);
        img.Blend(x, y, Mix(Lighten(is.c, 0.15f), is.c, (y - top) / is.h), a);
      }
    }
  // A soft line of haze along the horizon.
  for (int y = int(horizon) - 6; y < int(horizon) + 4; ++y)
    for (int x = 0; x < kW; ++x)
      img.Blend(x, y, Rgb(0xF3EAD6),
                0.35f * std::exp(-std::pow((y + 0.5f - horizon) / 3.0f, 2.0f)));
  return img;
}

}  // namespace

std::vector<Spot> CityRuinSpots() {
  // The 28 sites in the order of m_builds.lua's site list, then the guide's house, the olive tree
  // and the four trees.
  return {{56, 64, 72, 52},   {262, 64, 72, 52},  {392, 72, 72, 52},  {522, 64, 72, 52},
          {650, 72, 72, 52},  {88, 176, 72, 52},  {356, 180, 72, 52}, {476, 172, 72, 52},
          {596, 184, 72, 52}, {84, 292, 72, 52},  {200, 286, 72, 52}, {432, 290, 72, 52},
          {552, 296, 72, 52}, {644, 298, 72, 52}, {76, 404, 72, 52},  {206, 398, 72, 52},
          {516, 396, 72, 52}, {640, 408, 72, 52}, {70, 512, 72, 52},  {200, 508, 72, 52},
          {330, 504, 72, 52}, {444, 520, 72, 52}, {92, 622, 72, 52},  {224, 620, 72, 52},
          {352, 616, 72, 52}, {480, 624, 72, 52}, {604, 636, 72, 52}, {90, 716, 72, 52},
          {214, 716, 80, 52}, {340, 716, 72, 52}, {466, 712, 32, 32}, {580, 724, 32, 32},
          {300, 412, 32, 32}, {700, 196, 32, 32}};
}

bool CityMapAreaIsDry(const Spot& area) {
  static const Terrain terrain;
  for (int y = area.y - area.h / 2; y <= area.y + area.h / 2; y += 2)
    for (int x = area.x - area.w / 2; x <= area.x + area.w / 2; x += 2)
      if (!terrain.Dry(float(x), float(y), 6) || terrain.Sea(float(x), float(y)) > -50)
        return false;
  return true;
}

void AddMapAssets(std::vector<Asset>* out) {
  Asset map;
  map.file = "images\\map\\map_city.png";
  map.width = kW;
  map.height = kH;
  map.note =
      "city map: sea on the right, a river to it, lanes between 28 building sites and places for "
      "the guide's house, the olive tree and four trees";
  map.draw = CityMap;
  map.dither = true;
  map.ruin_spots = CityRuinSpots();
  out->push_back(std::move(map));

  Asset water;
  water.file = "images\\map\\map_water_overlay.png";
  water.width = kWaterW;
  water.height = kH;
  water.note =
      "glints on the map's sea, white; lay it over the map at (704, 0) and fade it to move the "
      "water";
  water.draw = WaterOverlay;
  out->push_back(std::move(water));

  Asset bg;
  bg.file = "images\\backgrounds\\bg_calm_sea.png";
  bg.width = kW;
  bg.height = kH;
  bg.note = "level background: calm sky and sea";
  bg.draw = LevelBackground;
  bg.dither = true;
  out->push_back(std::move(bg));
}

}  // namespace artgen
