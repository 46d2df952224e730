#include "game/level/a36_levelfailed.h"

#include "game/shell/call_log.h"
#include "game/shell/screens.h"

namespace tolvarin::_A36_LEVELFAILED {
namespace {

// ModalFlag as it was when the window opened (its opening comes with the window).
bool g_saved_modal = false;

}  // namespace

void Input() {}
void Update() {}
void Render() {}

void ForceHide() {
  CallLog::Scope log("_A36_LEVELFAILED::ForceHide");
  CloseScreen(ScreenId::LevelFailed);
  ModalFlag = g_saved_modal;
  LevelPausedFlag = false;
}

}  // namespace tolvarin::_A36_LEVELFAILED
