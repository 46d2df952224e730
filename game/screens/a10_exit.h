// The exit dialog of the main menu (screen 10). STAND-IN: its handlers and the calls that the shell
// and the transitions make, each doing the least; the screen itself comes with the menus and
// dialogs.
#pragma once

namespace tolvarin::_A10_EXIT {

void Input();
void Update();
void Render();

}  // namespace tolvarin::_A10_EXIT
