/*
 * Drives the loading phase: Open resets the flags and starts the first transition, Update does one
 * LoadingStep per call while the loading flag is set, and Input leaves on a skip key once the
 * progress is complete.
 */
#include "game/screens/a13_intro.h"

#include "game/shell/call_log.h"
#include "game/shell/game_start.h"
#include "game/shell/key_bindings.h"
#include "game/shell/player_list.h"
#include "game/shell/screens.h"
#include "game/shell/transitions.h"
#include "qelt_engine/scene/qelt_scene.h"

namespace tolvarin::_A13_INTRO {

bool logos = false;
bool loading = false;

namespace {

// After the loading: on to the main menu, or to the intro comic for a player without a name.
void Leave() {
  const int active = ProfileList.active_num;
  // A negative number means that no player is active; it has to be tested before it is used as an
  // index.
  const bool named = active >= 0 && !IsTempProfileName(ProfileList.name[active]);
  StartTransition(named ? TransitionId::LoadingToMenu : TransitionId::LoadingToIntro);
}

}  // namespace

void Input() {
  if (!loading && LoadingProgress >= kLoadingDone && KeySkip.IsReleased()) Leave();
}

void Update() {
  // No step runs during a transition, so the loading begins only after the screen's transition has
  // ended.
  if (!loading || IsTransitionRunning()) return;
  LoadingStep();
  if (LoadingProgress >= kLoadingDone) loading = false;
}

void Render() {}

void Open() {
  CallLog::Scope log("_A13_INTRO::Open");
  OpenScreen(ScreenId::Logo);
  logos = false;
  loading = false;
  StartTransition(logos ? TransitionId::LogosIn : TransitionId::LoadingIn);
}

void Close() {
  CallLog::Scope log("_A13_INTRO::Close");
  qelt_engine::ClearScene();
  CloseScreen(ScreenId::Logo);
}

}  // namespace tolvarin::_A13_INTRO
