// The level-start window (screen 35). STAND-IN: its handlers and the calls that the shell and the
// transitions make, each doing the least; the screen itself comes with the level screens.
#pragma once

#include "game/shell/screen_entry.h"

namespace tolvarin::_A35_LEVELSTART {

void Input();
void Update();
void Render();

inline constexpr ScreenEntry kScreen{ScreenId::LevelStart, Input, Update, Render, nullptr, nullptr};

}  // namespace tolvarin::_A35_LEVELSTART
