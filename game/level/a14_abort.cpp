#include "game/level/a14_abort.h"

#include "game/screens/dialog.h"
#include "game/shell/call_log.h"
#include "game/shell/screens.h"

namespace tolvarin::_A14_ABORT {
namespace {

// Its opening comes with the window; the closing puts the modal flag back already.
DialogWindow g_window;

}  // namespace

void Input() {}
void Update() {}
void Render() {}

void ForceHide() {
  CallLog::Scope log("_A14_ABORT::ForceHide");
  CloseScreen(ScreenId::AbortLevel);
  g_window.RestoreModal();
}

void ResetForTests() { g_window = DialogWindow(); }

}  // namespace tolvarin::_A14_ABORT
