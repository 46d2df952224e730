/*
 * Opening and closing are logged and passed on to the screen flags. The hero's name goes only into
 * the log.
 */
#include "game/heroes/hero_opened.h"

#include "game/base/call_log.h"
#include "game/base/screen_flags.h"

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
