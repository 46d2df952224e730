#include "tools/fontgen/glyph_sheet.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <memory>

#include "tests/tools/fontgen/sheet_probe.h"

namespace fontgen {
namespace {

using fontgen_test::Box;
using fontgen_test::InkBox;

FontSpec PlainSpec() {
  FontSpec spec;
  spec.name = "font_test";
  spec.ttf_path = fontgen_test::kDejaVu;
  spec.pixel_size = 16;
  spec.fill = 0xFF3B2412u;
  return spec;
}

FontSpec OutlinedSpec() {
  FontSpec spec = PlainSpec();
  spec.fill = 0xFFFFF4DCu;
  spec.outline = 0xFF2B1A0Eu;
  spec.outline_width = 2;
  spec.shadow = 0x80000000u;
  spec.shadow_dx = 3;
  spec.shadow_dy = 1;
  return spec;
}

class GlyphSheetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    plain_ = std::make_unique<GlyphSheet>();
    outlined_ = std::make_unique<GlyphSheet>();
    std::string error;
    ASSERT_TRUE(RenderGlyphSheet(PlainSpec(), DefaultCharacters(), plain_.get(), &error)) << error;
    ASSERT_TRUE(RenderGlyphSheet(OutlinedSpec(), DefaultCharacters(), outlined_.get(), &error))
        << error;
  }
  static void TearDownTestSuite() {
    plain_.reset();
    outlined_.reset();
  }

  static Box Ink(const GlyphSheet& s, int glyph) {
    return InkBox(s.rgba.data(), s.width, s.CellX(glyph), s.CellY(glyph), s.cell_width,
                  s.cell_height);
  }
  static int Advance(const GlyphSheet& s, int code) {
    const int g = s.GlyphOf(code);
    return g == 0 ? s.widths[0] : s.widths[g] - s.offsets[g];
  }
  static const std::uint8_t* Pixel(const GlyphSheet& s, int glyph, int x, int y) {
    return &s.rgba[((std::size_t(s.CellY(glyph)) + y) * s.width + s.CellX(glyph) + x) * 4];
  }

  static std::unique_ptr<GlyphSheet> plain_;
  static std::unique_ptr<GlyphSheet> outlined_;
};

std::unique_ptr<GlyphSheet> GlyphSheetTest::plain_;
std::unique_ptr<GlyphSheet> GlyphSheetTest::outlined_;

TEST_F(GlyphSheetTest, GlyphZeroIsAnEmptySpace) {
  const GlyphSheet& s = *plain_;
  EXPECT_EQ(s.GlyphOf(' '), 0);
  EXPECT_EQ(s.GlyphOf(0xA0), 0);  // no-break space: as wide as a space, nothing to draw
  EXPECT_EQ(s.widths[0], 5);      // DejaVu's space is 651/2048 em
  EXPECT_EQ(s.offsets[0], 0);
  EXPECT_TRUE(Ink(s, 0).empty());
}

TEST_F(GlyphSheetTest, EveryCharacterOfTheSetHasAGlyphWithInk) {
  const GlyphSheet& s = *plain_;
  // DejaVu covers the whole set: every code is in the map.
  EXPECT_EQ(s.char_map.size(), DefaultCharacters().size());
  for (int code : {int('A'), int('g'), 0xE9 /* é */, 0x141 /* Ł */, 0x17E /* ž */, 0x2013, 0x2014,
                   0x201C, 0x2026}) {
    SCOPED_TRACE(code);
    const int g = s.GlyphOf(code);
    ASSERT_GT(g, 0);
    ASSERT_LT(g, s.glyph_count());
    EXPECT_FALSE(Ink(s, g).empty());
  }
  for (int n = 1; n < s.glyph_count(); ++n) EXPECT_FALSE(Ink(s, n).empty()) << "glyph " << n;
}

