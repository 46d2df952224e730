/*
 * Paints shapes and masks into an Image pixel by pixel. Shape operations grow the shape's bounds
 * by the reach of the effect, clip them with PixelsOf, then turn the distance at each pixel centre
 * (negative inside) into a coverage for Image::Blend or Image::Erase. Stroke and DropShadow only
 * prepare a shape and hand it to Fill and SoftFill. Blur works on a Mask alone, whose result the
 * mask form of Fill can paint.
 */
#include "tools/artgen/draw.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

struct Span {
  int x0, y0, x1, y1;
};

// Rounds outwards and clips to the image, with x1 and y1 exclusive: 2.3 to 5.1 gives pixels 2 to
// 5. A box wholly off the image gives an empty range, so the callers' loops do nothing.
Span PixelsOf(const Image& img, const Box& b) {
  return {std::max(0, int(std::floor(b.x0))), std::max(0, int(std::floor(b.y0))),
          std::min(img.width(), int(std::ceil(b.x1))),
          std::min(img.height(), int(std::ceil(b.y1)))};
}

// Keeps a running sum of 2r + 1 samples, so the cost does not grow with r. Samples past the ends
// count as 0 but still divide, which fades a mask at its borders. `in` and `out` must not overlap,
// since at(i - r) is read after out[i] is written.
void BoxBlurLine(const float* in, float* out, int n, int stride, int r) {
  const float inv = 1.0f / float(2 * r + 1);
  float sum = 0;
  auto at = [&](int i) { return (i < 0 || i >= n) ? 0.0f : in[std::size_t(i) * stride]; };
  for (int i = -r; i <= r; ++i) sum += at(i);
  for (int i = 0; i < n; ++i) {
    out[std::size_t(i) * stride] = sum * inv;
    sum += at(i + r + 1) - at(i - r);
  }
}

}  // namespace

void Fill(Image& img, const Shape& s, const Paint& paint, float softness, float opacity) {
  const Span sp = PixelsOf(img, s.bounds.Grown(softness * 0.5f + 1.0f));
  for (int y = sp.y0; y < sp.y1; ++y)
    for (int x = sp.x0; x < sp.x1; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      // The ramp is `softness` wide and centred on the edge: with softness 4, a distance of 1
      // gives 0.5 - 0.25 = 0.25.
      const float cov = std::clamp(0.5f - s(px, py) / softness, 0.0f, 1.0f);
      if (cov > 0.0f) img.Blend(x, y, paint(px, py), cov * opacity);
    }
}

void Fill(Image& img, const Mask& m, const Paint& paint, float opacity) {
  for (int y = 0; y < std::min(img.height(), m.height()); ++y)
    for (int x = 0; x < std::min(img.width(), m.width()); ++x) {
      const float cov = m.at(x, y);
      if (cov > 0.0f) img.Blend(x, y, paint(x + 0.5f, y + 0.5f), cov * opacity);
    }
}

void FillAll(Image& img, const Paint& paint) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) img.Blend(x, y, paint(x + 0.5f, y + 0.5f), 1.0f);
}

void Stroke(Image& img, const Shape& s, float width, const Paint& paint) {
  Fill(img, Outline(s, width), paint);
}

void SoftFill(Image& img, const Shape& s, const Paint& paint, float radius, float opacity) {
  const Span sp = PixelsOf(img, s.bounds.Grown(radius + 1.0f));
  for (int y = sp.y0; y < sp.y1; ++y)
    for (int x = sp.x0; x < sp.x1; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float cov = 1.0f - Smoothstep(-radius, radius, s(px, py));
      if (cov > 0.0f) img.Blend(x, y, paint(px, py), cov * opacity);
    }
}

void DropShadow(Image& img, const Shape& s, float dx, float dy, float blur, const Color& c) {
  // The floor of 0.5 keeps SoftFill's Smoothstep range from being empty when blur is 0.
  SoftFill(img, Translate(s, dx, dy), Solid(c), std::max(blur, 0.5f));
}

void Glow(Image& img, const Shape& s, float radius, const Color& c) {
  const Span sp = PixelsOf(img, s.bounds.Grown(radius + 1.0f));
  for (int y = sp.y0; y < sp.y1; ++y)
    for (int x = sp.x0; x < sp.x1; ++x) {
      const float d = s(x + 0.5f, y + 0.5f);
      // Inside the shape d is negative and t clamps to 1, so the interior is filled with c too.
      // Squaring makes the light drop quickly: radius 8 at distance 4 gives 0.25.
      const float t = std::clamp(1.0f - d / radius, 0.0f, 1.0f);
      if (t > 0.0f) img.Blend(x, y, c, t * t);
    }
}

void Bevel(Image& img, const Shape& s, float width, const Color& light, const Color& shade,
           float strength, bool inset) {
  const float lx = -0.6f, ly = -0.8f;  // towards the light: up and to the left
  const Span sp = PixelsOf(img, s.bounds.Grown(1.0f));
  for (int y = sp.y0; y < sp.y1; ++y)
    for (int x = sp.x0; x < sp.x1; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float d = s(px, py);
      if (d >= 0.5f || d < -width) continue;
      // Central differences give the direction in which the distance grows, which is the outward
      // normal of the nearest edge.
      float gx = s(px + 0.5f, py) - s(px - 0.5f, py), gy = s(px, py + 0.5f) - s(px, py - 0.5f);
      const float len = std::sqrt(gx * gx + gy * gy);
      if (len <= 1e-6f) continue;
      gx /= len;
      gy /= len;
      // Both vectors have unit length, so this is the cosine between them. With y pointing down, a
      // top edge has normal (0, -1) and gets 0.8, a bottom edge -0.8.
      float lit = gx * lx + gy * ly;
      if (inset) lit = -lit;
      const float band = 1.0f - Smoothstep(0.0f, width, -d);
      const float amount = strength * band * std::clamp(0.5f - d, 0.0f, 1.0f) * std::fabs(lit);
      img.Blend(x, y, lit > 0 ? light : shade, amount);
    }
}

void Erase(Image& img, const Shape& s, float softness) {
  const Span sp = PixelsOf(img, s.bounds.Grown(softness * 0.5f + 1.0f));
  for (int y = sp.y0; y < sp.y1; ++y)
    for (int x = sp.x0; x < sp.x1; ++x)
      img.Erase(x, y, std::clamp(0.5f - s(x + 0.5f, y + 0.5f) / softness, 0.0f, 1.0f));
}

Mask Blur(const Mask& m, int radius) {
  Mask a = m, b(m.width(), m.height());
  if (radius <= 0) return a;
  for (int pass = 0; pass < 3; ++pass) {
    // Rows go from a to b and columns back from b to a, so each pass ends with its result in a.
    for (int y = 0; y < m.height(); ++y)
      BoxBlurLine(&a.at(0, y), &b.at(0, y), m.width(), 1, radius);
    for (int x = 0; x < m.width(); ++x)
      BoxBlurLine(&b.at(x, 0), &a.at(x, 0), m.height(), m.width(), radius);
  }
  return a;
}

}  // namespace artgen
