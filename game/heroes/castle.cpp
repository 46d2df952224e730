/*
 * Closing the castle logs the call and closes its screen; the frame handlers do nothing.
 */
#include "game/heroes/castle.h"

#include "game/base/call_log.h"
#include "game/base/screen_flags.h"

namespace tolvarin::_A26_CASTLE {

void Input() {}
void Update() {}
void Render() {}

void Close() {
  CallLog::Scope log("_A26_CASTLE::Close");
  CloseScreen(ScreenId::Castle);
}

}  // namespace tolvarin::_A26_CASTLE
