// A colour as four floats in 0..1 (r, g, b, a). Lua data writes it as {a, r, g, b} of 0..255.
#pragma once

#include <cstdint>

namespace qelt_engine {

struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

  Color() = default;
  Color(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}

  // (A << 24) + (R << 16) + (G << 8) + B of the channels times 255, truncated. The parts are added,
  // not masked, so a channel outside 0..1 spills into its neighbour (in unsigned arithmetic).
  std::uint32_t ToARGB() const;
  void SetFromArgb(std::uint32_t argb);

  bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  bool operator!=(const Color& o) const { return !(*this == o); }
};

}  // namespace qelt_engine
