/*
 * Opens and closes the main menu and lets the cancel key ask for the exit dialog, except while the
 * menu is blocked or a transition runs.
 */
#include "game/screens/a2_mainmenu.h"

#include "game/screens/a10_exit.h"
#include "game/shell/call_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/screens.h"
#include "game/shell/transitions.h"
#include "qelt_engine/scene/qelt_scene.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::_A2_MAINMENU {

int click_step = 0;
bool blocked = false;

void Input() {
  if (blocked || IsTransitionRunning()) return;
  if (KeyCancel.IsReleased()) _A10_EXIT::Open();
}
void Update() {}
void Render() {}

void Open(int origin) {
  CallLog::Scope log("_A2_MAINMENU::Open", origin);
  // A click sequence left half done starts over when the menu is opened again.
  click_step = 0;
  OpenScreen(ScreenId::MainMenu);
  if (origin != 13) qelt_engine::Sound::PlayMusic("music_menu", -1000, -1000);
}

void ShowPanels() {}

void Close() {
  CallLog::Scope log("_A2_MAINMENU::Close");
  // The running transition decides here, so its id must still be set when the menu is closed.
  if (GetTransitionId() != static_cast<int>(TransitionId::MenuToMap)) qelt_engine::ClearScene();
  CloseScreen(ScreenId::MainMenu);
}

}  // namespace tolvarin::_A2_MAINMENU
