#include "game/level/a7_result.h"

#include "game/screens/dialog.h"
#include "game/shell/call_log.h"
#include "game/shell/screens.h"

namespace tolvarin::_A7_RESULT {
namespace {

// Its opening comes with the window; the closing puts the modal flag back already.
DialogWindow g_window;

}  // namespace

void Input() {}
void Update() {}
void Render() {}

void ForceClose() {
  CallLog::Scope log("_A7_RESULT::ForceClose");
  CloseScreen(ScreenId::Results);
  g_window.RestoreModal();
}

void ResetForTests() { g_window = DialogWindow(); }

}  // namespace tolvarin::_A7_RESULT
