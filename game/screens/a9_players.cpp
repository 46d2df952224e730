#include "game/screens/a9_players.h"

#include "game/shell/call_log.h"
#include "game/shell/player_list.h"
#include "game/shell/screens.h"

namespace tolvarin::_A9_PLAYERS {
namespace {

// ModalFlag as it was when the window opened (its opening comes with the window).
bool g_saved_modal = false;

}  // namespace

void Input() {}
void Update() {}
void Render() {}

void Close() {
  CallLog::Scope log("_A9_PLAYERS::Close");
  CloseScreen(ScreenId::Players);
  ModalFlag = g_saved_modal;
  SaveProfileList();
}

}  // namespace tolvarin::_A9_PLAYERS
