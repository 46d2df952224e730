/*
 * Builds pieces of Lua source as strings: floats go through Fixed and string values through
 * QuoteString, while names are copied unescaped and so must already be valid Lua keys. Named
 * floats and points get three decimals, unnamed ones and arrays six, so a value read back can
 * differ slightly from the one saved.
 */
#include "qelt_engine/lua/qelt_lua_writers.h"

#include <charconv>
#include <cstdint>

namespace qelt_engine::Lua {
namespace {

// printf's "%.Nf" of the float widened to double; to_chars never looks at the locale.
std::string Fixed(float x, int decimals) {
  char buffer[400];  // the longest float in fixed notation is far shorter
  // to_chars writes no terminating zero, so the string is cut at r.ptr.
  const std::to_chars_result r = std::to_chars(
      buffer, buffer + sizeof(buffer), static_cast<double>(x), std::chars_format::fixed, decimals);
  return std::string(buffer, r.ptr);
}

}  // namespace

std::string WriteFloat(float x) { return Fixed(x, 6); }

std::string WritePoint(float x, float y) { return "{ " + Fixed(x, 6) + ", " + Fixed(y, 6) + " }"; }

std::string WriteKeyFloat(const std::string& name, float x) {
  return name + " = " + Fixed(x, 3) + ";";
}

std::string WriteKeyPoint(const std::string& name, float x, float y) {
  return name + " = { " + Fixed(x, 3) + ", " + Fixed(y, 3) + " };";
}

std::string WriteKeyColor(const std::string& name, const Color& c) {
  // Each channel comes out of the packed colour as a whole number from 0 to 255, in the order
  // ReadLuaColor takes: 0xFF804020 gives { 255, 128, 64, 32 }.
  const std::uint32_t argb = c.ToARGB();
  return name + " = { " + std::to_string(argb >> 24) + ", " + std::to_string((argb >> 16) & 255u) +
         ", " + std::to_string((argb >> 8) & 255u) + ", " + std::to_string(argb & 255u) + " };";
}

std::string WriteKeyInt(const std::string& name, int v) {
  return name + " = " + std::to_string(v) + ";";
}

std::string WriteKeyString(const std::string& name, const std::string& v) {
  return name + " = " + QuoteString(v) + ";";
}

std::string WriteKeyFloatArray(const std::string& name, const std::vector<float>& values) {
  std::string out = name + " = { ";
  for (const float v : values) {
    out += Fixed(v, 6);
    out += ", ";
  }
  // Lua allows the comma after the last value, and an empty vector gives an empty table.
  out += "};";
  return out;
}

std::string QuoteString(const std::string& v) {
  std::string out;
  out.reserve(v.size() + 2);
  out += '"';
  for (const char ch : v) {
    // Unsigned, because UTF-8 bytes would be negative in a signed char and fall into the
    // control-byte branch.
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 32 || c == 127) {
      // Always three digits, so that a digit after it cannot join the escape.
      out += '\\';
      // A line break, code 10, gives the digits 0, 1 and 0.
      out += static_cast<char>('0' + c / 100);
      out += static_cast<char>('0' + c / 10 % 10);
      out += static_cast<char>('0' + c % 10);
    } else {
      out += ch;
    }
  }
  out += '"';
  return out;
}

}  // namespace qelt_engine::Lua
