/*
 * Opens and closes the HeroWin screen, whose handlers do nothing, and sets HeroWinReturn to 0 at
 * each open.
 */
#include "game/screens/a49_hero_win.h"

#include "game/shell/screens.h"

namespace tolvarin {

int HeroWinReturn = 0;

namespace _A49_HERO_WIN {

void Input() {}
void Update() {}
void Render() {}

void Open(int) {
  OpenScreen(ScreenId::HeroWin);
  HeroWinReturn = 0;
}

void Close() { CloseScreen(ScreenId::HeroWin); }

}  // namespace _A49_HERO_WIN
}  // namespace tolvarin
