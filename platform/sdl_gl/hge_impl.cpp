#include "platform/sdl_gl/hge_impl.h"

namespace platform::sdl_gl {

// Stand-in until the window back end is written.
HGE* CreateHge() { return nullptr; }

}  // namespace platform::sdl_gl
