// The map reel window (screen 30). STAND-IN: its handlers, which do nothing, and
// the calls the map HUD makes; the reels come with the story. Start only disarms PendingReel:
// taking the HUD's controls ("all", reelRunning) with no reel to give them back would lock the HUD
// for good. Finish gives the HUD back as a finished reel does.
#pragma once

#include <string>

#include "game/shell/screen_entry.h"

namespace tolvarin::_A30_REEL {

void Input();
void Update();
void Render();

void Start(const std::string& name);
// Closes window 30; the HUD's reel flags stay as they are.
void Close();
// The reel goes on to its next step (STAND-IN: records the call).
void Continue();
// Closes window 30, enables the map and gives the HUD back its controls; a pending mini-game
// starts soon after.
void Finish();

// For tests: the reel Start was last called with, and how often.
const std::string& LastStarted();
int StartCount();
// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::MapReel, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A30_REEL
