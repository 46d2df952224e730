/*
 * Switches the level between its normal look and a bare background. Init loads the nodes and parks
 * the panel at its hidden place, from which Show slides it in. Input then drives the mode: the
 * button calls OnView while view_on is false, and the leave keys call Leave while it is true. Init
 * must run before the panel is drawn.
 */
#include "game/level/hud/view_panel.h"

#include "game/base/call_log.h"
#include "game/base/key_bindings.h"
#include "game/field/game_field.h"
#include "game/level/hud/hud_panel.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/level_scene.h"
#include "game/ui/dialog.h"
#include "platform/hge.h"
#include "qelt_engine/core/qelt_lookups.h"

namespace tolvarin::_G_INT_VIEW {

bool view_on = false;
bool inited = false;
qelt_engine::KeySet leave_keys_1;
qelt_engine::KeySet leave_keys_2;
qelt_engine::Gui::ButtonHandle view_button;
qelt_engine::NodeHandle back;
qelt_engine::NodeHandle main;
platform::hgeVector pos_show;
platform::hgeVector pos_hide;

void Init() {
  CallLog::Record("_G_INT_VIEW::Init");
  inited = true;
  view_on = false;
  main = hud_panel::Load("g_int_view_main");
  back = hud_panel::Load("g_int_view_back");
  view_button = qelt_engine::GetButton("g_view");
  BindButton(view_button, OnView);
  // Both hang on main, which is why Render draws main alone.
  hud_panel::AddTo(main, back);
  hud_panel::AddTo(main, view_button);
  // Fresh sets, so that a level started again does not hold the codes twice.
  leave_keys_1 = qelt_engine::KeySet();
  leave_keys_1.Add(platform::HGEK_LBUTTON);
  leave_keys_2 = qelt_engine::KeySet();
  leave_keys_2.Add(platform::HGEK_RBUTTON);
  pos_show = hud_panel::Place("view_pos_show");
  pos_hide = hud_panel::Place("view_pos_hide");
  // Show slides from pos_hide, so the panel has to start there or it would jump.
  hud_panel::PlaceAt(main, pos_hide);
}

void Show() {
  CallLog::Record("_G_INT_VIEW::Show");
  hud_panel::Slide(main, "g_int_view_show", pos_hide, pos_show);
}

void Hide() {
  CallLog::Record("_G_INT_VIEW::Hide");
  hud_panel::Slide(main, "g_int_view_hide", pos_show, pos_hide);
}

bool ButtonLive() {
  return _G_GAME::IsIdle() && !_G_GAME::win_requested && !_G_GAME::fail_requested;
}

// Whatever is hidden or stopped here needs its counterpart in Leave. The covers have none there.
void OnView() {
  CallLog::Record("_G_INT_VIEW::OnView");
  view_on = true;
  _G_GAME::HidePanels();
  GameField().Hide();
  _G_INT_TIMER::Pause();
  _G_GAME::HideCovers();
  hud_panel::PlaySound("g_view_hide");
}

void Leave() {
  CallLog::Record("_G_INT_VIEW::Leave");
  _G_GAME::ShowPanels();
  GameField().Show();
  view_on = false;
  _G_INT_TIMER::Resume();
  hud_panel::PlaySound("g_view_show");
}

void Input() {
  if (view_on) {
    // Leaving is not tied to ButtonLive, so the player can get out whatever the level is doing.
    // The button is handled below this test, so the release that enters the mode is not read as
    // leaving in the same call.
    if (KeyCancel.IsReleased() || leave_keys_1.IsReleased() || leave_keys_2.IsReleased()) Leave();
    return;
  }
  if (ButtonLive() && view_button) view_button->ProcessInput();
}

void Render() {
  // Before Init there is no loaded panel to draw.
  if (inited) hud_panel::Draw(main);
}

void ResetForTests() {
  view_on = false;
  inited = false;
  leave_keys_1 = leave_keys_2 = qelt_engine::KeySet();
  view_button = nullptr;
  back = main = nullptr;
  pos_show = pos_hide = platform::hgeVector();
}

}  // namespace tolvarin::_G_INT_VIEW
