/*
 * Reports no transition as running or closing, so DispatchInput is never held back by one;
 * StartTransition acts only on LoadingIn, and does so immediately.
 */
#include "game/shell/transitions.h"

#include "game/screens/a13_intro.h"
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
  }
}

void UpdateTransition() {}
void RenderTransition() {}

}  // namespace tolvarin
