/*
 * Gives the engine its frame time, random numbers, color packing and text conversion. Time comes
 * from the platform through Core and reads as zero while there is none. Both random functions
 * advance one shared seed by the same step, so each call shifts what later calls return. The text
 * converters replace broken input instead of failing and stop at a common size limit; the number
 * parsers write their result only on success.
 */
#include "qelt_engine/core/qelt_utils.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <sstream>

#include "platform/os.h"
#include "qelt_engine/core/qelt_color.h"
#include "qelt_engine/core/qelt_core.h"

namespace qelt_engine {
namespace {

std::uint32_t g_seed = 0;
std::uint32_t g_clock_seed_for_tests = 0;

constexpr std::size_t kMaxConvertedUnits =
    65534;  // the conversion buffers hold 65,535 with the end

// A float channel times 255, truncated toward zero, taken modulo 2^32.
std::uint32_t ChannelPart(float channel) {
  const double v = static_cast<double>(channel) * 255.0;
  // The negated test also catches NaN. Going through int64 lets a negative value wrap, where a
  // direct conversion to unsigned would be undefined.
  if (!(v > -2147483648.0 && v < 4294967296.0)) return 0;  // NaN or far outside: nothing sensible
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(v));
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

float GetFrameDelta() {
  platform::HGE* hge = Core::GetHge();
  return hge != nullptr ? hge->Timer_GetDelta() : 0.0f;
}

int GetFrameDeltaMs() { return static_cast<int>(GetFrameDelta() * 1000.0f); }

int GetTimeMs() {
  platform::HGE* hge = Core::GetHge();
  return hge != nullptr ? static_cast<int>(hge->Timer_GetTime() * 1000.0f) : 0;
}

void SeedRandom(std::uint32_t seed) {
  // A seed of 0 falls back first to the test seed and then to the clock.
  if (seed == 0) seed = g_clock_seed_for_tests;
  g_seed = seed != 0 ? seed : platform::os::GetTicksMs();
}

void SetClockSeedForTests(std::uint32_t seed) { g_clock_seed_for_tests = seed; }

int RandomInt(int a, int b) {
  g_seed = g_seed * 214013u + 2531011u;
  // The low bits of such a generator repeat after short periods, so higher bits are mixed in
  // before the remainder is taken. For a = -2 and b = 3 the span is 6, and r = 13 gives -2 + 1 =
  // -1.
  const std::uint32_t r = g_seed ^ (g_seed >> 15);
  const std::uint32_t span = static_cast<std::uint32_t>(b) - static_cast<std::uint32_t>(a) + 1u;
  if (span == 0) return static_cast<int>(r);  // the whole int range
  return static_cast<int>(static_cast<std::uint32_t>(a) + r % span);
}

float RandomFloat(float a, float b) {
  g_seed = g_seed * 214013u + 2531011u;
  // Takes the top 16 bits, 0 to 65535, and scales them by about 1/65535, so both ends of the range
  // can come up.
  const float v = static_cast<float>(g_seed >> 16);
  return a + (b - a) * v * 0.000015259022f;
}

float Round(float x) {
  const float f = std::floor(x);
  return x - f >= 0.5f ? f + 1.0f : f;
}

int RoundToInt(float x) { return static_cast<int>(Round(x)); }

int SaturateToInt(float x) {
  if (std::isnan(x)) return 0;
  // The bound is 2^31 because a float cannot hold INT_MAX exactly; the largest float below the
  // bound still fits an int.
  if (x >= 2147483648.0f) return INT_MAX;
  if (x <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(x);
}

float DegToRad(float x) { return x * 0.017453292f; }
float RadToDeg(float x) { return x * 57.295776f; }
float Lerp(float a, float b, float t) { return (1.0f - t) * a + b * t; }

std::uint32_t Color::ToARGB() const {
  // The parts are added unclamped, so a channel above 1 carries into its neighbor: blue 1.1 gives
  // 280, which leaves 24 in blue and adds 1 to green.
  return (ChannelPart(a) << 24) + (ChannelPart(r) << 16) + (ChannelPart(g) << 8) + ChannelPart(b);
}

void Color::SetFromArgb(std::uint32_t argb) {
  const float k = 0.003921569f;
  a = static_cast<float>(argb >> 24) * k;
  r = static_cast<float>((argb >> 16) & 255u) * k;
  g = static_cast<float>((argb >> 8) & 255u) * k;
  b = static_cast<float>(argb & 255u) * k;
}

std::wstring ToWide(const std::string& utf8) {
  std::wstring out;
  const std::size_t n = utf8.size();
  std::size_t i = 0;
  while (i < n && out.size() < kMaxConvertedUnits) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    std::uint32_t cp = 0xFFFD;
    std::size_t len = 1;
    if (c < 0x80) {
      cp = c;
    } else if (c >= 0xC2 && c <= 0xF4) {
      // Lead bytes C0 and C1 could start only overlong forms, and those above F4 only values past
      // U+10FFFF, so they do not get here and become U+FFFD one byte at a time.
      const std::size_t need = c < 0xE0 ? 2 : (c < 0xF0 ? 3 : 4);
      std::uint32_t v = c & (need == 2 ? 0x1F : (need == 3 ? 0x0F : 0x07));
      std::size_t k = 1;
      // k ends as the number of bytes that belong together. E2 82 41 stops at k = 2 and gives one
      // U+FFFD; the 41 is then read as a character of its own.
      for (; k < need && i + k < n; ++k) {
        const unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
        if ((cc & 0xC0) != 0x80) break;
        v = (v << 6) | (cc & 0x3F);
      }
      const bool overlong = (need == 3 && v < 0x800) || (need == 4 && v < 0x10000);
      if (k == need && !overlong && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) {
        cp = v;
        len = need;
      } else {
        len = k;  // skip the broken sequence's bytes
      }
    }
    i += len;
    if (cp >= 0x10000) {
      // A surrogate pair that would pass the limit is left out whole, not split.
      if (out.size() + 2 > kMaxConvertedUnits) break;
      cp -= 0x10000;
      out += static_cast<wchar_t>(0xD800 + (cp >> 10));
      out += static_cast<wchar_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<wchar_t>(cp);
    }
  }
  return out;
}

std::string ToNarrow(const std::wstring& utf16) {
  std::string out;
  const std::size_t n = utf16.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t u = static_cast<std::uint32_t>(utf16[i]) & 0xFFFFu;
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n) {
      const std::uint32_t lo = static_cast<std::uint32_t>(utf16[i + 1]) & 0xFFFFu;
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
        ++i;
      } else {
        u = 0xFFFD;
      }
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      u = 0xFFFD;
    }
    // Encoded apart from the result, so that the limit cannot cut a character's bytes in two.
    std::string piece;
    AppendUtf8(piece, u);
    if (out.size() + piece.size() > kMaxConvertedUnits) break;
    out += piece;
  }
  return out;
}

std::string IntToString(int value) {
  std::ostringstream s;
  s << value;
  return s.str();
}

std::string FloatToString(float value) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(6) << value;
  return s.str();
}

void StringToInt(const std::string& text, int* out) {
  std::istringstream s(text);
  int v = 0;
  // Reading also fails for a number past int's range, and *out then keeps its value.
  if (s >> v) *out = v;
}

void StringToFloat(const std::string& text, float* out) {
  std::istringstream s(text);
  float v = 0.0f;
  if (s >> v) *out = v;
}

}  // namespace qelt_engine
