// The view mode (screen 31). STAND-IN: its handlers, its open and the calls that the shell and the
// transitions make, each doing the least; it hides the interface it was opened from and shows
// nothing of its own, and Esc, a click or (when idleness opened it) a movement of the mouse closes
// it again. The screen itself comes with the menus and dialogs.
#pragma once

#include "game/shell/screen_entry.h"

namespace tolvarin::_A31_VIEW {

// Set while a window over the view (the build information, the hero-win scene) holds its input.
extern bool blocked;

// origin 0 from the main menu, 1 from the map HUD; idle when the player's rest opened it.
void Open(int origin, bool idle);
void Input();
void Update();
void Render();

// Closes the view mode and brings back the interface it hid.
void Close();

// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{ScreenId::View, Input, Update, Render, ResetForTests, nullptr};

}  // namespace tolvarin::_A31_VIEW
