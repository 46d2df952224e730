// The main menu's exit dialog (screen 10): "leave the game?" with Yes and No, over the main menu
// and the city map, which take no input while it shows.
//
// Yes starts the quit transition and leaves the dialog on screen under it; No and Esc close it,
// and only when the close animation has ended do the main menu's panels come back and the menu
// and the map take input again.
#pragma once

#include "game/base/screen_entry.h"
#include "game/menus/exit_window.h"

namespace tolvarin::_A10_EXIT {

void Open();
void Input();
void Update();
void Render();
// Starts the closing animation; the finish step follows when it has ended.
void Close();
// Unloads resource group "10".
void ReleaseGroup();

void OnYes();
void OnNo();
void OnYesEnter();
void OnYesLeave();
void OnNoEnter();
void OnNoLeave();

// For tests: the window's nodes and flags.
const ExitWindow& WindowForTests();
// Nodes dropped and flags clear, as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{ScreenId::Exit, Input, Update, Render, ResetForTests, nullptr};

}  // namespace tolvarin::_A10_EXIT
