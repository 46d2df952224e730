// The close-request dialog (screen 22), asked when the window is closed during a level.
// STAND-IN: it has no menu yet; the cancel key answers No. The dialog comes with the menus and
// dialogs.
#pragma once

namespace tolvarin::_A22_EXIT {

void Input();
void Update();
void Render();

// Opens the dialog; while the logo screen, the comics or the main menu's exit dialog is open, the
// program quits at once instead, with the sound stopped.
void Open();

}  // namespace tolvarin::_A22_EXIT
