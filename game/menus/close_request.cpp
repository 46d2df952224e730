/*
 * Asks the player to confirm before the program quits. Open loads the window's resource group and
 * wires the two answers; No starts the close animation, and Update unloads the group and restores
 * the modal flag when it ends. Yes quits without waiting for that.
 */
#include "game/menus/close_request.h"

#include "game/base/screen_flags.h"
#include "game/city/city_map.h"
#include "game/level/level_booking.h"
#include "game/menus/exit_window.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::_A22_EXIT {
namespace {

const char* const kGroup = "10";

ExitWindow g;

void QuitNow() {
  qelt_engine::Core::Quit();
  qelt_engine::Sound::StopMusic();
}

void Finish() {
  ReleaseGroup();
  g.RestoreModal();
  CloseScreen(ScreenId::CloseRequest);
}

}  // namespace

void Open() {
  // With one of these screens open there is no question: the program quits at once.
  if (IsScreenOpen(ScreenId::Logo) || IsScreenOpen(ScreenId::Comics) ||
      IsScreenOpen(ScreenId::Exit)) {
    QuitNow();
    return;
  }
  OpenScreen(ScreenId::CloseRequest);
  _M_MAIN.CloseSpeechWindows();
  // Loaded before Build, so the group's resources are there when the window is made.
  qelt_engine::ResourceManager::LoadGroup(kGroup);
  ExitCallbacks callbacks;
  callbacks.onYes = OnYes;
  callbacks.onNo = OnNo;
  callbacks.onYesEnter = OnYesEnter;
  callbacks.onYesLeave = OnYesLeave;
  callbacks.onNoEnter = OnNoEnter;
  callbacks.onNoLeave = OnNoLeave;
  g.Build("a22_win", callbacks);
  g.Appear();
}

void Input() { g.Input(); }

void Update() {
  if (g.Update()) Finish();
}

void Render() { g.Render(); }

void Close() { g.Close(); }

void ReleaseGroup() { qelt_engine::ResourceManager::UnloadGroup(kGroup); }

// Quits first, then takes back the level's earnings; No leaves them alone.
void OnYes() {
  QuitNow();
  RevertLevelEarnings();
}
void OnNo() { Close(); }
void OnYesEnter() { g.ShowFace(ExitFace::Yes); }
void OnNoEnter() { g.ShowFace(ExitFace::No); }
void OnYesLeave() { g.ShowFace(ExitFace::Normal); }
void OnNoLeave() { g.ShowFace(ExitFace::Normal); }

const ExitWindow& WindowForTests() { return g; }
void ResetForTests() { g.Reset(); }

}  // namespace tolvarin::_A22_EXIT
