/*
 * Steps the menu's small state machines and answers with an outcome or event, leaving the effects
 * to the caller. The castle tip, the idle watch and the spark clock keep their progress in
 * MainMenuState; the click sequence keeps its own in the int passed by reference. StartCastleTip
 * has to run first, because ClickCastleTip and UpdateCastleTip do nothing while castleTipShown is
 * false.
 */
#include "game/menus/main_menu_model.h"

#include <cmath>

#include "game/profile/player_profile.h"

namespace tolvarin::main_menu {
namespace {

constexpr int kTipFirstWaitMs = 1000;
constexpr int kTipAppearMs = 2000;
constexpr int kTipDisappearMs = 500;

}  // namespace

ClickSequenceOutcome AdvanceClickSequence(int& clickSequenceStep, bool in_place_1, bool in_place_2,
                                          bool in_place_3) {
  if ((clickSequenceStep == 0 && in_place_1) || (clickSequenceStep == 1 && in_place_2)) {
    ++clickSequenceStep;
    return ClickSequenceOutcome::kAdvanced;
  }
  if (clickSequenceStep == 2 && in_place_3) {
    clickSequenceStep = 0;
    return ClickSequenceOutcome::kCompleted;
  }
  // The missed click is not tried as a new first one: at step 1, a release in place 1 but outside
  // place 2 sets step 0, and place 1 must be clicked once more.
  clickSequenceStep = 0;
  return ClickSequenceOutcome::kRestarted;
}

PlayChoice ChoosePlay(const PlayerProfile& profile) {
  // With both flags set the win decides.
  if (profile.is_game_win) return PlayChoice::kNewLap;
  if (profile.is_game_ending) return PlayChoice::kFinalComics;
  return PlayChoice::kMap;
}

bool IsMouseMovement(float last_x, float last_y, float x, float y) {
  // The casts drop the fraction and the axes are tested apart: 1.9 px on both gives 1 and 1, no
  // movement; 2.0 px on one gives 2 and counts.
  return static_cast<int>(std::fabs(x - last_x)) > 1 || static_cast<int>(std::fabs(y - last_y)) > 1;
}

void StartCastleTip(MainMenuState& state) {
  state.castleTipShown = true;
  state.castleTipStep = 0;
  state.castleTipTimer.Start(kTipFirstWaitMs);
}

void ClickCastleTip(MainMenuState& state) {
  if (state.castleTipShown && state.castleTipStep == 2) state.castleTipStep = 3;
}

CastleTipEvent UpdateCastleTip(MainMenuState& state) {
  if (!state.castleTipShown) return CastleTipEvent::kNone;
  switch (state.castleTipStep) {
    case 0:
      if (!state.castleTipTimer.Update()) return CastleTipEvent::kNone;
      state.castleTipStep = 1;
      state.castleTipTimer.Start(kTipAppearMs);
      return CastleTipEvent::kAppear;
    case 1:
      if (state.castleTipTimer.Update()) state.castleTipStep = 2;
      return CastleTipEvent::kNone;
    case 3:
      state.castleTipStep = 4;
      state.castleTipTimer.Start(kTipDisappearMs);
      return CastleTipEvent::kDisappear;
    case 4:
      if (!state.castleTipTimer.Update()) return CastleTipEvent::kNone;
      state.castleTipShown = false;
      return CastleTipEvent::kHidden;
    // Step 2 ends up here: the tip waits without a time limit until ClickCastleTip sets step 3.
    default: return CastleTipEvent::kNone;
  }
}

bool UpdateIdle(MainMenuState& state, float x, float y, int frame_ms) {
  state.idleMs += frame_ms;
  if (IsMouseMovement(state.lastMouseX, state.lastMouseY, x, y)) state.idleMs = 0;
  state.lastMouseX = x;
  state.lastMouseY = y;
  // The limit must be passed, not just met: with idleTime 1000, a count of 1000 waits on and 1016
  // answers true.
  if (state.idleTime <= 0 || state.idleMs <= state.idleTime) return false;
  state.idleMs = 0;
  return true;
}

bool UpdateSparkClock(MainMenuState& state, int frame_ms) {
  state.sparkElapsedMs += frame_ms;
  // Time beyond the wait is dropped: 2006 ms against a wait of 2000 starts the next count at 0,
  // not 6.
  if (state.sparkElapsedMs <= state.sparkWaitMs) return false;
  state.sparkWaitMs = RandomBelow(state.sparkTimeMin, state.sparkTimeMax);
  state.sparkElapsedMs = 0;
  return true;
}

}  // namespace tolvarin::main_menu
