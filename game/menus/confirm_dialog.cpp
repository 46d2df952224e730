/*
 * Runs the confirmation dialog from one table that maps each kind to its content, buttons and the
 * window below. Open stores the kind, and Build blocks that window and puts the nodes together. A
 * button only records the answer and starts the close animation; once Update sees the animation
 * end, Finish unblocks the window and carries out the answer. Build and Finish both look the kind
 * up again, so it must stay the same while the dialog is open.
 */
#include "game/menus/confirm_dialog.h"

#include "game/base/game_log.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/city_map.h"
#include "game/heroes/hero_mode.h"
#include "game/level/level_booking.h"
#include "game/level/windows/pause_menu.h"
#include "game/menus/main_menu.h"
#include "game/menus/options_window.h"
#include "game/minigames/crash_puzzle.h"
#include "game/players/player_list_window.h"
#include "game/profile/player_profile.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin::_A11_CONFIRM {
namespace {

// The window each kind holds while it is open.
enum class Below { kOptions, kPlayers, kHeroMode, kPuzzle, kMainMenu, kInGameMenu };

// One row of the table below. A notice fills ok and leaves yes and no empty; a question does the
// reverse.
struct KindData {
  ConfirmKind kind;
  const char* content;
  const char* menu;
  // Empty where the kind has no such button.
  const char* ok;
  const char* yes;
  const char* no;
  Below below;
};

// A new kind needs a row here, and a case in Finish if its answer does more than close the dialog.
constexpr KindData kKinds[] = {
    {ConfirmKind::Restart, "a11_win_restart", "a11_restart", "a11_restart_ok", "", "",
     Below::kOptions},
    {ConfirmKind::PlayerActiveDelete, "a11_win_player_active_delete", "a11_player_active_delete",
     "a11_player_active_delete_ok", "", "", Below::kPlayers},
    {ConfirmKind::ChangeDif, "a11_win_change_dif", "a11_change_dif", "a11_change_dif_ok", "", "",
     Below::kOptions},
    {ConfirmKind::ExtraLevelDone, "a11_win_extra_level_done", "a11_extra_level_done", "",
     "a11_extra_yes", "a11_extra_no", Below::kHeroMode},
    {ConfirmKind::PuzzleMenu, "a11_win_p_menu", "a11_p_menu", "", "a11_p_menu_yes", "a11_p_menu_no",
     Below::kPuzzle},
    {ConfirmKind::NewLap, "a11_win_newlap", "a11_newlap", "", "a11_newlap_yes", "a11_newlap_no",
     Below::kMainMenu},
    {ConfirmKind::GameRestart, "a11_win_gamerestart", "a11_gamerestart", "", "a11_gamerestart_yes",
     "a11_gamerestart_no", Below::kInGameMenu},
    {ConfirmKind::ExtraForbidden, "a11_win_extraforb", "a11_extraforb", "a11_extraforb_ok", "", "",
     Below::kHeroMode},
};

const char* const kFrame = "win_light_small_2";

ConfirmWindow g;

// Null for a kind without a row; the callers then build no nodes, block no window and run no
// action.
const KindData* FindKind(ConfirmKind kind) {
  for (const KindData& k : kKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

// Gives a reference, so that Build sets and Finish clears the same flag through one lookup.
bool& BlockedFlag(Below below) {
  switch (below) {
    case Below::kOptions: return _A5_OPTIONS::blocked;
    case Below::kPlayers: return _A9_PLAYERS::blocked;
    case Below::kHeroMode: return _A18_HEROMODE::blocked;
    case Below::kPuzzle: return _P_MAIN.blocked;
    case Below::kMainMenu: return _A2_MAINMENU::blocked;
    // The in-game menu keeps its flag under another name; leaving the switch leads to it and also
    // gives the function a return on every path.
    case Below::kInGameMenu: break;
  }
  return _A4_INGAME::child_open;
}

DialogLook LookFor(bool small) {
  DialogLook look;
  look.appearFx = "win_modal_app_norm";
  look.alwaysDims = small;
  if (small) {
    look.disappearFx = "win_modal_dis_norm";
    look.appearSound = "win_small_app";
    look.disappearSound = "win_small_dis";
  }
  return look;
}

}  // namespace

void Open(ConfirmKind kind) {
  g.kind = kind;
  // Cleared at each opening, so a yes from an earlier question cannot count when this one is
  // closed by Esc.
  g.answeredYes = false;
  OpenScreen(ScreenId::Confirm);
  _M_MAIN.CloseSpeechWindows();
  // Has to be known before LookFor, which chooses effects, sounds and dimming by it.
  g.small = FindKind(kind) != nullptr;
  g.look = LookFor(g.small);
  Build();
  g.Appear();
}

void Build() {
  g.frame.reset();
  g.shadow.reset();
  g.content.reset();
  g.menu.reset();
  const KindData* data = FindKind(g.kind);
  if (data == nullptr) return;
  BlockedFlag(data->below) = true;
  // This kind also switches the map off; Finish switches it on again whatever the answer.
  if (g.kind == ConfirmKind::NewLap) _M_MAIN.Disable();
  g.LoadFrame(kFrame);
  g.content = qelt_engine::NodeFactory::Instance().LoadNamedNode(data->content);
  g.frame->AddChild(g.content, false);
  g.LoadShadow();
  BindButtons();
}

void BindButtons() {
  const KindData* data = FindKind(g.kind);
  if (data == nullptr) return;
  g.menu = qelt_engine::GetMenu(data->menu);
  // Without the menu node the window still opens, but with no buttons bound.
  if (!g.menu) return;
  g.BindButton(data->ok, OnOk);
  g.BindButton(data->yes, OnYes);
  g.BindButton(data->no, OnNo);
  g.frame->AddChild(g.menu, false);
}

void Input() { g.Input(); }

void Update() {
  if (g.Update()) Finish();
}

void Render() { g.Render(); }

void Close() { g.Close(); }

void Finish() {
  // The dialog is fully closed and the window below free before the kind's action runs, since that
  // action may start a transition.
  g.RestoreModal();
  CloseScreen(ScreenId::Confirm);
  const KindData* data = FindKind(g.kind);
  if (data == nullptr) return;
  BlockedFlag(data->below) = false;
  switch (g.kind) {
    case ConfirmKind::ExtraLevelDone:
      if (g.answeredYes) _A18_HEROMODE::PlayExtraLevel();
      break;
    case ConfirmKind::PuzzleMenu:
      if (g.answeredYes) {
        GameLog("\n##### ABORT MINIGAME #####\n");
        StartTransition(TransitionId::CrashToMenu);
      }
      break;
    case ConfirmKind::NewLap:
      _M_MAIN.Enable();
      if (g.answeredYes) {
        // The lap is counted before the map opens: a player on lap 1 who answers yes goes there on
        // lap 2.
        CurrentProfile.play_lap += 1;
        _A2_MAINMENU::GoToMap(1);
      }
      break;
    case ConfirmKind::GameRestart:
      // A restart the shell refuses (another transition runs) leaves the level as it is.
      if (g.answeredYes && StartTransition(TransitionId::RestartLevel)) {
        RevertLevelEarnings();
        GameLog("\n##### RESTART GAME #####\n");
      }
      break;
    // A notice has no answer to check, so OK and Esc both lead back to the menu.
    case ConfirmKind::ExtraForbidden: StartTransition(TransitionId::HeroModeToMenu); break;
    // Restart, PlayerActiveDelete and ChangeDif need nothing beyond the unblocking above.
    default: break;
  }
}

void OnOk() { Close(); }
void OnYes() {
  // The answer must be in place before the close starts, because Finish reads it when the
  // animation has ended.
  g.answeredYes = true;
  Close();
}
void OnNo() {
  g.answeredYes = false;
  Close();
}

const ConfirmWindow& WindowForTests() { return g; }
void ResetForTests() { g = ConfirmWindow(); }

}  // namespace tolvarin::_A11_CONFIRM
