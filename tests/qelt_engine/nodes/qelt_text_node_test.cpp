#include "qelt_engine/nodes/qelt_text_node.h"

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_image_node.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "tests/qelt_engine/nodes/text_test_support.h"

namespace qelt_engine {
namespace {

using Quads = std::vector<platform::hgeQuad>;

class TextNodeTest : public qelt_test::TextTest {
 protected:
  void SetUp() override {
    SetTextWrapMode(7);  // Init sets it back to 1
    StartWithFont();
  }
  void TearDown() override {
    SetTextWrapMode(1);
    TextTest::TearDown();
  }

  // A text node in the test font at (x, y), loaded from a descriptor with the given extra keys.
  std::shared_ptr<TextNode> Text(const std::string& keys = "", float x = 0.0f, float y = 0.0f) {
    const std::string lua = "NODES['t'] = { type = 4, font = 'test', " + keys +
                            (keys.empty() ? "" : ", ") + "node_data = { x = " + std::to_string(x) +
                            ", y = " + std::to_string(y) +
                            ", hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }";
    EXPECT_EQ(Lua::State::Instance().DoString(lua), 0) << lua;
    auto node = std::dynamic_pointer_cast<TextNode>(NodeFactory::Instance().LoadNamedNode("t"));
    EXPECT_NE(node, nullptr);
    return node;
  }

  Quads Draw(const NodeHandle& node) const {
    return Drawn([&node] { UpdateAndDrawTree(node); });
  }

