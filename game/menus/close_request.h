// The close-request dialog (screen 22): asked when the player closes the game window while a
// level runs. The level behind it keeps updating (its timer runs on), but while it is open the
// shell gives input to this window alone.
//
// Yes quits the game at the end of the frame and gives back what the level earned, so the save at
// exit does not keep it; No and Esc close the dialog. While the logo screen, the comics or the
// main menu's exit dialog is open, opening it quits at once instead.
#pragma once

#include "game/base/screen_entry.h"
#include "game/menus/exit_window.h"

namespace tolvarin::_A22_EXIT {

void Open();
void Input();
void Update();
void Render();
void Close();
// Unloads resource group "10", which it shares with the main menu's exit dialog.
void ReleaseGroup();

void OnYes();
void OnNo();
void OnYesEnter();
void OnYesLeave();
void OnNoEnter();
void OnNoLeave();

const ExitWindow& WindowForTests();
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::CloseRequest, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A22_EXIT
