#include "game/level/g_int_task.h"

#include "game/shell/call_log.h"

namespace tolvarin::_G_INT_TASK {

void Load() { CallLog::Record("_G_INT_TASK::Load"); }

}  // namespace tolvarin::_G_INT_TASK
