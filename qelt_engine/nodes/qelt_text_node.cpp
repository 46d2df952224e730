/*
 * Turns a string into letter nodes, then steps and draws them. Both SetText forms end in
 * SetWideText, which wraps the text when there is a maximum width and a font, and then has Layout
 * rebuild the letters. Each letter is an empty node holding the place in the line, with the
 * glyph's image node as its child, so an effect can change the glyph without losing that place.
 * The letters live in their own list, and Update and Render walk it themselves.
 */
#include "qelt_engine/nodes/qelt_text_node.h"

#include <algorithm>
#include <boost/format.hpp>
#include <cwctype>
#include <memory>

#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_image_node.h"

namespace qelt_engine {
namespace {

// 0 allows a break after each character and 1 after white space; other values offer no break point
// inside a line. Wrap reads it when a text is set, so a change leaves texts already laid out as
// they are.
int g_wrap_mode = 1;

bool IsSpace(wchar_t c) {
  switch (c) {
    case L' ':
    case L'\t':
    case L'\n':
    case L'\v':
    case L'\f':
    case L'\r': return true;
    default: return std::iswspace(static_cast<std::wint_t>(c)) != 0;
  }
}

// Without its leading white space, except that a leading newline and all after it stay.
std::wstring TrimLeft(const std::wstring& s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] != L'\n' && IsSpace(s[i])) ++i;
  return s.substr(i);
}

}  // namespace

void SetTextWrapMode(int mode) { g_wrap_mode = mode; }
int GetTextWrapMode() { return g_wrap_mode; }

TextNode::~TextNode() {
  // A handle from GetLetter can outlive this node, so the link back must go; a letter since given
  // another parent keeps that one.
  for (const NodeHandle& letter : letters_)
    if (letter->GetParent() == this) letter->SetParent(nullptr);
}

NodeHandle TextNode::Create() { return std::make_shared<TextNode>(); }

NodeHandle TextNode::Clone() const {
  auto copy = std::make_shared<TextNode>(*this);
  for (NodeHandle& letter : copy->letters_) {
    // Replaces each handle with a tree copy linked to the new node, so that the two texts do not
    // step and move the same letters.
    letter = letter->CloneTree(true);
    letter->SetParent(copy.get());
  }
  if (effect_) copy->effect_ = effect_->Clone();
  return copy;
}

void TextNode::Load(const Lua::StackValue& descriptor) {
  font_ = Font::Get(descriptor["font"].ToString(), true);
  h_al_ = descriptor["h_al"].ToInt();
  v_al_ = descriptor["v_al"].ToInt();
  max_width_ = descriptor["max_width"].ToFloat();
  vivid_letters_ = descriptor["vivid_letters"].ToBool();
  // Lays the text out at once from the font, alignment, width and vivid flag, so those must be
  // read before it.
  SetText(descriptor["text"].ToString());
  const Lua::StackValue algorithm = descriptor["algorithm"];
  if (algorithm.IsTable()) effect_ = CreateTextEffect(algorithm);
}

void TextNode::Update() {
  if (effect_) effect_->Update(*this, GetFrameDelta());
  for (std::size_t i = 0; i < letters_.size(); ++i) letters_[i]->Step(true);
}

void TextNode::Render() {
  for (std::size_t i = 0; i < letters_.size(); ++i) {
    // The world data is worked out here through the parent link, so this node's own must be
    // current before it is drawn.
    letters_[i]->UpdateWorld(true);
    letters_[i]->Draw(true);
  }
}

void TextNode::SetText(const std::string& utf8) { SetWideText(ToWide(utf8)); }

// A data text that names more arguments than the caller gives shows the missing ones empty
// instead of throwing.
void TextNode::SetText(const boost::wformat& text) {
  boost::wformat tolerant(text);
  tolerant.exceptions(boost::io::no_error_bits);
  SetWideText(tolerant.str());
}

void TextNode::SetWideText(const std::wstring& text) {
  text_ = text;
  // The inserted newlines become part of text_; the unwrapped string is not kept here.
  if (max_width_ > 0.0f && font_) text_ = Wrap(text_);
  Layout();
}

NodeHandle TextNode::GetLetter(int i) const {
  if (i < 0 || i >= GetLetterCount()) return NodeHandle();
  return letters_[static_cast<std::size_t>(i)];
}

void TextNode::SetLetterData(int i, const NodeData& data) {
  if (i < 0 || i >= GetLetterCount()) return;
  // Layout gives each letter its glyph as child 0.
  const NodeHandle glyph = letters_[static_cast<std::size_t>(i)]->GetChild(0);
  if (glyph) glyph->SetNodeData(data);
}

