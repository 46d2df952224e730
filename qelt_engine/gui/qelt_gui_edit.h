// The edit field (GUI type 5): a one-line text that takes the characters typed this frame,
// filtered by character class and by the glyphs of its font, kept within a maximum width, with
// Backspace (8) and Enter (13), shown in a text node with a cursor node at the text's right end.
//
// Rules easy to break:
// - There is no focus: every edit processed in a frame receives that frame's character.
// - The character callback sees every character first, Backspace and Enter included; when it says
//   no, nothing else happens that frame.
// - Enter never changes the text. The width test runs after every other character, appended or
//   not, and takes back at most one character.
// - The text is kept as UTF-16 units, one per wchar_t; the game reads and writes it as UTF-8.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "qelt_engine/gui/qelt_gui_element.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace qelt_engine {

// Which typed characters an edit accepts besides Backspace and Enter.
using EditCharFilter = int;
enum : EditCharFilter {
  kEditLetters = 1,
  kEditDigits = 2,
  kEditPunctuation = 4,  // without ' and "
  kEditSpace = 8,
  kEditQuotes = 16,  // ' and ", together with kEditPunctuation
  kEditDefaultFilter = kEditLetters | kEditDigits | kEditPunctuation | kEditSpace,
};

namespace Gui {

class Edit;
using EditHandle = std::shared_ptr<Edit>;

class Edit : public Element {
 public:
  using EnterCallback = std::function<void(Edit&, const std::string&)>;
  // The text so far and the typed unit cut to 8 bits; false drops the character.
  using CharCallback = std::function<bool(Edit&, const std::string&, char)>;

  explicit Edit(const Lua::StackValue& entry);
  ~Edit() override;

  void SetText(const std::string& utf8);
  void SetTextW(const std::wstring& text);
  std::string GetText() const;
  const std::wstring& GetTextW() const { return text_; }
  void SetCharFilter(EditCharFilter bits) { filter_ = bits; }
  EditCharFilter GetCharFilter() const { return filter_; }
  void SetEnterCallback(EnterCallback f) { enter_callback_ = std::move(f); }
  void SetCharCallback(CharCallback f) { char_callback_ = std::move(f); }

  float GetMaxWidth() const { return max_width_; }
  const NodeHandle& GetBackground() const { return background_; }
  const NodeHandle& GetCursor() const { return cursor_; }
  const std::shared_ptr<TextNode>& GetTextNode() const { return text_node_; }

 protected:
  bool Process() override;

 private:
  bool Accepts(wchar_t c) const;

  NodeHandle background_;
  NodeHandle cursor_;
  std::shared_ptr<TextNode> text_node_;
  std::wstring text_;
  float max_width_ = 0.0f;
  EditCharFilter filter_ = kEditDefaultFilter;
  EnterCallback enter_callback_;
  CharCallback char_callback_;
};

}  // namespace Gui
}  // namespace qelt_engine
