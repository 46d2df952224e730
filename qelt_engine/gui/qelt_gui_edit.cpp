/*
 * Edits one line of text from typed characters and keeps a text node and a cursor in step with it.
 * Process takes one character per call, offers it to the character callback, applies it as a
 * deletion, an Enter or an insertion, and ends in SetTextW. text_ holds the wide string being
 * edited; SetTextW copies it to the node and moves the cursor, so changes to the text have to go
 * through there to be seen.
 */
#include "qelt_engine/gui/qelt_gui_edit.h"

#include <locale>
#include <stdexcept>

#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/gui/qelt_gui_loaders.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_fnt.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace qelt_engine {
namespace Gui {
namespace {

constexpr wchar_t kBackspace = 8;
constexpr wchar_t kEnter = 13;
constexpr float kBackgroundZ = -0.1f;
constexpr float kTextZ = 0.0f;
constexpr float kCursorZ = 0.1f;

// Letters, digits, punctuation and white space over the whole of Unicode, as a player's own
// letters must count as letters; the plain "C" classes know ASCII only.
const std::ctype<wchar_t>& CharClasses() {
  static const std::locale locale = [] {
    // The locale constructor throws for a name the system does not know, and the loop then tries
    // the next; the classic locale is the last resort.
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
      try {
        return std::locale(name);
      } catch (const std::runtime_error&) {
      }
    }
    return std::locale::classic();
  }();
  // The reference stays valid because the static locale keeps its facet alive.
  return std::use_facet<std::ctype<wchar_t>>(locale);
}

}  // namespace

Edit::Edit(const Lua::StackValue& entry) : Element(entry) {
  max_width_ = entry["max_width"].ToFloat();
  background_ = LoadPlacedNode(entry["background"]);
  cursor_ = NodeFactory::Instance().LoadNamedNode(entry["cursor"].ToString());
  text_node_ = LoadPlacedText(entry["text"]);

  background_->SetZ(kBackgroundZ);
  text_node_->SetZ(kTextZ);
  cursor_->SetZ(kCursorZ);
  AddChild(background_, true);
  AddChild(text_node_, true);
  AddChild(cursor_, true);
  // Comes last because it needs both the text node and the cursor; it also clears any text the
  // node was loaded with.
  SetText(std::string());
}

Edit::~Edit() = default;

void Edit::SetText(const std::string& utf8) { SetTextW(ToWide(utf8)); }

void Edit::SetTextW(const std::wstring& text) {
  text_ = text;
  // The node gets the text before its width is read: at x = 100 with a width of 40, the cursor
  // goes to 120.
  text_node_->SetWideText(text_);
  // The right end of a text centred on the text node's position.
  const hgeVector at = text_node_->GetPosition();
  cursor_->SetPosition(at.x + text_node_->GetTextWidth() * 0.5f, at.y, true);
}

std::string Edit::GetText() const { return ToNarrow(text_); }

bool Edit::Accepts(wchar_t c) const {
  const std::ctype<wchar_t>& classes = CharClasses();
  // Tested before the glyph check, so white space is accepted even when the font has no glyph for
  // it.
  if ((filter_ & kEditSpace) != 0 && classes.is(std::ctype_base::space, c)) return true;
  const FontHandle& font = text_node_->GetFont();
  if (!font || font->GetGlyphIndex(c) <= 0) return false;
  if ((filter_ & kEditLetters) != 0 && classes.is(std::ctype_base::alpha, c)) return true;
  if ((filter_ & kEditDigits) != 0 && classes.is(std::ctype_base::digit, c)) return true;
  // A quote mark needs both the punctuation and the quotes flag.
  if ((filter_ & kEditPunctuation) != 0 && classes.is(std::ctype_base::punct, c))
    return (c != L'\'' && c != L'"') || (filter_ & kEditQuotes) != 0;
  return false;
}

bool Edit::Process() {
  const wchar_t c = Input::GetTypedChar();
  if (c == 0) return false;
  if (char_callback_) {
    const CharCallback call = char_callback_;
    // The callback gets the text as it was before this character, and only the character's low
    // byte. Returning false drops the character.
    if (!call(*this, GetText(), static_cast<char>(c & 0xFF))) return false;
  }
  if (c == kBackspace) {
    if (!text_.empty()) text_.pop_back();
  } else if (c == kEnter) {
    if (enter_callback_) {
      const EnterCallback call = enter_callback_;
      call(*this, GetText());
    }
  } else {
    // The character is added first and measured in place, then taken off again if the line has
    // become too wide. A max_width_ of 0 or less means no limit.
    if (Accepts(c)) text_.push_back(c);
    // Measured from the first character, leading spaces included.
    if (max_width_ > 0.0f && !text_.empty() && text_node_->MeasureLine(text_, 0, true) > max_width_)
      text_.pop_back();
  }
  // Also reached after Enter, so text set by that callback is what gets shown.
  SetTextW(text_);
  return false;
}

}  // namespace Gui
}  // namespace qelt_engine
