/*
 * Runs a modal window that draws nothing and holds the main menu and the map until its input calls
 * Close. Close gives back what Open took, so the two must stay in step: whatever one holds, the
 * other has to let go.
 */
#include "game/screens/a9_players.h"

#include "game/citymap/m_main.h"
#include "game/screens/a2_mainmenu.h"
#include "game/screens/dialog.h"
#include "game/shell/call_log.h"
#include "game/shell/player_list.h"
#include "game/shell/screens.h"

namespace tolvarin::_A9_PLAYERS {
namespace {

DialogWindow g_window;

}  // namespace

bool blocked = false;

void Open() {
  CallLog::Scope log("_A9_PLAYERS::Open");
  // Leaves before anything is held, so a refused open needs no Close.
  if (ProfileList.active_num < 0) return;
  OpenScreen(ScreenId::Players);
  blocked = false;
  g_window.HoldModal();
  _A2_MAINMENU::blocked = true;
  _M_MAIN.Disable();
}

void Input() {
  if (!blocked) g_window.Input(Close);
}
void Update() {}
void Render() {}

void Close() {
  CallLog::Scope log("_A9_PLAYERS::Close");
  g_window.RestoreModal();
  _A2_MAINMENU::blocked = false;
  _M_MAIN.Enable();
  _A2_MAINMENU::UpdatePlayerText();
  SaveProfileList();
  if (IsScreenOpen(ScreenId::MainMenu)) _A2_MAINMENU::ShowPanels();
  CloseScreen(ScreenId::Players);
}

void ResetForTests() {
  g_window = DialogWindow();
  blocked = false;
}

}  // namespace tolvarin::_A9_PLAYERS
