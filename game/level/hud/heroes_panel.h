// The level's small HUD panels: the menu, view and top panels (each in its own module) and the
// heroes panel. STAND-IN (the heroes panel): its set-up, show and hide only record themselves, its
// per-frame steps do nothing, and its flags that the level scene asks are plain globals; the panel
// comes with the HUD.
#pragma once

#include <string>

#include "game/level/hud/caption_panel.h"
#include "game/level/hud/menu_panel.h"
#include "game/level/hud/view_panel.h"

namespace tolvarin {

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
// The menu, view and top panels' nodes let go (the game's end).
void ReleaseHudPanels();

}  // namespace tolvarin
