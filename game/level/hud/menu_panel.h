// The HUD's menu panel: the round menu button (the in-game menu) and the help button (the game
// help), on a back with an olive branch, sliding between g_interface's menu_pos_hide and
// menu_pos_show. Esc during a level opens the in-game menu too.
//
// Rule easy to break: in the view mode the panel takes neither Esc nor its buttons; the view panel,
// whose input runs after this one, leaves the view mode on that Esc.
#pragma once

#include "platform/hge_vector.h"
#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin::_G_INT_MENU {

extern bool inited;
extern qelt_engine::Gui::ButtonHandle menu_button;
extern qelt_engine::Gui::ButtonHandle help_button;
extern qelt_engine::NodeHandle main;
extern qelt_engine::NodeHandle back;
extern qelt_engine::NodeHandle olives;
extern platform::hgeVector pos_show;
extern platform::hgeVector pos_hide;

// At every match-3 level start: the nodes and buttons anew, the panel at its hidden place.
void Init();
void Show();
void Hide();
void Input();
void Render();
void OnMenu();
void OnHelp();

// The handles let go and the flag clear, as before the first level.
void ResetForTests();

}  // namespace tolvarin::_G_INT_MENU
