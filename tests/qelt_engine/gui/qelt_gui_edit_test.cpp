// Edit fields: typing, Backspace and Enter, the character filter and the font's glyphs, the width
// limit, the character callback, and the cursor at the text's right end.
#include "qelt_engine/gui/qelt_gui_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/qelt_engine/gui/gui_controls_support.h"

namespace qelt_engine {
namespace {

// The text node sits at (10, 5) inside the field; "narrow" takes texts up to 100 px.
const char* const kData = R"(
local function edit(name, max_width)
  GUI[name] = {type = 5, name = name, node_data = at(300, 200), width = 200, height = 30,
               max_width = max_width, background = {"ctl_pic", at(0, 2)}, cursor = "ctl_pic",
               text = {"ctl_text", at(10, 5)}}
end
edit("edit", 0)
edit("other", 0)
edit("narrow", 100)
edit("tiny", 1)
)";

class GuiEditTest : public qelt_test::GuiControlsTest {
 protected:
  void SetUp() override {
    StartControls(kData);
    edit_ = Load<Gui::Edit>("edit");
    ASSERT_TRUE(edit_);
  }
  // Each unit typed in a frame of its own, the edit processed after each.
  void Type(Gui::Edit& edit, const std::wstring& units) {
    for (const wchar_t c : units) {
      TypeFrame(c);
      edit.ProcessInput();
    }
  }
  float CursorX() const { return edit_->GetCursor()->GetPosition().x; }

