#include "game/screens/a5_options.h"

#include "game/citymap/m_main.h"
#include "game/level/a4_ingame.h"
#include "game/screens/a2_mainmenu.h"
#include "game/screens/dialog.h"
#include "game/shell/call_log.h"
#include "game/shell/screens.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/resources/qelt_resource_manager.h"

namespace tolvarin::_A5_OPTIONS {

bool blocked = false;

namespace {

const char* const kGroup = "5";

// The panel is the frame; the menu is drawn over it, not under it.
struct Window : DialogWindow {
  bool open = false;
};
Window g;

}  // namespace

void Open() {
  CallLog::Scope log("_A5_OPTIONS::Open");
  OpenScreen(ScreenId::Options);
  blocked = false;
  _A2_MAINMENU::blocked = true;
  _A4_INGAME::child_open = true;
  if (IsScreenOpen(ScreenId::MainMenu)) _M_MAIN.Disable();

  qelt_engine::ResourceManager::LoadGroup(kGroup);
  // Opened again while open, it keeps the flag it found the first time.
  const bool was_open = g.open;
  const bool saved_modal = g.savedModal;
  g = Window();
  g.open = true;
  g.HoldModal();
  if (was_open) g.savedModal = saved_modal;
  if (!g.savedModal) g.LoadShadow();
  g.LoadFrame("a5_panel");
  g.menu = qelt_engine::GetMenu("demo_menu");
}

// The menu may be let go during its own input (a window mode switch closes the window).
void Input() {
  if (!blocked) g.Input(Hide);
}
void Update() {}
void Render() {
  g.Render();
  if (g.menu) qelt_engine::UpdateAndDrawTree(g.menu);
}

void Hide() {
  _A2_MAINMENU::blocked = false;
  _A4_INGAME::child_open = false;
  if (IsScreenOpen(ScreenId::MainMenu)) {
    _A2_MAINMENU::ShowPanels();
    _M_MAIN.Enable();
  }
  CloseScreen(ScreenId::Options);
  if (g.open) g.RestoreModal();
  Release();
}

const qelt_engine::Gui::MenuHandle& MenuForTests() { return g.menu; }

void Release() {
  if (g.open) qelt_engine::ResourceManager::UnloadGroup(kGroup);
  g = Window();
}

void ResetForTests() {
  Release();
  blocked = false;
}

}  // namespace tolvarin::_A5_OPTIONS
