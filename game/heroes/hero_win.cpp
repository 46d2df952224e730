/*
 * Opens and closes the window's screen and resets its result value on opening.
 */
#include "game/heroes/hero_win.h"

#include "game/base/call_log.h"
#include "game/base/screen_flags.h"

namespace tolvarin {

// Open sets it back to 0; Close leaves it alone, so it can be read afterwards.
int HeroWinReturn = 0;

namespace _A49_HERO_WIN {

void Input() {}
void Update() {}
void Render() {}

void Open(int mode) {
  CallLog::Scope log("_A49_HERO_WIN::Open", mode);
  OpenScreen(ScreenId::HeroWin);
  HeroWinReturn = 0;
}

void Close() {
  CallLog::Scope log("_A49_HERO_WIN::Close");
  CloseScreen(ScreenId::HeroWin);
}

void ResetForTests() { HeroWinReturn = 0; }

}  // namespace _A49_HERO_WIN
}  // namespace tolvarin
