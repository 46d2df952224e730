// The options window (screen 5). STAND-IN: its handlers, its open and the calls that the shell and
// the transitions make, each doing the least; it shows nothing and Esc closes it again, giving the
// main menu back. The screen itself comes with the menus and dialogs.
#pragma once

namespace tolvarin::_A5_OPTIONS {

// Set while a dialog over the window (a notice, the credits) holds its input.
extern bool blocked;

// Holds the main menu (and the map behind it, when the menu is open) until the window closes.
void Open();
void Input();
void Update();
void Render();

// Starts closing the window (here it closes at once).
void Hide();

}  // namespace tolvarin::_A5_OPTIONS
