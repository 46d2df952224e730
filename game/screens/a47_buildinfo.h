// The build-stamp window (screen 47). STAND-IN: its handlers and its open, each doing the least; it
// shows nothing, takes all input while it is open (the shell's dispatch) and Esc closes it. The
// screen itself comes with the menus and dialogs.
#pragma once

#include "game/shell/screen_entry.h"

namespace tolvarin::_A47_BUILDINFO {

// Opened by the main menu's hidden click sequence.
void Open();
void Input();
void Update();
void Render();

inline constexpr ScreenEntry kScreen{ScreenId::BuildInfo, Input, Update, Render, nullptr, nullptr};

}  // namespace tolvarin::_A47_BUILDINFO
