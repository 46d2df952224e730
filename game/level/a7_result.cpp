/*
 * Opens a modal results screen and takes it down on the click's release or through ForceClose,
 * which both give the modal flag back.
 */
#include "game/level/a7_result.h"

#include "game/screens/dialog.h"
#include "game/shell/call_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/screens.h"

namespace tolvarin::_A7_RESULT {
namespace {

DialogWindow g_window;
LayerNodePool g_result_pool;

}  // namespace

bool booked = false;

void Open() {
  CallLog::Scope log("_A7_RESULT::Open");
  OpenScreen(ScreenId::Results);
  g_window.HoldModal();
  // Cleared at each opening, so that a flag left by the level before does not count for this one.
  booked = false;
}

void Input() {
  if (!KeyClick.IsReleased()) return;
  g_window.RestoreModal();
  CloseScreen(ScreenId::Results);
}
void Update() {}
void Render() {}

void ForceClose() {
  CallLog::Scope log("_A7_RESULT::ForceClose");
  CloseScreen(ScreenId::Results);
  g_window.RestoreModal();
}

void ShowRow(const std::string& row, int amount, bool, bool) {
  // Row "gold" with 50 is logged as "gold 50"; the two flags are ignored.
  CallLog::Record("_A7_RESULT::ShowRow", row + " " + std::to_string(amount));
}

LayerNodePool& ResultPool() { return g_result_pool; }

void ResetForTests() {
  g_window = DialogWindow();
  booked = false;
}

}  // namespace tolvarin::_A7_RESULT
