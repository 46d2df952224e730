/*
 * Puts one pause window together from a shared frame, a common body and a menu picked by the
 * level's mode, then ties the menu's buttons to their handlers. All of it lives in g, which each
 * Open builds afresh. Resuming merely starts the close animation; Update waits for its end before
 * it gives back the modal flag, ends the level pause and closes the screen. ForceClose takes the
 * same three steps at once.
 */
#include "game/level/windows/pause_menu.h"

#include <string>

#include "game/base/call_log.h"
#include "game/base/game_log.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/level/current_level.h"
#include "game/level/level_booking.h"
#include "game/level/level_scene.h"
#include "game/level/windows/abort_level.h"
#include "game/level/windows/game_help.h"
#include "game/menus/confirm_dialog.h"
#include "game/menus/options_window.h"
#include "game/minigames/hidden_object.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin::_A4_INGAME {

bool child_open = false;

namespace {

// The bonus menu's buttons carry the timed normal menu's names.
constexpr Layout kNormalTimed{"a4_ingame_normal_timed", "a4_resume_normal_timed",
                              "a4_abort_normal_timed",  "a4_options_normal_timed",
                              "a4_help_normal_timed",   ""};
// Without a timer the menu has a restart button; the timed layout leaves that name empty.
constexpr Layout kNormalRelax{"a4_ingame_normal_relax", "a4_resume_normal_relax",
                              "a4_abort_normal_relax",  "a4_options_normal_relax",
                              "a4_help_normal_relax",   "a4_restart_normal_relax"};
constexpr Layout kBonus{"a4_ingame_bonus",       "a4_resume_normal_timed",
                        "a4_abort_normal_timed", "a4_options_normal_timed",
                        "a4_help_normal_timed",  ""};
constexpr Layout kPuzzle{"a4_ingame_puzzle",  "a4_resume_puzzle", "a4_abort_puzzle",
                         "a4_options_puzzle", "a4_help_puzzle",   "a4_restart_puzzle"};
// Two empty names: this menu has neither help nor restart, and Bind passes over both.
constexpr Layout kMed{"a4_ingame_med", "a4_resume_med", "a4_abort_med", "a4_options_med", "", ""};

Window g;

// "crash" counts here although LayoutFor has no layout for it: such a level resets its hints and
// shows a normal menu.
bool IsMatch3(const std::string& mode) {
  return mode == "normal" || mode == "bonus" || mode == "puzzle" || mode == "crash";
}

// A button the layout names but the menu lacks is said once, at the open; the menu goes on
// without it.
void Bind(const char* name, void (*on_click)()) {
  // An empty name is a button the layout does without, so it is skipped before the lookup and logs
  // no error.
  if (name[0] == '\0') return;
  const qelt_engine::Gui::ButtonHandle button = qelt_engine::GetChildButton(g.menu, name);
  if (!button) {
    qelt_engine::Log(qelt_engine::LogLevel::Error, "a4_ingame", __LINE__,
                     std::string("in-game menu button [") + name + "] not found");
    return;
  }
  BindButton(button, on_click);
}

}  // namespace

// The timer matters only when no mode matches: "bonus" gives kBonus whether timed or not, while
// "crash" with timed false falls through to kNormalRelax. The result refers to a constant, so it
// stays valid after the call.
const Layout& LayoutFor(const std::string& mode, bool timed) {
  if (mode == "bonus") return kBonus;
  if (mode == "puzzle") return kPuzzle;
  if (mode == "med") return kMed;
  return timed ? kNormalTimed : kNormalRelax;
}

void Open() {
  // Recorded alone, so that a trace shows what the open sets going.
  CallLog::Record("_A4_INGAME::Open");
  // Esc and the menu button in one frame open it twice: the second keeps the flag the first found,
  // or the level would stay modal after the close.
  const bool was_open = IsScreenOpen(ScreenId::InGameMenu);
  // Read before g is replaced below, which would wipe it.
  const bool saved_modal = g.savedModal;
  OpenScreen(ScreenId::InGameMenu);
  g = Window();
  g.LoadFrame("win_medium_2");
  g.body = qelt_engine::NodeFactory::Instance().LoadNamedNode("a4_win");
  if (g.frame && g.body) g.frame->AddChild(g.body, false);
  g.LoadShadow();
  const Layout& layout = LayoutFor(CurrentLevel.mode, CurrentLevel.timed);
  g.menu = qelt_engine::GetMenu(layout.menu);
  if (g.menu) {
    Bind(layout.resume, OnResume);
    Bind(layout.abort, OnAbort);
    Bind(layout.options, OnOptions);
    Bind(layout.help, OnHelp);
    Bind(layout.restart, OnRestart);
    if (g.frame) g.frame->AddChild(g.menu, false);
  }
  child_open = false;
  g.Appear();
  // Comes after Appear so that the first open's value is the one that stays in g.
  if (was_open) g.savedModal = saved_modal;
  const std::string& mode = CurrentLevel.mode;
  if (IsMatch3(mode)) _G_GAME::ResetHints();
  // The "med" level's own menu makes way for this one; OnResume brings it back.
  if (mode == "med") _G_GAME_ISPY::HideMenu();
  LevelPausedFlag = true;
}

void Input() {
  if (child_open || g.IsBusy()) return;
  g.Input(OnResume);
}

void Update() {
  if (!g.Update()) return;
  g.RestoreModal();
  LevelPausedFlag = false;
  CloseScreen(ScreenId::InGameMenu);
}

void Render() { g.Render(); }

// g keeps its nodes here, so the same menu can be shown again when the screen's flags are set
// without Open.
void ForceClose() {
  CallLog::Scope log("_A4_INGAME::ForceClose");
  g.RestoreModal();
  LevelPausedFlag = false;
  CloseScreen(ScreenId::InGameMenu);
}

// The "med" menu returns as soon as the close starts, while the level stays paused until Update
// sees the animation end.
void OnResume() {
  CallLog::Record("_A4_INGAME::OnResume");
  g.Close();
  if (CurrentLevel.mode == "med") _G_GAME_ISPY::ShowMenu();
}

void OnAbort() { _A14_ABORT::Open(); }
void OnOptions() { _A5_OPTIONS::Open(); }
void OnHelp() { _A44_GAMEHELP::Open(); }

// A puzzle restarts straight away; in the other modes the confirm dialog comes first and nothing
// is reverted here.
void OnRestart() {
  CallLog::Record("_A4_INGAME::OnRestart");
  if (CurrentLevel.mode != "puzzle") {
    _A11_CONFIRM::Open(ConfirmKind::GameRestart);
    return;
  }
  // A restart the shell refuses (another transition runs) leaves the level as it is.
  if (!StartTransition(TransitionId::RestartLevel)) return;
  RevertLevelEarnings();
  GameLog("\n##### RESTART GAME #####\n");
}

const Window& WindowForTests() { return g; }

void ResetForTests() {
  g = Window();
  child_open = false;
}

}  // namespace tolvarin::_A4_INGAME
