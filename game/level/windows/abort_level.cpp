/*
 * Asks whether to leave the level and carries out the answer. Open builds the window and sets the
 * holds on the map HUD and the in-game menu. No only starts the closing, and Update lets go of the
 * holds once that has ended. Yes starts a transition and leaves the window standing; ForceHide
 * then takes it down.
 */
#include "game/level/windows/abort_level.h"

#include "game/base/call_log.h"
#include "game/base/game_log.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/map_hud.h"
#include "game/level/current_level.h"
#include "game/level/level_booking.h"
#include "game/level/windows/pause_menu.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin::_A14_ABORT {
namespace {

Window g;

DialogLook Look() {
  DialogLook look;
  look.appearFx = "win_modal_app_norm";
  look.disappearFx = "win_modal_dis_norm";
  look.appearSound = "win_small_app";
  look.disappearSound = "win_small_dis";
  // Its own shadow, over the in-game menu's.
  look.alwaysDims = true;
  return look;
}

// Shared by both ways of closing, so that neither leaves the menu or the map held.
void LetGoOfHolds() {
  g.RestoreModal();
  _A3_MAP::suspended = false;
  _A4_INGAME::child_open = false;
}

}  // namespace

void Open() {
  CallLog::Scope log("_A14_ABORT::Open");
  OpenScreen(ScreenId::AbortLevel);
  g = Window();
  g.look = Look();
  g.LoadFrame("win_light_small_2");
  g.panel = qelt_engine::NodeFactory::Instance().LoadNamedNode("a14_win");
  if (g.frame && g.panel) g.frame->AddChild(g.panel, false);
  g.LoadShadow();
  g.menu = qelt_engine::GetMenu("a14_abort");
  if (g.menu && g.frame) g.frame->AddChild(g.menu, false);
  g.BindButton("a14_yes", OnYes);
  g.BindButton("a14_no", OnNo);
  g.Appear();
  _A3_MAP::suspended = true;
  _A4_INGAME::child_open = true;
}

// OnNo is handed over as the cancel action, so Esc takes the same path as the No button.
void Input() { g.Input(OnNo); }

void OnNo() { g.Close(); }

void Update() {
  if (!g.Update()) return;
  LetGoOfHolds();
  CloseScreen(ScreenId::AbortLevel);
}

void Render() { g.Render(); }

void OnYes() {
  CallLog::Record("_A14_ABORT::OnYes");
  const TransitionId id =
      CurrentLevel.castle ? TransitionId::AbortToHeroMode : TransitionId::AbortToMenu;
  if (!StartTransition(id)) return;
  GameLog("\n##### ABORT GAME #####\n");
  // Comes after the transition is accepted; earlier, a refused Yes would take the earnings from a
  // level that is still being played.
  RevertLevelEarnings();
}

void ForceHide() {
  CallLog::Scope log("_A14_ABORT::ForceHide");
  LetGoOfHolds();
  CloseScreen(ScreenId::AbortLevel);
}

const Window& WindowForTests() { return g; }
void ResetForTests() { g = Window(); }

}  // namespace tolvarin::_A14_ABORT