  // The top-left corners of the drawn glyph quads.
  std::vector<std::pair<float, float>> Corners(const NodeHandle& node) const {
    std::vector<std::pair<float, float>> out;
    for (const platform::hgeQuad& q : Draw(node)) out.emplace_back(q.v[0].x, q.v[0].y);
    return out;
  }
};

using Corner = std::pair<float, float>;
using CornerList = std::vector<Corner>;

TEST_F(TextNodeTest, TheFactoryMakesTextNodesAndInitSetsTheWrapRule) {
  EXPECT_EQ(GetTextWrapMode(), 1);
  const NodeHandle made = NodeFactory::Instance().CreateNode(4);
  EXPECT_EQ(made->GetType(), 4);
  ASSERT_NE(std::dynamic_pointer_cast<TextNode>(made), nullptr);
  EXPECT_TRUE(hge_->log_lines().empty());
}

TEST_F(TextNodeTest, MeasureLineSumsAdvancesPlusHalfASpace) {
  const auto node = Text();
  // w[0] = 9, 'a' has w 20 and k 2: twice is 36, plus 9 / 2 = 4.
  EXPECT_FLOAT_EQ(node->MeasureLine(L"aa", 0, true), 40.0f);
  EXPECT_FLOAT_EQ(node->MeasureLine(L"  aa\nb", 0, false), 40.0f);
  EXPECT_FLOAT_EQ(node->MeasureLine(L"  aa\nb", 0, true), 58.0f);
  EXPECT_FLOAT_EQ(node->MeasureLine(L"  aa\nb", 5, true), 14.0f);
  EXPECT_FLOAT_EQ(node->MeasureLine(L"\n a", 0, false), 22.0f) << "newlines count as white space";
  EXPECT_FLOAT_EQ(node->MeasureLine(L"\n a", 0, true), 4.0f);
  EXPECT_FLOAT_EQ(node->MeasureLine(L"qx", 0, true), 22.0f) << "unmapped: the space's width";
  EXPECT_FLOAT_EQ(node->MeasureLine(L"ab", 9, true), 4.0f);
}

TEST_F(TextNodeTest, WrappingBreaksAtWhiteSpaceAndKeepsItAtTheLineEnd) {
  Text("max_width = 50");
  struct Case {
    const wchar_t* text;
    float max_width;
    int mode;
    const wchar_t* wrapped;
    int lines;
  };
  // "ab " measures 45 on an empty line; "ab cd" 68 in all.
  for (const Case& c : {
           Case{L"ab cd", 50, 1, L"ab \ncd", 2},
           Case{L"ab cd", 67, 1, L"ab \ncd", 2},
           Case{L"ab cd", 68, 1, L"ab cd", 1},
           Case{L"ab cd", 0, 1, L"ab cd", 1},
           Case{L"ab\n", 50, 1, L"ab\n", 2},
           Case{L"", 50, 1, L"", 1},
           // A word wider than the maximum by itself: an empty first line before it...
           Case{L"abcdab", 50, 1, L"\nabcdab", 2},
           // ... but never before a word that ends with a space.
           Case{L"abcdab cd", 50, 1, L"abcdab \ncd", 2},
           Case{L"ab  cd", 60, 1, L"ab  \ncd", 2},
           Case{L"ab  cd", 50, 1, L"ab \ncd", 2},
           Case{L"ab cd\nab cd", 50, 1, L"ab \ncd\nab \ncd", 4},
           Case{L"abcd", 40, 0, L"ab\ncd", 2},
       }) {
    SCOPED_TRACE(ToNarrow(c.text) + " at " + std::to_string(c.max_width));
    SetTextWrapMode(c.mode);
    ASSERT_EQ(
        Lua::State::Instance().DoString("NODES['t'].max_width = " + std::to_string(c.max_width)),
        0);
    const auto wrapped =
        std::static_pointer_cast<TextNode>(NodeFactory::Instance().LoadNamedNode("t"));
    wrapped->SetWideText(c.text);
    EXPECT_EQ(ToNarrow(wrapped->GetText()), ToNarrow(c.wrapped));
    EXPECT_EQ(wrapped->GetLineCount(), c.lines);
  }
}

TEST_F(TextNodeTest, GlyphQuadsShowTheirCellsAtThePenMinusTheOffset) {
  const auto node = Text("", 100, 50);
  node->SetWideText(L"ab");
  Quads quads = Draw(node);
  ASSERT_EQ(quads.size(), 2u);
  const platform::HTEXTURE sheet = ResourceManager::FindTexture("test_glyphs")->GetHandle();
  // 'a': pen 0, k 2, so its cell starts at x = -2; glyph 1 is the second cell of the top row.
  EXPECT_FLOAT_EQ(quads[0].v[0].x, 98.0f);
  EXPECT_FLOAT_EQ(quads[0].v[0].y, 50.0f);
  EXPECT_FLOAT_EQ(quads[0].v[2].x, 114.0f);
  EXPECT_FLOAT_EQ(quads[0].v[2].y, 66.0f);
  EXPECT_FLOAT_EQ(quads[0].v[0].tx, 0.25f);
  EXPECT_FLOAT_EQ(quads[0].v[0].ty, 0.0f);
  EXPECT_FLOAT_EQ(quads[0].v[2].tx, 0.5f);
  EXPECT_FLOAT_EQ(quads[0].v[2].ty, 0.5f);
  // 'b': the pen moved by 20 - 2.
  EXPECT_FLOAT_EQ(quads[1].v[0].x, 118.0f);
  EXPECT_FLOAT_EQ(quads[1].v[0].tx, 0.5f);
  for (const platform::hgeQuad& q : quads) {
    EXPECT_EQ(q.tex, sheet);
    EXPECT_EQ(q.blend, 2);
    EXPECT_EQ(q.v[0].col, 0xFFFFFFFFu);
  }
  EXPECT_EQ(node->GetLetterCount(), 2);
  EXPECT_EQ(node->GetLineCount(), 1);
  EXPECT_FLOAT_EQ(node->GetTextWidth(), 32.0f);
  EXPECT_FLOAT_EQ(node->GetTextHeight(), 16.0f);

  // Spaces and characters the font lacks draw nothing and advance by the space's width; a
  // second line starts one line height and gap lower.
  struct Case {
    const wchar_t* text;
    CornerList corners;
  };
  for (const Case& c : {Case{L"a b", {{98, 50}, {127, 50}}}, Case{L"aqb", {{98, 50}, {127, 50}}},
                        Case{L"a\x141", {{98, 50}, {118, 50}}},
                        Case{L"a\nb", {{98, 50}, {100, 70}}}, Case{L"\x4E00x\xE9", {{117, 50}}}}) {
    SCOPED_TRACE(ToNarrow(c.text));
    node->SetWideText(c.text);
    EXPECT_EQ(Corners(node), c.corners);
  }
  node->SetWideText(L"a\x141");
  quads = Draw(node);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_FLOAT_EQ(quads[1].v[0].tx, 0.25f) << "glyph 5: second column of the second row";
  EXPECT_FLOAT_EQ(quads[1].v[0].ty, 0.5f);
}

TEST_F(TextNodeTest, AlignmentPlacesEachLineAndTheWholeTextAroundTheOrigin) {
  Text();
  struct Case {
    int h_al, v_al;
    const wchar_t* text;
    CornerList corners;
  };
  // "ba" advances 28 and measures 32; two lines are 16 + 4 + 16 = 36 high.
  for (const Case& c : {
           Case{0, 0, L"ba", {{0, 0}, {8, 0}}},
           Case{1, 0, L"ba", {{-16, 0}, {-8, 0}}},  // w[0] / 4 left of centre
           Case{2, 0, L"ba", {{-32, 0}, {-24, 0}}},
           Case{5, 0, L"ba", {{0, 0}, {0, 0}}},
           Case{1, 0, L"ba\nc", {{-16, 0}, {-8, 0}, {-8.5f, 20}}},
           Case{0, 1, L"b\nb", {{0, -18}, {0, 2}}},
           Case{0, 2, L"b\nb", {{0, -36}, {0, -16}}},
           Case{0, 9, L"b\nb", {{0, 0}, {0, 0}}},
       }) {
    SCOPED_TRACE(std::to_string(c.h_al) + "/" + std::to_string(c.v_al) + " " + ToNarrow(c.text));
    ASSERT_EQ(Lua::State::Instance().DoString("NODES['t'].h_al = " + std::to_string(c.h_al) +
                                              "; NODES['t'].v_al = " + std::to_string(c.v_al)),
              0);
    const NodeHandle aligned = NodeFactory::Instance().LoadNamedNode("t");
    std::static_pointer_cast<TextNode>(aligned)->SetWideText(c.text);
    EXPECT_EQ(Corners(aligned), c.corners);
  }
}

TEST_F(TextNodeTest, TextOfSpacesOnlyHasNoLettersButAWidth) {
  const auto node = Text();
  node->SetWideText(L"   ");
  EXPECT_EQ(node->GetLetterCount(), 0);
  EXPECT_EQ(node->GetLineCount(), 1);
  EXPECT_FLOAT_EQ(node->GetTextWidth(), 31.0f);
  EXPECT_TRUE(Draw(node).empty());
  node->SetWideText(L"ab\nabcd\n");
  EXPECT_EQ(node->GetLineCount(), 3);
  EXPECT_FLOAT_EQ(node->GetTextWidth(), 55.0f) << "the widest line";
  EXPECT_FLOAT_EQ(node->GetTextHeight(), 56.0f);
}

TEST_F(TextNodeTest, LettersFollowTheNodesTransformAndColour) {
  const auto node = Text("", 100, 50);
  node->SetWideText(L"b");
  node->SetScale(2.0f);
  node->SetColor(1.0f, 1.0f, 1.0f, 0.5f);
  Quads quads = Draw(node);
  ASSERT_EQ(quads.size(), 1u);
  // The glyph scales about its hot spot, which the layout put where the corner stays in place.
  EXPECT_FLOAT_EQ(quads[0].v[0].x, 100.0f);
  EXPECT_FLOAT_EQ(quads[0].v[0].y, 50.0f);
  EXPECT_FLOAT_EQ(quads[0].v[2].x, 132.0f);
  EXPECT_FLOAT_EQ(quads[0].v[2].y, 82.0f);
  EXPECT_EQ(quads[0].v[0].col >> 24, 127u);
}

TEST_F(TextNodeTest, VividLettersAreDrawnAtWholePixels) {
  for (const bool vivid : {false, true}) {
    SCOPED_TRACE(vivid);
    const auto node = Text(vivid ? "vivid_letters = true" : "", 100.5f, 50.25f);
    node->SetWideText(L"b");
    // The glyph's place is its hot spot (10, 8) from the corner: (110.5, 58.25).
    const CornerList expected = vivid ? CornerList{{101, 50}} : CornerList{{100.5f, 50.25f}};
    EXPECT_EQ(Corners(node), expected);
  }
}

TEST_F(TextNodeTest, LetterDataMovesOneGlyphAndOutOfRangeIndexesAreIgnored) {
  const auto node = Text();
  node->SetWideText(L"bb");
  NodeData moved;
  moved.x = 5.0f;
  moved.y = 7.0f;
  node->SetLetterData(-1, moved);
  node->SetLetterData(2, moved);
  EXPECT_EQ(Corners(node), (CornerList{{0, 0}, {10, 0}}));
  node->SetLetterData(1, moved);
  EXPECT_EQ(Corners(node), (CornerList{{0, 0}, {15, 7}}));
  // A new text is laid out anew: the letter data is gone.
  node->SetWideText(L"bb");
  EXPECT_EQ(Corners(node), (CornerList{{0, 0}, {10, 0}}));
}

TEST_F(TextNodeTest, DescriptorKeysAreReadAndTheTextLaidOutWithThem) {
  ASSERT_EQ(Lua::State::Instance().DoString(R"(
    NODES['loaded'] = { type = 4, font = 'test', h_al = 2, v_al = 0, max_width = 50,
                        vivid_letters = true, text = 'ab cd', algorithm = { name = 'ripple' },
                        node_data = { x = 0, y = 0, hscale = 1, vscale = 1,
                                      color = { 255, 255, 255, 255 } } }
    NODES['no_font'] = { type = 4, font = 'nowhere', text = 'ab',
                         node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
    NODES['picture'] = { type = 1, image = 'test_glyphs',
                         node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } })"),
            0);
  const auto node =
      std::static_pointer_cast<TextNode>(NodeFactory::Instance().LoadNamedNode("loaded"));
  EXPECT_EQ(node->GetText(), L"ab \ncd");
  EXPECT_EQ(node->GetFont(), Font::Get("test", false));
  EXPECT_EQ(node->GetLetterCount(), 4);
  EXPECT_TRUE(node->GetLetter(0)->GetChild(0)->IsVivid());
  EXPECT_FALSE(node->GetEffect()) << "no text effect is registered under that name";
  // Right-aligned lines: "ab " measures 41, "cd" 27.
  EXPECT_EQ(Corners(node), (CornerList{{-43, 0}, {-23, 0}, {-28, 20}, {-18, 20}}));
  EXPECT_TRUE(hge_->log_lines().empty());

  // A font that FONTS lacks: its message, and a font that draws nothing.
  const auto no_font =
      std::static_pointer_cast<TextNode>(NodeFactory::Instance().LoadNamedNode("no_font"));
  EXPECT_EQ(CountLogLines("font descriptor [nowhere] not found"), 1);
  EXPECT_EQ(no_font->GetLetterCount(), 0);
  EXPECT_EQ(no_font->GetText(), L"ab");
  EXPECT_TRUE(Draw(no_font).empty());

  // An entry of another type: a text node that was never loaded has no font and draws nothing.
  const auto unloaded =
      std::dynamic_pointer_cast<TextNode>(NodeFactory::Instance().LoadTypedNode(4, "picture"));
  ASSERT_NE(unloaded, nullptr);
  EXPECT_FALSE(unloaded->GetFont());
  unloaded->SetText("ab cd");
  EXPECT_EQ(unloaded->GetText(), L"ab cd");
  EXPECT_EQ(unloaded->GetLetterCount(), 0);
  EXPECT_EQ(unloaded->GetLineCount(), 0);
  EXPECT_FLOAT_EQ(unloaded->MeasureLine(L"ab", 0, true), 0.0f);
  EXPECT_TRUE(Draw(unloaded).empty());
}

TEST_F(TextNodeTest, TextsComeAsUtf8OrAsWideFormats) {
  const auto node = Text();
  node->SetText(std::string("a\xC5\x81\xC3\xA9"));  // a, L with stroke, e acute
  EXPECT_EQ(node->GetText(), L"a\x141\xE9");
  EXPECT_EQ(node->GetLetterCount(), 3);
  node->SetText(boost::wformat(ToWide("%1% \xC5\x81%2%")) % L"ab" % 3);
  EXPECT_EQ(node->GetText(),
            L"ab \x141"
            L"3");
  EXPECT_EQ(node->GetLetterCount(), 3) << "the digit is not in the font";
  node->SetText(boost::wformat(L"%1% c %2%") % L"a");
  EXPECT_EQ(node->GetText(), L"a c ") << "a missing argument shows empty";
}

TEST_F(TextNodeTest, ACloneHasLettersOfItsOwn) {
  const auto node = Text("", 100, 50);
  node->SetWideText(L"ab");
  const auto copy = std::dynamic_pointer_cast<TextNode>(node->CloneTree(true));
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->GetLetterCount(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(copy->GetLetter(i), node->GetLetter(i));
    EXPECT_EQ(copy->GetLetter(i)->GetParent(), copy.get());
    EXPECT_EQ(copy->GetLetter(i)->GetChildCount(), 1);
  }
  EXPECT_EQ(copy->GetFont(), node->GetFont());
  EXPECT_EQ(copy->GetText(), L"ab");
  copy->SetPosition(200, 50, false);
  node->SetWideText(L"b");
  EXPECT_EQ(Corners(copy), (CornerList{{198, 50}, {218, 50}}));
  EXPECT_EQ(Corners(node), (CornerList{{100, 50}}));
}

}  // namespace
}  // namespace qelt_engine

