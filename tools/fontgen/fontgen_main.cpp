// fontgen: renders TrueType fonts into glyph-sheet PNGs and the Lua entries the engine reads.
//
//   fontgen --lua OUT.lua --png-dir DIR --data-dir PREFIX
//           --font NAME --ttf FILE --size PX [--fill COLOR] [--outline COLOR --outline-width PX]
//           [--shadow COLOR --shadow-offset DX,DY] [--line-gap PX]  [--font NAME ...]...
//
// Each --font starts a font; the options after it apply to it. COLOR is RRGGBB or AARRGGBB (hex).
// The picture goes to DIR/NAME.png and TEXTURES names it PREFIX NAME.png (PREFIX as the data writes
// paths, e.g. "fonts\"). The same command writes the same bytes.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tools/fontgen/font_lua.h"
#include "tools/fontgen/glyph_sheet.h"

namespace {

bool ParseInt(const std::string& text, int* out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || v < -100000 || v > 100000) return false;
  *out = static_cast<int>(v);
  return true;
}

bool ParseColor(const std::string& text, std::uint32_t* out) {
  if (text.size() != 6 && text.size() != 8) return false;
  if (text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
  const unsigned long v = std::strtoul(text.c_str(), nullptr, 16);
  *out = text.size() == 6 ? (0xFF000000u | static_cast<std::uint32_t>(v))
                          : static_cast<std::uint32_t>(v);
  return true;
}

bool ValidName(const std::string& name) {
  return !name.empty() &&
         name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
}

bool WriteFile(const std::string& path, const void* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(out.flush());
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "fontgen: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string lua_path, png_dir, data_dir;
  std::vector<fontgen::FontSpec> specs;
  for (int i = 1; i < argc; ++i) {
    const std::string opt = argv[i];
    if (i + 1 >= argc) return Fail("missing value after " + opt);
    const std::string value = argv[++i];
    fontgen::FontSpec* spec = specs.empty() ? nullptr : &specs.back();
    bool ok = true;
    if (opt == "--lua") {
      lua_path = value;
    } else if (opt == "--png-dir") {
      png_dir = value;
    } else if (opt == "--data-dir") {
      data_dir = value;
    } else if (opt == "--font") {
      if (!ValidName(value))
        return Fail("font names are lower-case letters, digits and _: " + value);
      specs.emplace_back();
      specs.back().name = value;
    } else if (spec == nullptr) {
      return Fail(opt + " before any --font");
    } else if (opt == "--ttf") {
      spec->ttf_path = value;
    } else if (opt == "--size") {
      ok = ParseInt(value, &spec->pixel_size);
    } else if (opt == "--fill") {
      ok = ParseColor(value, &spec->fill);
    } else if (opt == "--outline") {
      ok = ParseColor(value, &spec->outline);
    } else if (opt == "--outline-width") {
      ok = ParseInt(value, &spec->outline_width);
    } else if (opt == "--shadow") {
      ok = ParseColor(value, &spec->shadow);
    } else if (opt == "--shadow-offset") {
      const std::size_t comma = value.find(',');
      ok = comma != std::string::npos && ParseInt(value.substr(0, comma), &spec->shadow_dx) &&
           ParseInt(value.substr(comma + 1), &spec->shadow_dy);
    } else if (opt == "--line-gap") {
      ok = ParseInt(value, &spec->line_gap);
    } else {
      return Fail("unknown option " + opt);
    }
    if (!ok) return Fail("bad value for " + opt + ": " + value);
  }
  if (lua_path.empty() || png_dir.empty() || specs.empty())
    return Fail(
        "usage: fontgen --lua OUT.lua --png-dir DIR --data-dir PREFIX --font NAME --ttf FILE "
        "--size PX [options] ...");

  std::vector<fontgen::GlyphSheet> sheets(specs.size());
  std::vector<fontgen::LuaFont> entries;
  for (std::size_t i = 0; i < specs.size(); ++i) {
    std::string error;
    if (specs[i].ttf_path.empty()) return Fail("font " + specs[i].name + " has no --ttf");
    if (!fontgen::RenderGlyphSheet(specs[i], fontgen::DefaultCharacters(), &sheets[i], &error))
      return Fail(error);
    const std::vector<std::uint8_t> png = fontgen::EncodePng(sheets[i]);
    const std::string png_path = png_dir + "/" + specs[i].name + ".png";
    if (png.empty() || !WriteFile(png_path, png.data(), png.size()))
      return Fail("cannot write " + png_path);
    entries.push_back({specs[i].name, data_dir + specs[i].name + ".png", &sheets[i]});
  }
  const std::string lua = fontgen::FormatFontsLua(entries);
  if (!WriteFile(lua_path, lua.data(), lua.size())) return Fail("cannot write " + lua_path);
  return 0;
}
