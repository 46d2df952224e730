// The main menu (screen 2): panels that slide in over the living city map, with the ways into the
// game (play, the hero mode, the trophies, the hero gallery), the options, the player list, the
// view mode and the exit question; a blinking highlight on the play button, sparks down the
// panel's edges, a one-time tip that points at the castle, an idle switch to the view mode and a
// hidden click sequence that opens the build-information window.
//
// Rules easy to break:
// - The menu is not a dialog: the windows over it set its blocked flag, slide its panels out and
//   bring them back (ShowPanels) in their own finish steps.
// - The map behind takes no input while the mouse is over the menu's interface area, nor while the
//   castle tip shows; the map switch is one flag (the last Enable or Disable wins).
// - A data table the menu reads that is missing is logged once and read as empty: the menu still
//   opens, with its panels at the origin.
// - Close clears the Scene unless the city map is being entered (transition 8), which keeps it.
#pragma once

#include <memory>

#include "game/base/screen_entry.h"
#include "game/menus/main_menu_model.h"
#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/nodes/qelt_node.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace tolvarin::_A2_MAINMENU {

// Clicks of the hidden sequence that opens the build-information window so far, 0..2.
extern int clickSequenceStep;
// Set while a dialog over the menu holds its input.
extern bool blocked;

// origin: 13 after loading (the guide greets the player), any other value plays "music_menu".
void Open(int origin);
// ReleaseGroup and the nodes let go, then the screen closed.
void Close();
// Unloads resource group "2"; clears the Scene unless transition 8 runs.
void ReleaseGroup();

void Input();
void Update();
void Render();

// Every panel slides in (or out) between its hide and show positions, with its sound.
void ShowPanels();
void HidePanels();
// 0: the panels slide out and the city map is entered; 1: a new lap starts on the map.
void GoToMap(int mode);

// Parts of Open.
void Build();
void BindButtons();
// The player panel's text: the active player's name in texts.a2_mainmenu.player_change, or
// texts.a2_mainmenu.player_create when no player is active.
void UpdatePlayerText();
// The copy of the play button's highlight, shown while the player has not yet played.
void ShowPlayHighlight(bool shown);

void OnPlay();
void OnPlayer();
void OnTreasures();
void OnHeroes();
void OnOptions();
void OnExit();
void OnView();
void OnChange();

// For tests: the menu's rules' state and its nodes.
struct MenuNodes {
  qelt_engine::NodeHandle main, player, exit, view, logo;
  std::shared_ptr<qelt_engine::TextNode> playerText;
  qelt_engine::NodeHandle playHilight, playHilightMain;
  qelt_engine::NodeHandle sparks[2][4];
  qelt_engine::Gui::ButtonHandle playerButton, playButton, optionsButton, treasuresButton,
      heroesButton, viewButton, exitButton, changeButton;
  qelt_engine::NodeHandle castleTipScreen, castleTipBlock;
  std::shared_ptr<qelt_engine::TextNode> castleTipText;
};
const main_menu::MainMenuState& StateForTests();
const MenuNodes& NodesForTests();
// Nodes dropped, state as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::MainMenu, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A2_MAINMENU
