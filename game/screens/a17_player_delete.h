// The delete-player dialog (screen 17). STAND-IN: its handlers and the calls that the shell and the
// transitions make, each doing the least; the screen itself comes with the menus and dialogs.
#pragma once

namespace tolvarin::_A17_PLAYER_DELETE {

void Input();
void Update();
void Render();

}  // namespace tolvarin::_A17_PLAYER_DELETE
