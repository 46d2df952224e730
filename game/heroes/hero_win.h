// The hero-win scene (screen 49). STAND-IN: its handlers, open and close and where it returns to,
// each doing the least; the scene comes with the menus and dialogs.
#pragma once

#include "game/base/screen_entry.h"

namespace tolvarin {

// Where the scene returns to: 0 the map, 1 the main menu.
extern int HeroWinReturn;

namespace _A49_HERO_WIN {

void Input();
void Update();
void Render();

// mode: 0 a hero's win, 1 an olive-tree upgrade. Sets HeroWinReturn to 0.
void Open(int mode);
void Close();

// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::HeroWin, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace _A49_HERO_WIN
}  // namespace tolvarin
