#include "game/level/a36_levelfailed.h"

#include "game/screens/dialog.h"
#include "game/shell/call_log.h"
#include "game/shell/screens.h"

namespace tolvarin::_A36_LEVELFAILED {
namespace {

// Its opening comes with the window; the closing puts the modal flag back already.
DialogWindow g_window;

}  // namespace

void Input() {}
void Update() {}
void Render() {}

void ForceHide() {
  CallLog::Scope log("_A36_LEVELFAILED::ForceHide");
  CloseScreen(ScreenId::LevelFailed);
  g_window.RestoreModal();
  LevelPausedFlag = false;
}

void ResetForTests() { g_window = DialogWindow(); }

}  // namespace tolvarin::_A36_LEVELFAILED
