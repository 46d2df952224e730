// The map reel window (screen 30). STAND-IN: its pending-reel flag and its handlers, which do
// nothing; the reels come with the story.
#pragma once

#include "game/shell/screen_entry.h"

namespace tolvarin::_A30_REEL {

// A save point named a reel that starts when the map HUD next opens.
extern bool pending;

void Input();
void Update();
void Render();

// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::MapReel, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A30_REEL
