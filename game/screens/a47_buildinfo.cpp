/*
 * Opens the build information window and logs the call; releasing the cancel key closes it
 * directly, without a transition.
 */
#include "game/screens/a47_buildinfo.h"

#include "game/shell/call_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/screens.h"

namespace tolvarin::_A47_BUILDINFO {

void Open() {
  CallLog::Scope log("_A47_BUILDINFO::Open");
  OpenScreen(ScreenId::BuildInfo);
}

void Input() {
  if (KeyCancel.IsReleased()) CloseScreen(ScreenId::BuildInfo);
}
void Update() {}
void Render() {}

}  // namespace tolvarin::_A47_BUILDINFO
