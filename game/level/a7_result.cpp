#include "game/level/a7_result.h"

#include "game/shell/call_log.h"
#include "game/shell/screens.h"

namespace tolvarin::_A7_RESULT {
namespace {

// ModalFlag as it was when the window opened (its opening comes with the window).
bool g_saved_modal = false;

}  // namespace

void Input() {}
void Update() {}
void Render() {}

void ForceClose() {
  CallLog::Scope log("_A7_RESULT::ForceClose");
  CloseScreen(ScreenId::Results);
  ModalFlag = g_saved_modal;
}

}  // namespace tolvarin::_A7_RESULT
