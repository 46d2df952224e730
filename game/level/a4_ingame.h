// The in-game menu (screen 4). STAND-IN: its handlers, its blocked flag and the calls that the
// shell and the transitions make, each doing the least; the screen itself comes with the level
// screens.
#pragma once

namespace tolvarin::_A4_INGAME {

// Set while a dialog over the menu (the options, the restart question) holds its input.
extern bool blocked;

void Input();
void Update();
void Render();

// Closes the menu at once: ModalFlag as it was when the menu opened, the level pause ended.
void ForceClose();

}  // namespace tolvarin::_A4_INGAME
