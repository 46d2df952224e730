/*
 * Runs one file-wide ExitWindow and hands it the screen's input, update and render calls. Open
 * builds the window before starting its appearance, then takes the map and the menu out of play.
 * Finish reverses this, and is reached only from Update, on the frame the window's own update
 * returns true.
 */
#include "game/menus/exit_dialog.h"

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/city_map.h"
#include "game/menus/exit_window.h"
#include "game/menus/main_menu.h"
#include "qelt_engine/resources/qelt_resource_manager.h"

namespace tolvarin::_A10_EXIT {
namespace {

const char* const kGroup = "10";

ExitWindow g;

void Finish() {
  ReleaseGroup();
  g.RestoreModal();
  // A plain flag, not a counter: one clear undoes Open's setting.
  _A2_MAINMENU::blocked = false;
  _A2_MAINMENU::ShowPanels();
  _M_MAIN.Enable();
  CloseScreen(ScreenId::Exit);
}

}  // namespace

void Open() {
  OpenScreen(ScreenId::Exit);
  _M_MAIN.CloseSpeechWindows();
  qelt_engine::ResourceManager::LoadGroup(kGroup);
  ExitCallbacks callbacks;
  callbacks.onYes = OnYes;
  callbacks.onNo = OnNo;
  callbacks.onYesEnter = OnYesEnter;
  callbacks.onYesLeave = OnYesLeave;
  callbacks.onNoEnter = OnNoEnter;
  callbacks.onNoLeave = OnNoLeave;
  g.Build("a10_win", callbacks);
  g.Appear();
  _M_MAIN.Disable();
  _A2_MAINMENU::blocked = true;
}

void Input() { g.Input(); }

void Update() {
  if (g.Update()) Finish();
}

void Render() { g.Render(); }

void Close() { g.Close(); }

void ReleaseGroup() { qelt_engine::ResourceManager::UnloadGroup(kGroup); }

void OnYes() { StartTransition(TransitionId::Quit); }
void OnNo() { Close(); }
void OnYesEnter() { g.ShowFace(ExitFace::Yes); }
void OnNoEnter() { g.ShowFace(ExitFace::No); }
// Leaving either answer gives the normal face; ShowFace sets all three nodes, so the face shown
// before doesn't matter.
void OnYesLeave() { g.ShowFace(ExitFace::Normal); }
void OnNoLeave() { g.ShowFace(ExitFace::Normal); }

const ExitWindow& WindowForTests() { return g; }
void ResetForTests() { g.Reset(); }

}  // namespace tolvarin::_A10_EXIT
