// The level's tasks panel. STAND-IN: its loading at level start and the calls the level scene makes
// only record themselves, and its completing flag is a plain global; the panel comes with the
// tasks.
#pragma once

namespace tolvarin::_G_INT_TASK {

// Set while a reached task plays its completion (the level is not idle then).
extern bool completing;
// Set once every task of the level is reached.
extern bool all_complete;

// The tasks of the level that starts, from levels_task.
void Load();
void ShowPanel();
void HidePanel();
void ResetCovers();
void Input();
void Update();
void Render();
bool IsCompleting();
bool AllComplete();

void ResetForTests();

}  // namespace tolvarin::_G_INT_TASK
