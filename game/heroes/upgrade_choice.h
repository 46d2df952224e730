// The upgrade choice (screen 27); the hero mode draws it, so it has no render handler. STAND-IN:
// its handlers and the calls that the shell and the transitions make, each doing the least; the
// screen itself comes with the menus and dialogs.
#pragma once

#include "game/base/screen_entry.h"

namespace tolvarin::_A27_UPGRADE {

void Input();
void Update();

inline constexpr ScreenEntry kScreen{ScreenId::Upgrades, Input, Update, nullptr, nullptr, nullptr};

}  // namespace tolvarin::_A27_UPGRADE
