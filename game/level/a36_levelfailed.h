// The level-failed dialog (screen 36). STAND-IN: it opens as a modal screen that draws nothing and
// pauses the level; a click takes the player back to the map (transition 30) with nothing booked.
// Its force-hide for the transitions; the dialog itself comes with the level screens.
#pragma once

#include "game/shell/screen_entry.h"

namespace tolvarin::_A36_LEVELFAILED {

void Open();
void Input();
void Update();
void Render();

// Closes the dialog at once: ModalFlag as it was when it opened, the level pause ended.
void ForceHide();

// For tests: the module's globals as before the first open.
void ResetForTests();

inline constexpr ScreenEntry kScreen{
    ScreenId::LevelFailed, Input, Update, Render, ResetForTests, nullptr,
};

}  // namespace tolvarin::_A36_LEVELFAILED
