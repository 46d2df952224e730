#include "game/screens/a5_options.h"

#include "game/citymap/m_main.h"
#include "game/level/a4_ingame.h"
#include "game/screens/a2_mainmenu.h"
#include "game/screens/dialog.h"
#include "game/shell/call_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/screens.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/resources/qelt_resource_manager.h"

namespace tolvarin::_A5_OPTIONS {

bool blocked = false;

namespace {

const char* const kGroup = "5";

struct Window {
  bool open = false;
  // ModalFlag as it was before the window set it.
  bool savedModal = false;
  qelt_engine::NodeHandle shadow, panel;
  qelt_engine::Gui::MenuHandle menu;
};
Window g;

void Draw(const qelt_engine::NodeHandle& node) {
  if (node) qelt_engine::UpdateAndDrawTree(node);
}

}  // namespace

void Open() {
  CallLog::Scope log("_A5_OPTIONS::Open");
  OpenScreen(ScreenId::Options);
  blocked = false;
  _A2_MAINMENU::blocked = true;
  _A4_INGAME::blocked = true;
  if (IsScreenOpen(ScreenId::MainMenu)) _M_MAIN.Disable();

  qelt_engine::ResourceManager::LoadGroup(kGroup);
  const bool savedModal = g.open ? g.savedModal : ModalFlag;
  g = Window();
  g.open = true;
  g.savedModal = savedModal;
  ModalFlag = true;
  qelt_engine::NodeFactory& factory = qelt_engine::NodeFactory::Instance();
  if (!g.savedModal) g.shadow = factory.LoadNamedNode(kDialogShadowNode);
  g.panel = factory.LoadNamedNode("a5_panel");
  g.menu = qelt_engine::GetMenu("demo_menu");
}

void Input() {
  if (blocked) return;
  if (KeyCancel.IsReleased()) {
    Hide();
    return;
  }
  // The menu may be let go during its own input (a window mode switch closes the window).
  const qelt_engine::Gui::MenuHandle menu = g.menu;
  if (menu) menu->ProcessInput();
}
void Update() {}
void Render() {
  Draw(g.shadow);
  Draw(g.panel);
  Draw(g.menu);
}

void Hide() {
  _A2_MAINMENU::blocked = false;
  _A4_INGAME::blocked = false;
  if (IsScreenOpen(ScreenId::MainMenu)) {
    _A2_MAINMENU::ShowPanels();
    _M_MAIN.Enable();
  }
  CloseScreen(ScreenId::Options);
  if (g.open) ModalFlag = g.savedModal;
  Release();
}

const qelt_engine::Gui::MenuHandle& MenuForTests() { return g.menu; }

void Release() {
  if (g.open) qelt_engine::ResourceManager::UnloadGroup(kGroup);
  g = Window();
}

}  // namespace tolvarin::_A5_OPTIONS