namespace qelt_engine {
namespace {

// A glyph picture taller than int's range: the glyph's pivot, half its height, is held at the
// largest int instead of overflowing the conversion.
class HugeGlyphTextTest : public qelt_test::TextTest {
 protected:
  void SetUp() override { StartWithFont(R"(IMAGES["test_glyphs"].h = 1e10)"); }
};

TEST_F(HugeGlyphTextTest, AGlyphTallerThanIntsRangeIsPivotedAtTheLargestInt) {
  ASSERT_EQ(Lua::State::Instance().DoString(
                "NODES['t'] = { type = 4, font = 'test', text = 'ab', "
                "node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }"),
            0);
  auto node = std::dynamic_pointer_cast<TextNode>(NodeFactory::Instance().LoadNamedNode("t"));
  ASSERT_NE(node, nullptr);
  ASSERT_EQ(node->GetLetterCount(), 2);
  const NodeHandle glyph = node->GetLetter(0)->GetChild(0);
  const Sprite& sprite = std::static_pointer_cast<ImageNode>(glyph)->GetSprite();
  EXPECT_FLOAT_EQ(sprite.GetHotSpotY(), static_cast<float>(INT_MAX / 2));
  EXPECT_FLOAT_EQ(node->GetLetter(0)->GetPosition().y, static_cast<float>(INT_MAX / 2));
}

}  // namespace
}  // namespace qelt_engine

