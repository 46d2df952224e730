/*
 * Asks whether to delete the active player: Open sets up the question window with OnYes and OnNo
 * as its answers, and the handlers pass on to that window.
 */
#include "game/screens/a17_player_delete.h"

#include "game/screens/a9_players.h"
#include "game/screens/player_dialogs.h"
#include "game/shell/player_list.h"
#include "game/shell/screens.h"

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
  // Deletes the player who is active when the answer is given; Open remembers none.
  DeleteProfile(ProfileList.active_num);
  Close();
  // Comes after the deletion, so that the player screen shows the changed list.
  _A9_PLAYERS::RefreshSlots();
  _A9_PLAYERS::UpdateAddButton();
}

void OnNo() { Close(); }

const DialogWindow& WindowForTests() { return g; }
void ResetForTests() { g = DialogWindow(); }

}  // namespace tolvarin::_A17_PLAYER_DELETE
