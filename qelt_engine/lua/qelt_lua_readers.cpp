/*
 * Turns small Lua tables into engine values, reading entries by position from 1, where Lua arrays
 * start.
 */
#include "qelt_engine/lua/qelt_lua_readers.h"

#include <cstdint>

namespace qelt_engine {

platform::hgeVector ReadLuaVector(const Lua::StackValue& value) {
  // One entry per statement: the temporary's stack slot is released before the next entry is
  // pushed.
  const float x = value[1].ToFloat();
  const float y = value[2].ToFloat();
  return platform::hgeVector(x, y);
}

LuaRect ReadLuaRect(const Lua::StackValue& value) {
  LuaRect rect;
  rect.x1 = value[1].ToFloat();
  rect.y1 = value[2].ToFloat();
  rect.x2 = value[3].ToFloat();
  rect.y2 = value[4].ToFloat();
  return rect;
}

Color ReadLuaColor(const Lua::StackValue& value) {
  // Unsigned, so that the sum wraps as 32-bit arithmetic does instead of overflowing an int.
  const std::uint32_t a = static_cast<std::uint32_t>(value[1].ToInt());
  const std::uint32_t r = static_cast<std::uint32_t>(value[2].ToInt());
  const std::uint32_t g = static_cast<std::uint32_t>(value[3].ToInt());
  const std::uint32_t b = static_cast<std::uint32_t>(value[4].ToInt());
  Color color;
  // The factors move the parts up by 24, 16 and 8 bits: {255, 255, 128, 0} gives 0xFFFF8000, while
  // a blue of 256 adds one to green.
  color.SetFromArgb(a * 16777216u + r * 65536u + g * 256u + b);
  return color;
}

std::string ReadLuaString(const Lua::StackValue& value) { return value.ToString(); }

}  // namespace qelt_engine