// Adds up glyph width minus offset, or the space width for glyph index 0, up to the next newline,
// then half a space. Widths 10 and 12 with offsets 1 and 2 and a space of 5 give 9 + 10 + 2 = 21.
float TextNode::MeasureLine(const std::wstring& text, std::size_t start,
                            bool keep_leading_spaces) const {
  if (!font_) return 0.0f;
  std::size_t i = start;
  if (!keep_leading_spaces)
    while (i < text.size() && IsSpace(text[i])) ++i;
  const int space = font_->GetSpaceWidth();
  // Wide: the widths and offsets are the font's data, and their sums may leave int's range.
  long long sum = 0;
  for (; i < text.size() && text[i] != L'\n'; ++i) {
    const int g = font_->GetGlyphIndex(text[i]);
    sum +=
        g != 0 ? static_cast<long long>(font_->GetGlyphWidth(g)) - font_->GetGlyphOffset(g) : space;
  }
  return static_cast<float>(sum + space / 2);
}

// Each line keeps the white space that ended it and loses the white space that began it; a word
// wider than the maximum by itself is not broken but gets a line of its own.
std::wstring TextNode::Wrap(const std::wstring& text) const {
  const std::wstring source = text + L'\n';
  std::wstring line, word, out;
  for (const wchar_t c : source) {
    word += c;
    // Both measures carry their own half space. With letters 10 wide, no offsets and a space of 4,
    // "aa bb" measures 26 + 22 = 48 at its end: a maximum of 50 keeps one line, while 40 gives "aa
    // ", a newline and "bb".
    const float line_w = MeasureLine(line, 0, false);
    const float word_w = MeasureLine(word, 0, true);
    const bool too_wide = line_w + word_w > max_width_;
    if (c == L'\n') {
      out += TrimLeft(line);
      if (too_wide) out += L'\n';
      out += TrimLeft(word);
      line.clear();
      word.clear();
    } else if (g_wrap_mode == 0 || (g_wrap_mode == 1 && IsSpace(c))) {
      if (too_wide) {
        out += TrimLeft(line);
        // When the very first word is too wide, out is still empty and no blank line is put before
        // it.
        if (!out.empty()) out += L'\n';
        line = word;
      } else {
        line += word;
      }
      word.clear();
    }
  }
  // The newline appended above.
  if (!out.empty() && out.back() == L'\n') out.pop_back();
  return out;
}

void TextNode::ReleaseLetters() {
  for (const NodeHandle& letter : letters_)
    if (letter->GetParent() == this) letter->SetParent(nullptr);
  letters_.clear();
}

void TextNode::Layout() {
  ReleaseLetters();
  if (!font_) return;
  Font& font = *font_;
  const int fh = font.GetHeight();
  const int dh = font.GetLineGap();
  const int space = font.GetSpaceWidth();

  line_count_ = static_cast<int>(std::count(text_.begin(), text_.end(), L'\n')) + 1;
  const long long lines = line_count_;
  // Gaps lie between lines only: three lines of height 20 with a gap of 4 give 60 + 8 = 68.
  const float total_h = static_cast<float>(lines * fh + (lines - 1) * dh);
  float line_w = MeasureLine(text_, 0, true);
  width_ = line_w;
  float x = 0.0f;
  int line = 0;
  for (std::size_t i = 0; i < text_.size(); ++i) {
    const wchar_t c = text_[i];
    if (c == L'\n') {
      line_w = MeasureLine(text_, i + 1, true);
      width_ = std::max(width_, line_w);
      x = 0.0f;
      ++line;
      continue;
    }
    const int g = font.GetGlyphIndex(c);
    if (g == 0) {
      x += static_cast<float>(space);
      continue;
    }
    const float w = static_cast<float>(font.GetGlyphWidth(g));
    NodeHandle letter = Node::CreateEmpty();
    // Must be an ImageNode, since the cast below is unchecked.
    NodeHandle glyph = font.MakeGlyphNode(c);
    // Together with the later step by w, this advances x by width minus offset, as MeasureLine
    // counts it. From x 30, offset 2 and width 12 put the glyph at 28 and leave x at 40.
    x -= static_cast<float>(font.GetGlyphOffset(g));

    glyph->SetVivid(vivid_letters_);
    // The glyph turns and scales about the middle of the right edge of its advance box.
    Sprite& sprite = static_cast<ImageNode&>(*glyph).GetSprite();
    const int hy = SaturateToInt(sprite.GetHeight()) / 2;
    sprite.SetHotSpot(w, static_cast<float>(hy));

    float ax = 0.0f;
    switch (h_al_) {
      case 0: ax = x; break;
      case 1: ax = x - line_w * 0.5f; break;
      case 2: ax = x - line_w; break;
      default: break;
    }
    const float y0 = static_cast<float>(line * (static_cast<long long>(fh) + dh));
    float ay = 0.0f;
    switch (v_al_) {
      case 0: ay = y0; break;
      case 1: ay = y0 - total_h * 0.5f; break;
      case 2: ay = y0 - total_h; break;
      default: break;
    }
    // The glyph's top-left corner lands on (ax, ay).
    letter->SetPosition(ax + w, ay + static_cast<float>(hy), true);
    x += w;
    letter->AddChild(glyph, true);
    // Sets the link without joining the child list: the letter follows this node's transform but
    // is not counted among its children.
    letter->SetParent(this);
    letters_.push_back(std::move(letter));
  }
  height_ = total_h;
}

}  // namespace qelt_engine
