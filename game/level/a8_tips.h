// The tips (screen 8, the tip window). STAND-IN: the window's handlers, its open test and the
// start-up's configuration call, each doing the least; the tips come with the level screens.
#pragma once

namespace tolvarin::_A8_TIPS {

void InputWindow();
void UpdateWindow();
void RenderWindow();

// True while a tip shows.
bool IsWindowOpen();
// The tips' settings from the game's configuration (once, at start-up).
void LoadConfig();
// The tip queue emptied at level start.
void Clear();

}  // namespace tolvarin::_A8_TIPS
