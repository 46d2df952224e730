// The confirmation dialog (screen 11): the one small window that asks the game's yes/no questions
// and shows its one-button notices. The kind it is opened with chooses the content, the buttons,
// the window below that is blocked meanwhile and the action after the close.
//
// Rules easy to break:
// - The answer is acted on only in the finish step, after the close animation: until then the
//   window below stays blocked and no transition starts.
// - Esc closes with the answer as it stands, which is No for a question and OK for a notice.
// - The small window always dims what lies behind it, even over a window that dims already.
#pragma once

#include "game/base/screen_entry.h"
#include "game/ui/dialog.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin {

// The values in use; nothing opens the dialog with 1 to 6.
enum class ConfirmKind : int {
  Restart = 0,
  PlayerActiveDelete = 7,
  ChangeDif = 8,
  ExtraLevelDone = 9,
  PuzzleMenu = 10,
  NewLap = 11,
  GameRestart = 12,
  ExtraForbidden = 13,
};

namespace _A11_CONFIRM {

struct ConfirmWindow : DialogWindow {
  qelt_engine::NodeHandle content;
  ConfirmKind kind = ConfirmKind::Restart;
  bool answeredYes = false;
  // The small-window variant: every kind in use.
  bool small = false;
};

void Open(ConfirmKind kind);
void Input();
void Update();
void Render();
// Parts of Open: the blocked window, the frame with the kind's content, the shadow and the menu.
void Build();
void BindButtons();
// Starts the close animation; Finish follows when it has ended.
void Close();
// The modal flag put back, the screen closed, then the kind's action.
void Finish();

void OnOk();
void OnYes();
void OnNo();

// For tests: the window's nodes and state.
const ConfirmWindow& WindowForTests();
// Nodes dropped and flags clear, as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::Confirm, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace _A11_CONFIRM
}  // namespace tolvarin
