// The new-trophy window (screen 37). STAND-IN: its handlers and the calls that the shell and the
// transitions make, each doing the least; the screen itself comes with the menus and dialogs.
#pragma once

#include "game/base/screen_entry.h"

namespace tolvarin::_A37_NEW_TROPHY {

void Input();
void Update();
void Render();

inline constexpr ScreenEntry kScreen{ScreenId::NewTrophy, Input, Update, Render, nullptr, nullptr};

}  // namespace tolvarin::_A37_NEW_TROPHY
