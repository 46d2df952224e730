// The level-start window (screen 35). STAND-IN: it opens as a modal screen that draws nothing, and
// a click closes it and begins the level's start captions (_G_GAME::Go); the window itself comes
// with the level screens.
#pragma once

#include "game/shell/screen_entry.h"

namespace tolvarin::_A35_LEVELSTART {

void Open();
void Input();
void Update();
void Render();

// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::LevelStart, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A35_LEVELSTART
