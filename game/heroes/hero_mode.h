// The hero mode (screen 18). STAND-IN: the real screen (the castle, its upgrades and the extra
// levels) comes with the menus and dialogs. Until then it shows the engine's effects on a plain
// backdrop: the logo waving through an image grid, a line of letters on a wave, a particle
// sparkle, a lightning bolt fired now and then, a pooled sparkle where the player clicks, and the
// coin hint over its area. Esc leads back to the main menu; the calls that the shell, the
// transitions and the confirmation dialog make do the least.
//
// Rule easy to break: every node of the show lives only while the screen is open; Close lets
// them go and unloads the pictures' groups.
#pragma once

#include "game/base/screen_entry.h"

namespace tolvarin::_A18_HEROMODE {

// Set while a dialog over the hero mode (a question, a notice) holds its input.
extern bool blocked;

void Input();
void Update();
void Render();

// mode: 0 from the main menu, 1 after a failed extra level, 2 after an aborted one, 3 back from
// the trophies.
void Open(int mode);
// Closes the hero mode and the castle screen.
void Close();
// Plays the chosen extra level (again).
void PlayExtraLevel();

// For tests: whether the show's nodes are held.
bool IsShowHeldForTests();
// The nodes let go (the game's shutdown, and tests).
void Release();

// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::HeroMode, Input, Update, Render, ResetForTests, Release,
};

}  // namespace tolvarin::_A18_HEROMODE
