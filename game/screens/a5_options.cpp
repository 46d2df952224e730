#include "game/screens/a5_options.h"

#include "game/citymap/m_main.h"
#include "game/level/a4_ingame.h"
#include "game/screens/a2_mainmenu.h"
#include "game/shell/call_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/screens.h"

namespace tolvarin::_A5_OPTIONS {

bool blocked = false;

void Open() {
  CallLog::Scope log("_A5_OPTIONS::Open");
  OpenScreen(ScreenId::Options);
  blocked = false;
  _A2_MAINMENU::blocked = true;
  _A4_INGAME::blocked = true;
  if (IsScreenOpen(ScreenId::MainMenu)) _M_MAIN.Disable();
}

void Input() {
  if (blocked) return;
  if (KeyCancel.IsReleased()) Hide();
}
void Update() {}
void Render() {}

void Hide() {
  _A2_MAINMENU::blocked = false;
  _A4_INGAME::blocked = false;
  if (IsScreenOpen(ScreenId::MainMenu)) {
    _A2_MAINMENU::ShowPanels();
    _M_MAIN.Enable();
  }
  CloseScreen(ScreenId::Options);
}

}  // namespace tolvarin::_A5_OPTIONS
