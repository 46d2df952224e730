// What both back ends keep of HGE's states: the callbacks, flags, sizes and names the engine sets
// before and while running. A back end overrides only the setters whose change must reach its
// window; the getters answer what was stored.
#pragma once

#include <string>

#include "platform/hge.h"

namespace platform {

class HgeStates : public HGE {
 public:
  void System_SetStateFunc(hgeFuncState state, hgeCallback value) override;
  void System_SetStateHwnd(hgeHwndState state, WindowHandle value) override;
  void System_SetStateInt(hgeIntState state, int value) override;
  bool System_GetStateBool(hgeBoolState state) override;
  int System_GetStateInt(hgeIntState state) override;

 protected:
  // The plain store behind System_SetStateBool.
  void StoreBool(hgeBoolState state, bool value);
  // Asked before the window mode switches while running; no function allows it.
  bool ModeSwitchAllowed() const { return mode_switch_func_ == nullptr || mode_switch_func_(); }

  hgeCallback frame_func_ = nullptr, render_func_ = nullptr, focus_lost_func_ = nullptr,
              focus_gain_func_ = nullptr, gfx_restore_func_ = nullptr, exit_func_ = nullptr,
              mode_switch_func_ = nullptr;
  bool windowed_ = false, zbuffer_ = false, texture_filter_ = true, use_sound_ = false,
       dont_suspend_ = false, hide_mouse_ = true, show_splash_ = false;
  int screen_width_ = 800, screen_height_ = 600, screen_bpp_ = 32;
  int fullscreen_width_ = -1, fullscreen_height_ = -1;
  std::string title_ = "HGE";
  std::string shot_folder_;
  WindowHandle parent_ = nullptr;
};

// Texture_Lock's rectangle in a texture of the given size: a width or height of 0 reaches the edge.
// False when the rectangle is empty or does not lie inside the texture.
bool ResolveLockRect(int texture_width, int texture_height, int left, int top, int* width,
                     int* height);

}  // namespace platform
