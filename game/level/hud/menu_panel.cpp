/*
 * Builds the menu panel as one node tree and slides it between two places. Init must come first:
 * it loads the nodes, binds the buttons, hangs all of them under main and reads the positions that
 * Show and Hide use. Input passes the frame's input to the buttons, and Render draws the tree
 * through main.
 */
#include "game/level/hud/menu_panel.h"

#include "game/base/call_log.h"
#include "game/base/key_bindings.h"
#include "game/level/hud/hud_panel.h"
#include "game/level/hud/view_panel.h"
#include "game/level/windows/game_help.h"
#include "game/level/windows/pause_menu.h"
#include "game/ui/dialog.h"
#include "qelt_engine/core/qelt_lookups.h"

namespace tolvarin::_G_INT_MENU {

bool inited = false;
qelt_engine::Gui::ButtonHandle menu_button;
qelt_engine::Gui::ButtonHandle help_button;
qelt_engine::NodeHandle main;
qelt_engine::NodeHandle back;
qelt_engine::NodeHandle olives;
platform::hgeVector pos_show;
platform::hgeVector pos_hide;

void Init() {
  CallLog::Record("_G_INT_MENU::Init");
  inited = true;
  menu_button = qelt_engine::GetButton("g_menu");
  BindButton(menu_button, OnMenu);
  help_button = qelt_engine::GetButton("g_help");
  BindButton(help_button, OnHelp);
  main = hud_panel::Load("g_int_menu_main");
  back = hud_panel::Load("g_int_menu_back");
  olives = hud_panel::Load("g_int_menu_olives");
  hud_panel::AddTo(main, back);
  hud_panel::AddTo(main, olives);
  hud_panel::AddTo(main, help_button);
  hud_panel::AddTo(main, menu_button);
  pos_show = hud_panel::Place("menu_pos_show");
  pos_hide = hud_panel::Place("menu_pos_hide");
  // Puts the panel where the slide in Show begins, so that it does not jump.
  hud_panel::PlaceAt(main, pos_hide);
}

void Show() {
  CallLog::Record("_G_INT_MENU::Show");
  hud_panel::Slide(main, "g_int_menu_show", pos_hide, pos_show);
}

void Hide() {
  CallLog::Record("_G_INT_MENU::Hide");
  hud_panel::Slide(main, "g_int_menu_hide", pos_show, pos_hide);
}

void Input() {
  if (_G_INT_VIEW::view_on) return;
  // The key opens the menu without going through menu_button, so it works even when that handle is
  // empty.
  if (KeyCancel.IsReleased()) _A4_INGAME::Open();
  if (menu_button) menu_button->ProcessInput();
  if (help_button) help_button->ProcessInput();
}

void Render() {
  // The flag keeps main from being drawn before Init has loaded it.
  if (inited) hud_panel::Draw(main);
}

void OnMenu() { _A4_INGAME::Open(); }
void OnHelp() { _A44_GAMEHELP::Open(); }

void ResetForTests() {
  inited = false;
  menu_button = help_button = nullptr;
  main = back = olives = nullptr;
  pos_show = pos_hide = platform::hgeVector();
}

}  // namespace tolvarin::_G_INT_MENU
