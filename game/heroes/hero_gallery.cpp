/*
 * Opens and closes the gallery's screen with a log entry each. Releasing the cancel key only
 * requests the transition to the menu; Input itself closes nothing.
 */
#include "game/heroes/hero_gallery.h"

#include "game/base/call_log.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"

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
