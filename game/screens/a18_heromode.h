// The hero mode (screen 18). STAND-IN: its handlers and the calls that the shell and the
// transitions make, each doing the least; the screen itself comes with the menus and dialogs.
#pragma once

namespace tolvarin::_A18_HEROMODE {

void Input();
void Update();
void Render();

// mode: 0 from the main menu, 1 after a failed extra level, 2 after an aborted one, 3 back from
// the trophies.
void Open(int mode);
// Closes the hero mode and the castle screen.
void Close();

}  // namespace tolvarin::_A18_HEROMODE
