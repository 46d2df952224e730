#include "tools/fontgen/font_lua.h"

#include <cstdio>

namespace fontgen {
namespace {

// Numbers in rows of `per_line`, indented, each followed by a comma.
template <typename Item>
void AppendRows(std::string* out, const std::vector<Item>& items, std::size_t per_line,
                std::string (*format)(const Item&)) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    *out += (i % per_line == 0) ? "    " : " ";
    *out += format(items[i]);
    *out += ",";
    if (i % per_line == per_line - 1 || i + 1 == items.size()) *out += "\n";
  }
}

std::string FormatInt(const int& v) { return std::to_string(v); }

std::string FormatMapEntry(const std::pair<int, int>& e) {
  return "[" + std::to_string(e.first) + "] = " + std::to_string(e.second);
}

}  // namespace

std::string LuaQuote(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 32 || c == 127) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03d", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string FormatFontsLua(const std::vector<LuaFont>& fonts) {
  std::string out =
      "-- Bitmap fonts made by tools/fontgen (scripts/make-fonts). Generated: do not edit.\n"
      "FONTS = FONTS or {}\n"
      "IMAGES = IMAGES or {}\n"
      "TEXTURES = TEXTURES or {}\n";
  for (const LuaFont& font : fonts) {
    const GlyphSheet& s = *font.sheet;
    const std::string name = LuaQuote(font.name);
    out += "\nTEXTURES[" + name + "] = {\n";
    out += "  file = " + LuaQuote(font.texture_file) + ",\n";
    out += "  group = " + LuaQuote(kFontTextureGroup) + ",\n";
    out += "}\n";
    out += "IMAGES[" + name + "] = {\n";
    out += "  name = " + name + ",\n";
    out += "  tex = " + name + ",\n";
    out += "  x = 0, y = 0, w = " + std::to_string(s.cell_width) +
           ", h = " + std::to_string(s.cell_height) + ",\n";
    out += "  hot_spot = {0, 0},\n";
    out += "  blend_mode = 2,\n";
    out += "  frames = " + std::to_string(s.glyph_count()) + ",\n";
    out += "}\n";
    out += "FONTS[" + name + "] = {\n";
    out += "  image = " + name + ",\n";
    out += "  num_symbols = " + std::to_string(s.glyph_count()) + ",\n";
    out += "  fw = " + std::to_string(s.cell_width) + ",\n";
    out += "  fh = " + std::to_string(s.cell_height) + ",\n";
    out += "  dh = " + std::to_string(s.line_gap) + ",\n";
    out += "  w = {\n";
    AppendRows(&out, s.widths, 16, FormatInt);
    out += "  },\n";
    out += "  k = {\n";
    AppendRows(&out, s.offsets, 16, FormatInt);
    out += "  },\n";
    out += "  char_map = {\n";
    AppendRows(&out, s.char_map, 8, FormatMapEntry);
    out += "  },\n";
    out += "}\n";
  }
  return out;
}

}  // namespace fontgen
