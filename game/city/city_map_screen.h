// The city map (_M_MAIN) as the shell's screen 29.
#pragma once

#include "game/base/screen_entry.h"

namespace tolvarin::city_map_screen {

void Input();
void Update();
void Render();
// For tests: the map as before its first set-up.
void ResetForTests();
// The buildings' nodes, at the game's end.
void Release();

inline constexpr ScreenEntry kScreen{
    ScreenId::CityMap, Input, Update, Render, ResetForTests, Release,
};

}  // namespace tolvarin::city_map_screen
