/*
 * Closes the castle screen and logs the call; the handlers do nothing.
 */
#include "game/screens/a26_castle.h"

#include "game/shell/call_log.h"
#include "game/shell/screens.h"

namespace tolvarin::_A26_CASTLE {

void Input() {}
void Update() {}
void Render() {}

void Close() {
  CallLog::Scope log("_A26_CASTLE::Close");
  CloseScreen(ScreenId::Castle);
}

}  // namespace tolvarin::_A26_CASTLE
