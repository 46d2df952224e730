// Renders a TrueType font into a bitmap font: a sheet of equal glyph cells and the metrics the
// engine's font loader and text layout read.
//
// The rule that is easy to break: glyph n must sit where the engine's sprite frame n lands. The
// sprite's rectangle is one cell at (0, 0) and its frames wrap at the picture's right edge, so cell
// n is at column n % (sheet width / cell width), row n / (sheet width / cell width), row-major,
// with no gap. The text node draws cell n with its left edge at pen - k[n] and moves the pen by
// w[n] - k[n]; glyph 0 is never drawn (its w is the advance of a space and of every unmapped
// character).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fontgen {

// Colours are 0xAARRGGBB, as the engine writes them.
struct FontSpec {
  std::string name;      // the FONTS, IMAGES and TEXTURES name
  std::string ttf_path;  // the TrueType file; its style (regular, bold) is the file's
  int pixel_size = 16;   // em size in pixels
  std::uint32_t fill = 0xFFFFFFFFu;
  std::uint32_t outline = 0;  // used when outline_width > 0
  int outline_width = 0;
  std::uint32_t shadow = 0;  // used when its alpha is not 0
  int shadow_dx = 0;
  int shadow_dy = 0;
  int line_gap = 0;  // dh: the gap between the cells of two lines
  int max_sheet_width = 2048;
};

struct GlyphSheet {
  int width = 0;  // the picture: a power of two in both directions
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, straight (not premultiplied) alpha
  int cell_width = 0;              // fw
  int cell_height = 0;             // fh, also the line height
  int line_gap = 0;                // dh
  int columns = 0;
  int baseline = 0;                           // row of the baseline inside a cell
  std::vector<int> widths;                    // w, one per glyph
  std::vector<int> offsets;                   // k, one per glyph
  std::vector<std::pair<int, int>> char_map;  // (character code, glyph number), by code

  int glyph_count() const { return static_cast<int>(widths.size()); }
  int CellX(int glyph) const { return (glyph % columns) * cell_width; }
  int CellY(int glyph) const { return (glyph / columns) * cell_height; }
  // The glyph of a character code as the engine reads it: 0 when the map lacks it.
  int GlyphOf(int code) const;
};

// The character codes of the default data: ASCII, Latin-1 Supplement, Latin Extended-A and the
// dashes, curly quotes and ellipsis of the game's texts.
std::vector<int> DefaultCharacters();

// False with a message when the font cannot be read or the sheet would exceed the width limit.
bool RenderGlyphSheet(const FontSpec& spec, const std::vector<int>& characters, GlyphSheet* sheet,
                      std::string* error);

// The sheet as PNG bytes (32-bit RGBA).
std::vector<std::uint8_t> EncodePng(const GlyphSheet& sheet);

}  // namespace fontgen
