#include "game/screens/a2_mainmenu.h"

#include "game/shell/call_log.h"
#include "game/shell/screens.h"
#include "game/shell/transitions.h"
#include "qelt_engine/scene/qelt_scene.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::_A2_MAINMENU {

int click_step = 0;

void Input() {}
void Update() {}
void Render() {}

void Open(int origin) {
  CallLog::Scope log("_A2_MAINMENU::Open", origin);
  click_step = 0;
  OpenScreen(ScreenId::MainMenu);
  if (origin != 13) qelt_engine::Sound::PlayMusic("music_menu", -1000, -1000);
}

void Close() {
  CallLog::Scope log("_A2_MAINMENU::Close");
  if (GetTransitionId() != static_cast<int>(TransitionId::MenuToMap)) qelt_engine::ClearScene();
  CloseScreen(ScreenId::MainMenu);
}

}  // namespace tolvarin::_A2_MAINMENU