TEST_F(GlyphSheetTest, CharactersOutsideTheSetOrTheFontReadAsGlyphZero) {
  const GlyphSheet& s = *plain_;
  for (int code : {0, 9, 10, 127, 0x400 /* in DejaVu, not in the set */, 0x4E00, 0xFFFE})
    EXPECT_EQ(s.GlyphOf(code), 0) << code;

  // A set asking for a character DejaVu lacks leaves it out of the map.
  GlyphSheet sheet;
  std::string error;
  ASSERT_TRUE(RenderGlyphSheet(PlainSpec(), {' ', 'A', 0x4E00}, &sheet, &error)) << error;
  ASSERT_EQ(sheet.char_map.size(), 2u);
  EXPECT_EQ(sheet.glyph_count(), 2);
  EXPECT_EQ(sheet.GlyphOf('A'), 1);
  EXPECT_EQ(sheet.GlyphOf(0x4E00), 0);
}

TEST_F(GlyphSheetTest, AdvancesFollowTheGlyphShapes) {
  const GlyphSheet& s = *plain_;
  EXPECT_GT(Advance(s, 'W'), 2 * Advance(s, 'i'));
  EXPECT_GT(Advance(s, 'm'), Advance(s, 'n'));
  for (int d = '1'; d <= '9'; ++d) EXPECT_EQ(Advance(s, d), Advance(s, '0')) << char(d);
  EXPECT_EQ(Advance(s, 0x2014), 16);  // the em dash is one em
  // Accented letters advance as their base letters.
  EXPECT_EQ(Advance(s, 0xE9), Advance(s, 'e'));
  EXPECT_EQ(Advance(s, 0xC5), Advance(s, 'A'));
}

TEST_F(GlyphSheetTest, InkSitsAtThePenAndOnTheBaseline) {
  const GlyphSheet& s = *plain_;
  // The text node draws a cell from pen - k: a glyph's ink starts at its side bearing from the pen.
  const int h = s.GlyphOf('H');
  const Box hb = Ink(s, h);
  const int lsb = hb.left - s.offsets[h];
  EXPECT_GE(lsb, 0);
  EXPECT_LE(lsb, 3);
  EXPECT_LE(hb.right - s.offsets[h], Advance(s, 'H'));  // inside its advance box
  EXPECT_GE(hb.bottom, s.baseline - 1);                 // H stands on the baseline
  EXPECT_LE(hb.bottom, s.baseline);

  EXPECT_GT(Ink(s, s.GlyphOf('g')).bottom, s.baseline + 2);            // descender
  EXPECT_LT(Ink(s, s.GlyphOf(0xC9)).top, Ink(s, s.GlyphOf('E')).top);  // É's accent
  // j hangs left of its pen: its ink still starts inside the cell.
  const int j = s.GlyphOf('j');
  EXPECT_LT(Ink(s, j).left - s.offsets[j], 0);
}

TEST_F(GlyphSheetTest, EveryCellKeepsAClearBorder) {
  for (const GlyphSheet* s : {plain_.get(), outlined_.get()}) {
    for (int n = 0; n < s->glyph_count(); ++n) {
      const Box b = Ink(*s, n);
      if (b.empty()) continue;
      EXPECT_GE(b.left, 1) << n;
      EXPECT_GE(b.top, 1) << n;
      EXPECT_LE(b.right, s->cell_width - 2) << n;
      EXPECT_LE(b.bottom, s->cell_height - 2) << n;
    }
  }
}

TEST_F(GlyphSheetTest, SpriteFramesLandOnTheGlyphCells) {
  for (const GlyphSheet* s : {plain_.get(), outlined_.get()}) {
    EXPECT_EQ(s->width & (s->width - 1), 0);
    EXPECT_EQ(s->height & (s->height - 1), 0);
    EXPECT_LE(s->width, 2048);
    EXPECT_LE(s->height, s->width);
    EXPECT_EQ(s->columns, s->width / s->cell_width);
    for (int n = 0; n < s->glyph_count(); ++n) {
      int u = 0, v = 0;
      fontgen_test::FrameOrigin(n, 0, 0, s->cell_width, s->cell_height, s->glyph_count(), s->width,
                                &u, &v);
      ASSERT_EQ(u, s->CellX(n)) << n;
      ASSERT_EQ(v, s->CellY(n)) << n;
      ASSERT_LE(u + s->cell_width, s->width);
      ASSERT_LE(v + s->cell_height, s->height);
    }
  }
}

