/*
 * Records the heroes panel's calls, keeps its flags as plain globals, and clears the state of all
 * four small panels. Release covers the three panels with their own modules; the test reset builds
 * on it and adds the heroes flags.
 */
#include "game/level/hud/heroes_panel.h"

#include "game/base/call_log.h"

namespace tolvarin {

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

// The heroes panel is left out because it holds no nodes here, just two flags and a name.
void ReleaseHudPanels() {
  _G_INT_MENU::ResetForTests();
  _G_INT_VIEW::ResetForTests();
  _G_INT_UP::ResetForTests();
}

void ResetHudPanelsForTests() {
  ReleaseHudPanels();
  _G_INT_HERO::chip_flying = false;
  _G_INT_HERO::power_active = false;
  _G_INT_HERO::first_hero.clear();
}

}  // namespace tolvarin
