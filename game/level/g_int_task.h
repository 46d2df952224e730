// The level's tasks panel. STAND-IN: its loading at level start only records the call; the panel
// comes with the tasks.
#pragma once

namespace tolvarin::_G_INT_TASK {

// The tasks of the level that starts, from levels_task.
void Load();

}  // namespace tolvarin::_G_INT_TASK
