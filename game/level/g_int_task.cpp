/*
 * Panel calls leave entries in the call log, and two plain flags answer whether tasks are
 * completing or complete. No panel call changes the flags; only ResetForTests clears them here.
 */
#include "game/level/g_int_task.h"

#include "game/shell/call_log.h"

namespace tolvarin::_G_INT_TASK {

bool completing = false;
bool all_complete = false;

void Load() { CallLog::Record("_G_INT_TASK::Load"); }
void ShowPanel() { CallLog::Record("_G_INT_TASK::ShowPanel"); }
void HidePanel() { CallLog::Record("_G_INT_TASK::HidePanel"); }
void ResetCovers() { CallLog::Record("_G_INT_TASK::ResetCovers"); }
void Input() {}
void Update() {}
void Render() {}
bool IsCompleting() { return completing; }
bool AllComplete() { return all_complete; }

void ResetForTests() {
  completing = false;
  all_complete = false;
}

}  // namespace tolvarin::_G_INT_TASK
