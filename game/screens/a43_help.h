// The city map's help overlay (screen 43). STAND-IN: its handlers and the calls that the shell and
// the transitions make, each doing the least; the screen itself comes with the menus and dialogs.
#pragma once

#include "game/shell/screen_entry.h"

namespace tolvarin::_A43_HELP {

void Input();
void Update();
void Render();

inline constexpr ScreenEntry kScreen{
    ScreenId::MenuOverlay, Input, Update, Render, nullptr, nullptr,
};

}  // namespace tolvarin::_A43_HELP
