/*
 * Answers a request to close the program, either by opening a dialog that the cancel key closes or
 * by quitting at once.
 */
#include "game/screens/a22_exit.h"

#include "game/shell/key_bindings.h"
#include "game/shell/screens.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::_A22_EXIT {

void Input() {
  if (KeyCancel.IsReleased()) CloseScreen(ScreenId::CloseRequest);
}

void Update() {}
void Render() {}

void Open() {
  if (IsScreenOpen(ScreenId::Logo) || IsScreenOpen(ScreenId::Comics) ||
      IsScreenOpen(ScreenId::Exit)) {
    qelt_engine::Sound::StopMusic(0);
    qelt_engine::Core::Quit();
    // Keeps the dialog from opening once the program has been told to quit.
    return;
  }
  OpenScreen(ScreenId::CloseRequest);
}

}  // namespace tolvarin::_A22_EXIT
