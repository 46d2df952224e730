#include "game/screens/a23_comics.h"

#include "game/shell/call_log.h"
#include "game/shell/screens.h"
#include "qelt_engine/scene/qelt_scene.h"

namespace tolvarin::_A23_COMICS {

void Input() {}
void Update() {}
void Render() {}

void Open(const std::string& name) {
  CallLog::Scope log("_A23_COMICS::Open", name);
  OpenScreen(ScreenId::Comics);
}
void Close() {
  CallLog::Scope log("_A23_COMICS::Close");
  qelt_engine::ClearScene();
  CloseScreen(ScreenId::Comics);
}

}  // namespace tolvarin::_A23_COMICS
