// The level summary. STAND-IN: the start and the skip only record themselves; the show comes with
// the end of the level.
#include "game/level/g_int_timer.h"
#include "game/shell/call_log.h"

namespace tolvarin::_G_INT_TIMER {

void StartLevelSummary() { CallLog::Record("_G_INT_TIMER::StartLevelSummary"); }
void UpdateSummary() {}
void SkipSummary() { CallLog::Record("_G_INT_TIMER::SkipSummary"); }

}  // namespace tolvarin::_G_INT_TIMER
