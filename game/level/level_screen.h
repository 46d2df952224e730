// The level screen (screen 1). STAND-IN: its handlers and the level operations that the shell and
// the transitions call, each doing the least beyond starting the level (there is no level scene
// to play yet); the level comes with the level screens.
//
// The screen does nothing until PlayLevelMusic marks it active; a level that did not load then
// takes the player back to the map as soon as no transition runs.
#pragma once

#include "game/shell/screen_entry.h"

namespace tolvarin {

void LevelScreenInput();
void LevelScreenUpdate();
void LevelScreenRender();

// Opens screen 1 inactive, ends any pause, clears the Scene and starts the level.
void OpenLevelScreen();
// Unloads the level's resource groups "100" and "102", clears the Scene and closes screen 1.
void CloseLevelScreen();
void RestartLevelScreen();
void StartLevelScene();

inline constexpr ScreenEntry kLevelScreen{
    ScreenId::Level, LevelScreenInput, LevelScreenUpdate, LevelScreenRender, nullptr, nullptr,
};

}  // namespace tolvarin
