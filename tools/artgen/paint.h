// What fills a shape: a colour for each point (straight alpha), and the seeded value noise that
// textures are made of. Noise is a pure function of (x, y, seed): the same call gives the same
// value on every run, which is what keeps the generated files byte-identical.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/artgen/raster.h"
#include "tools/artgen/shape.h"

namespace artgen {

using Paint = std::function<Color(float x, float y)>;

struct Stop {
  float t;
  Color color;
};

Paint Solid(const Color& c);
// Colour at t (0..1, clamped) along stops sorted by t.
Color Gradient(const std::vector<Stop>& stops, float t);
// Along the line from a to b.
Paint Linear(Point a, Point b, std::vector<Stop> stops);
Paint Vertical(float y0, float y1, const Color& top, const Color& bottom);
// Out from the centre: t = distance / r.
Paint Radial(Point centre, float r, std::vector<Stop> stops);

// Smooth value noise in 0..1 with features one unit apart. With period > 0 it repeats every
// `period` units in x and y (for tiles).
float ValueNoise(float x, float y, std::uint32_t seed, int period = 0);
// Octaves of value noise, each twice as fine and `gain` as strong; normalised to 0..1.
float Fbm(float x, float y, std::uint32_t seed, int octaves, float gain = 0.5f, int period = 0);
// A hash of integers to 0..1, for scattering things.
float Hash01(std::uint32_t a, std::uint32_t b, std::uint32_t seed);

float Smoothstep(float e0, float e1, float x);

}  // namespace artgen
