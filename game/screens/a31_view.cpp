/*
 * Opens a view over the main menu or the map and returns to the same place. Open stores the origin
 * and whether idleness was the cause, Input decides when to leave, and Close uses the origin to
 * choose which interface to bring back.
 */
#include "game/screens/a31_view.h"

#include "game/citymap/a3_map.h"
#include "game/citymap/m_main.h"
#include "game/screens/a2_mainmenu.h"
#include "game/screens/main_menu_model.h"
#include "game/shell/call_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/screens.h"
#include "qelt_engine/core/qelt_input.h"

namespace tolvarin::_A31_VIEW {
namespace {

int g_origin = 0;
bool g_idle = false;
// The input of the frame that opened the view (the click on the view button) is not the view's.
bool g_fresh = false;
// The last mouse position seen, against which Input measures movement.
float g_mouse_x = 0.0f, g_mouse_y = 0.0f;

}  // namespace

bool blocked = false;

void Open(int origin, bool idle) {
  CallLog::Scope log("_A31_VIEW::Open", origin);
  OpenScreen(ScreenId::View);
  g_origin = origin;
  g_idle = idle;
  g_fresh = true;
  blocked = false;
  const qelt_engine::hgeVector mouse = qelt_engine::Input::GetMousePos();
  g_mouse_x = mouse.x;
  g_mouse_y = mouse.y;
  if (origin == 0) {
    // The main menu stays open beneath the view; the flag keeps its Input from acting on the same
    // cancel key.
    _A2_MAINMENU::blocked = true;
    _A2_MAINMENU::HidePanels();
  }
  _M_MAIN.Enable();
}

void Input() {
  if (blocked) return;
  const qelt_engine::hgeVector mouse = qelt_engine::Input::GetMousePos();
  const bool moved = main_menu::IsMouseMovement(g_mouse_x, g_mouse_y, mouse.x, mouse.y);
  // Stored before the early return below, so that movement up to the first frame is not counted in
  // the second.
  g_mouse_x = mouse.x;
  g_mouse_y = mouse.y;
  if (g_fresh) {
    g_fresh = false;
    return;
  }
  // Movement closes the view only when idleness opened it; a view opened by hand stays until a key
  // or click.
  if (KeyCancel.IsReleased() || KeyClick.IsReleased() || (g_idle && moved)) Close();
}
void Update() {}
void Render() {}

void Close() {
  CallLog::Scope log("_A31_VIEW::Close");
  CloseScreen(ScreenId::View);
  if (g_origin == 0) {
    // Undoes what Open did for origin 0; without it the main menu would go on ignoring its input.
    _A2_MAINMENU::blocked = false;
    _A2_MAINMENU::ShowPanels();
  } else {
    _A3_MAP::ShowPanels();
    _M_MAIN.Enable();
  }
}

void ResetForTests() {
  blocked = false;
  g_origin = 0;
  g_idle = false;
  g_fresh = false;
  g_mouse_x = 0.0f;
  g_mouse_y = 0.0f;
}

}  // namespace tolvarin::_A31_VIEW
