// Bitmap fonts of the Lua table FONTS: one sprite whose animation frames are the glyph cells of a
// font picture, a map from each 16-bit character code to a glyph number, and per-glyph advance
// widths and left offsets. Fonts are loaded once by name and kept in an engine-wide registry.
//
// Glyph 0 doubles as the missing glyph: a character the map does not cover, or whose entry is
// outside the 1500-glyph tables, reads as glyph 0, whose width is the advance of a space. A
// descriptor that FONTS lacks gives an empty font that is not registered, so the next request
// looks again.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qelt_engine/nodes/qelt_node.h"
#include "qelt_engine/resources/qelt_sprite.h"

namespace qelt_engine {

class Font;
using FontHandle = std::shared_ptr<Font>;

class Font {
 public:
  static constexpr int kMaxGlyphs = 1500;
  // Character codes 0 to 65534 are mapped; 0xffff marks a character without glyph.
  static constexpr int kCodeCount = 65535;
  static constexpr std::uint16_t kNoGlyph = 0xffff;

  // An empty font: an untextured sprite on (0, 0, 1, 1), no name, nothing mapped, metrics 0.
  Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The registered font; with load, Load when there is none; without, a Warning and an empty
  // handle.
  static FontHandle Get(const std::string& name, bool load);
  // The registered font, or FONTS[name] loaded and registered. Never empty.
  static FontHandle Load(const std::string& name);
  // Forgets every registered font (for tests that start the engine again in-process).
  static void ResetForTests();

  int GetGlyphIndex(wchar_t character) const;
  int GetSpaceWidth() const { return widths_[0]; }
  // 0 for a glyph number outside the tables.
  int GetGlyphWidth(int glyph) const;
  int GetGlyphOffset(int glyph) const;
  // A new image node showing the character's glyph (the font's sprite on its frame).
  NodeHandle MakeGlyphNode(wchar_t character);

  int GetCellWidth() const { return fw_; }
  int GetHeight() const { return fh_; }
  int GetLineGap() const { return dh_; }
  int GetGlyphCount() const { return glyph_count_; }
  const std::string& GetName() const { return name_; }
  const Sprite& GetSprite() const { return sprite_; }

 private:
  int fw_ = 0, fh_ = 0, dh_ = 0;
  int glyph_count_ = 0;
  std::array<int, kMaxGlyphs> widths_{};
  std::array<int, kMaxGlyphs> offsets_{};
  Sprite sprite_;
  std::vector<std::uint16_t> char_map_;
  std::string name_;
};

}  // namespace qelt_engine
