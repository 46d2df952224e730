// The player-name dialog (screen 16). STAND-IN: its handlers and the calls that the shell and the
// transitions make, each doing the least; the screen itself comes with the menus and dialogs.
#pragma once

#include "game/shell/screen_entry.h"

namespace tolvarin::_A16_PLAYER {

void Input();
void Update();
void Render();

inline constexpr ScreenEntry kScreen{ScreenId::PlayerName, Input, Update, Render, nullptr, nullptr};

}  // namespace tolvarin::_A16_PLAYER
