/*
 * Checks that the Lua written for rendered fonts describes them exactly, by running it in a real
 * Lua state and reading the tables back. A lookup starts at an entry in FONTS, whose image names
 * an entry in IMAGES, whose tex names an entry in TEXTURES, which gives the picture's file.
 * RenderSmall makes the sheets and ExpectFontReadsBack follows that chain, comparing each step
 * with the sheet. String quoting is tested by itself, and the committed fonts are compared with
 * the pixels of their pictures.
 */
#include "tools/fontgen/font_lua.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <string>
#include <vector>

#include "qelt_engine/lua/qelt_lua.h"
#include "tests/tools/fontgen/sheet_probe.h"

namespace fontgen {
namespace {

using qelt_engine::Lua::LuaType;
using qelt_engine::Lua::StackValue;
using qelt_engine::Lua::State;

// Colours are 0xAARRGGBB. A failed render is reported with EXPECT because gtest's ASSERT macros
// need a function returning void; the sheet is returned either way.
GlyphSheet RenderSmall(std::uint32_t fill, int outline_width) {
  FontSpec spec;
  spec.ttf_path = fontgen_test::kDejaVu;
  spec.pixel_size = 16;
  spec.fill = fill;
  spec.outline = 0xFF000000u;
  spec.outline_width = outline_width;
  spec.line_gap = 3;
  GlyphSheet sheet;
  std::string error;
  EXPECT_TRUE(RenderGlyphSheet(spec, DefaultCharacters(), &sheet, &error)) << error;
  return sheet;
}

// Reads a font the way the engine's loader does, checking the type of every value it touches.
void ExpectFontReadsBack(State& lua, const std::string& name, const GlyphSheet& s,
                         const std::string& file) {
  SCOPED_TRACE(name);
  StackValue font = lua.GetGlobal("FONTS")[name];
  // An ASSERT here leaves only this helper; the calling test goes on to its next check.
  ASSERT_EQ(font.Type(), LuaType::kTable);
  for (const char* key : {"num_symbols", "fw", "fh", "dh"})
    EXPECT_EQ(font[key].Type(), LuaType::kNumber) << key;
  EXPECT_EQ(font["num_symbols"].ToInt(), s.glyph_count());
  EXPECT_EQ(font["fw"].ToInt(), s.cell_width);
  EXPECT_EQ(font["fh"].ToInt(), s.cell_height);
  EXPECT_EQ(font["dh"].ToInt(), s.line_gap);
  StackValue w = font["w"], k = font["k"], map = font["char_map"];
  ASSERT_EQ(w.Type(), LuaType::kTable);
  ASSERT_EQ(k.Type(), LuaType::kTable);
  ASSERT_EQ(map.Type(), LuaType::kTable);
  EXPECT_EQ(w.Length(), s.glyph_count());
  EXPECT_EQ(k.Length(), s.glyph_count());
  // Lua arrays start at 1 and glyph numbers at 0, so w[1] and k[1] belong to glyph 0, the space.
  for (int n = 0; n < s.glyph_count(); ++n) {
    ASSERT_EQ(w[n + 1].ToInt(), s.widths[n]) << n;
    ASSERT_EQ(k[n + 1].ToInt(), s.offsets[n]) << n;
  }
  for (const auto& [code, glyph] : s.char_map) {
    ASSERT_EQ(map[code].Type(), LuaType::kNumber) << code;
    ASSERT_EQ(map[code].ToInt(), glyph) << code;
  }
  // A character outside the set must be absent from the map, not stored as glyph 0.
  EXPECT_TRUE(map[0x4E00].IsNil());
  EXPECT_EQ(map[int('A')].ToInt(), s.GlyphOf('A'));

  ASSERT_EQ(font["image"].Type(), LuaType::kString);
  StackValue image = lua.GetGlobal("IMAGES")[font["image"].ToString()];
  ASSERT_EQ(image.Type(), LuaType::kTable);
  EXPECT_EQ(image["x"].ToInt(), 0);
  EXPECT_EQ(image["y"].ToInt(), 0);
  // The entry gives the size of one cell, not of the whole sheet; frames says how many cells
  // follow from (0, 0).
  EXPECT_EQ(image["w"].ToInt(), s.cell_width);
  EXPECT_EQ(image["h"].ToInt(), s.cell_height);
  EXPECT_EQ(image["frames"].ToInt(), s.glyph_count());
  EXPECT_EQ(image["blend_mode"].ToInt(), 2);
  // The field has to be left out altogether: false would have a different type and fail here.
  EXPECT_EQ(image["texture_bounded"].Type(), LuaType::kNil);
  ASSERT_EQ(image["hot_spot"].Type(), LuaType::kTable);
  EXPECT_EQ(image["hot_spot"][1].Type(), LuaType::kNumber);
  EXPECT_EQ(image["hot_spot"][2].Type(), LuaType::kNumber);

  ASSERT_EQ(image["tex"].Type(), LuaType::kString);
  StackValue texture = lua.GetGlobal("TEXTURES")[image["tex"].ToString()];
  ASSERT_EQ(texture.Type(), LuaType::kTable);
  EXPECT_EQ(texture["file"].ToString(), file);
  EXPECT_EQ(texture["group"].ToString(), kFontTextureGroup);
}

TEST(FontLuaTest, EntriesReadBackAndAddToExistingTables) {
  // One sheet has an outline and the other has none, so their metrics differ and values written
  // under the wrong font's name would show.
  const GlyphSheet light = RenderSmall(0xFFFFFFFFu, 1), dark = RenderSmall(0xFF3B2412u, 0);
  // The entries hold pointers to the sheets, which must stay alive while the text is formatted.
  const std::string text = FormatFontsLua(
      {{"font_a", "fonts\\font_a.png", &light}, {"font_b", "fonts\\font_b.png", &dark}});

  State lua;
  ASSERT_EQ(lua.DoString("FONTS = {keep = {fw = 1}}; IMAGES = {keep = {}}; TEXTURES = {keep = {}}"),
            0);
  // Runs on tables that already have content. The keep entries survive only if the text adds keys
  // to existing tables and does not replace them.
  ASSERT_EQ(lua.DoString(text), 0);
  ExpectFontReadsBack(lua, "font_a", light, "fonts\\font_a.png");
  ExpectFontReadsBack(lua, "font_b", dark, "fonts\\font_b.png");
  for (const char* table : {"FONTS", "IMAGES", "TEXTURES"})
    EXPECT_EQ(lua.GetGlobal(table)["keep"].Type(), LuaType::kTable) << table;

  // It also runs alone, in a state that has none of the tables yet.
  State fresh;
  ASSERT_EQ(fresh.DoString(text), 0);
  ExpectFontReadsBack(fresh, "font_b", dark, "fonts\\font_b.png");
}

TEST(FontLuaTest, QuotedStringsReadBackAsWritten) {
  // The strings cover what could break a literal: the backslash of a data path, quotes and line
  // breaks, the ]] that would close a long bracket, control bytes, and two-byte UTF-8 characters.
  for (const std::string& s : {std::string("fonts\\a.png"), std::string("say \"hi\"\n\tend\r"),
                               std::string("]] ..\x1b\x7f"), std::string("\xc5\x81\xc3\xb3")}) {
    State lua;
    // The quoted text is pasted in as the whole right-hand side, so it must form one complete Lua
    // expression, quotes included.
    ASSERT_EQ(lua.DoString("X = " + LuaQuote(s)), 0) << s;
    EXPECT_EQ(lua.GetGlobal("X").ToString(), s);
  }
}

// The committed default fonts: their Lua runs, their pictures exist, and glyphs are where the
// sprite's frames will look for them.
TEST(FontLuaTest, DefaultDataFontsMatchTheirPictures) {
  const std::string data = QELT_SOURCE_DIR "/data/";
  State lua;
  ASSERT_EQ(lua.DoFile(data + "fonts/fonts.lua"), 0);
  for (const char* name :
       {"font_small_light", "font_small_dark", "font_large_light", "font_large_dark"}) {
    SCOPED_TRACE(name);
    StackValue font = lua.GetGlobal("FONTS")[name];
    ASSERT_TRUE(font.IsTable());
    StackValue image = lua.GetGlobal("IMAGES")[font["image"].ToString()];
    ASSERT_TRUE(image.IsTable());
    std::string file = lua.GetGlobal("TEXTURES")[image["tex"].ToString()]["file"].ToString();
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(file.rfind("fonts\\", 0), 0u) << file;
    // The data writes paths with backslashes; they become slashes only for opening the file from
    // disk.
    for (char& c : file)
      if (c == '\\') c = '/';

    int width = 0, height = 0, channels = 0;
    // Four bytes per pixel are forced for the ink search, while channels still tells what the file
    // itself stores.
    stbi_uc* pixels = stbi_load((data + file).c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << file;
    EXPECT_EQ(channels, 4);
    EXPECT_LE(width, 2048);
    const int fw = image["w"].ToInt(), fh = image["h"].ToInt(), frames = image["frames"].ToInt();
    EXPECT_EQ(fw, font["fw"].ToInt());
    EXPECT_EQ(fh, font["fh"].ToInt());
    EXPECT_EQ(frames, font["num_symbols"].ToInt());
    EXPECT_LE(frames, 1500);
    // Finds a glyph as a sprite frame, from cell size, frame count and picture width alone, and
    // returns the box of its ink. It reads pixels, so it must not be called once they are freed.
    auto ink = [&](int glyph) {
      int u = 0, v = 0;
      fontgen_test::FrameOrigin(glyph, 0, 0, fw, fh, frames, width, &u, &v);
      EXPECT_LE(u + fw, width);
      EXPECT_LE(v + fh, height);
      return fontgen_test::InkBox(pixels, width, u, v, fw, fh);
    };
    // Glyph 0 is the space and also stands for characters the font lacks, so its cell must be
    // blank.
    EXPECT_TRUE(ink(0).empty());
    // One ASCII letter and three codes beyond ASCII; each must map to a glyph other than 0 and
    // have something drawn in its cell.
    for (int code : {int('A'), 0xE9, 0x141, 0x2026}) {
      const int glyph = font["char_map"][code].ToInt();
      EXPECT_GT(glyph, 0) << code;
      EXPECT_FALSE(ink(glyph).empty()) << code;
    }
    // Ink in the last frame ties the frame count to the picture: a count running on into blank
    // cells would fail here.
    EXPECT_FALSE(ink(frames - 1).empty());
    // Each pass of the loop loads its own picture, so each frees it.
    stbi_image_free(pixels);
  }
}

}  // namespace
}  // namespace fontgen
