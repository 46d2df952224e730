// The abort-level dialog (screen 14). STAND-IN: its handlers and the calls that the shell and the
// transitions make, each doing the least; the screen itself comes with the level screens.
#pragma once

#include "game/shell/screen_entry.h"

namespace tolvarin::_A14_ABORT {

void Input();
void Update();
void Render();

// Closes the dialog at once, with ModalFlag as it was when the dialog opened.
void ForceHide();

// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::AbortLevel, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A14_ABORT
