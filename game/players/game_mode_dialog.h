// The game-mode choice (screen 20) after a new player's name: timed or relaxed, stored in the
// profile at the click. There is no way out but a choice (Esc does nothing). Its end lets the
// waiting map reel go on.
#pragma once

#include "game/base/screen_entry.h"
#include "game/ui/dialog.h"

namespace tolvarin::_A20_DIF {

void Open();
void Input();
void Update();
void Render();
// Starts the close animation; the finish follows when it has ended.
void Close();
// Unloads resource group "20".
void ReleaseGroup();
void OnTimed();
void OnRelax();

// For tests: the window's nodes and state.
const DialogWindow& WindowForTests();
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::Difficulty, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A20_DIF
