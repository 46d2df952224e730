/*
 * Opens and closes the hero mode; unless blocked is set, releasing the cancel key starts the
 * transition to the main menu.
 */
#include "game/screens/a18_heromode.h"

#include "game/screens/a26_castle.h"
#include "game/shell/call_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/screens.h"
#include "game/shell/transitions.h"

namespace tolvarin::_A18_HEROMODE {

bool blocked = false;

void Input() {
  if (blocked) return;
  if (KeyCancel.IsReleased()) StartTransition(TransitionId::HeroModeToMenu);
}
void Update() {}
void Render() {}

void Open(int mode) {
  CallLog::Scope log("_A18_HEROMODE::Open", mode);
  OpenScreen(ScreenId::HeroMode);
  // A flag left over from an earlier dialog would make Input ignore the cancel key.
  blocked = false;
}
void Close() {
  CallLog::Scope log("_A18_HEROMODE::Close");
  CloseScreen(ScreenId::HeroMode);
  _A26_CASTLE::Close();
}
void PlayExtraLevel() { CallLog::Record("_A18_HEROMODE::PlayExtraLevel"); }

}  // namespace tolvarin::_A18_HEROMODE
