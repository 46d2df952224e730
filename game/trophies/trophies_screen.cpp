#include "game/trophies/trophies_screen.h"

#include "game/base/call_log.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/level/current_level.h"
#include "game/trophies/trophy_tracker.h"

namespace tolvarin {

int TrophiesOrigin = 0;

namespace _A25_TREASURES {
namespace {

void Back() {
  using T = TransitionId;
  switch (TrophiesOrigin) {
    case 0: StartTransition(T::TrophiesToMenu); break;
    case 1: StartTransition(T::TrophiesToMap); break;
    case 2: StartTransition(T::TrophiesToMapHud); break;
    case 3:
      StartTransition(CurrentLevel.castle ? T::TrophiesToHeroMode : T::TrophiesToMapHud);
      break;
    case 4: StartTransition(T::TrophiesToInGameMenu); break;
    default: break;
  }
}

}  // namespace

// Until the screen shows the trophies, a click leaves it too: a player who won a trophy must not
// face an empty screen that only Esc leaves.
void Input() {
  if (KeyCancel.IsReleased() || KeyClick.IsReleased()) Back();
}
void Update() {}
void Render() {}

void Open() {
  CallLog::Scope log("_A25_TREASURES::Open");
  OpenScreen(ScreenId::Trophies);
  // The new trophies count as seen: left queued, the map would bring this screen back for good.
  while (_TROPHY_AGENT::PopNew() >= 0) {
  }
}
void Close() {
  CallLog::Scope log("_A25_TREASURES::Close");
  CloseScreen(ScreenId::Trophies);
}

void ResetForTests() { TrophiesOrigin = 0; }

}  // namespace _A25_TREASURES
}  // namespace tolvarin
