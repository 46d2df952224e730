// The text node (type 4): a wide-character text in a bitmap font of FONTS, laid out at once when it
// is set: optional word wrapping to a maximum width, line breaks at newlines, horizontal and
// vertical alignment around the node's position, and one letter per drawn glyph.
//
// A letter is a base node holding the glyph's laid-out place, with one child, the glyph's image
// node, whose local data is free for a text effect. Letters carry the text node as their parent
// link but are not its children: neither the Scene nor DrawTree reaches them; the text node steps
// and draws them itself. Every new text throws the previous letters away. A glyph advances the pen
// by w - k; glyph 0 (every character the font lacks) is not drawn and advances by w[0].
#pragma once

#include <boost/format/format_fwd.hpp>
#include <cstddef>
#include <string>
#include <vector>

#include "qelt_engine/distortion/qelt_text_effect.h"
#include "qelt_engine/nodes/qelt_fnt.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace qelt_engine {

class TextNode : public Node {
 public:
  // No font: nothing is laid out or drawn.
  TextNode() = default;
  TextNode(const TextNode&) = default;
  ~TextNode() override;

  int GetType() const override { return 4; }
  // Every field copied; the letters are copied deeply and the effect cloned; the font is shared.
  NodeHandle Clone() const override;
  // "font", "h_al", "v_al", "max_width", "vivid_letters", "text" (laid out with the keys before
  // it), "algorithm".
  void Load(const Lua::StackValue& descriptor) override;
  // The effect, then each letter's step.
  void Update() override;
  // Each letter under the node's current world data.
  void Render() override;

  static NodeHandle Create();

  void SetText(const std::string& utf8);
  // A text formatted as wide characters, so that "%1%" arguments and widths count characters.
  void SetText(const boost::wformat& text);
  void SetWideText(const std::wstring& text);

  // The text as laid out, after wrapping.
  const std::wstring& GetText() const { return text_; }
  float GetTextWidth() const { return width_; }
  float GetTextHeight() const { return height_; }
  int GetLineCount() const { return line_count_; }
  int GetLetterCount() const { return static_cast<int>(letters_.size()); }
  const FontHandle& GetFont() const { return font_; }
  // The letter node i (its child is the glyph node); empty outside the letters.
  NodeHandle GetLetter(int i) const;
  const TextEffectHandle& GetEffect() const { return effect_; }
  // Replaces the local data of letter i's glyph node; an index outside the letters is ignored.
  void SetLetterData(int i, const NodeData& data);

  // The width of the line of text that starts at start, up to a newline or the end, plus half the
  // space width.
  float MeasureLine(const std::wstring& text, std::size_t start, bool keep_leading_spaces) const;

 private:
  std::wstring Wrap(const std::wstring& text) const;
  void Layout();
  void ReleaseLetters();

  std::wstring text_;
  FontHandle font_;
  float max_width_ = 0.0f;
  int v_al_ = 0;
  int h_al_ = 0;
  float width_ = 0.0f;
  float height_ = 0.0f;
  int line_count_ = 0;
  bool vivid_letters_ = false;
  std::vector<NodeHandle> letters_;
  TextEffectHandle effect_;
};

// The engine-wide wrap rule: 0 a line may break after any character, 1 only after white space,
// anything else never (only newlines break lines). 1 at program start.
void SetTextWrapMode(int mode);
int GetTextWrapMode();

}  // namespace qelt_engine
