/*
 * Checks fonts built from entries of the Lua table FONTS: glyph lookup, metrics, sharing by name
 * and the nodes made for single glyphs. The fixture supplies the "test" font; further fonts are
 * written into FONTS in the shared Lua state and then loaded by name. Load and Get hand out one
 * registered font per name, and the tests count log lines to see which requests complain. Bad or
 * out-of-range descriptor values are expected to read as 0 while the rest of the font still loads.
 */
#include "qelt_engine/nodes/qelt_fnt.h"

#include <gtest/gtest.h>

#include <memory>

#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_image_node.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "tests/qelt_engine/nodes/text_test_support.h"

namespace qelt_engine {
namespace {

class FontTest : public qelt_test::TextTest {
 protected:
  void SetUp() override { StartWithFont(); }
};

TEST_F(FontTest, CharactersReadTheirGlyphsAndEverythingUnmappedReadsGlyphZero) {
  const FontHandle font = Font::Get("test", true);
  ASSERT_TRUE(font);
  struct Case {
    wchar_t c;
    int glyph;
  };
  // Glyph 0 answers for every character without a usable mapping, and the space reads it too.
  // Where wchar_t has 16 bits the last two casts become 0 and 0xffff; where it is wider they lie
  // outside the 16-bit range. The result must be 0 either way.
  for (const Case& c :
       {Case{L'a', 1}, Case{L'd', 4}, Case{L'\x141', 5}, Case{L'\xE9', 6}, Case{L' ', 0},
        Case{L'q', 0},                          // not in the map
        Case{L'x', 0},                          // mapped to 0xffff
        Case{L'y', 0},                          // beyond the tables
        Case{L'z', 0},                          // not a number
        Case{static_cast<wchar_t>(0xffff), 0},  // never looked up
        Case{static_cast<wchar_t>(0x10000), 0}, Case{static_cast<wchar_t>(-1), 0}}) {
    // The cast makes a failure print the character's code as a number.
    EXPECT_EQ(font->GetGlyphIndex(c.c), c.glyph) << static_cast<long>(c.c);
  }
}

TEST_F(FontTest, TheDescriptorGivesMetricsWidthsOffsetsAndTheGlyphSprite) {
  const FontHandle font = Font::Load("test");
  EXPECT_EQ(font->GetName(), "test");
  EXPECT_EQ(font->GetCellWidth(), 16);
  EXPECT_EQ(font->GetHeight(), 16);
  EXPECT_EQ(font->GetLineGap(), 4);
  EXPECT_EQ(font->GetGlyphCount(), 8);
  EXPECT_EQ(font->GetSpaceWidth(), 9);
  // Both arrays are indexed by glyph number. The first width, 9, is also the space width checked
  // above, since a space reads glyph 0.
  const int widths[] = {9, 20, 10, 12, 14, 16, 16, 8};
  const int offsets[] = {0, 2, 0, 1, 2, 0, 1, 0};
  for (int g = 0; g < 8; ++g) {
    EXPECT_EQ(font->GetGlyphWidth(g), widths[g]) << g;
    EXPECT_EQ(font->GetGlyphOffset(g), offsets[g]) << g;
  }
  // Three different limits: 8 is the first glyph past this font's count though still below
  // kMaxGlyphs, -1 lies before the first, and kMaxGlyphs is one past the largest number a glyph
  // can have.
  EXPECT_EQ(font->GetGlyphWidth(8), 0) << "beyond num_symbols";
  EXPECT_EQ(font->GetGlyphWidth(-1), 0);
  EXPECT_EQ(font->GetGlyphWidth(Font::kMaxGlyphs), 0);
  EXPECT_EQ(font->GetSprite().GetTexture()->GetName(), "test_glyphs");
  EXPECT_TRUE(font->GetSprite().GetTexture()->IsLoaded()) << "the font loads its picture";
  EXPECT_EQ(font->GetSprite().GetFrameCount(), 8);
  EXPECT_TRUE(hge_->log_lines().empty());
}

TEST_F(FontTest, OneFontPerNameAndGetWithoutLoadOnlyFindsIt) {
  EXPECT_FALSE(Font::Get("test", false));
  EXPECT_EQ(CountLogLines("font [test] not loaded."), 1);
  EXPECT_EQ(CountLogLines("| Warning"), 1);

  const FontHandle first = Font::Get("test", true);
  EXPECT_EQ(Font::Load("test"), first);
  // Drops the warning from the failed lookup, so the empty log below speaks for the repeated
  // requests alone.
  hge_->ClearLogLines();
  EXPECT_EQ(Font::Get("test", false), first);
  EXPECT_EQ(Font::Get("test", true), first);
  EXPECT_TRUE(hge_->log_lines().empty());
}

TEST_F(FontTest, AMissingDescriptorGivesAnEmptyFontAndIsAskedForAgain) {
  ASSERT_EQ(Lua::State::Instance().DoString("FONTS['later'] = nil"), 0);
  const FontHandle missing = Font::Load("later");
  // A failed Load still returns a usable object, so a caller can go on asking it for metrics and
  // gets zeros.
  ASSERT_TRUE(missing);
  EXPECT_EQ(CountLogLines("font descriptor [later] not found"), 1);
  EXPECT_EQ(CountLogLines("| Error"), 1);
  EXPECT_EQ(CountLogLines("qelt_fnt"), 1);
  EXPECT_EQ(missing->GetName(), "");
  EXPECT_EQ(missing->GetGlyphCount(), 0);
  EXPECT_EQ(missing->GetHeight(), 0);
  EXPECT_EQ(missing->GetSpaceWidth(), 0);
  EXPECT_EQ(missing->GetGlyphIndex(L'a'), 0);
  EXPECT_FALSE(missing->GetSprite().GetTexture());
  // Because the empty font is not kept under its name, a later request reads FONTS again instead
  // of finding the failure.
  EXPECT_FALSE(Font::Get("later", false)) << "not registered";

  // Once FONTS has the entry, the next request loads it.
  ASSERT_EQ(Lua::State::Instance().DoString(
                "FONTS['later'] = { image = 'test_glyphs', num_symbols = 2, fw = 16, fh = 16, "
                "dh = 0, w = { 5, 7 }, k = { 0, 1 }, char_map = { [65] = 1 } }"),
            0);
  const FontHandle loaded = Font::Get("later", true);
  // The retry makes a new font; a handle taken from the failed load is not filled in afterwards.
  EXPECT_NE(loaded, missing);
  EXPECT_EQ(loaded->GetGlyphIndex(L'A'), 1);
  EXPECT_EQ(loaded->GetGlyphWidth(1), 7);
  // The log was not cleared in between, so this is still the line from the first Load and the
  // second added none.
  EXPECT_EQ(CountLogLines("not found"), 1);
}

TEST_F(FontTest, MissingArraysReadAsZeroAndUnmapped) {
  // The entry has no k and no dh, a width that is text, and a number where char_map should be a
  // table. Each flaw reads as 0 on its own, and the good width 6 survives.
  ASSERT_EQ(Lua::State::Instance().DoString(
                "FONTS['bare'] = { image = 'nowhere', num_symbols = 4, fw = 8, fh = 10, "
                "w = { 6, 'x' }, char_map = 7 }"),
            0);
  const FontHandle font = Font::Load("bare");
  EXPECT_EQ(font->GetName(), "bare");
  EXPECT_EQ(font->GetGlyphWidth(0), 6);
  EXPECT_EQ(font->GetGlyphWidth(1), 0);
  EXPECT_EQ(font->GetGlyphWidth(3), 0);
  EXPECT_EQ(font->GetGlyphOffset(0), 0);
  EXPECT_EQ(font->GetLineGap(), 0);
  EXPECT_EQ(font->GetGlyphIndex(L'A'), 0);
  // No IMAGES entry: the untextured 1 by 1 sprite, without a message.
  EXPECT_FALSE(font->GetSprite().GetTexture());
  EXPECT_FLOAT_EQ(font->GetSprite().GetWidth(), 1.0f);
  EXPECT_TRUE(hge_->log_lines().empty());
}

TEST_F(FontTest, CountsAndGlyphNumbersBeyondTheTablesAreKeptInside) {
  // 1600 glyphs claimed, each w[n] = n; codes 65, 66 and 67 mapped to 1499, 1500 and -1.
  ASSERT_EQ(Lua::State::Instance().DoString(R"(
    local w = {}
    for i = 1, 1600 do w[i] = i - 1 end
    FONTS['huge'] = { image = 'test_glyphs', num_symbols = 1600, fw = 16, fh = 16, w = w, k = w,
                      char_map = { [65] = 1499, [66] = 1500, [67] = -1, [68] = 70000 } }
    FONTS['negative'] = { image = 'test_glyphs', num_symbols = -3, w = { 4 } })"),
            0);
  // The count is held to kMaxGlyphs. Code 65 maps to 1499, the last glyph allowed, and is kept;
  // 1500, -1 and 70000 all fall back to glyph 0.
  const FontHandle huge = Font::Load("huge");
  EXPECT_EQ(huge->GetGlyphCount(), Font::kMaxGlyphs);
  EXPECT_EQ(huge->GetGlyphWidth(1499), 1499);
  EXPECT_EQ(huge->GetGlyphIndex(L'A'), 1499);
  EXPECT_EQ(huge->GetGlyphIndex(L'B'), 0);
  EXPECT_EQ(huge->GetGlyphIndex(L'C'), 0);
  EXPECT_EQ(huge->GetGlyphIndex(L'D'), 0);
  // The descriptor does give a width of 4 for glyph 0, so the zero space width shows that a
  // negative count is treated as no glyphs at all.
  const FontHandle negative = Font::Load("negative");
  EXPECT_EQ(negative->GetGlyphCount(), 0);
  EXPECT_EQ(negative->GetSpaceWidth(), 0) << "no glyph is read";
}

TEST_F(FontTest, AGlyphNodeShowsTheCellOfItsGlyph) {
  const FontHandle font = Font::Get("test", true);
  // A cell is a quarter of the picture wide and half of it high, so there are four cells to a row.
  // Glyph 6 (\xE9) is column 2 of the second row: u = 2 x 0.25 = 0.5, v = 0.5. The unmapped q
  // shows the cell of glyph 0.
  struct Case {
    wchar_t c;
    float u, v;  // the cell's top-left corner in texture coordinates
  };
  for (const Case& c : {Case{L'a', 0.25f, 0.0f}, Case{L'd', 0.0f, 0.5f}, Case{L'\xE9', 0.5f, 0.5f},
                        Case{L'q', 0.0f, 0.0f}}) {
    SCOPED_TRACE(static_cast<long>(c.c));
    const NodeHandle node = font->MakeGlyphNode(c.c);
    const auto image = std::dynamic_pointer_cast<ImageNode>(node);
    ASSERT_NE(image, nullptr);
    const platform::hgeQuad& quad = image->GetSprite().GetQuad();
    EXPECT_FLOAT_EQ(quad.v[0].tx, c.u);
    EXPECT_FLOAT_EQ(quad.v[0].ty, c.v);
    EXPECT_FLOAT_EQ(quad.v[2].tx, c.u + 0.25f);
    EXPECT_FLOAT_EQ(quad.v[2].ty, c.v + 0.5f);
    EXPECT_EQ(image->GetSprite().GetTexture()->GetName(), "test_glyphs");
  }
  // Each node holds its own copy: a later glyph does not change an earlier node.
  const auto a = std::static_pointer_cast<ImageNode>(font->MakeGlyphNode(L'a'));
  // The returned node is dropped; the call matters only for the effect it could have on the sprite
  // held by a.
  font->MakeGlyphNode(L'b');
  EXPECT_FLOAT_EQ(a->GetSprite().GetQuad().v[0].tx, 0.25f);
}

}  // namespace
}  // namespace qelt_engine
