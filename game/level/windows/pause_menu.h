// The in-game menu (screen 4): the pause menu of a level. While it is open the level stands still
// (LevelPausedFlag); its buttons resume, abort (the abort dialog), open the options or the game
// help over it, and restart where the level's layout has that button.
//
// Rules easy to break:
// - Input is ignored while the window appears or closes and while a dialog over it holds
//   child_open; that dialog sets and clears the flag, never this menu (Open only starts it clear).
// - The menu closes in Update once the close animation has ended; until then the level stays
//   paused. ForceClose is the transitions' way out, without the animation.
// - A layout whose menu or buttons the data lacks still opens, and Esc still closes it.
// - Transition 27 sets the screen's flags again without Open: the menu comes back as it was.
#pragma once

#include <string>

#include "game/base/screen_entry.h"
#include "game/ui/dialog.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin::_A4_INGAME {

// A dialog opened over the menu holds its input.
extern bool child_open;

// The GUI menu of a layout and its buttons' names; empty where the layout has no such button.
struct Layout {
  const char* menu;
  const char* resume;
  const char* abort;
  const char* options;
  const char* help;
  const char* restart;
};
// By CurrentLevel.mode and .timed; a mode other than bonus, puzzle and med reads as normal.
const Layout& LayoutFor(const std::string& mode, bool timed);

struct Window : DialogWindow {
  // "a4_win", the window's first child; the layout's menu is its second.
  qelt_engine::NodeHandle body;
};

void Open();
void Input();
void Update();
void Render();

// Closes the menu at once: ModalFlag as it was when the menu opened, the level pause ended.
void ForceClose();

void OnResume();
void OnAbort();
void OnOptions();
void OnHelp();
void OnRestart();

// For tests: the window's nodes and state.
const Window& WindowForTests();
// The module's globals as before the first open, its nodes let go (tests, and the game's end).
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::InGameMenu, Input, Update, Render, ResetForTests, ResetForTests,
};

}  // namespace tolvarin::_A4_INGAME
