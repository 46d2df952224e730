// The default data's fonts and text nodes on the headless back end: the fonts the font tool made
// load with every glyph in the cell its sprite frame shows and with widths that hold its ink, and
// the engine's text nodes draw, wrapped and centred, with letters beyond ASCII.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <boost/format.hpp>
#include <memory>
#include <string>
#include <vector>

#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/nodes/qelt_fnt.h"
#include "qelt_engine/nodes/qelt_image_node.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "tests/support/default_data_engine.h"

namespace qelt_engine {
namespace {

// Each test starts its own engine and drops the log lines of that start, so the final ErrorLines
// check sees just what the test body caused. One test compares font metrics with the pixels of the
// font images, the other loads named text nodes, draws them through Draw and checks the quads of
// that frame.
class DefaultDataTextTest : public qelt_test::DefaultDataEngineTest {
 protected:
  void SetUp() override {
    // A fatal failure in the start leaves SetUp here, and gtest then skips the test body.
    ASSERT_NO_FATAL_FAILURE(StartEngine());
    hge_->ClearLogLines();
  }

  int ErrorLines() const { return CountLines({"| Error", "| Critical", "| Warning"}); }

  // The quads are read after the scene has ended and returned by value, so a caller's list
  // outlives the next frame.
  std::vector<platform::hgeQuad> Draw(const NodeHandle& node) const {
    hge_->Gfx_BeginScene(0);
    UpdateAndDrawTree(node);
    hge_->Gfx_EndScene();
    return hge_->last_frame_quads();
  }
};

TEST_F(DefaultDataTextTest, TheMadeFontsShowEachGlyphInItsCellWithinItsAdvance) {
  for (const char* name :
       {"font_small_light", "font_small_dark", "font_large_light", "font_large_dark"}) {
    SCOPED_TRACE(name);
    const FontHandle font = Font::Get(name, true);
    ASSERT_EQ(font->GetName(), name);
    // One glyph per sprite frame: the glyph indices below also index the seen list, which is sized
    // by this count.
    EXPECT_EQ(font->GetGlyphCount(), font->GetSprite().GetFrameCount());
    EXPECT_FLOAT_EQ(font->GetSprite().GetWidth(), static_cast<float>(font->GetCellWidth()));
    EXPECT_FLOAT_EQ(font->GetSprite().GetHeight(), static_cast<float>(font->GetHeight()));
    EXPECT_GT(font->GetSpaceWidth(), 0);
    // Index 0 is the blank glyph, so a result above 0 means that the character has a picture of
    // its own.
    for (const wchar_t c : {L'A', L'z', L'0', L'\xE9', L'\x141', L'\x17E', L'\x2026', L'\x201C'})
      EXPECT_GT(font->GetGlyphIndex(c), 0) << static_cast<long>(c);
    for (const wchar_t c : {L' ', L'\xA0', L'\x4E00', L'\t'})
      EXPECT_EQ(font->GetGlyphIndex(c), 0) << static_cast<long>(c);

    int width = 0, height = 0, channels = 0;
    const std::string file = std::string(kDefaultData) + "/fonts/" + name + ".png";
    // Four channels are forced, so alpha is the fourth byte of a pixel whatever the file holds.
    // The deleter frees the pixels also when an ASSERT leaves the test early.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(file.c_str(), &width, &height, &channels, 4), stbi_image_free);
    ASSERT_TRUE(pixels);
    const int fw = font->GetCellWidth(), fh = font->GetHeight();
    // The ink of the cell that a character's glyph node shows, in pixels from the cell's left.
    const auto ink = [&](const Sprite& sprite, int* left, int* right) {
      // Texture coordinates are fractions of the image. Adding 0.5 before the cut rounds to the
      // nearest pixel: 63.9999 gives 64, not 63.
      const int cx = static_cast<int>(sprite.GetQuad().v[0].tx * width + 0.5f);
      const int cy = static_cast<int>(sprite.GetQuad().v[0].ty * height + 0.5f);
      EXPECT_LE(cx + fw, width);
      EXPECT_LE(cy + fh, height);
      *left = fw;
      *right = -1;
      // Any alpha above 0 counts as ink. A blank cell leaves right at -1, which the callers test
      // for.
      for (int y = 0; y < fh; ++y)
        for (int x = 0; x < fw; ++x)
          if (pixels.get()[((cy + y) * width + cx + x) * 4 + 3] > 0) {
            *left = std::min(*left, x);
            *right = std::max(*right, x);
          }
    };
    int left = 0, right = 0;
    ink(font->GetSprite(), &left, &right);
    EXPECT_LT(right, 0) << "glyph 0, the space, is blank";
    // Several characters may share a glyph, so each glyph is measured once, at the first code that
    // maps to it.
    std::vector<bool> seen(static_cast<std::size_t>(font->GetGlyphCount()), false);
    for (int code = 1; code < Font::kCodeCount; ++code) {
      const int n = font->GetGlyphIndex(static_cast<wchar_t>(code));
      if (n == 0 || seen[static_cast<std::size_t>(n)]) continue;
      seen[static_cast<std::size_t>(n)] = true;
      const auto node =
          std::static_pointer_cast<ImageNode>(font->MakeGlyphNode(static_cast<wchar_t>(code)));
      ink(node->GetSprite(), &left, &right);
      ASSERT_GE(right, 0) << "character " << code << " has ink";
      // The cell is drawn from pen - k and the pen moves by w - k: the ink stays near that box,
      // overhanging it only by a side bearing, an outline or a shadow.
      const int k = font->GetGlyphOffset(n);
      // With w = 12 and k = 2 the advance is 10. Ink in columns 0 to 13 then spans -2 to 12 from
      // the pen, within the limits of -5 and 18.
      const int advance = font->GetGlyphWidth(n) - k;
      EXPECT_GE(left - k, -5) << "character " << code;
      EXPECT_LE(right + 1 - k, advance + 8) << "character " << code;
      EXPECT_GT(advance, 0) << "character " << code;
    }
    // Entry 0 is never marked, as the loop skips index 0, hence the count less one.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), font->GetGlyphCount() - 1)
        << "every glyph but the space is some character's";
  }
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(DefaultDataTextTest, TheEngineTextsDrawWrappedAndCentredWithLettersBeyondAscii) {
  const auto fps =
      std::dynamic_pointer_cast<TextNode>(NodeFactory::Instance().LoadNamedNode("nt_global_fps"));
  // The cast gives null for a missing node or one of another type, so this must stop the test
  // before the first use.
  ASSERT_NE(fps, nullptr);
  EXPECT_EQ(fps->GetFont(), Font::Get("font_small_light", false));
  EXPECT_EQ(fps->GetLayer(), 10000);
  fps->SetText(boost::wformat(L"%1% fps") % 60);
  // "60 fps" has six characters, but the space makes no letter and so no quad.
  EXPECT_EQ(fps->GetLetterCount(), 5);
  auto quads = Draw(fps);
  ASSERT_EQ(quads.size(), 5u);
  for (const platform::hgeQuad& q : quads) {
    EXPECT_EQ(q.tex, ResourceManager::FindTexture("font_small_light")->GetHandle());
    EXPECT_GE(q.v[0].x, 0.0f);
    EXPECT_LT(q.v[2].y, 40.0f) << "at the top left";
  }

  const auto text =
      std::dynamic_pointer_cast<TextNode>(NodeFactory::Instance().LoadNamedNode("demo_text"));
  ASSERT_NE(text, nullptr);
  const std::wstring& laid_out = text->GetText();
  EXPECT_GE(text->GetLineCount(), 2);
  // Spaces and the line breaks in the laid out text are not above L' ', so they stay out of the
  // count.
  const int visible = static_cast<int>(
      std::count_if(laid_out.begin(), laid_out.end(), [](wchar_t c) { return c > L' '; }));
  EXPECT_EQ(text->GetLetterCount(), visible) << "every letter of the greeting has a glyph";
  EXPECT_GT(std::count_if(laid_out.begin(), laid_out.end(), [](wchar_t c) { return c > 0x7F; }), 5);
  std::size_t start = 0;
  // Each pass moves start past the next line break. After the last line find returns npos and
  // adding 1 wraps to 0, which is harmless because the loop ends there.
  for (int line = 0; line < text->GetLineCount(); ++line) {
    EXPECT_LE(text->MeasureLine(laid_out, start, false), 640.0f) << "line " << line;
    start = laid_out.find(L'\n', start) + 1;
  }

  quads = Draw(text);
  ASSERT_EQ(static_cast<int>(quads.size()), visible);
  // The limits start inside out, so the first quad replaces all four.
  float min_x = 1e9f, max_x = -1e9f, min_y = 1e9f, max_y = -1e9f;
  for (const platform::hgeQuad& q : quads) {
    EXPECT_EQ(q.tex, ResourceManager::FindTexture("font_large_light")->GetHandle());
    min_x = std::min(min_x, q.v[0].x);
    max_x = std::max(max_x, q.v[2].x);
    min_y = std::min(min_y, q.v[0].y);
    max_y = std::max(max_y, q.v[2].y);
  }
  // Centred on (512, 300): the widest line spreads about equally to both sides, the lines too.
  EXPECT_NEAR((min_x + max_x) / 2.0f, 512.0f, 20.0f);
  // The extra 40 pixels leave room for glyph cells that reach past the measured line width.
  EXPECT_LE(max_x - min_x, 640.0f + 40.0f);
  // Half the text height lies on each side of 300: a height of 100 would span 250 to 350.
  EXPECT_NEAR(min_y, 300.0f - text->GetTextHeight() / 2.0f, 1.0f);
  EXPECT_NEAR(max_y, 300.0f + text->GetTextHeight() / 2.0f, 1.0f);
  EXPECT_EQ(ErrorLines(), 0);
}

}  // namespace
}  // namespace qelt_engine
