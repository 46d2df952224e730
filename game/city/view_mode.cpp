/*
 * Opens a look-around view over the main menu or the map HUD and later brings back what it hid.
 * Open blocks the interface that origin names and Close releases the same one, so origin must not
 * change in between. Meanwhile Input slides the panel in and out by mouse movement and rest.
 * Vanish starts the last slide, and Update waits for its end before it calls Close. All of them
 * share the one g_state.
 */
#include "game/city/view_mode.h"

#include <cmath>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/city/city_map.h"
#include "game/city/map_hud.h"
#include "game/menus/main_menu.h"
#include "game/ui/dialog.h"
#include "game/ui/hit_areas.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin::_A31_VIEW {
namespace {

using qelt_engine::hgeVector;
using qelt_engine::NodeHandle;

ViewState g_state;
NodeHandle g_panel;
qelt_engine::Gui::ButtonHandle g_back;
hgeVector g_showPos, g_hidePos;
float g_mouseX = 0.0f, g_mouseY = 0.0f;

hgeVector ReadPlace(const DataReader& table, const char* key) {
  const DataReader point = table.Sub(key);
  return hgeVector(point.Float(1), point.Float(2));
}

// The effect restarted from where the panel stands now (or from a given place).
void Slide(const char* fx, const hgeVector& from, const hgeVector& to) {
  if (!g_panel) return;
  // An effect the data lacks would never end; without one the slide has ended at once.
  StartWindowFx(g_panel, fx);
  if (g_panel->GetFx()) g_panel->GetFx()->Start(from.x, from.y, to.x, to.y);
}

hgeVector PanelPlace() { return g_panel ? g_panel->GetPosition() : hgeVector(); }

// 2 px or more on either axis.
bool Moved(float x, float y) {
  return static_cast<int>(std::fabs(x - g_mouseX)) > 1 ||
         static_cast<int>(std::fabs(y - g_mouseY)) > 1;
}

}  // namespace

bool blocked = false;

void Open(int origin, bool idle) {
  CallLog::Scope log("_A31_VIEW::Open", origin);
  OpenScreen(ScreenId::View);
  ViewState& s = g_state;
  s.idleMode = idle;
  s.firstShow = true;

  g_panel = qelt_engine::NodeFactory::Instance().LoadNamedNode("a31_main");
  g_back = qelt_engine::GetButton("a31_back");
  BindButton(g_back, OnBack);
  if (g_panel && g_back) g_panel->AddChild(g_back, false);

  const hgeVector mouse = qelt_engine::Input::GetMousePos();
  g_mouseX = mouse.x;
  g_mouseY = mouse.y;
  s.vanishing = false;

  const DataReader table = DataReader::Require(GameLua(), "a31_view", kGameDataFile);
  s.showTime = table.Int("show_time");
  g_showPos = ReadPlace(table, "panel_show_pos");
  g_hidePos = ReadPlace(table, "panel_hide_pos");
  // In idle mode ShowPanel returns at once, so the panel simply stays at this place.
  if (g_panel) g_panel->SetPosition(g_hidePos.x, g_hidePos.y, false);
  s.panelShown = false;
  ShowPanel();

  s.origin = origin;
  blocked = false;
  if (origin == 0) {
    _A2_MAINMENU::blocked = true;
    _A2_MAINMENU::HidePanels();
  } else {
    _A3_MAP::suspended = true;
    _A3_MAP::HidePanels();
  }
  _M_MAIN.Enable();
}

void ShowPanel() {
  ViewState& s = g_state;
  if (s.idleMode || s.panelShown) return;
  s.panelShown = true;
  s.shownMs = 0;
  // The first slide starts at the hide place; a later one starts wherever the hiding slide has got
  // to, so that turning round midway makes no jump.
  Slide("a31_show", s.firstShow ? g_hidePos : PanelPlace(), g_showPos);
  s.firstShow = false;
}

void HidePanel() {
  ViewState& s = g_state;
  if (s.idleMode || !s.panelShown) return;
  s.panelShown = false;
  s.shownMs = 0;
  Slide("a31_hide", PanelPlace(), g_hidePos);
}

// Unlike HidePanel this checks neither idle mode nor panelShown: the view must be able to end from
// idle mode and with the panel already hidden.
void Vanish() {
  g_state.vanishing = true;
  Slide("a31_vanish", PanelPlace(), g_hidePos);
}

void OnBack() { Vanish(); }

void Input() {
  ViewState& s = g_state;
  if (blocked || s.vanishing) return;
  const hgeVector mouse = qelt_engine::Input::GetMousePos();
  if (!s.panelShown && Moved(mouse.x, mouse.y)) {
    if (s.idleMode) {
      Vanish();
      return;
    }
    ShowPanel();
  }
  if (s.panelShown && qelt_engine::IsFxFinished(g_panel) &&
      !TestMouseIntersect("a31_view", "main")) {
    // Time with the mouse over the area is left out but does not restart the count, which goes
    // back to 0 when the panel is shown or hidden. With a showTime of 2000, 1500 ms outside, a
    // visit to the area and 501 ms more outside hide the panel.
    s.shownMs += qelt_engine::GetFrameDeltaMs();
    if (s.shownMs > s.showTime) HidePanel();
  }
  if (KeyCancel.IsReleased()) {
    Vanish();
    return;
  }
  if (g_back) g_back->ProcessInput();
  // Movement is measured from one pass to the next, not from where the mouse came to rest: a drift
  // of 1 px a frame does not bring the panel back. A blocked frame returns before this and keeps
  // the old point, so a move made meanwhile counts once the block ends.
  g_mouseX = mouse.x;
  g_mouseY = mouse.y;
}

void Update() {
  if (!g_state.vanishing || !qelt_engine::IsFxFinished(g_panel)) return;
  // Cleared before Close so that the next Update does not close the view a second time.
  g_state.vanishing = false;
  Close();
}

void Render() {
  if (g_panel) qelt_engine::UpdateAndDrawTree(g_panel);
}

void Close() {
  CallLog::Scope log("_A31_VIEW::Close");
  CloseScreen(ScreenId::View);
  if (g_state.origin == 0) {
    _A2_MAINMENU::blocked = false;
    _A2_MAINMENU::ShowPanels();
  } else {
    _A3_MAP::suspended = false;
    _A3_MAP::ShowPanels();
    _M_MAIN.Enable();
  }
}

const ViewState& StateForTests() { return g_state; }
NodeHandle PanelForTests() { return g_panel; }

void ResetForTests() {
  blocked = false;
  g_state = ViewState();
  g_panel.reset();
  g_back.reset();
  g_showPos = g_hidePos = hgeVector();
  g_mouseX = g_mouseY = 0.0f;
}

}  // namespace tolvarin::_A31_VIEW