namespace qelt_engine {
namespace {

// Widths, offsets and line heights at int's ends: the sums are taken wide instead of overflowing.
class ExtremeMetricsTextTest : public qelt_test::TextTest {
 protected:
  void SetUp() override {
    StartWithFont(R"(
      FONTS["test"].w[2] = -2147483648
      FONTS["test"].fh = 2147483647)");
  }
};

TEST_F(ExtremeMetricsTextTest, WidthsAndHeightsAtIntsEndsAreSummedWide) {
  ASSERT_EQ(Lua::State::Instance().DoString(
                "NODES['t'] = { type = 4, font = 'test', text = 'aa\\nb', h_al = 1, v_al = 2, "
                "max_width = 100, node_data = { hscale = 1, vscale = 1, color = { 255, 255, "
                "255, 255 } } }"),
            0);
  auto node = std::dynamic_pointer_cast<TextNode>(NodeFactory::Instance().LoadNamedNode("t"));
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->GetLineCount(), 2);
  // Two lines of 2147483647 and the gap of 4 between them.
  EXPECT_FLOAT_EQ(node->GetTextHeight(), 2.0f * 2147483647.0f + 4.0f);
  // 'a' advances by -2147483648 - 2, so the wider line is 'b': 10 and half the space.
  EXPECT_FLOAT_EQ(node->GetTextWidth(), 14.0f);
}

}  // namespace
}  // namespace qelt_engine
