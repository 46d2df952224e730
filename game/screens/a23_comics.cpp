#include "game/screens/a23_comics.h"

#include "game/shell/screens.h"
#include "qelt_engine/scene/qelt_scene.h"

namespace tolvarin::_A23_COMICS {

void Input() {}
void Update() {}
void Render() {}

void Open(const std::string&) { OpenScreen(ScreenId::Comics); }
void Close() {
  qelt_engine::ClearScene();
  CloseScreen(ScreenId::Comics);
}

}  // namespace tolvarin::_A23_COMICS
