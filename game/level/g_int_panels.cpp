/*
 * Four panels share one pattern: set-up, show and hide write their qualified name to the call log,
 * while input, update and render are empty. The view and heroes panels also keep plain flags that
 * other code reads and sets directly, since none of these calls changes them.
 */
#include "game/level/g_int_panels.h"

#include "game/shell/call_log.h"

namespace tolvarin {

namespace _G_INT_MENU {
void Init() { CallLog::Record("_G_INT_MENU::Init"); }
void Show() { CallLog::Record("_G_INT_MENU::Show"); }
void Hide() { CallLog::Record("_G_INT_MENU::Hide"); }
void Input() {}
void Render() {}
}  // namespace _G_INT_MENU

namespace _G_INT_VIEW {
bool view_on = false;
void Init() { CallLog::Record("_G_INT_VIEW::Init"); }
void Show() { CallLog::Record("_G_INT_VIEW::Show"); }
void Hide() { CallLog::Record("_G_INT_VIEW::Hide"); }
void Input() {}
void Render() {}
}  // namespace _G_INT_VIEW

namespace _G_INT_UP {
void Init() { CallLog::Record("_G_INT_UP::Init"); }
void Show() { CallLog::Record("_G_INT_UP::Show"); }
void Hide() { CallLog::Record("_G_INT_UP::Hide"); }
void Input() {}
void Render() {}
}  // namespace _G_INT_UP

namespace _G_INT_HERO {
bool chip_flying = false;
bool power_active = false;
std::string first_hero;
void Init() { CallLog::Record("_G_INT_HERO::Init"); }
void ShowPanel() { CallLog::Record("_G_INT_HERO::ShowPanel"); }
void HidePanel() { CallLog::Record("_G_INT_HERO::HidePanel"); }
void HideAllCovers() { CallLog::Record("_G_INT_HERO::HideAllCovers"); }
void Input() {}
void Update() {}
void Render() {}
bool IsChipFlying() { return chip_flying; }
bool IsPowerActive() { return power_active; }
}  // namespace _G_INT_HERO

// Only the view and heroes panels hold state here, so the menu and top panels need no reset. The
// call log is left as it is.
void ResetHudPanelsForTests() {
  _G_INT_VIEW::view_on = false;
  _G_INT_HERO::chip_flying = false;
  _G_INT_HERO::power_active = false;
  _G_INT_HERO::first_hero.clear();
}

}  // namespace tolvarin
