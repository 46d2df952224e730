#include "game/screens/a19_heroes.h"

#include "game/shell/call_log.h"
#include "game/shell/screens.h"

namespace tolvarin::_A19_HEROES {

void Input() {}
void Update() {}
void Render() {}

void Open() {
  CallLog::Scope log("_A19_HEROES::Open");
  OpenScreen(ScreenId::HeroGallery);
}
void Close() {
  CallLog::Scope log("_A19_HEROES::Close");
  CloseScreen(ScreenId::HeroGallery);
}

}  // namespace tolvarin::_A19_HEROES
