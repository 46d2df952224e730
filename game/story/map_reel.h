// The map reel window (screen 30): a named list of actions of qelt_game.lua's a30_reel played over
// the city map, the tutorial's steps and the story's small scenes. The rules of time, waits and
// gotos are the Runner's (map_reel_model.h); this module performs the actions and shows the
// windows.
//
// Rules easy to break:
// - The window and arrow nodes are not in the Scene: Render draws them, which also advances their
//   FX. A window without a hiding FX counts as hidden.
// - Start replaces a running reel without finishing it; a run_point that starts a reel ends the
//   action that called it. Starts nested deeper than kMaxNestedStarts in one call are refused,
//   so a save point that starts its own reel cannot recurse without end.
// - A reel name without a table, an action that is no table or a goto below 0 finishes the reel
//   at once; a win_ok or win_yes_no with no button to click that waits for Continue waits for a
//   click instead, so the map is never held for good.
// - Finish after "firstbuild" leaves the guide on the quest the reel gave him.
#pragma once

#include <string>

#include "game/base/screen_entry.h"
#include "game/story/map_reel_model.h"

namespace tolvarin::_A30_REEL {

inline constexpr int kMaxNestedStarts = 8;

void Input();
void Update();
void Render();

// Opens window 30 and runs the reel of that name from its first action.
void Start(const std::string& name);
// Closes window 30 only: the reel's state stays and no longer advances.
void Close();
// Releases the current action when it waits with ttime -2.
void Continue();
void OnYes();
void OnNo();
// Ends the running reel: the map and the HUD answer again, a pending mini-game starts soon after.
void Finish();

bool IsRunning();
const std::string& ReelName();
// For tests: the reel's rules and loaded actions.
const reel::Runner& RunnerForTests();
// For tests: the reel Start was last called with, and how often.
const std::string& LastStarted();
int StartCount();
// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::MapReel, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A30_REEL
