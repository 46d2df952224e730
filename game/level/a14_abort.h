// The abort-level dialog (screen 14). STAND-IN: its handlers and the calls that the shell and the
// transitions make, each doing the least; the screen itself comes with the level screens.
#pragma once

namespace tolvarin::_A14_ABORT {

void Input();
void Update();
void Render();

// Closes the dialog at once, with ModalFlag as it was when the dialog opened.
void ForceHide();

}  // namespace tolvarin::_A14_ABORT
