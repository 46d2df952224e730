// The logo and loading screen (screen 13). STAND-IN: it has no logos and draws nothing; while its
// loading flag is set it runs the start-up's loading steps, one a frame, until the loading is done,
// and then waits there. The screen comes with the menus and dialogs.
#pragma once

namespace tolvarin::_A13_INTRO {

// Logos remain to be shown.
extern bool logos;
// The loading steps run (set by the transition into the loading phase).
extern bool loading;

void Input();
void Update();
void Render();

// Opens the screen with its phase state reset and starts its first transition.
void Open();
void Close();

}  // namespace tolvarin::_A13_INTRO
