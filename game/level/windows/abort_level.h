// The abort-level dialog (screen 14): asked from the in-game menu whether to leave the level. Yes
// leaves it for the main menu (the hero mode after a castle level) with nothing booked and the
// level's score and gold taken back; No or Esc gives the in-game menu back.
//
// Rules easy to break:
// - While it is open the in-game menu's child_open and the map HUD's suspended are set; both are
//   cleared when the close animation has ended (or by ForceHide), not at the answer.
// - Yes acts only when the shell takes the transition: refused, it leaves the level as it was.
#pragma once

#include "game/base/screen_entry.h"
#include "game/ui/dialog.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin::_A14_ABORT {

struct Window : DialogWindow {
  // "a14_win", the frame's first child.
  qelt_engine::NodeHandle panel;
};

void Open();
void Input();
void Update();
void Render();
void OnYes();
void OnNo();

// Closes the dialog at once (the switch of transitions 19 and 20).
void ForceHide();

// For tests: the window's nodes and state.
const Window& WindowForTests();
// The module's globals as before the first open, its nodes let go (tests, and the game's end).
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::AbortLevel, Input, Update, Render, ResetForTests, ResetForTests,
};

}  // namespace tolvarin::_A14_ABORT
