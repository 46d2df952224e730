// The map HUD (screen 3). For now its disaster flag, which a new game clears, its reel state, which
// the start-up clears, and (STAND-IN) its handlers and the calls the transitions make, each doing
// the least: the profile's gold in "nt_a3_gold_num", Esc back to the main menu and the developer
// keys of the map; the HUD itself comes with the city map.
#pragma once

#include <memory>
#include <string>

#include "game/shell/screen_entry.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace tolvarin::_A3_MAP {

// The disaster music plays ("music_map_danger"); map objects hold back while it is set.
extern bool danger;

// A running reel controls the HUD; the one HUD button it leaves usable ("", "menu", "view" or
// "help"); and the HUD's other reel flag.
extern bool reel_controls_hud;
extern std::string reel_button;
extern bool reel_hud_flag;

// 0: the normal panels; 1: the shop is open. A bought building is being raised.
extern int panel_mode;
extern bool buying;

void Input();
void Update();
void Render();

// Opens the HUD; a castle level is over once the map shows.
void Open();
// Closes the HUD and unloads its resource groups "3" and "501" to "509"; the Scene is cleared
// unless the main menu is being entered (transition 14).
void Close();
void ShowPanels();
// The chapter's buildings all stand: the buy panel may still show on its final level (a hook for
// now).
void AllowFinalBuyPanel();
// immediate: the mini-game starts after 10 ms instead of a3_map.run_minigame_time.
void StartMinigameTimer(bool immediate);

// The gold text while the HUD is open; empty otherwise.
const std::shared_ptr<qelt_engine::TextNode>& GoldTextForTests();

// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::MapHud, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A3_MAP
