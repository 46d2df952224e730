// The player list window (screen 9). STAND-IN: its handlers and the calls that the shell and the
// transitions make, each doing the least; the screen itself comes with the menus and dialogs.
#pragma once

namespace tolvarin::_A9_PLAYERS {

void Input();
void Update();
void Render();

// Closes the window: ModalFlag put back and the player list saved.
void Close();

}  // namespace tolvarin::_A9_PLAYERS
