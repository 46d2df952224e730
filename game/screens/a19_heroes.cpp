/*
 * Opens and closes the hero gallery and logs both calls. Input does not close the screen itself:
 * the cancel key only starts the transition to the main menu.
 */
#include "game/screens/a19_heroes.h"

#include "game/shell/call_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/screens.h"
#include "game/shell/transitions.h"

namespace tolvarin::_A19_HEROES {

void Input() {
  if (KeyCancel.IsReleased()) StartTransition(TransitionId::GalleryToMenu);
}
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
