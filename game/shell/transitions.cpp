#include "game/shell/transitions.h"

#include "game/citymap/m_main.h"
#include "game/level/level_screen.h"
#include "game/screens/a13_intro.h"
#include "game/screens/a23_comics.h"
#include "game/screens/a2_mainmenu.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin {

bool InitTransitions() { return true; }
bool IsTransitionRunning() { return false; }
bool IsTransitionClosing() { return false; }
int GetTransitionId() { return -1; }

void StartTransition(TransitionId id) {
  switch (id) {
    case TransitionId::LoadingIn:
      _A13_INTRO::loadingPhase = true;
      qelt_engine::Sound::PlayMusic("music_menu", -1000, -1000);
      break;
    case TransitionId::LogosToLoading:
      _A13_INTRO::logoPhase = false;
      _A13_INTRO::loadingPhase = true;
      qelt_engine::Sound::PlayMusic("music_menu", -1000, -1000);
      break;
    case TransitionId::LoadingToMenu:
      _A13_INTRO::Close();
      _M_MAIN.Open();
      _A2_MAINMENU::Open(13);
      break;
    case TransitionId::LoadingToIntro:
      _A13_INTRO::Close();
      _A23_COMICS::Open("intro");
      break;
    case TransitionId::LoadingToLevel:
      _A13_INTRO::Close();
      RestartLevelScreen();
      break;
    case TransitionId::Quit:
      qelt_engine::Sound::StopMusic(1000);
      qelt_engine::Core::Quit();
      break;
    default: break;
  }
}

void UpdateTransition() {}
void RenderTransition() {}

}  // namespace tolvarin
