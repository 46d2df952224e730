/*
 * Opens and closes the trophies screen and logs both calls; its handlers are empty.
 */
#include "game/screens/a25_treasures.h"

#include "game/shell/call_log.h"
#include "game/shell/screens.h"

namespace tolvarin {

// Belongs to tolvarin itself, not to the screen's namespace; Open leaves it as it is.
int TrophiesOrigin = 0;

namespace _A25_TREASURES {

void Input() {}
void Update() {}
void Render() {}

void Open() {
  CallLog::Scope log("_A25_TREASURES::Open");
  OpenScreen(ScreenId::Trophies);
}
void Close() {
  CallLog::Scope log("_A25_TREASURES::Close");
  CloseScreen(ScreenId::Trophies);
}

}  // namespace _A25_TREASURES
}  // namespace tolvarin
