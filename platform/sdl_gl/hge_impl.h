// The real back end: an SDL2 window with an OpenGL 3.3 core context (through libepoxy). Every quad of
// a frame goes into one vertex buffer; a draw call is issued only where the texture or the blend mode
// changes. Full screen uses the desktop mode with the canvas scaled and centred.
#pragma once

#include "platform/hge.h"

namespace platform::sdl_gl {

HGE* CreateHge();

}  // namespace platform::sdl_gl
