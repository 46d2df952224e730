#include "game/level/a14_abort.h"

#include "game/shell/call_log.h"
#include "game/shell/screens.h"

namespace tolvarin::_A14_ABORT {
namespace {

// ModalFlag as it was when the window opened (its opening comes with the window).
bool g_saved_modal = false;

}  // namespace

void Input() {}
void Update() {}
void Render() {}

void ForceHide() {
  CallLog::Scope log("_A14_ABORT::ForceHide");
  CloseScreen(ScreenId::AbortLevel);
  ModalFlag = g_saved_modal;
}

}  // namespace tolvarin::_A14_ABORT
