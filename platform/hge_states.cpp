/*
 * Switches on the state id to store a value in its own member or read it back, and works out the
 * rectangle of a texture lock. Setters check no ranges and ignore an id they have no case for.
 */
#include "platform/hge_states.h"

namespace platform {

void HgeStates::System_SetStateFunc(hgeFuncState state, hgeCallback value) {
  switch (state) {
    case HGE_FRAMEFUNC: frame_func_ = value; break;
    case HGE_RENDERFUNC: render_func_ = value; break;
    case HGE_FOCUSLOSTFUNC: focus_lost_func_ = value; break;
    case HGE_FOCUSGAINFUNC: focus_gain_func_ = value; break;
    case HGE_GFXRESTOREFUNC: gfx_restore_func_ = value; break;
    case HGE_EXITFUNC: exit_func_ = value; break;
    // Null is a valid value here: ModeSwitchAllowed then lets every switch through.
    case HGE_MODESWITCHFUNC: mode_switch_func_ = value; break;
  }
}

// HGE_HWND is ignored, so only the parent handle can be set through this.
void HgeStates::System_SetStateHwnd(hgeHwndState state, WindowHandle value) {
  if (state == HGE_HWNDPARENT) parent_ = value;
}

void HgeStates::System_SetStateInt(hgeIntState state, int value) {
  switch (state) {
    case HGE_SCREENWIDTH: screen_width_ = value; break;
    case HGE_SCREENHEIGHT: screen_height_ = value; break;
    case HGE_SCREENBPP: screen_bpp_ = value; break;
    case HGE_FULLSCREENWIDTH: fullscreen_width_ = value; break;
    case HGE_FULLSCREENHEIGHT: fullscreen_height_ = value; break;
  }
}

// Only stores the flag; HgeStates leaves System_SetStateBool itself to the derived class.
void HgeStates::StoreBool(hgeBoolState state, bool value) {
  switch (state) {
    case HGE_WINDOWED: windowed_ = value; break;
    case HGE_ZBUFFER: zbuffer_ = value; break;
    case HGE_TEXTUREFILTER: texture_filter_ = value; break;
    case HGE_USESOUND: use_sound_ = value; break;
    case HGE_DONTSUSPEND: dont_suspend_ = value; break;
    case HGE_HIDEMOUSE: hide_mouse_ = value; break;
    case HGE_SHOWSPLASH: show_splash_ = value; break;
  }
}

bool HgeStates::System_GetStateBool(hgeBoolState state) {
  switch (state) {
    case HGE_WINDOWED: return windowed_;
    case HGE_ZBUFFER: return zbuffer_;
    case HGE_TEXTUREFILTER: return texture_filter_;
    case HGE_USESOUND: return use_sound_;
    case HGE_DONTSUSPEND: return dont_suspend_;
    case HGE_HIDEMOUSE: return hide_mouse_;
    case HGE_SHOWSPLASH: return show_splash_;
  }
  // Reached only by a value that is none of the enumerators above.
  return false;
}

int HgeStates::System_GetStateInt(hgeIntState state) {
  switch (state) {
    case HGE_SCREENWIDTH: return screen_width_;
    case HGE_SCREENHEIGHT: return screen_height_;
    case HGE_SCREENBPP: return screen_bpp_;
    case HGE_FULLSCREENWIDTH: return fullscreen_width_;
    case HGE_FULLSCREENHEIGHT: return fullscreen_height_;
  }
  return 0;
}

// Width and height are in-out: the resolved sizes are written back even when the answer is false.
// In a 256x128 texture, left 200 with width 0 gives 56, while left 256 gives 0 and fails.
bool ResolveLockRect(int texture_width, int texture_height, int left, int top, int* width,
                     int* height) {
  if (*width == 0) *width = texture_width - left;
  if (*height == 0) *height = texture_height - top;
  // The far edge may equal the texture size, as 200 + 56 = 256 does.
  return left >= 0 && top >= 0 && *width > 0 && *height > 0 && left + *width <= texture_width &&
         top + *height <= texture_height;
}

}  // namespace platform
