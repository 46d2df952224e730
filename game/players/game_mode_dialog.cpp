/*
 * Shows the timed or relaxed choice, stores it in CurrentProfile and then lets the map reel
 * continue. A button leads to Choose, which writes the profile and starts the closing; Update
 * waits for the animation to end before it unloads the resources, restores the modal flag and
 * closes the screen. The reel is resumed last, when this screen is already closed.
 */
#include "game/players/game_mode_dialog.h"

#include "game/base/call_log.h"
#include "game/base/screen_flags.h"
#include "game/city/city_map.h"
#include "game/players/player_dialogs.h"
#include "game/profile/player_profile.h"
#include "game/story/map_reel.h"
#include "qelt_engine/resources/qelt_resource_manager.h"

namespace tolvarin::_A20_DIF {
namespace {

DialogWindow g;

void Choose(bool timed) {
  CurrentProfile.dif = 1;
  CurrentProfile.is_time = timed;
  Close();
}

}  // namespace

void Open() {
  CallLog::Scope log("_A20_DIF::Open");
  OpenScreen(ScreenId::Difficulty);
  _M_MAIN.CloseSpeechWindows();
  player_dialogs::Build(&g, "a20_win", "a20_dif", "a20_timed", OnTimed, "a20_relax", OnRelax);
  // Over another modal window it draws no second shadow.
  g.look.alwaysDims = false;
  // Has to stay after the override above, which in turn must follow Build: Build fills the look
  // from SmallLook, where alwaysDims is true.
  g.Appear();
}

void Input() {
  if (g.IsBusy()) return;
  // The handle is copied, so this call does not depend on g.menu staying in place should a
  // button's callback replace g.
  const qelt_engine::Gui::MenuHandle held = g.menu;
  if (held) held->ProcessInput();
}

void Close() { g.Close(); }

void ReleaseGroup() { qelt_engine::ResourceManager::UnloadGroup("20"); }

void Update() {
  if (!g.Update()) return;
  ReleaseGroup();
  g.RestoreModal();
  CloseScreen(ScreenId::Difficulty);
  _A30_REEL::Continue();
}

void Render() { g.Render(); }

void OnTimed() { Choose(true); }
void OnRelax() { Choose(false); }

const DialogWindow& WindowForTests() { return g; }
void ResetForTests() { g = DialogWindow(); }

}  // namespace tolvarin::_A20_DIF
