// The level results window (screen 7). STAND-IN: its handlers and the calls that the shell and the
// transitions make, each doing the least; the screen itself comes with the level screens.
#pragma once

#include "game/shell/screen_entry.h"

namespace tolvarin::_A7_RESULT {

void Input();
void Update();
void Render();

// Closes the window at once, with ModalFlag as it was when the window opened.
void ForceClose();

// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::Results, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A7_RESULT
