/*
 * Supplies colours and noise as functions of position. Linear and Radial reduce a point to one
 * number t and let Gradient look up the colour, while Vertical is a Linear along y. Noise is built
 * in layers: Hash01 gives each lattice point a value, ValueNoise blends the four around a point,
 * and Fbm sums several scales of that.
 */
#include "tools/artgen/paint.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

std::uint32_t Mix32(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

float LatticeValue(int x, int y, std::uint32_t seed) {
  return Hash01(std::uint32_t(x), std::uint32_t(y), seed);
}

// The remainder of a negative number is negative in C++, so it is shifted up: -1 with period 4
// gives 3. A period of 0 or less means no repeat.
int Wrap(int v, int period) {
  if (period <= 0) return v;
  const int m = v % period;
  return m < 0 ? m + period : m;
}

}  // namespace

float Hash01(std::uint32_t a, std::uint32_t b, std::uint32_t seed) {
  const std::uint32_t h =
      Mix32(a * 0x9E3779B1u ^ Mix32(b * 0x85EBCA77u ^ Mix32(seed + 0x165667B1u)));
  // A float holds 24 bits exactly, so the top 24 bits convert without rounding and the result
  // stays below 1.
  return float(h >> 8) / float(1u << 24);
}

float Smoothstep(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

Paint Solid(const Color& c) {
  return [c](float, float) { return c; };
}

// Needs stops sorted by t. Two stops with the same t make a hard step, and no stops at all give
// transparent black.
Color Gradient(const std::vector<Stop>& stops, float t) {
  if (stops.empty()) return {};
  if (t <= stops.front().t) return stops.front().color;
  for (std::size_t i = 1; i < stops.size(); ++i)
    if (t <= stops[i].t) {
      const float span = stops[i].t - stops[i - 1].t;
      return Mix(stops[i - 1].color, stops[i].color, span > 0 ? (t - stops[i - 1].t) / span : 1.0f);
    }
  return stops.back().color;
}

Paint Linear(Point a, Point b, std::vector<Stop> stops) {
  const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  return [=](float x, float y) {
    // Projects the point onto the line from a to b. Points beyond either end keep the end colours,
    // and if a equals b the first stop is used everywhere.
    const float t = len2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0.0f;
    return Gradient(stops, t);
  };
}

Paint Vertical(float y0, float y1, const Color& top, const Color& bottom) {
  return Linear({0, y0}, {0, y1}, {{0, top}, {1, bottom}});
}

Paint Radial(Point centre, float r, std::vector<Stop> stops) {
  return [=](float x, float y) {
    return Gradient(
        stops, std::sqrt((x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y)) / r);
  };
}

float ValueNoise(float x, float y, std::uint32_t seed, int period) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = int(fx), iy = int(fy);
  float tx = x - fx, ty = y - fy;
  tx = tx * tx * (3.0f - 2.0f * tx);
  ty = ty * ty * (3.0f - 2.0f * ty);
  // Both corners are wrapped separately, so that with period 4 cell 3 blends into lattice point 0
  // and the tile closes.
  const int x0 = Wrap(ix, period), x1 = Wrap(ix + 1, period);
  const int y0 = Wrap(iy, period), y1 = Wrap(iy + 1, period);
  const float a = LatticeValue(x0, y0, seed), b = LatticeValue(x1, y0, seed);
  const float c = LatticeValue(x0, y1, seed), d = LatticeValue(x1, y1, seed);
  const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

float Fbm(float x, float y, std::uint32_t seed, int octaves, float gain, int period) {
  float sum = 0, weight = 1, total = 0, scale = 1;
  for (int i = 0; i < octaves; ++i) {
    // The period grows with the scale so that each octave repeats over the same distance: period 4
    // at scale 4 is 16 lattice cells, still 4 units of x.
    sum += weight *
           ValueNoise(x * scale, y * scale, seed + 101u * i, period > 0 ? period * int(scale) : 0);
    total += weight;
    weight *= gain;
    scale *= 2;
  }
  return total > 0 ? sum / total : 0.0f;
}

}  // namespace artgen
