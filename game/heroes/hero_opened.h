// The hero-opened window (screen 6). STAND-IN: its handlers and the calls that the shell and the
// transitions make, each doing the least; the screen itself comes with the menus and dialogs.
#pragma once

#include <string>

#include "game/base/screen_entry.h"

namespace tolvarin::_A6_HEROOPEN {

void Input();
void Update();
void Render();

// Opens the window for a hero name.
void Open(const std::string& hero);
void Close();

inline constexpr ScreenEntry kScreen{ScreenId::Heroes, Input, Update, Render, nullptr, nullptr};

}  // namespace tolvarin::_A6_HEROOPEN