TEST_F(GlyphSheetTest, OutlineAndShadowWidenTheInkAndTheAdvance) {
  const GlyphSheet& p = *plain_;
  const GlyphSheet& o = *outlined_;
  const int hp = p.GlyphOf('H'), ho = o.GlyphOf('H');
  const Box bp = Ink(p, hp), bo = Ink(o, ho);
  EXPECT_EQ(bo.width(), bp.width() + 2 * 2 + 3);
  EXPECT_EQ(bo.bottom - bo.top, bp.bottom - bp.top + 2 * 2 + 1);
  // Outlines would cover the previous glyph's fill, so advances grow by the outline width.
  EXPECT_EQ(Advance(o, 'H'), Advance(p, 'H') + 2);
  EXPECT_EQ(o.widths[0], p.widths[0] + 2);
  // The pen lies at the same place relative to the fill.
  EXPECT_EQ(bo.left + 2 - o.offsets[ho], bp.left - p.offsets[hp]);

  // Left of the stem: opaque outline colour; the stem itself: fill colour; far right: shadow.
  const int row = (bo.top + bo.bottom) / 2;
  const std::uint8_t* edge = Pixel(o, ho, bo.left, row);
  EXPECT_EQ(edge[0], 0x2B);
  EXPECT_EQ(edge[1], 0x1A);
  EXPECT_EQ(edge[2], 0x0E);
  const std::uint8_t* stem = Pixel(o, ho, bo.left + 3, row);
  EXPECT_EQ(stem[3], 255);
  EXPECT_EQ(stem[0], 0xFF);
  EXPECT_EQ(stem[1], 0xF4);
  EXPECT_EQ(stem[2], 0xDC);
  const std::uint8_t* shade = Pixel(o, ho, bo.right, row);
  EXPECT_EQ(shade[0], 0);
  EXPECT_GT(shade[3], 0);
  EXPECT_LE(shade[3], 0x80);
}

TEST_F(GlyphSheetTest, SameSpecGivesTheSameBytes) {
  GlyphSheet again;
  std::string error;
  ASSERT_TRUE(RenderGlyphSheet(OutlinedSpec(), DefaultCharacters(), &again, &error)) << error;
  const std::vector<std::uint8_t> png = EncodePng(*outlined_);
  EXPECT_EQ(EncodePng(again), png);
  EXPECT_EQ(again.widths, outlined_->widths);
  EXPECT_EQ(again.offsets, outlined_->offsets);
  EXPECT_EQ(again.char_map, outlined_->char_map);

  // The PNG keeps its alpha channel.
  int w = 0, h = 0, channels = 0;
  ASSERT_TRUE(stbi_info_from_memory(png.data(), int(png.size()), &w, &h, &channels));
  EXPECT_EQ(w, outlined_->width);
  EXPECT_EQ(h, outlined_->height);
  EXPECT_EQ(channels, 4);
}

TEST_F(GlyphSheetTest, RefusesWhatItCannotMake) {
  struct Case {
    const char* what;
    FontSpec spec;
  };
  std::vector<Case> cases;
  cases.push_back({"missing file", PlainSpec()});
  cases.back().spec.ttf_path = "/nonexistent/font.ttf";
  cases.push_back({"not a font", PlainSpec()});
  cases.back().spec.ttf_path = QELT_SOURCE_DIR "/CMakeLists.txt";
  cases.push_back({"outline too wide", PlainSpec()});
  cases.back().spec.outline_width = 100;
  cases.push_back({"size too small", PlainSpec()});
  cases.back().spec.pixel_size = 0;
  cases.push_back({"sheet too narrow", PlainSpec()});
  cases.back().spec.pixel_size = 30;
  cases.back().spec.max_sheet_width = 128;
  for (const Case& c : cases) {
    GlyphSheet sheet;
    std::string error;
    EXPECT_FALSE(RenderGlyphSheet(c.spec, DefaultCharacters(), &sheet, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

}  // namespace
}  // namespace fontgen
