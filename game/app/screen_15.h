// The handlers of screen 15, a window that nothing opens. STAND-IN: its handlers and the calls that
// the shell and the transitions make, each doing the least; the screen itself comes with the menus
// and dialogs.
#pragma once

#include "game/base/screen_entry.h"

namespace tolvarin::_A15_UNUSED {

void Input();
void Update();
void Render();

inline constexpr ScreenEntry kScreen{ScreenId::Unused15, Input, Update, Render, nullptr, nullptr};

}  // namespace tolvarin::_A15_UNUSED
