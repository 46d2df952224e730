// The main menu (screen 2). STAND-IN: its handlers, its open and close, the step of its hidden
// click sequence and its blocked flag, each doing the least; Esc opens the exit dialog, so that
// the game can be left. The menu comes with the menus and dialogs.
#pragma once

namespace tolvarin::_A2_MAINMENU {

// Clicks of the hidden sequence that opens the build-stamp window so far, 0..2.
extern int click_step;
// Set while a dialog over the menu (the exit dialog) holds its input.
extern bool blocked;

void Input();
void Update();
void Render();

// origin: 13 after loading, -1 from anywhere else; anything but 13 plays "music_menu".
void Open(int origin);
// Closes the menu; the Scene is cleared unless the map is being entered (transition 8).
void Close();
// The menu's panels slide back in (after a dialog over the menu has closed).
void ShowPanels();

}  // namespace tolvarin::_A2_MAINMENU
