// The comics (screen 23). STAND-IN: its handlers and the calls that the shell and the transitions
// make, each doing the least; the screen itself comes with the menus and dialogs.
#pragma once

#include <string>

#include "game/shell/screen_entry.h"

namespace tolvarin::_A23_COMICS {

void Input();
void Update();
void Render();

// name: "intro" or "final".
void Open(const std::string& name);
void Close();

// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::Comics, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A23_COMICS
