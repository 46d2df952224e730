/*
 * Checks the two translations that SDL input goes through: a physical key's scancode becomes an
 * engine key code, and UTF-8 text becomes UTF-16 units. The key tests first walk the whole
 * scancode range to compare the set of codes reached, then pin single pairs by number. The text
 * test runs a table of good and malformed byte sequences through AppendUtf16. No window or SDL
 * start-up is involved, and the tests share no state.
 */
#include "platform/sdl_gl/input_map.h"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/hge.h"

namespace platform::sdl_gl {
namespace {

// The keyboard codes of the engine's watched list: every one has a physical key, and no physical
// key gives a code outside it.
TEST(KeyFromScancode, EveryWatchedKeyboardCodeHasAPhysicalKey) {
  std::set<int> watched = {
      HGEK_ESCAPE,   HGEK_BACKSPACE, HGEK_TAB,        HGEK_ENTER,    HGEK_SPACE,     HGEK_SHIFT,
      HGEK_CTRL,     HGEK_ALT,       HGEK_LWIN,       HGEK_RWIN,     HGEK_APPS,      HGEK_PAUSE,
      HGEK_CAPSLOCK, HGEK_NUMLOCK,   HGEK_SCROLLLOCK, HGEK_PGUP,     HGEK_PGDN,      HGEK_HOME,
      HGEK_END,      HGEK_INSERT,    HGEK_DELETE,     HGEK_LEFT,     HGEK_UP,        HGEK_RIGHT,
      HGEK_DOWN,     HGEK_GRAVE,     HGEK_MINUS,      HGEK_EQUALS,   HGEK_BACKSLASH, HGEK_LBRACKET,
      HGEK_RBRACKET, HGEK_SEMICOLON, HGEK_APOSTROPHE, HGEK_COMMA,    HGEK_PERIOD,    HGEK_SLASH,
      HGEK_MULTIPLY, HGEK_DIVIDE,    HGEK_ADD,        HGEK_SUBTRACT, HGEK_DECIMAL};
  for (int k = HGEK_0; k <= HGEK_9; ++k) watched.insert(k);
  for (int k = HGEK_A; k <= HGEK_Z; ++k) watched.insert(k);
  for (int k = HGEK_NUMPAD0; k <= HGEK_NUMPAD9; ++k) watched.insert(k);
  for (int k = HGEK_F1; k <= HGEK_F12; ++k) watched.insert(k);
  // The 41 codes named above plus 10 digits, 26 letters, 10 keypad digits and 12 function keys
  // make 99. A set drops duplicates, so two names with one value would show here as a smaller
  // count.
  ASSERT_EQ(watched.size(), 99u) << "102 watched codes less the three mouse buttons";

  std::set<int> reached;
  for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
    const int key = KeyFromScancode(static_cast<SDL_Scancode>(sc));
    // Zero means the scancode has no engine key. Several scancodes may give one code, as both
    // Shift keys do, and the set folds them together.
    if (key != 0) reached.insert(key);
  }
  EXPECT_EQ(reached, watched);
}

TEST(KeyFromScancode, KeysByPositionAndBothSidesOfModifiers) {
  const struct {
    SDL_Scancode scancode;
    int key;
  } cases[] = {
      {SDL_SCANCODE_A, 0x41},      {SDL_SCANCODE_M, 0x4D},        {SDL_SCANCODE_Z, 0x5A},
      {SDL_SCANCODE_1, 0x31},      {SDL_SCANCODE_9, 0x39},        {SDL_SCANCODE_0, 0x30},
      {SDL_SCANCODE_KP_1, 0x61},   {SDL_SCANCODE_KP_9, 0x69},     {SDL_SCANCODE_KP_0, 0x60},
      {SDL_SCANCODE_F1, 0x70},     {SDL_SCANCODE_F2, 0x71},       {SDL_SCANCODE_F12, 0x7B},
      {SDL_SCANCODE_LSHIFT, 0x10}, {SDL_SCANCODE_RSHIFT, 0x10},   {SDL_SCANCODE_LCTRL, 0x11},
      {SDL_SCANCODE_RCTRL, 0x11},  {SDL_SCANCODE_LALT, 0x12},     {SDL_SCANCODE_RALT, 0x12},
      {SDL_SCANCODE_RETURN, 0x0D}, {SDL_SCANCODE_KP_ENTER, 0x0D}, {SDL_SCANCODE_ESCAPE, 0x1B},
      {SDL_SCANCODE_GRAVE, 0xC0},  {SDL_SCANCODE_SLASH, 0xBF},    {SDL_SCANCODE_KP_PERIOD, 0x6E},
      {SDL_SCANCODE_UNKNOWN, 0},   {SDL_SCANCODE_PRINTSCREEN, 0}, {SDL_SCANCODE_F13, 0},
      {SDL_SCANCODE_VOLUMEUP, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KeyFromScancode(c.scancode), c.key) << SDL_GetScancodeName(c.scancode);
  // The count is one past the last scancode and -1 is below the first; both must give 0 like an
  // unmapped key.
  EXPECT_EQ(KeyFromScancode(static_cast<SDL_Scancode>(SDL_NUM_SCANCODES)), 0);
  EXPECT_EQ(KeyFromScancode(static_cast<SDL_Scancode>(-1)), 0);
}

TEST(AppendUtf16, ConvertsTextAndReplacesMalformedSequences) {
  // Good text beyond U+FFFF becomes two units: U+1F600 less 0x10000 is 0xF600, whose upper ten
  // bits give 0xD83D and lower ten 0xDE00. In the overlong, surrogate and out-of-range rows each
  // byte gives its own U+FFFD, so three bad bytes give three.
  const struct {
    const char* utf8;
    std::u16string units;
  } cases[] = {
      {"", u""},
      {"aZ1", u"aZ1"},
      {"\xC3\xA9", u"\u00E9"},                            // é
      {"\xE2\x82\xAC", u"\u20AC"},                        // €
      {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},              // an emoji: a surrogate pair
      {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},              // U+10FFFF
      {"a\xC3", u"a\uFFFD"},                              // cut short at the end
      {"\xC3(", u"\uFFFD("},                              // continuation missing
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong '/'
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},            // overlong in three bytes
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\x80x", u"\uFFFDx"},                              // a stray continuation byte
  };
  for (const auto& c : cases) {
    // The leading mark shows that the text is appended and what the string held before is kept.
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
