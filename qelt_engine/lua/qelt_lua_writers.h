// Fragments of Lua source text for the engine's savers (FX, motion modules, emitters, affectors),
// which add the braces, line breaks and other keys themselves.
//
// Numbers are always written with a point as decimal separator, whatever the process's locale.
// Strings are written as escaped literals, so no value can end the literal and become code.
#pragma once

#include <string>
#include <vector>

#include "qelt_engine/core/qelt_color.h"

namespace qelt_engine::Lua {

std::string WriteFloat(float x);                                       // 1.500000
std::string WritePoint(float x, float y);                              // { 1.000000, -2.000000 }
std::string WriteKeyFloat(const std::string& name, float x);           // name = 1.500;
std::string WriteKeyPoint(const std::string& name, float x, float y);  // name = { 1.000, 2.000 };
std::string WriteKeyColor(const std::string& name, const Color& c);    // name = { a, r, g, b };
std::string WriteKeyInt(const std::string& name, int v);               // name = -1;
std::string WriteKeyString(const std::string& name, const std::string& v);  // name = "fade";
// Each value "%f" followed by ", ": name = { 1.000000, 2.000000, };
std::string WriteKeyFloatArray(const std::string& name, const std::vector<float>& values);

// v as a double-quoted Lua literal, the one quoter of every file the program writes: a double
// quote or backslash gets a backslash before it, a control byte (line breaks too) is written as a
// backslash and its three-digit decimal code; other bytes (UTF-8 letters too) stand as they are.
std::string QuoteString(const std::string& v);

}  // namespace qelt_engine::Lua
