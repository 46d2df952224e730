// The tips (screen 8, the tip window). STAND-IN: the window's handlers, its open test and the
// start-up's configuration call, each doing the least; the tips come with the level screens.
#pragma once

#include "game/shell/screen_entry.h"

namespace tolvarin::_A8_TIPS {

void InputWindow();
void UpdateWindow();
void RenderWindow();

// True while a tip shows.
bool IsWindowOpen();
// The tips' settings from the game's configuration (once, at start-up).
void LoadConfig();
// The tip queue emptied at level start.
void Clear();

inline constexpr ScreenEntry kScreen{
    ScreenId::Tip, InputWindow, UpdateWindow, RenderWindow, nullptr, nullptr,
};

}  // namespace tolvarin::_A8_TIPS
