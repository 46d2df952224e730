// The handlers of screen 46, a window that nothing opens. STAND-IN: its handlers and the calls that
// the shell and the transitions make, each doing the least; the screen itself comes with the menus
// and dialogs.
#pragma once

namespace tolvarin::_A46_UNUSED {

void Input();
void Update();
void Render();

}  // namespace tolvarin::_A46_UNUSED
