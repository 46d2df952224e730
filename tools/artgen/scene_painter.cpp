/*
 * Paints the parts of a landscape into an Image. Sky, Ridge, Roof, Water and Fog walk the pixels
 * themselves and work out a colour or coverage per row or column, while the objects build shapes
 * and pass them to Fill and Stroke. Irregular outlines and textures come from Fbm, and scattered
 * sizes and offsets from Hash01, both driven by the caller's seed. Sizes within an object are
 * fractions of its height, width or radii, so it keeps its proportions when scaled.
 */
#include "tools/artgen/scene_painter.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/draw.h"
#include "tools/artgen/shape.h"

namespace artgen::scene {
namespace {

// Coverage of a pixel row against an edge at height e (inside below it).
float Below(float py, float e) { return std::clamp(py - e + 0.5f, 0.0f, 1.0f); }

}  // namespace

void Sky(Image& img, float y0, float y1, const std::vector<Stop>& stops) {
  const int top = std::max(0, static_cast<int>(y0));
  const int bottom = std::min(img.height(), static_cast<int>(std::ceil(y1)));
  for (int y = top; y < bottom; ++y) {
    // Sampled at the row's centre. The divisor is at least 1, so a band of no height does not
    // divide by zero.
    const Color c = Gradient(stops, (y + 0.5f - y0) / std::max(1.0f, y1 - y0));
    for (int x = 0; x < img.width(); ++x) img.Blend(x, y, c, 1.0f);
  }
}

void Ridge(Image& img, float base, float amp, float scale, std::uint32_t seed, const Color& c,
           float shade) {
  for (int x = 0; x < img.width(); ++x) {
    // A fixed y makes this a one-dimensional slice of the noise, which puts the edge between base
    // - amp and base. Roof reads another slice, so the same seed gives it a different outline.
    const float edge = base - amp * Fbm((x + 0.5f) / scale, 0.5f, seed, 4);
    for (int y = std::max(0, static_cast<int>(edge) - 1); y < img.height(); ++y) {
      // Runs from 0 at the skyline to 1 at the bottom of the image. With edge 80 and height 180,
      // row 130 gets 0.5, which at shade 0.25 darkens by 0.125.
      const float depth = std::clamp((y - edge) / std::max(1.0f, img.height() - edge), 0.0f, 1.0f);
      img.Blend(x, y, Darken(c, depth * shade), Below(y + 0.5f, edge));
    }
  }
}

void Roof(Image& img, float base, float amp, float scale, std::uint32_t seed, const Color& c) {
  for (int x = 0; x < img.width(); ++x) {
    const float edge = base - amp * Fbm((x + 0.5f) / scale, 2.5f, seed, 4);
    // Goes just past the row that the edge cuts through, so that its partial coverage is drawn.
    const int last = std::min(img.height(), static_cast<int>(edge) + 2);
    for (int y = 0; y < last; ++y)
      img.Blend(x, y, Darken(c, 0.3f * (1.0f - y / std::max(1.0f, edge))),
                std::clamp(edge - (y + 0.5f) + 0.5f, 0.0f, 1.0f));
  }
}

void Water(Image& img, float y0, float y1, const Color& top, const Color& bottom,
           std::uint32_t seed, float alpha) {
  const int first = std::max(0, static_cast<int>(y0));
  const int last = std::min(img.height(), static_cast<int>(std::ceil(y1)));
  for (int y = first; y < last; ++y) {
    const float t = (y + 0.5f - y0) / std::max(1.0f, y1 - y0);
    // The square root brings in the bottom colour early: a quarter of the way down the mix is
    // already half.
    const Color base = Mix(top, bottom, std::sqrt(t));
    const float fine = 2.0f + t * 9.0f;
    for (int x = 0; x < img.width(); ++x) {
      // Noise cells are seven times as wide as they are high, which stretches them into flat
      // streaks. They grow from about 2 pixels high at the top to 11 at the bottom.
      const float ripple = Fbm((x + 0.5f) / (fine * 7.0f), (y + 0.5f) / fine, seed, 3);
      // Only noise above 0.58 shows, so the crests stand apart on plain water. At full strength
      // they go 0.3 * 0.7 = 0.21 of the way to white.
      const Color c = Mix(base, Lighten(base, 0.3f), Smoothstep(0.58f, 0.8f, ripple) * 0.7f);
      img.Blend(x, y, WithAlpha(c, alpha), 1.0f);
    }
  }
}

void Fog(Image& img, const Color& c, float alpha, std::uint32_t seed) {
  const float h = static_cast<float>(img.height());
  for (int y = 0; y < img.height(); ++y) {
    const float v = (y + 0.5f) / h;
    // Zero at the top and bottom of the image and full between 0.35 and 0.65 of its height.
    const float fade = Smoothstep(0.0f, 0.35f, v) * (1.0f - Smoothstep(0.65f, 1.0f, v));
    for (int x = 0; x < img.width(); ++x) {
      // Periodic across the width, so that a scrolling band shows no seam.
      const float n =
          Fbm((x + 0.5f) / 64.0f, (y + 0.5f) / 32.0f, seed, 4, 0.5f, std::max(1, img.width() / 64));
      img.Blend(x, y, c, alpha * fade * Smoothstep(0.3f, 0.75f, n));
    }
  }
}

void Rock(Image& img, float cx, float cy, float rx, float ry, std::uint32_t seed, const Color& c) {
  std::vector<Point> pts;
  for (int i = 0; i < 14; ++i) {
    const float a = 3.14159265f * 2.0f * i / 14.0f;
    // Each corner lies between 0.8 and 1.1 of the radii, so a rock can reach a tenth beyond rx and
    // ry. The 7 keeps these draws apart from other uses of the seed.
    const float k = 0.8f + 0.3f * Hash01(seed, i, 7);
    pts.push_back({cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k});
  }
  const Shape rock = Polygon(pts);
  Fill(img, rock, Vertical(cy - ry, cy + ry, Lighten(c, 0.25f), Darken(c, 0.35f)));
  Stroke(img, rock, 1.5f, Solid(WithAlpha(Darken(c, 0.5f), 0.6f)));
}

void Tree(Image& img, float x, float base, float h, const Color& trunk, const Color& crown,
          std::uint32_t seed) {
  Fill(img, Rect(x - h * 0.04f, base - h * 0.5f, x + h * 0.04f, base), Solid(trunk));
  // Billows within 0.3 h of the trunk, so that a picture 0.62 h wide holds the whole crown.
  for (int i = 0; i < 7; ++i) {
    // The last argument of Hash01 numbers the draw, so that offset, height, radius and shade vary
    // independently. At most 0.12 h of offset plus 0.18 h of radius gives the 0.3 h limit.
    const float dx = (Hash01(seed, i, 1) - 0.5f) * h * 0.24f;
    const float dy = Hash01(seed, i, 2) * h * 0.3f;
    const float r = h * (0.12f + 0.06f * Hash01(seed, i, 3));
    const Color shade = Mix(crown, Darken(crown, 0.35f), Hash01(seed, i, 4));
    Fill(img, Circle(x + dx, base - h * 0.7f + dy, r),
         Vertical(base - h, base - h * 0.3f, Lighten(shade, 0.15f), shade), 1.5f);
  }
}

void Palm(Image& img, float x, float base, float h, float lean, const Color& c) {
  const Point top{x + lean, base - h};
  // Halfway up, the trunk has taken only 0.35 of the lean, so it bends more towards the top.
  const Point mid{x + lean * 0.35f, base - h * 0.5f};
  Fill(img, Polyline({{x, base}, mid, top}, h * 0.022f),
       Vertical(base - h, base, Lighten(Rgb(0x7A5A3A), 0.1f), Rgb(0x5A4028)));
  // Fronds: long leaves fanning out and drooping at their tips.
  for (int i = 0; i < 8; ++i) {
    const float a = -3.14159265f * (0.02f + 0.96f * i / 7.0f);
    const float len = h * (0.26f + 0.06f * (i % 2));
    const float droop = 0.35f + 0.25f * std::fabs(std::cos(a));
    const Point tip{top.x + std::cos(a) * len, top.y - std::sin(a) * len * 0.45f + len * droop};
    // Raising the middle above the straight line from top to tip gives the frond its arch.
    const Point half{(top.x + tip.x) * 0.5f, (top.y + tip.y) * 0.5f - len * 0.18f};
    const Color leaf = i % 2 ? c : Lighten(c, 0.12f);
    Fill(img, Polyline({top, half, tip}, h * 0.02f), Solid(leaf), 1.2f);
    // A thicker stroke over the inner half makes the leaf taper towards its tip.
    Fill(img, Polyline({top, half}, h * 0.032f), Solid(leaf), 1.2f);
  }
  // Drawn last to cover the point where trunk and fronds meet.
  Fill(img, Circle(top.x, top.y + h * 0.01f, h * 0.025f), Solid(Rgb(0x6A4A2A)));
}

void House(Image& img, float x0, float base, float w, float h, const Color& wall,
           const Color& roof) {
  Fill(img, Rect(x0, base - h, x0 + w, base), Solid(wall));
  Fill(img,
       Polygon({{x0 - w * 0.08f, base - h},
                {x0 + w * 0.5f, base - h - w * 0.4f},
                {x0 + w * 1.08f, base - h}}),
       Solid(roof));
  const float s = w * 0.16f;
  // The steps are fractions of w, so the count does not depend on size: windows start at 0.18 w
  // and 0.5 w, and a third at 0.82 w would end at 0.98 w, past the 0.9 w limit.
  for (float wx = x0 + w * 0.18f; wx + s < x0 + w * 0.9f; wx += w * 0.32f)
    Fill(img, Rect(wx, base - h * 0.7f, wx + s, base - h * 0.7f + s * 1.3f),
         Solid(Darken(wall, 0.6f)));
}

void Light(Image& img, float cx, float cy, float r, const Color& c) {
  // The paint reaches alpha 0 at the circle's own edge, so no rim shows. The outer stop keeps c's
  // colour and changes only the alpha.
  Fill(img, Circle(cx, cy, r), Radial({cx, cy}, r, {{0.0f, c}, {1.0f, WithAlpha(c, 0.0f)}}));
}

void Spike(Image& img, float cx, float w, float h, const Color& c) {
  // The tip sits 0.08 w to the right of cx, which keeps the spike from being symmetrical.
  Fill(img, Polygon({{cx - w * 0.5f, 0.0f}, {cx + w * 0.5f, 0.0f}, {cx + w * 0.08f, h}}),
       Vertical(0.0f, h, c, Darken(c, 0.4f)));
}

}  // namespace artgen::scene
