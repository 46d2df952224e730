#include "platform/sdl_gl/granted_size.h"

#include <SDL_syswm.h>
#include <epoxy/egl.h>

namespace platform::sdl_gl {

bool ReadGrantedSize(SDL_Window* window, int* width, int* height) {
  if (window == nullptr) return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(QELT_HAVE_X11)
    // The X window itself, whichever GL interface draws into it: its size is the drawable's and
    // the mouse's coordinates are relative to it.
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned int w = 0, h = 0, border = 0, depth = 0;
    if (XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &w, &h, &border,
                     &depth) == 0 ||
        w == 0 || h == 0)
      return false;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
#else
    return false;
#endif
  }
  // Everything else SDL draws into with GL goes through EGL (the offscreen driver, Wayland, KMS):
  // the surface the context draws into.
  if (!epoxy_has_egl()) return false;
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  EGLint w = 0, h = 0;
  if (eglQuerySurface(display, surface, EGL_WIDTH, &w) != EGL_TRUE ||
      eglQuerySurface(display, surface, EGL_HEIGHT, &h) != EGL_TRUE || w <= 0 || h <= 0)
    return false;
  *width = w;
  *height = h;
  return true;
}

}  // namespace platform::sdl_gl
