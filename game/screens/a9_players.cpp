#include "game/screens/a9_players.h"

#include "game/citymap/m_main.h"
#include "game/screens/a2_mainmenu.h"
#include "game/shell/call_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/player_list.h"
#include "game/shell/screens.h"

namespace tolvarin::_A9_PLAYERS {
namespace {

// ModalFlag as it was when the window opened.
bool g_saved_modal = false;

}  // namespace

bool blocked = false;

void Open() {
  CallLog::Scope log("_A9_PLAYERS::Open");
  if (ProfileList.active_num < 0) return;
  OpenScreen(ScreenId::Players);
  g_saved_modal = ModalFlag;
  blocked = false;
  ModalFlag = true;
  _A2_MAINMENU::blocked = true;
  _M_MAIN.Disable();
}

void Input() {
  if (blocked) return;
  if (KeyCancel.IsReleased()) Close();
}
void Update() {}
void Render() {}

void Close() {
  CallLog::Scope log("_A9_PLAYERS::Close");
  ModalFlag = g_saved_modal;
  _A2_MAINMENU::blocked = false;
  _M_MAIN.Enable();
  _A2_MAINMENU::UpdatePlayerText();
  SaveProfileList();
  if (IsScreenOpen(ScreenId::MainMenu)) _A2_MAINMENU::ShowPanels();
  CloseScreen(ScreenId::Players);
}

}  // namespace tolvarin::_A9_PLAYERS
