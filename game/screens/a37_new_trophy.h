// The new-trophy window (screen 37). STAND-IN: its handlers and the calls that the shell and the
// transitions make, each doing the least; the screen itself comes with the menus and dialogs.
#pragma once

namespace tolvarin::_A37_NEW_TROPHY {

void Input();
void Update();
void Render();

}  // namespace tolvarin::_A37_NEW_TROPHY
