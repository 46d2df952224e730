/*
 * Ties the delete question to the shared question helpers: Open builds it and blocks the list, a
 * button handler starts the closing, and Update unblocks the list once that has ended.
 */
#include "game/players/delete_player_dialog.h"

#include "game/base/screen_flags.h"
#include "game/players/player_dialogs.h"
#include "game/players/player_list_window.h"
#include "game/profile/player_list.h"

namespace tolvarin::_A17_PLAYER_DELETE {
namespace {

DialogWindow g;

}  // namespace

void Open() {
  player_dialogs::OpenQuestion(&g, ScreenId::DeletePlayer, "a17_win", "a17_player_delete",
                               "a17_yes", OnYes, "a17_no", OnNo);
}

void Input() { g.Input(); }

void Close() { g.Close(); }

void Update() { player_dialogs::UpdateQuestion(&g, ScreenId::DeletePlayer); }

void Render() { g.Render(); }

void OnYes() {
  // The entry goes first, so that the slots and the add button are refreshed from the shortened
  // list while this window is still closing.
  DeleteProfile(ProfileList.active_num);
  Close();
  _A9_PLAYERS::RefreshSlots();
  _A9_PLAYERS::UpdateAddButton();
}

void OnNo() { Close(); }

const DialogWindow& WindowForTests() { return g; }
void ResetForTests() { g = DialogWindow(); }

}  // namespace tolvarin::_A17_PLAYER_DELETE
