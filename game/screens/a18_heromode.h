// The hero mode (screen 18). STAND-IN: its handlers, its blocked flag and the calls that the shell,
// the transitions and the confirmation dialog make, each doing the least; it shows nothing and Esc
// leads back to the main menu. The screen itself comes with the menus and dialogs.
#pragma once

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

}  // namespace tolvarin::_A18_HEROMODE
