// The player-name dialog (screen 16). Add mode (0) names the temporary profile of a new player and
// leads on to the game-mode choice; it cannot be cancelled. Rename mode (1) renames the active
// entry of the player list, whose Cancel and Esc keep the old name.
//
// Rules easy to break:
// - Names are compared byte for byte: "Bob" and "bob" are two names. The reserved name of a
//   temporary profile is refused like a duplicate: a player under it would be dropped at exit.
// - An accepted new name is saved with the player list at once, so that a crash before the exit's
//   save does not leave the player unnamed (and dropped at the next start).
// - The first key typed replaces the default name; Enter pressed first accepts it.
#pragma once

#include <string>

#include "game/base/screen_entry.h"
#include "game/ui/dialog.h"
#include "qelt_engine/gui/qelt_gui_edit.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin::_A16_PLAYER {

struct NameWindow : DialogWindow {
  qelt_engine::NodeHandle content;
  qelt_engine::NodeHandle warning;
  qelt_engine::Gui::EditHandle edit;
  int mode = 0;
  int editIndex = -1;
  int newSlot = 0;
  bool firstKeyDone = false;
};

// Letters, digits and the space.
constexpr int kNameCharFilter = 11;

// Why a name is refused; kNone when it is accepted.
enum class NameRefusal { kNone, kDuplicate, kEmpty };
// The name check alone: another live entry than own_index bearing the same bytes, or the reserved
// name, is a duplicate; an empty or all-space name is empty.
NameRefusal CheckName(const std::string& name, int own_index);

// mode 0: add, 1: rename.
void Open(int mode);
void Input();
void Update();
void Render();
// Checks the name, stores it and closes (in add mode only when accepted).
void Accept(bool cancel);
// The finish step.
void Finish();

void OnOk();
void OnCancel();
void OnEnter();
// Before the edit applies a typed key.
bool OnCharTyped(const std::string& text_before, char key);

// For tests: the window's nodes and state.
const NameWindow& WindowForTests();
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::PlayerName, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A16_PLAYER
