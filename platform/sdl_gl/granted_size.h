// The size of a window's drawable as the system holds it, which is not always what SDL reports.
// SDL reports the size it asked for: a full-screen request that no window manager carries out
// (X11 without one) leaves the window at its old size while SDL reports the desktop's, and the
// offscreen driver's surface keeps the size it was made with whatever size the window is set to.
#pragma once

#include <SDL.h>

namespace platform::sdl_gl {

// False when the system cannot say; the caller then keeps SDL's figures. Needs the window's GL
// context current.
bool ReadGrantedSize(SDL_Window* window, int* width, int* height);

}  // namespace platform::sdl_gl
