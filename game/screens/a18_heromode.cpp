#include "game/screens/a18_heromode.h"

#include "game/screens/a26_castle.h"
#include "game/shell/call_log.h"
#include "game/shell/screens.h"

namespace tolvarin::_A18_HEROMODE {

void Input() {}
void Update() {}
void Render() {}

void Open(int mode) {
  CallLog::Scope log("_A18_HEROMODE::Open", mode);
  OpenScreen(ScreenId::HeroMode);
}
void Close() {
  CallLog::Scope log("_A18_HEROMODE::Close");
  CloseScreen(ScreenId::HeroMode);
  _A26_CASTLE::Close();
}

}  // namespace tolvarin::_A18_HEROMODE
