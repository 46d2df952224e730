// The new-player question (screen 48) over the player list: Yes makes a new temporary profile
// active and leads through transition 36 to the intro comic; No and Esc close the question.
//
// Rule easy to break: transition 36 ends the list before this window. The list puts back the
// modal flag it found; this window's saved value (true: the list dimmed) must not be written over
// it then, or no later window would draw its shadow.
#pragma once

#include "game/base/screen_entry.h"
#include "game/ui/dialog.h"

namespace tolvarin::_A48_PLAYER_NEW {

void Open();
void Input();
void Update();
void Render();
// Starts the close animation; the list takes input again when it has ended.
void Close();
void OnYes();
void OnNo();

// A new temporary profile in the first free entry (player_list.h CreateTempProfile), its volumes
// applied, the map reset and its save point applied. False, with nothing changed, when the list is
// full.
bool CreateProfile();
// Closes the dialog at once; the modal flag goes back to its saved value only while the list is
// still open.
void ForceClose();

// For tests: the window's nodes and state.
const DialogWindow& WindowForTests();
// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::NewPlayer, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A48_PLAYER_NEW
