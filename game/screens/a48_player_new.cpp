/*
 * Asks whether to create a new player, through a question window whose answers are OnYes and OnNo.
 * Yes creates a temporary profile and starts the transition to the intro; No, or a failed
 * creation, just closes the window.
 */
#include "game/screens/a48_player_new.h"

#include "game/citymap/m_main.h"
#include "game/screens/a9_players.h"
#include "game/screens/player_dialogs.h"
#include "game/shell/call_log.h"
#include "game/shell/options.h"
#include "game/shell/player_list.h"
#include "game/shell/player_profile.h"
#include "game/shell/screens.h"
#include "game/shell/transitions.h"
#include "game/story/save_points.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::_A48_PLAYER_NEW {
namespace {

DialogWindow g;

}  // namespace

void Open() {
  player_dialogs::OpenQuestion(&g, ScreenId::NewPlayer, "a48_win", "a48_player_new", "a48_yes",
                               OnYes, "a48_no", OnNo);
}

void Input() { g.Input(); }

void Close() { g.Close(); }

void Update() { player_dialogs::UpdateQuestion(&g, ScreenId::NewPlayer); }

void Render() { g.Render(); }

void OnYes() {
  if (CreateProfile())
    StartTransition(TransitionId::NewPlayerToIntro);
  else
    Close();
}

void OnNo() { Close(); }

bool CreateProfile() {
  // On failure the volumes, the map and the save point stay as they were.
  if (!CreateTempProfile()) return false;
  qelt_engine::Sound::SetVolume(0, Options.sound_volume);
  qelt_engine::Sound::SetVolume(1, Options.music_volume);
  // The reset comes before the save point, so that it cannot undo what the save point sets.
  _M_MAIN.Reset();
  ApplySavePoint(CurrentProfile.save_point);
  return true;
}

// Closes the screen without the window's own Close. The modal state is restored only while the
// player screen is open, but that screen is unblocked in either case.
void ForceClose() {
  CallLog::Scope log("_A48_PLAYER_NEW::ForceClose");
  if (IsScreenOpen(ScreenId::Players)) g.RestoreModal();
  _A9_PLAYERS::blocked = false;
  CloseScreen(ScreenId::NewPlayer);
}

const DialogWindow& WindowForTests() { return g; }
void ResetForTests() { g = DialogWindow(); }

}  // namespace tolvarin::_A48_PLAYER_NEW
