// The level-failed dialog (screen 36). STAND-IN: its handlers and the calls that the shell and the
// transitions make, each doing the least; the screen itself comes with the level screens.
#pragma once

namespace tolvarin::_A36_LEVELFAILED {

void Input();
void Update();
void Render();

// Closes the dialog at once: ModalFlag as it was when it opened, the level pause ended.
void ForceHide();

}  // namespace tolvarin::_A36_LEVELFAILED
