// The HUD's view panel: its button hides every HUD panel and the field and stops the level's clock
// so the player can look at the background; Esc or a click of either mouse button brings them
// back and starts the clock, even when the player had not moved yet.
//
// Rules easy to break:
// - The button takes input only while the level is idle and neither a win nor a failure has been
//   asked for: a view mode begun then would hide a level that is ending.
// - view_on is read by the menu panel, the timer panel, the tasks and heroes panels and the field.
#pragma once

#include "platform/hge_vector.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin::_G_INT_VIEW {

// The view mode runs: the HUD and the field are hidden and the hints keep still.
extern bool view_on;
extern bool inited;
// The left and the right mouse button; each holds its one code however often Init runs.
extern qelt_engine::KeySet leave_keys_1;
extern qelt_engine::KeySet leave_keys_2;
extern qelt_engine::Gui::ButtonHandle view_button;
extern qelt_engine::NodeHandle back;
extern qelt_engine::NodeHandle main;
extern platform::hgeVector pos_show;
extern platform::hgeVector pos_hide;

void Init();
void Show();
void Hide();
void Input();
void Render();
// The view button takes input: the level is idle, and no win or failure has been asked for.
bool ButtonLive();
// Enters the view mode.
void OnView();
// Leaves it.
void Leave();

void ResetForTests();

}  // namespace tolvarin::_G_INT_VIEW
