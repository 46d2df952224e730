// SDL input to what the engine reads: physical keys (SDL scancodes) to the Windows virtual-key
// codes of platform/hge.h, and typed UTF-8 text to UTF-16 units.
//
// Both Shift, Ctrl and Alt keys of either side give the one code; keys the engine has no code for
// give 0 and are not reported.
#pragma once

#include <SDL_scancode.h>

#include <string>

namespace platform::sdl_gl {

// The key code of a physical key; 0 for keys without one.
int KeyFromScancode(SDL_Scancode scancode);

// Appends the UTF-16 units of UTF-8 text. A malformed sequence gives one U+FFFD and decoding goes
// on after its first byte.
void AppendUtf16(const char* utf8, std::u16string* out);

}  // namespace platform::sdl_gl
