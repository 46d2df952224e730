#include "game/screens/a31_view.h"

#include "game/shell/call_log.h"
#include "game/shell/screens.h"

namespace tolvarin::_A31_VIEW {

void Input() {}
void Update() {}
void Render() {}

void Close() {
  CallLog::Scope log("_A31_VIEW::Close");
  CloseScreen(ScreenId::View);
}

}  // namespace tolvarin::_A31_VIEW
