#include "game/level/a4_ingame.h"

#include "game/screens/dialog.h"
#include "game/shell/call_log.h"
#include "game/shell/screens.h"

namespace tolvarin::_A4_INGAME {
namespace {

// Its opening comes with the window; the closing puts the modal flag back already.
DialogWindow g_window;

}  // namespace

bool blocked = false;

void Input() {}
void Update() {}
void Render() {}

void ForceClose() {
  CallLog::Scope log("_A4_INGAME::ForceClose");
  CloseScreen(ScreenId::InGameMenu);
  g_window.RestoreModal();
  LevelPausedFlag = false;
}

void ResetForTests() {
  g_window = DialogWindow();
  blocked = false;
}

}  // namespace tolvarin::_A4_INGAME
