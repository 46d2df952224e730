#include "game/shell/transitions.h"

#include "game/citymap/m_main.h"
#include "game/screens/a13_intro.h"
#include "game/screens/a2_mainmenu.h"
#include "game/shell/screens.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin {

bool InitTransitions() { return true; }
bool IsTransitionRunning() { return false; }
bool IsTransitionClosing() { return false; }
int GetTransitionId() { return -1; }

void StartTransition(TransitionId id) {
  if (id == TransitionId::LoadingIn) {
    _A13_INTRO::loading = true;
    qelt_engine::Sound::PlayMusic("music_menu", -1000, -1000);
  } else if (id == TransitionId::LoadingToMenu) {
    _A13_INTRO::Close();
    _M_MAIN.Open();
    _A2_MAINMENU::Open(static_cast<int>(ScreenId::Logo));
  }
}

void UpdateTransition() {}
void RenderTransition() {}

}  // namespace tolvarin
