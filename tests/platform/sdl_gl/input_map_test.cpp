#include "platform/sdl_gl/input_map.h"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include "platform/hge.h"

namespace platform::sdl_gl {
namespace {

TEST(KeyFromScancode, MapsPhysicalKeysToVirtualKeyCodes) {
  const struct {
    SDL_Scancode scancode;
    int key;
  } cases[] = {
      {SDL_SCANCODE_A, HGEK_A},
      {SDL_SCANCODE_Z, HGEK_Z},
      {SDL_SCANCODE_M, 0x4D},
      {SDL_SCANCODE_0, HGEK_0},
      {SDL_SCANCODE_1, 0x31},
      {SDL_SCANCODE_9, HGEK_9},
      {SDL_SCANCODE_F1, HGEK_F1},
      {SDL_SCANCODE_F2, HGEK_F2},
      {SDL_SCANCODE_F12, HGEK_F12},
      {SDL_SCANCODE_KP_0, HGEK_NUMPAD0},
      {SDL_SCANCODE_KP_1, 0x61},
      {SDL_SCANCODE_KP_9, HGEK_NUMPAD9},
      {SDL_SCANCODE_KP_MULTIPLY, HGEK_MULTIPLY},
      {SDL_SCANCODE_KP_DIVIDE, HGEK_DIVIDE},
      {SDL_SCANCODE_KP_PLUS, HGEK_ADD},
      {SDL_SCANCODE_KP_MINUS, HGEK_SUBTRACT},
      {SDL_SCANCODE_KP_PERIOD, HGEK_DECIMAL},
      {SDL_SCANCODE_KP_ENTER, HGEK_ENTER},
      {SDL_SCANCODE_RETURN, HGEK_ENTER},
      {SDL_SCANCODE_ESCAPE, HGEK_ESCAPE},
      {SDL_SCANCODE_BACKSPACE, HGEK_BACKSPACE},
      {SDL_SCANCODE_TAB, HGEK_TAB},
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
      // Keys the engine has no code for.
      {SDL_SCANCODE_UNKNOWN, 0},
      {SDL_SCANCODE_PRINTSCREEN, 0},
      {SDL_SCANCODE_F13, 0},
      {SDL_SCANCODE_VOLUMEUP, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KeyFromScancode(c.scancode), c.key) << SDL_GetScancodeName(c.scancode);
  EXPECT_EQ(KeyFromScancode(static_cast<SDL_Scancode>(SDL_NUM_SCANCODES)), 0);
  EXPECT_EQ(KeyFromScancode(static_cast<SDL_Scancode>(-1)), 0);
}

TEST(AppendUtf16, ConvertsTextAndReplacesMalformedSequences) {
  const struct {
    const char* utf8;
    std::u16string units;
  } cases[] = {
      {"", u""},
      {"aZ1", u"aZ1"},
      {"\xC3\xA9", u"\u00E9"},                      // é
      {"\xE2\x82\xAC", u"\u20AC"},                  // €
      {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},        // an emoji: a surrogate pair
      {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},        // U+10FFFF
      {"a\xC3", u"a\uFFFD"},                        // cut short at the end
      {"\xC3(", u"\uFFFD("},                        // continuation missing
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                // overlong '/'
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},      // overlong in three bytes
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},      // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\x80x", u"\uFFFDx"},                        // a stray continuation byte
  };
  for (const auto& c : cases) {
    std::u16string out = u">";
    AppendUtf16(c.utf8, &out);
    EXPECT_EQ(out, u">" + c.units) << c.utf8;
  }
  std::u16string untouched;
  AppendUtf16(nullptr, &untouched);
  EXPECT_TRUE(untouched.empty());
}

}  // namespace
}  // namespace platform::sdl_gl
