/*
 * Holds the pixel arithmetic for Image, the colour helpers and the PNG output. Blend and Erase
 * work on premultiplied floats, At divides the alpha back out, and ToRgba8 uses At to make bytes
 * that EncodePng can take. Rounding to 8 bits happens only at that last step, so stacked layers do
 * not gather rounding errors.
 */
#include "tools/artgen/raster.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

// Callback for stb_image_write: `context` is the vector being filled. It appends, so the data may
// arrive in several pieces.
void PngToVector(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Color Rgb(std::uint32_t rrggbb, float alpha) {
  return {((rrggbb >> 16) & 0xFF) / 255.0f, ((rrggbb >> 8) & 0xFF) / 255.0f,
          (rrggbb & 0xFF) / 255.0f, alpha};
}

// t is not clamped, so values outside 0..1 extrapolate. Alpha is mixed like the other channels.
Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Color WithAlpha(const Color& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// The white end carries c's own alpha, so only the colour changes; Darken does the same with
// black.
Color Lighten(const Color& c, float t) { return Mix(c, {1, 1, 1, c.a}, t); }

Color Darken(const Color& c, float t) { return Mix(c, {0, 0, 0, c.a}, t); }

// Pixels outside the image are ignored, so callers may draw past its edges. Half-covering red over
// opaque white gives (1, 0.5, 0.5) with alpha 0.5 + 0.5 = 1.
void Image::Blend(int x, int y, const Color& c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float a = Clamp01(c.a) * Clamp01(coverage);
  if (a <= 0.0f) return;
  float* p = &px_[(std::size_t(y) * width_ + x) * 4];
  const float keep = 1.0f - a;
  p[0] = Clamp01(c.r) * a + p[0] * keep;
  p[1] = Clamp01(c.g) * a + p[1] * keep;
  p[2] = Clamp01(c.b) * a + p[2] * keep;
  p[3] = a + p[3] * keep;
}

void Image::Erase(int x, int y, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float keep = 1.0f - Clamp01(coverage);
  float* p = &px_[(std::size_t(y) * width_ + x) * 4];
  // Scaling all four premultiplied channels alike lowers the alpha and leaves the straight colour
  // as it was.
  for (int i = 0; i < 4; ++i) p[i] *= keep;
}

// Unlike Blend and Erase this does not check the range: x and y must lie inside the image.
Color Image::At(int x, int y) const {
  const float* p = &px_[(std::size_t(y) * width_ + x) * 4];
  if (p[3] <= 0.0f) return {0, 0, 0, 0};
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

std::vector<std::uint8_t> Image::ToRgba8(bool dither) const {
  static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  const std::size_t count = std::size_t(width_) * height_;
  std::vector<std::uint8_t> out(count * 4, 0);
  std::vector<char> known(count, 0);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const std::size_t i = std::size_t(y) * width_ + x;
      const std::uint8_t alpha = ToByte(px_[i * 4 + 3]);
      // The test is on the rounded byte, so a pixel with a tiny alpha counts as transparent and
      // takes its colour from the bleed below.
      if (alpha == 0) continue;
      const Color c = At(x, y);
      // The offset runs from -0.469 to +0.469 of a byte step. A colour that falls exactly on a
      // byte value therefore still rounds to it, and only values in between are dithered.
      const float d = dither ? (kBayer[y & 3][x & 3] + 0.5f) / 16.0f - 0.5f : 0.0f;
      out[i * 4 + 0] = ToByte(c.r + d / 255.0f);
      out[i * 4 + 1] = ToByte(c.g + d / 255.0f);
      out[i * 4 + 2] = ToByte(c.b + d / 255.0f);
      out[i * 4 + 3] = alpha;
      known[i] = 1;
    }
  // Colour bleed into the transparent ring around shapes: a few passes, each giving a transparent
  // pixel the mean colour of the neighbours known after the previous pass.
  for (int pass = 0; pass < 4; ++pass) {
    // Newly filled pixels are marked in a copy, so that a pass does not read its own results and
    // the outcome does not depend on scan order. The colour thus spreads one pixel per pass.
    std::vector<char> next = known;
    bool changed = false;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        const std::size_t i = std::size_t(y) * width_ + x;
        if (known[i]) continue;
        int sum[3] = {0, 0, 0}, n = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int sx = x + dx, sy = y + dy;
            if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
            const std::size_t j = std::size_t(sy) * width_ + sx;
            if (!known[j]) continue;
            for (int c = 0; c < 3; ++c) sum[c] += out[j * 4 + c];
            ++n;
          }
        if (n == 0) continue;
        // Adding n / 2 rounds to the nearest integer: a sum of 5 over 2 gives 3. Alpha stays 0.
        for (int c = 0; c < 3; ++c) out[i * 4 + c] = std::uint8_t((sum[c] + n / 2) / n);
        next[i] = 1;
        changed = true;
      }
    known.swap(next);
    // Nothing changes once every pixel is known, or when the image has no visible pixel to spread
    // from.
    if (!changed) break;
  }
  return out;
}

std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
  std::vector<std::uint8_t> png;
  // The last argument is the row stride in bytes: rows are packed with no padding.
  stbi_write_png_to_func(PngToVector, &png, width, height, 4, rgba.data(), width * 4);
  return png;
}

}  // namespace artgen
