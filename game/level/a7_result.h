// The level results window (screen 7). STAND-IN: its handlers and the calls that the shell and the
// transitions make, each doing the least; the screen itself comes with the level screens.
#pragma once

namespace tolvarin::_A7_RESULT {

void Input();
void Update();
void Render();

// Closes the window at once, with ModalFlag as it was when the window opened.
void ForceClose();

}  // namespace tolvarin::_A7_RESULT
