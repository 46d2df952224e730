// The hero gallery (screen 19). STAND-IN: its handlers and the calls that the shell and the
// transitions make, each doing the least; it shows nothing and Esc leads back to the main menu. The
// screen itself comes with the menus and dialogs.
#pragma once

#include "game/base/screen_entry.h"

namespace tolvarin::_A19_HEROES {

void Input();
void Update();
void Render();

void Open();
void Close();

inline constexpr ScreenEntry kScreen{
    ScreenId::HeroGallery, Input, Update, Render, nullptr, nullptr,
};

}  // namespace tolvarin::_A19_HEROES
