/*
 * Turns SDL input into engine input along two independent paths. A scancode is looked up in a
 * table filled once from consecutive runs and a list of pairs. Text is decoded one UTF-8 sequence
 * at a time, and each value is checked before it is appended as one or two UTF-16 units. No
 * decoding state survives a call, so a sequence split between two calls is not joined.
 */
#include "platform/sdl_gl/input_map.h"

#include <array>

#include "platform/hge.h"

namespace platform::sdl_gl {
namespace {

struct KeyPair {
  SDL_Scancode scancode;
  int key;
};

// Letters, digits and F-keys are runs and are filled in a loop; everything else is listed.
constexpr KeyPair kListed[] = {
    {SDL_SCANCODE_ESCAPE, HGEK_ESCAPE},
    {SDL_SCANCODE_BACKSPACE, HGEK_BACKSPACE},
    {SDL_SCANCODE_TAB, HGEK_TAB},
    {SDL_SCANCODE_RETURN, HGEK_ENTER},
    {SDL_SCANCODE_KP_ENTER, HGEK_ENTER},
    {SDL_SCANCODE_SPACE, HGEK_SPACE},
    {SDL_SCANCODE_LSHIFT, HGEK_SHIFT},
    {SDL_SCANCODE_RSHIFT, HGEK_SHIFT},
    {SDL_SCANCODE_LCTRL, HGEK_CTRL},
    {SDL_SCANCODE_RCTRL, HGEK_CTRL},
    {SDL_SCANCODE_LALT, HGEK_ALT},
    {SDL_SCANCODE_RALT, HGEK_ALT},
    {SDL_SCANCODE_LGUI, HGEK_LWIN},
    {SDL_SCANCODE_RGUI, HGEK_RWIN},
    {SDL_SCANCODE_APPLICATION, HGEK_APPS},
    {SDL_SCANCODE_PAUSE, HGEK_PAUSE},
    {SDL_SCANCODE_CAPSLOCK, HGEK_CAPSLOCK},
    {SDL_SCANCODE_NUMLOCKCLEAR, HGEK_NUMLOCK},
    {SDL_SCANCODE_SCROLLLOCK, HGEK_SCROLLLOCK},
    {SDL_SCANCODE_PAGEUP, HGEK_PGUP},
    {SDL_SCANCODE_PAGEDOWN, HGEK_PGDN},
    {SDL_SCANCODE_HOME, HGEK_HOME},
    {SDL_SCANCODE_END, HGEK_END},
    {SDL_SCANCODE_INSERT, HGEK_INSERT},
    {SDL_SCANCODE_DELETE, HGEK_DELETE},
    {SDL_SCANCODE_LEFT, HGEK_LEFT},
    {SDL_SCANCODE_UP, HGEK_UP},
    {SDL_SCANCODE_RIGHT, HGEK_RIGHT},
    {SDL_SCANCODE_DOWN, HGEK_DOWN},
    {SDL_SCANCODE_0, HGEK_0},
    {SDL_SCANCODE_GRAVE, HGEK_GRAVE},
    {SDL_SCANCODE_MINUS, HGEK_MINUS},
    {SDL_SCANCODE_EQUALS, HGEK_EQUALS},
    {SDL_SCANCODE_BACKSLASH, HGEK_BACKSLASH},
    {SDL_SCANCODE_LEFTBRACKET, HGEK_LBRACKET},
    {SDL_SCANCODE_RIGHTBRACKET, HGEK_RBRACKET},
    {SDL_SCANCODE_SEMICOLON, HGEK_SEMICOLON},
    {SDL_SCANCODE_APOSTROPHE, HGEK_APOSTROPHE},
    {SDL_SCANCODE_COMMA, HGEK_COMMA},
    {SDL_SCANCODE_PERIOD, HGEK_PERIOD},
    {SDL_SCANCODE_SLASH, HGEK_SLASH},
    {SDL_SCANCODE_KP_0, HGEK_NUMPAD0},
    {SDL_SCANCODE_KP_MULTIPLY, HGEK_MULTIPLY},
    {SDL_SCANCODE_KP_DIVIDE, HGEK_DIVIDE},
    {SDL_SCANCODE_KP_PLUS, HGEK_ADD},
    {SDL_SCANCODE_KP_MINUS, HGEK_SUBTRACT},
    {SDL_SCANCODE_KP_PERIOD, HGEK_DECIMAL},
};

// Entries start at 0, which is what unmapped scancodes keep. The loops need both enumerations to
// run consecutively; the two zero keys break that, following 9 in SDL but preceding 1 in the key
// codes, so kListed supplies them.
std::array<int, SDL_NUM_SCANCODES> BuildTable() {
  std::array<int, SDL_NUM_SCANCODES> table{};
  for (int i = 0; i < 26; ++i) table[SDL_SCANCODE_A + i] = HGEK_A + i;
  // SDL orders the digit row 1..9, 0 and the numeric pad 1..9, 0.
  for (int i = 0; i < 9; ++i) table[SDL_SCANCODE_1 + i] = HGEK_0 + 1 + i;
  for (int i = 0; i < 9; ++i) table[SDL_SCANCODE_KP_1 + i] = HGEK_NUMPAD0 + 1 + i;
  for (int i = 0; i < 12; ++i) table[SDL_SCANCODE_F1 + i] = HGEK_F1 + i;
  for (const KeyPair& p : kListed) table[p.scancode] = p.key;
  return table;
}

// The caller must have ruled out surrogates and values above 0x10FFFF; nothing is checked here.
void AppendCodePoint(char32_t c, std::u16string* out) {
  if (c < 0x10000) {
    out->push_back(static_cast<char16_t>(c));
  } else {
    // U+1F600 leaves 0xF600: the top ten bits, 0x3D, give 0xD83D and the low ten, 0x200, give
    // 0xDE00.
    c -= 0x10000;
    out->push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out->push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  }
}

}  // namespace

int KeyFromScancode(SDL_Scancode scancode) {
  static const std::array<int, SDL_NUM_SCANCODES> table = BuildTable();
  const int index = static_cast<int>(scancode);
  return index >= 0 && index < SDL_NUM_SCANCODES ? table[index] : 0;
}

void AppendUtf16(const char* utf8, std::u16string* out) {
  if (utf8 == nullptr) return;
  const auto* s = reinterpret_cast<const unsigned char*>(utf8);
  while (*s != 0) {
    const unsigned char lead = *s;
    int extra = 0;
    // min is the smallest value that needs the sequence's length; E0 80 AF decodes to 0x2F, below
    // 0x800, and is refused as overlong.
    char32_t c = 0, min = 0;
    if (lead < 0x80) {
      c = lead;
    } else if (lead >= 0xC2 && lead < 0xE0) {
      extra = 1, c = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      extra = 2, c = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead < 0xF5) {
      extra = 3, c = lead & 0x07, min = 0x10000;
    } else {
      out->push_back(u'\uFFFD');
      ++s;
      continue;
    }
    int i = 1;
    // The terminating zero is no continuation byte, so a cut-off sequence stops the loop before it
    // can read past the end. E2 82 AC builds 0x2, 0x82, then 0x20AC.
    for (; i <= extra && (s[i] & 0xC0) == 0x80; ++i) c = (c << 6) | (s[i] & 0x3F);
    // Short sequences, overlong forms, surrogates and values past U+10FFFF are all refused.
    if (i <= extra || c < min || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF) {
      out->push_back(u'\uFFFD');
      // The bytes after the lead are examined afresh, so E2 82 41 gives two U+FFFD and keeps the
      // "A".
      ++s;
      continue;
    }
    AppendCodePoint(c, out);
    s += extra + 1;
  }
}

}  // namespace platform::sdl_gl
