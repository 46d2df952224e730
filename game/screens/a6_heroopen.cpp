/*
 * Opens and closes the Heroes screen and records both calls in the call log, the only place the
 * hero's name goes.
 */
#include "game/screens/a6_heroopen.h"

#include "game/shell/call_log.h"
#include "game/shell/screens.h"

namespace tolvarin::_A6_HEROOPEN {

void Input() {}
void Update() {}
void Render() {}

void Open(const std::string& hero) {
  CallLog::Scope log("_A6_HEROOPEN::Open", hero);
  OpenScreen(ScreenId::Heroes);
}
void Close() {
  CallLog::Scope log("_A6_HEROOPEN::Close");
  CloseScreen(ScreenId::Heroes);
}

}  // namespace tolvarin::_A6_HEROOPEN
