// The in-game menu (screen 4). STAND-IN: its handlers, its blocked flag and the calls that the
// shell and the transitions make, each doing the least; the screen itself comes with the level
// screens.
#pragma once

#include "game/shell/screen_entry.h"

namespace tolvarin::_A4_INGAME {

// Set while a dialog over the menu (the options, the restart question) holds its input.
extern bool blocked;
inline bool& child_open = blocked;

void Input();
void Update();
void Render();

// Closes the menu at once: ModalFlag as it was when the menu opened, the level pause ended.
void ForceClose();

// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::InGameMenu, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A4_INGAME
