// The player list window (screen 9). STAND-IN: its handlers, its open and the calls that the shell
// and the transitions make, each doing the least; it shows nothing and Esc closes it again, giving
// the main menu back. The screen itself comes with the menus and dialogs.
#pragma once

#include "game/shell/screen_entry.h"

namespace tolvarin::_A9_PLAYERS {

// Set while a dialog over the list (a player dialog, a notice) holds its input.
extern bool blocked;

// Nothing when no player entry is active. Holds the main menu and the map until the window closes.
void Open();
void Input();
void Update();
void Render();

// The window's finish: ModalFlag put back, the main menu and the map given back with the active
// player's name, and the player list saved.
void Close();

// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::Players, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A9_PLAYERS
