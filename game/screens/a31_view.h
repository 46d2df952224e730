// The view mode (screen 31). STAND-IN: its handlers and the calls that the shell and the
// transitions make, each doing the least; the screen itself comes with the menus and dialogs.
#pragma once

namespace tolvarin::_A31_VIEW {

void Input();
void Update();
void Render();

// Closes the view mode and brings back the interface it hid.
void Close();

}  // namespace tolvarin::_A31_VIEW