  Gui::EditHandle edit_;
};

TEST_F(GuiEditTest, TheFieldStartsEmptyWithTheCursorAtTheTextNode) {
  ASSERT_EQ(edit_->GetChildCount(), 3);
  EXPECT_EQ(edit_->GetChild(0), edit_->GetBackground());
  EXPECT_EQ(edit_->GetChild(1), edit_->GetTextNode());
  EXPECT_EQ(edit_->GetChild(2), edit_->GetCursor());
  EXPECT_FLOAT_EQ(edit_->GetBackground()->GetZ(), -0.1f);
  EXPECT_FLOAT_EQ(edit_->GetTextNode()->GetZ(), 0.0f);
  EXPECT_FLOAT_EQ(edit_->GetCursor()->GetZ(), 0.1f);
  EXPECT_EQ(edit_->GetBackground()->GetPosition(), hgeVector(0, 2));
  EXPECT_EQ(edit_->GetCharFilter(), 15);
  EXPECT_EQ(edit_->GetText(), "");
  EXPECT_EQ(edit_->GetTextNode()->GetText(), L"") << "the description's text is replaced";
  // An empty text measures half a space (4): the cursor is 2 px right of the text node.
  EXPECT_EQ(edit_->GetCursor()->GetPosition(), hgeVector(12, 5));
}

TEST_F(GuiEditTest, TypingBackspaceAndEnter) {
  std::vector<std::string> entered;
  edit_->SetEnterCallback([&entered](Gui::Edit&, const std::string& t) { entered.push_back(t); });
  Type(*edit_, L"ab\bd");
  EXPECT_EQ(edit_->GetText(), "ad");
  EXPECT_EQ(edit_->GetTextNode()->GetText(), L"ad");
  // 18 + 12 + 4 wide, centred on x 10: the right end is at 27.
  EXPECT_FLOAT_EQ(CursorX(), 27.0f);

  Type(*edit_, L"\r");
  EXPECT_EQ(entered, std::vector<std::string>{"ad"});
  EXPECT_EQ(edit_->GetText(), "ad") << "Enter is not inserted";

  Type(*edit_, L"\b\b\b");
  EXPECT_EQ(edit_->GetText(), "");
  EXPECT_FLOAT_EQ(CursorX(), 12.0f);

  // No character this frame: nothing happens.
  edit_->SetText("abc");
  Frame(0, 0);
  edit_->ProcessInput();
  EXPECT_EQ(edit_->GetText(), "abc");

  // The text goes in and out as UTF-8.
  edit_->SetText("\xC3\xA9");
  EXPECT_EQ(edit_->GetTextW(), L"\u00E9");
  Type(*edit_, L"\u0141");
  EXPECT_EQ(edit_->GetText(), "\xC3\xA9\xC5\x81");
}

TEST_F(GuiEditTest, TheFilterAndTheFontsGlyphsDecideWhatIsTaken) {
  struct Case {
    wchar_t c;
    int filter;
    bool taken;
  } const cases[] = {
      {L'a', 1, true},        {L'a', 2 | 4 | 8 | 16, false},
      {L'5', 2, true},        {L'5', 1 | 4 | 8 | 16, false},
      {L'!', 4, true},        {L'!', 11, false},
      {L'!', 16, false},      {L'!', 31, true},
      {L'\'', 4, false},      {L'\'', 11, false},
      {L'\'', 16, false},     {L'\'', 20, true},
      {L'"', 15, false},      {L'"', 31, true},
      {L' ', 8, true},        {L' ', 7, false},
      {L'\t', 8, true},                               // white space needs no glyph
      {L'z', 31, false},                              // a letter the font lacks
      {L'\u0416', 31, false}, {L'\u00E9', 11, true},  // letters beyond ASCII that the font has
      {L'\u0141', 1, true},   {L'\u0141', 2 | 4 | 8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "unit " << static_cast<int>(c.c) << ", filter " << c.filter);
    edit_->SetText("b");
    edit_->SetCharFilter(c.filter);
    Type(*edit_, std::wstring(1, c.c));
    EXPECT_EQ(edit_->GetTextW(), c.taken ? L"b" + std::wstring(1, c.c) : L"b");
  }
}

TEST_F(GuiEditTest, ACharacterThatMakesTheTextTooWideIsTakenBack) {
  const Gui::EditHandle narrow = Load<Gui::Edit>("narrow");
  ASSERT_TRUE(narrow);
  // 18 + 18 + 5 x 12 + 4 = 100: exactly at the limit.
  Type(*narrow, L"aaddddd");
  EXPECT_EQ(narrow->GetText(), "aaddddd");
  Type(*narrow, L"b");
  EXPECT_EQ(narrow->GetText(), "aaddddd");
  Type(*narrow, L"\b");
  EXPECT_EQ(narrow->GetText(), "aadddd");

  // The test runs whether or not the character was taken: a text set too wide loses its last
  // character at the next refused one, and only one.
  narrow->SetText("aadddddbb");
  Type(*narrow, L"z");
  EXPECT_EQ(narrow->GetText(), "aadddddb");
  Type(*narrow, L"\r");
  EXPECT_EQ(narrow->GetText(), "aadddddb") << "Enter runs no width test";

  // Narrower than an empty text (half a space): nothing fits, and nothing is taken from nothing.
  const Gui::EditHandle tiny = Load<Gui::Edit>("tiny");
  ASSERT_TRUE(tiny);
  Type(*tiny, L"az ");
  EXPECT_EQ(tiny->GetText(), "");
}

TEST_F(GuiEditTest, ACharacterCallbackSeesEveryUnitFirstAndCanBlockBackspaceAndEnter) {
  std::vector<std::pair<std::string, char>> seen;
  int entered = 0;
  edit_->SetEnterCallback([&entered](Gui::Edit&, const std::string&) { ++entered; });
  edit_->SetCharCallback([&seen](Gui::Edit&, const std::string& text, char c) {
    seen.emplace_back(text, c);
    return c != '\b' && c != '\r';
  });
  edit_->SetText("ab");
  Type(*edit_, L"\b\r\u0141");
  EXPECT_EQ(edit_->GetText(), "ab\xC5\x81");
  EXPECT_EQ(entered, 0);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], std::make_pair(std::string("ab"), '\b'));
  EXPECT_EQ(seen[1], std::make_pair(std::string("ab"), '\r'));
  EXPECT_EQ(seen[2], std::make_pair(std::string("ab"), 'A')) << "U+0141 cut to 8 bits";

  edit_->SetCharCallback(nullptr);
  Type(*edit_, L"\b");
  EXPECT_EQ(edit_->GetText(), "ab");
}

TEST_F(GuiEditTest, EveryEditProcessedInAFrameGetsItsCharacter) {
  const Gui::EditHandle other = Load<Gui::Edit>("other");
  ASSERT_TRUE(other);
  TypeFrame(L'c');
  edit_->ProcessInput();
  other->ProcessInput();
  EXPECT_EQ(edit_->GetText(), "c");
  EXPECT_EQ(other->GetText(), "c");
}

}  // namespace
}  // namespace qelt_engine
