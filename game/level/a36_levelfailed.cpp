/*
 * Opens a modal screen that pauses the level; the click only starts a transition, and the screen,
 * the modal flag and the pause stay until ForceHide takes all three back.
 */
#include "game/level/a36_levelfailed.h"

#include "game/screens/dialog.h"
#include "game/shell/call_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/screens.h"
#include "game/shell/transitions.h"

namespace tolvarin::_A36_LEVELFAILED {
namespace {

DialogWindow g_window;

}  // namespace

void Open() {
  CallLog::Scope log("_A36_LEVELFAILED::Open");
  OpenScreen(ScreenId::LevelFailed);
  g_window.HoldModal();
  // Closing the screen does not end this pause; ForceHide clears it separately.
  LevelPausedFlag = true;
}

// Nothing is booked: the failure has given the level's earnings back already.
void Input() {
  if (KeyClick.IsReleased()) StartTransition(TransitionId::LevelToMap);
}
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
