/*
 * Turns a FONTS table into metric arrays and a code-to-glyph map, so that later character and
 * glyph lookups never go back to Lua. Load fills a font completely before registering it, and
 * requests for the same name then share that one object. The number GetGlyphIndex gives is the key
 * to the width and offset arrays and also the sprite frame that MakeGlyphNode shows.
 */
#include "qelt_engine/nodes/qelt_fnt.h"

#include <algorithm>
#include <boost/format.hpp>
#include <unordered_map>

#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_image_node.h"

namespace qelt_engine {
namespace {

const char* const kModule = "qelt_fnt";

// A function-local static is built on the first call, so a font may be requested whatever the
// order in which globals are initialised.
std::unordered_map<std::string, FontHandle>& Registry() {
  static std::unordered_map<std::string, FontHandle> fonts(100);
  return fonts;
}

// Element i of an array; 0 when the array is missing or the element is not a number.
int ReadInt(const Lua::StackValue& array, int i) {
  if (!array.IsTable()) return 0;
  return array[i].ToInt();
}

}  // namespace

Font::Font() : char_map_(kCodeCount, kNoGlyph) {}

FontHandle Font::Get(const std::string& name, bool load) {
  const auto it = Registry().find(name);
  if (it != Registry().end()) return it->second;
  if (load) return Load(name);
  LogF(LogLevel::Warning, kModule, __LINE__, boost::format("font [%1%] not loaded.") % name);
  return FontHandle();
}

FontHandle Font::Load(const std::string& name) {
  const auto it = Registry().find(name);
  if (it != Registry().end()) return it->second;

  FontHandle font = std::make_shared<Font>();
  const Lua::StackValue fonts = Lua::State::Instance().GetGlobal("FONTS");
  const Lua::StackValue entry = fonts.IsTable() ? fonts[name] : fonts;
  if (!entry.IsTable()) {
    LogF(LogLevel::Error, kModule, __LINE__,
         boost::format("font descriptor [%1%] not found") % name);
    return font;
  }

  font->name_ = name;
  // The per-glyph tables hold 1500 glyphs; a larger count would read past them.
  font->glyph_count_ = std::clamp(entry["num_symbols"].ToInt(), 0, kMaxGlyphs);
  font->fw_ = entry["fw"].ToInt();
  font->fh_ = entry["fh"].ToInt();
  font->dh_ = entry["dh"].ToInt();
  font->sprite_ = *Sprite::LoadImage(entry["image"].ToString(), true);

  const Lua::StackValue w = entry["w"];
  const Lua::StackValue k = entry["k"];
  // Lua arrays count from 1 and glyphs from 0: glyph 0 takes w[1] and k[1]. Glyphs from
  // glyph_count_ upwards keep width and offset 0.
  for (int g = 0; g < font->glyph_count_; ++g) {
    font->widths_[g] = ReadInt(w, g + 1);
    font->offsets_[g] = ReadInt(k, g + 1);
  }

  const Lua::StackValue char_map = entry["char_map"];
  if (char_map.IsTable()) {
    for (int code = 0; code < kCodeCount; ++code) {
      // Unlike w and k, this table is indexed without a shift: code 65 reads char_map[65].
      const Lua::StackValue glyph = char_map[code];
      if (glyph.Type() != Lua::kNumber) continue;
      // A glyph number outside the tables stays unmapped, so it reads as glyph 0.
      const int g = glyph.ToInt();
      if (g >= 0 && g < kMaxGlyphs) font->char_map_[code] = static_cast<std::uint16_t>(g);
    }
  }

  Registry().emplace(name, font);
  return font;
}

void Font::ResetForTests() { Registry().clear(); }

// wchar_t may be signed or wider than 16 bits, so the range is checked before the code becomes an
// index.
int Font::GetGlyphIndex(wchar_t character) const {
  const long code = static_cast<long>(character);
  if (code < 0 || code >= kCodeCount) return 0;
  const std::uint16_t g = char_map_[static_cast<std::size_t>(code)];
  return g == kNoGlyph ? 0 : g;
}

int Font::GetGlyphWidth(int glyph) const {
  return glyph >= 0 && glyph < kMaxGlyphs ? widths_[glyph] : 0;
}

int Font::GetGlyphOffset(int glyph) const {
  return glyph >= 0 && glyph < kMaxGlyphs ? offsets_[glyph] : 0;
}

// The font's own sprite is set to the frame first and the node then copies it, so nodes made
// earlier keep their glyphs.
NodeHandle Font::MakeGlyphNode(wchar_t character) {
  sprite_.SetFrame(GetGlyphIndex(character));
  return std::make_shared<ImageNode>(sprite_);
}

}  // namespace qelt_engine
