// The platform's small geometry helpers: a 2D vector and an axis-aligned rectangle.
//
// Rotation turns (x, y) by a into (x cos a - y sin a, x sin a + y cos a): with y growing downward a
// positive angle turns clockwise on the screen. Normalize uses the fast inverse square root, so a
// normalised vector is nearly, not exactly, of length 1; callers that compare lengths must allow
// for it. A rectangle counts its left and top edges inside and its right and bottom edges outside.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace platform {

// One Newton step from the 0x5f3759df estimate (with 0.4999 for the half), as the motion and
// particle code expects it bit for bit.
inline float InvSqrt(float x) {
  const float half = 0.4999f * x;
  std::uint32_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  bits = 0x5f3759dfu - (bits >> 1);
  float y;
  std::memcpy(&y, &bits, sizeof y);
  return y * (1.5f - half * y * y);
}

struct hgeVector {
  float x, y;

  hgeVector() : x(0.0f), y(0.0f) {}
  hgeVector(float x_, float y_) : x(x_), y(y_) {}

  hgeVector operator-() const { return hgeVector(-x, -y); }
  hgeVector operator+(const hgeVector& v) const { return hgeVector(x + v.x, y + v.y); }
  hgeVector operator-(const hgeVector& v) const { return hgeVector(x - v.x, y - v.y); }
  hgeVector operator*(float s) const { return hgeVector(x * s, y * s); }
  hgeVector& operator+=(const hgeVector& v) {
    x += v.x;
    y += v.y;
    return *this;
  }
  hgeVector& operator-=(const hgeVector& v) {
    x -= v.x;
    y -= v.y;
    return *this;
  }
  hgeVector& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  bool operator==(const hgeVector& v) const { return x == v.x && y == v.y; }
  bool operator!=(const hgeVector& v) const { return !(*this == v); }

  float Dot(const hgeVector& v) const { return x * v.x + y * v.y; }
  float Length() const { return std::sqrt(Dot(*this)); }
  // The direction of the vector, atan2(y, x).
  float Angle() const { return std::atan2(y, x); }
  // A zero vector stays zero.
  hgeVector& Normalize() {
    const float r = InvSqrt(Dot(*this));
    x *= r;
    y *= r;
    return *this;
  }
  hgeVector& Rotate(float a) {
    const float c = std::cos(a), s = std::sin(a);
    const float nx = x * c - y * s;
    const float ny = x * s + y * c;
    x = nx;
    y = ny;
    return *this;
  }
};

inline hgeVector operator*(float s, const hgeVector& v) { return v * s; }

struct hgeRect {
  float x1, y1, x2, y2;
  bool clean;  // empty: no point is inside

  hgeRect() : x1(0.0f), y1(0.0f), x2(0.0f), y2(0.0f), clean(true) {}
  hgeRect(float x1_, float y1_, float x2_, float y2_)
      : x1(x1_), y1(y1_), x2(x2_), y2(y2_), clean(false) {}

  void Clear() { clean = true; }
  bool IsClean() const { return clean; }
  void Set(float x1_, float y1_, float x2_, float y2_) {
    x1 = x1_;
    y1 = y1_;
    x2 = x2_;
    y2 = y2_;
    clean = false;
  }
  bool TestPoint(float x, float y) const {
    return !clean && x >= x1 && x < x2 && y >= y1 && y < y2;
  }
};

}  // namespace platform
