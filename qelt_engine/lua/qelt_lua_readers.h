// Readers of the small Lua shapes found in descriptors: a point {x, y}, a rectangle {x1, y1, x2,
// y2}, a colour {a, r, g, b} of 0..255 and a text.
//
// Each reader indexes its value, so a value that is not a table throws Lua::Error (ReadLuaString
// excepted); missing entries read as 0 or the empty text.
#pragma once

#include <string>

#include "platform/hge_vector.h"
#include "qelt_engine/core/qelt_color.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace qelt_engine {

struct LuaRect {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

platform::hgeVector ReadLuaVector(const Lua::StackValue& value);
LuaRect ReadLuaRect(const Lua::StackValue& value);
// The channels are added, not masked: a part outside 0..255 spills into its neighbour.
Color ReadLuaColor(const Lua::StackValue& value);
// A string, or a number as Lua writes it; anything else gives the empty text.
std::string ReadLuaString(const Lua::StackValue& value);

}  // namespace qelt_engine
