#include "game/screens/a23_comics.h"

#include "game/shell/call_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/screens.h"
#include "game/shell/transitions.h"
#include "qelt_engine/scene/qelt_scene.h"

namespace tolvarin::_A23_COMICS {
namespace {

std::string g_comic;

}  // namespace

// Until the comics play, a skip key ends the comic at once, so a new player is never left on an
// empty screen: the intro leads to the map, the final comic to the main menu.
void Input() {
  if (!KeySkip.IsReleased()) return;
  StartTransition(g_comic == "final" ? TransitionId::FinalToMenu : TransitionId::IntroToMap);
}
void Update() {}
void Render() {}

void Open(const std::string& name) {
  CallLog::Scope log("_A23_COMICS::Open", name);
  g_comic = name;
  OpenScreen(ScreenId::Comics);
}
void Close() {
  CallLog::Scope log("_A23_COMICS::Close");
  qelt_engine::ClearScene();
  CloseScreen(ScreenId::Comics);
}

void ResetForTests() { g_comic.clear(); }

}  // namespace tolvarin::_A23_COMICS
