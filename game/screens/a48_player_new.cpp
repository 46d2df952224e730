#include "game/screens/a48_player_new.h"

#include "game/citymap/m_main.h"
#include "game/screens/dialog.h"
#include "game/shell/call_log.h"
#include "game/shell/options.h"
#include "game/shell/player_list.h"
#include "game/shell/player_profile.h"
#include "game/shell/screens.h"
#include "game/story/save_points.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::_A48_PLAYER_NEW {
namespace {

// Its opening comes with the window; the closing puts the modal flag back already.
DialogWindow g_window;

}  // namespace

void Input() {}
void Update() {}
void Render() {}

bool CreateProfile() {
  if (!CreateTempProfile()) return false;
  qelt_engine::Sound::SetVolume(0, Options.sound_volume);
  qelt_engine::Sound::SetVolume(1, Options.music_volume);
  _M_MAIN.Reset();
  ApplySavePoint(CurrentProfile.save_point);
  return true;
}

void ForceClose() {
  CallLog::Scope log("_A48_PLAYER_NEW::ForceClose");
  CloseScreen(ScreenId::NewPlayer);
  g_window.RestoreModal();
}

void ResetForTests() { g_window = DialogWindow(); }

}  // namespace tolvarin::_A48_PLAYER_NEW
