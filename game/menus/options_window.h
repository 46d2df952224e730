// The options window (screen 5): the two volumes, the game's own cursor, full screen, the colour
// depth, tips and the timer mode, each changed the moment its control moves; a button opens the
// credits. Opened from the main menu and from the in-game menu; nothing is written to disk here
// (the shell and the engine save the settings at their own times).
//
// Rules easy to break:
// - Setting the controls at Open runs every callback once (a check box calls back even without a
//   change): each callback acts only on a change, and the first timer-mode call never shows the
//   notice (suppressNextTimerNotice).
// - A full-screen switch keeps the window open, so that the player sees what it did and can
//   switch back; OK and Esc write the OPTIONS line. The full-screen box follows the mode the
//   platform runs in, whoever switched it (the box, the platform itself, or a switch it refused).
// - The window holds the main menu and the in-game menu (both, whichever opened it); the main
//   menu's panels come back only when the main menu is open.
// - A missing menu or control: the window still opens and closes, and the setting stays.
#pragma once

#include <string>

#include "game/base/screen_entry.h"
#include "qelt_engine/gui/qelt_gui_element.h"
#include "qelt_engine/gui/qelt_gui_menu.h"

namespace tolvarin::_A5_OPTIONS {

// Set while a dialog over the window (a notice, the credits) holds its input.
extern bool blocked;

void Open();
void Input();
void Update();
void Render();

// OK and Esc: Hide, then the OPTIONS line in the gameplay log.
void Close();
// The close animation only; nothing when the window is closed or closing already.
void Hide();
// At the end of the close animation.
void Finish();

// The menu's element of that name; empty without a menu or such an element.
qelt_engine::Gui::ElementHandle GetControl(const std::string& name);

void OnMusicVolume(int value);
void OnSoundVolume(int value);
void OnCustomCursor(bool ticked);
void OnFullscreen(bool ticked);
void OnQuality(bool ticked);
void OnTips(bool ticked);
void OnTimerMode(bool ticked);
void OnCredits();

// The OPTIONS line of the gameplay log for the settings as they stand.
std::string OptionsLogLine();

// For tests: the menu while the window is open, else empty; the window's flags.
const qelt_engine::Gui::MenuHandle& MenuForTests();
bool IsBusyForTests();
bool SavedModalForTests();
// The nodes let go (the game's shutdown, and tests).
void Release();
// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::Options, Input, Update, Render, ResetForTests, Release,
};

}  // namespace tolvarin::_A5_OPTIONS
