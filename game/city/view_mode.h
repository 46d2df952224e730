// The view mode (screen 31): the main menu's panels or the map HUD slide out of the way so that
// the player can look at the city, and only a small panel with a back button shows, which itself
// slides out while the mouse rests outside it. Opened by the view buttons and by idleness; in idle
// mode no panel shows and the first movement ends the view.
//
// Rules easy to break:
// - Not a dialog: no shadow, no ModalFlag; the city map takes input while the view is open.
// - The rest that hides the panel counts only once its slide has ended, and only while the mouse is
//   outside the hit area "main" (a missing area never holds the pointer).
// - Esc vanishes the view at any time, also during the slide-in; the window closes when the
//   vanishing slide ends (a panel without an effect has ended at once).
#pragma once

#include "game/base/screen_entry.h"
#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin::_A31_VIEW {

// Set while a window over the view (the build information, the hero-win scene) holds its input.
extern bool blocked;

// origin 0 from the main menu, 1 from the map HUD; idle when the player's rest opened it.
void Open(int origin, bool idle);
void Input();
void Update();
void Render();

void ShowPanel();
void HidePanel();
// The panel's last slide-out; the window closes when it ends.
void Vanish();
void OnBack();

// Closes the view mode and brings back the interface it hid.
void Close();

// For tests.
struct ViewState {
  int origin = 0;
  bool idleMode = false;
  bool panelShown = false;
  bool firstShow = false;
  bool vanishing = false;
  int shownMs = 0;
  int showTime = 0;
};
const ViewState& StateForTests();
qelt_engine::NodeHandle PanelForTests();
// The module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{ScreenId::View, Input, Update, Render, ResetForTests, nullptr};

}  // namespace tolvarin::_A31_VIEW
