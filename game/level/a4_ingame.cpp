#include "game/level/a4_ingame.h"

#include "game/shell/call_log.h"
#include "game/shell/screens.h"

namespace tolvarin::_A4_INGAME {
namespace {

// ModalFlag as it was when the window opened (its opening comes with the window).
bool g_saved_modal = false;

}  // namespace

bool blocked = false;

void Input() {}
void Update() {}
void Render() {}

void ForceClose() {
  CallLog::Scope log("_A4_INGAME::ForceClose");
  CloseScreen(ScreenId::InGameMenu);
  ModalFlag = g_saved_modal;
  LevelPausedFlag = false;
}

}  // namespace tolvarin::_A4_INGAME
