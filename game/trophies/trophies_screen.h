// The trophies screen (screen 25). STAND-IN: its handlers, open and close and where it returns to,
// each doing the least; it shows nothing and Esc goes back where it came from. The screen comes
// with the menus and dialogs.
#pragma once

#include "game/base/screen_entry.h"

namespace tolvarin {

// Where the trophies screen returns to: 0 main menu, 1 map HUD, 2 hero-opened window, 3 level
// end, 4 running level.
extern int TrophiesOrigin;

namespace _A25_TREASURES {

void Input();
void Update();
void Render();

void Open();
void Close();

// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::Trophies, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace _A25_TREASURES
}  // namespace tolvarin
