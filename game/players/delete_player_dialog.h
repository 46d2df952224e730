// The delete-player question (screen 17) over the player list: Yes removes the active entry (its
// file stays on disk, free for the next new player), No and Esc keep it.
#pragma once

#include "game/base/screen_entry.h"
#include "game/ui/dialog.h"

namespace tolvarin::_A17_PLAYER_DELETE {

void Open();
void Input();
void Update();
void Render();
// Starts the close animation; the list takes input again when it has ended.
void Close();
void OnYes();
void OnNo();

// For tests: the window's nodes and state.
const DialogWindow& WindowForTests();
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::DeletePlayer, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A17_PLAYER_DELETE
