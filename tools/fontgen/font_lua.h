// Writes bitmap fonts as Lua text for the engine's data: per font one TEXTURES, one IMAGES and one
// FONTS entry, all under the font's name, added to whatever the tables already hold.
//
// The IMAGES entry must give the cell rectangle at (0, 0), frames = the glyph count and blend mode
// 2 (alpha blending); a missing blend mode would read as 0, additive alpha.
#pragma once

#include <string>
#include <vector>

#include "tools/fontgen/glyph_sheet.h"

namespace fontgen {

// The resource group of the font textures; no screen unloads it, so fonts stay drawable.
inline constexpr const char* kFontTextureGroup = "fonts";

struct LuaFont {
  std::string name;
  std::string texture_file;  // the picture's data path, backslashes as separators
  const GlyphSheet* sheet = nullptr;
};

// A Lua string literal that reads back as `text`, whatever bytes it holds.
std::string LuaQuote(const std::string& text);

std::string FormatFontsLua(const std::vector<LuaFont>& fonts);

}  // namespace fontgen
