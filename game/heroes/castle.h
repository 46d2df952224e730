// The castle (screen 26). STAND-IN: its handlers and the calls that the shell and the transitions
// make, each doing the least; the screen itself comes with the menus and dialogs.
#pragma once

#include "game/base/screen_entry.h"

namespace tolvarin::_A26_CASTLE {

void Input();
void Update();
void Render();

void Close();

inline constexpr ScreenEntry kScreen{ScreenId::Castle, Input, Update, Render, nullptr, nullptr};

}  // namespace tolvarin::_A26_CASTLE
