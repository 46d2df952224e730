// The level's menu, view, top and heroes panels. STAND-IN: each set-up, show and hide only records
// itself, the per-frame steps do nothing, and the heroes panel's flags that the level scene asks
// are plain globals; the panels come with the HUD.
#pragma once

#include <string>

namespace tolvarin {

namespace _G_INT_MENU {
void Init();
void Show();
void Hide();
void Input();
void Render();
}  // namespace _G_INT_MENU

namespace _G_INT_VIEW {
// The view mode runs: the HUD and the field are hidden and the hints keep still.
extern bool view_on;
void Init();
void Show();
void Hide();
void Input();
void Render();
}  // namespace _G_INT_VIEW

namespace _G_INT_UP {
void Init();
void Show();
void Hide();
void Input();
void Render();
}  // namespace _G_INT_UP

namespace _G_INT_HERO {
// A chip flies to a hero slot; a hero power is armed or runs; the first slot's hero.
extern bool chip_flying;
extern bool power_active;
extern std::string first_hero;
void Init();
void ShowPanel();
void HidePanel();
// The hover hints of the heroes panel.
void HideAllCovers();
void Input();
void Update();
void Render();
bool IsChipFlying();
bool IsPowerActive();
}  // namespace _G_INT_HERO

// The four panels' globals as before the first level.
void ResetHudPanelsForTests();

}  // namespace tolvarin
