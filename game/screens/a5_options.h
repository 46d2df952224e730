// The options window (screen 5). STAND-IN: the real window (volumes, screen mode, cursor,
// difficulty) comes with the menus and dialogs. Until then it shows the engine's form controls,
// the default data's demo menu "demo_menu" on a panel over the dimmed screen; they take the mouse
// and the keys while the window is open, and Esc closes it at once, giving the main menu back.
//
// Rule easy to break: the window dims the screen only when no other modal window did, and puts
// the modal flag back as it found it when it closes.
#pragma once

#include "game/shell/screen_entry.h"
#include "qelt_engine/gui/qelt_gui_menu.h"

namespace tolvarin::_A5_OPTIONS {

// Set while a dialog over the window (a notice, the credits) holds its input.
extern bool blocked;

// Holds the main menu (and the map behind it, when the menu is open) until the window closes.
void Open();
void Input();
void Update();
void Render();

// Closes the window at once and lets its nodes go.
void Hide();

// For tests: the demo menu while the window is open, else empty.
const qelt_engine::Gui::MenuHandle& MenuForTests();
// The nodes let go (the game's shutdown, and tests).
void Release();

// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::Options, Input, Update, Render, ResetForTests, Release,
};

}  // namespace tolvarin::_A5_OPTIONS
