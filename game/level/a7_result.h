// The level results window (screen 7). STAND-IN: it opens as a modal screen that draws nothing and
// a click closes it; its force-close for the transitions; the window itself comes with the level
// screens.
#pragma once

#include <string>

#include "game/shell/node_pool.h"
#include "game/shell/screen_entry.h"

namespace tolvarin::_A7_RESULT {

// Set once the level's gold is booked, so that the window may show it.
extern bool booked;

// Opens the window, not booked yet.
void Open();
void Input();
void Update();
void Render();

// Closes the window at once, with ModalFlag as it was when the window opened.
void ForceClose();
// The summary lands a row ("gold", "score", "time", "total") with its amount. STAND-IN: records
// the call.
void ShowRow(const std::string& row, int amount, bool animated, bool skipped);
// The window's effect pool (scene layer 80), where the summary's flying captions live.
LayerNodePool& ResultPool();

// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::Results, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A7_RESULT
