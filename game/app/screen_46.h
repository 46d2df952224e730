// The handlers of screen 46, a window that nothing opens. STAND-IN: its handlers and the calls that
// the shell and the transitions make, each doing the least; the screen itself comes with the menus
// and dialogs.
#pragma once

#include "game/base/screen_entry.h"

namespace tolvarin::_A46_UNUSED {

void Input();
void Update();
void Render();

inline constexpr ScreenEntry kScreen{ScreenId::Unused46, Input, Update, Render, nullptr, nullptr};

}  // namespace tolvarin::_A46_UNUSED
