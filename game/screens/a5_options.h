// The options window (screen 5). STAND-IN: its handlers and the calls that the shell and the
// transitions make, each doing the least; the screen itself comes with the menus and dialogs.
#pragma once

namespace tolvarin::_A5_OPTIONS {

void Input();
void Update();
void Render();

// Starts closing the window (here it closes at once).
void Hide();

}  // namespace tolvarin::_A5_OPTIONS
