// The new-player confirmation (screen 48). STAND-IN: its handlers and close, doing nothing more
// than closing, and the making of a new temporary profile; the dialog comes with the menus and
// dialogs.
#pragma once

#include "game/shell/screen_entry.h"

namespace tolvarin::_A48_PLAYER_NEW {

void Input();
void Update();
void Render();

// A new temporary profile in the first free entry (player_list.h CreateTempProfile), its volumes
// applied, the map reset and its save point applied. False, with nothing changed, when the list is
// full.
bool CreateProfile();
// Closes the dialog at once, with ModalFlag as it was when the dialog opened.
void ForceClose();

// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::NewPlayer, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A48_PLAYER_NEW
