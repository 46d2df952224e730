/*
 * Asks whether to start a new player and, on Yes, makes the profile and requests the transition to
 * the intro. There are two ways out: Close plays the animation and Update then frees the list,
 * while ForceClose does the same clearing up at once. OnYes takes the animated way only when no
 * profile could be made.
 */
#include "game/players/new_player_dialog.h"

#include "game/base/call_log.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/city_map.h"
#include "game/players/player_dialogs.h"
#include "game/players/player_list_window.h"
#include "game/profile/options.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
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
  // On success the window is left open here; closing it falls to the transition.
  if (CreateProfile())
    StartTransition(TransitionId::NewPlayerToIntro);
  else
    Close();
}

void OnNo() { Close(); }

bool CreateProfile() {
  // Comes before everything else, so that a full list leaves volumes, map and progress untouched.
  if (!CreateTempProfile()) return false;
  qelt_engine::Sound::SetVolume(0, Options.sound_volume);
  qelt_engine::Sound::SetVolume(1, Options.music_volume);
  // The map is reset before the save point is applied, so that the reset cannot undo anything the
  // save point sets.
  _M_MAIN.Reset();
  ApplySavePoint(CurrentProfile.save_point);
  return true;
}

void ForceClose() {
  CallLog::Scope log("_A48_PLAYER_NEW::ForceClose");
  if (IsScreenOpen(ScreenId::Players)) g.RestoreModal();
  // Cleared whether or not the list is still open, or a list opened later could find itself
  // blocked.
  _A9_PLAYERS::blocked = false;
  CloseScreen(ScreenId::NewPlayer);
}

const DialogWindow& WindowForTests() { return g; }
void ResetForTests() { g = DialogWindow(); }

}  // namespace tolvarin::_A48_PLAYER_NEW
