// The player list window (screen 9): six slot buttons with the players' names, a light on the
// chosen one, and OK, Cancel, Add, Rename and Delete. Choosing a slot only makes that entry active;
// OK loads its profile, Cancel loads back the one played at the opening, and when the window has
// closed another player leads through the change-player switch (transition 51).
//
// Rules easy to break:
// - The player played at the opening is known by its file slot (openSlot), not by its index: a
//   rename, a deletion or a new player may move the entries under the open window.
// - A profile is reset before it is loaded, so a file that does not load gives a fresh game and
//   never the previous player's data under the new player's name.
// - Close is the finish step; transition 36 calls it directly while the new-player dialog is still
//   over the list.
#pragma once

#include <array>

#include "game/base/screen_entry.h"
#include "game/ui/dialog.h"
#include "qelt_engine/core/qelt_color.h"
#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin::_A9_PLAYERS {

// Set while a dialog over the list (a player dialog, a notice) holds its input.
extern bool blocked;

struct PlayersWindow : DialogWindow {
  qelt_engine::NodeHandle content;
  qelt_engine::NodeHandle light;
  qelt_engine::Gui::ButtonHandle ok, cancel, add, rename, remove;
  std::array<qelt_engine::Gui::ButtonHandle, 6> slots;
  int openUin = 0;
  int openSlot = -1;
  bool addEnabled = false;
  qelt_engine::Color addColorActive, addColorInactive;
};

// Nothing when no player entry is active. Holds the main menu and the map until the window closes.
void Open();
void Build();
void Input();
void Update();
void Render();
// Starts the close animation; Close follows when it has ended.
void BeginClose();
// The finish step: ModalFlag put back, the main menu and the map given back with the active
// player's name, the player list saved, and the change of player when there is one.
void Close();

// The names into the slot buttons, the light on the active entry's slot.
void RefreshSlots();
// Add takes input only while fewer than six entries are live; its colour tells which.
void UpdateAddButton();

void OnOk();
void OnCancel();
void OnAdd();
void OnRename();
void OnDelete();
// index 0..5: the slot button's entry.
void OnSlot(int index);

// For tests: the window's nodes and state.
const PlayersWindow& WindowForTests();
// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::Players, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A9_PLAYERS
