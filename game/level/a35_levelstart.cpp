/*
 * Opens a modal screen, and on the click's release gives the modal flag back, closes the screen
 * and hands over to the level's start.
 */
#include "game/level/a35_levelstart.h"

#include "game/level/g_game.h"
#include "game/screens/dialog.h"
#include "game/shell/call_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/screens.h"

namespace tolvarin::_A35_LEVELSTART {
namespace {

DialogWindow g_window;

}  // namespace

void Open() {
  CallLog::Scope log("_A35_LEVELSTART::Open");
  OpenScreen(ScreenId::LevelStart);
  g_window.HoldModal();
}

void Input() {
  if (!KeyClick.IsReleased()) return;
  // Go comes last, so the level's start finds the window already down.
  g_window.RestoreModal();
  CloseScreen(ScreenId::LevelStart);
  _G_GAME::Go();
}

void Update() {}
void Render() {}

void ResetForTests() { g_window = DialogWindow(); }

}  // namespace tolvarin::_A35_LEVELSTART
