// The comics (screen 23). STAND-IN: its handlers and the calls that the shell and the transitions
// make, each doing the least; the screen itself comes with the menus and dialogs.
#pragma once

#include <string>

namespace tolvarin::_A23_COMICS {

void Input();
void Update();
void Render();

// name: "intro" or "final".
void Open(const std::string& name);
void Close();

}  // namespace tolvarin::_A23_COMICS
