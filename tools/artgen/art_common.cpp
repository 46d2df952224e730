/*
 * Supplies marble and gold paints, a framed marble panel, a key-pattern band and soft cloud puffs
 * for generated pictures. The paints are functions of pixel position that Fill evaluates, and the
 * panel layers both of them over shrinking copies of one outline. GreekKey only returns a shape
 * for the caller to fill, while DrawPuff blends its pixels straight into the image. The noise is
 * driven by the seed passed in.
 */
#include "tools/artgen/art_common.h"

#include <algorithm>
#include <cmath>

namespace artgen {

using namespace palette;

Paint MarblePaint(std::uint32_t seed) {
  return [seed](float x, float y) {
    const float cloud = Fbm(x / 70.0f, y / 70.0f, seed, 4);
    const float warp = Fbm(x / 110.0f, y / 110.0f, seed + 7, 5);
    const float v = std::fabs(std::sin((x * 0.004f + y * 0.007f + warp * 3.0f) * 3.14159f));
    const float strength = Smoothstep(0.4f, 0.7f, Fbm(x / 60.0f, y / 60.0f, seed + 13, 3));
    // The high power leaves thin lines where the sine crosses zero: v = 0 gives 1, while v = 0.1
    // already gives about 0.04.
    const float vein = std::pow(1.0f - v, 30.0f) * 0.5f * strength;
    Color c = Mix(kMarble, kMarbleShade, std::clamp((cloud - 0.35f) * 0.9f, 0.0f, 0.45f));
    return Mix(c, Rgb(0xA89C88), vein);
  };
}

Paint GoldPaint(float y0, float y1, float lighten) {
  return Linear({0, y0}, {0, y1},
                {{0.0f, Lighten(kGoldLight, lighten)},
                 {0.45f, Lighten(kGold, lighten)},
                 {1.0f, Lighten(kGoldDark, lighten)}});
}

// Paints from the outside in, each fill covering the middle of the last, so the order matters.
// Returns the marble area inside the frame.
Shape DrawMarblePanel(Image& img, const Shape& outer, float rim, std::uint32_t seed) {
  Fill(img, outer, Solid(kInk));
  const Shape gold = Grow(outer, -1.5f);
  Fill(img, gold, GoldPaint(gold.bounds.y0, gold.bounds.y1));
  Bevel(img, gold, 2.5f, kWhite, kInk, 0.55f);
  const Shape inner_line = Grow(outer, -rim);
  Fill(img, inner_line, Solid(kGoldDark));
  const Shape marble = Grow(outer, -rim - 1.5f);
  Fill(img, marble, MarblePaint(seed));
  Bevel(img, marble, 5.0f, kWhite, Rgb(0x6B5A40), 0.35f, true);
  return marble;
}

Shape GreekKey(float x0, float x1, float y0, float h) {
  const float lw = h * 0.16f;       // line width
  const float u = (h - lw) / 4.0f;  // grid unit
  const float top = y0 + lw * 0.5f, period = 6 * u;
  // Each key is 4 units wide, 2 apart; the row is centred.
  const int count = std::max(1, int((x1 - x0) / period));
  // The gap after the last key is not counted. For h = 25 and a span of 300, u is 5.25 and the
  // period 31.5, so 9 keys take 273 and start 13.5 in.
  const float start = x0 + ((x1 - x0) - (count * period - 2 * u)) * 0.5f;
  std::vector<Point> pts;
  pts.push_back({x0, top + 4 * u});
  for (int i = 0; i < count; ++i) {
    const float x = start + i * period;
    for (Point p : {Point{0, 4}, Point{0, 0}, Point{4, 0}, Point{4, 2}, Point{2, 2}, Point{2, 4}})
      pts.push_back({x + p.x * u, top + p.y * u});
  }
  pts.push_back({x1, top + 4 * u});
  return Polyline(pts, lw * 0.5f);
}

void DrawPuff(Image& img, float cx, float cy, float r, std::uint32_t seed, float soft, float floor,
              float depth, float opacity) {
  const Color shade = Rgb(0xAFC0D2);
  const float reach = r * 1.25f + soft;
  const int x0 = std::max(0, int(cx - reach)), x1 = std::min(img.width(), int(cx + reach) + 1);
  const int y0 = std::max(0, int(cy - reach)), y1 = std::min(img.height(), int(cy + reach) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float n = Fbm(px / (r * 0.3f), py / (r * 0.3f), seed, 3);
      const float d =
          std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) - r + (n - 0.5f) * r * 0.4f;
      float a = 1 - Smoothstep(-soft, soft, d);
      // Fades the puff out from 6 pixels above floor to 2 below it, giving it a flat foot.
      a *= 1 - Smoothstep(floor - 6, floor + 2, py);
      if (a <= 0) continue;
      const float t = std::clamp((py - (cy - r)) / (2 * r), 0.0f, 1.0f);
      const float dark = std::clamp((t * t * 1.1f + (n - 0.5f) * 0.25f) * depth, 0.0f, 1.0f);
      img.Blend(x, y, Mix(kWhite, shade, dark), a * opacity);
    }
}

}  // namespace artgen
