// The level screen (screen 1). STAND-IN: its handlers and the level operations that the shell and
// the transitions call, each doing the least (there is no level to play yet); the level comes with
// the level screens.
#pragma once

#include "game/shell/screen_entry.h"

namespace tolvarin {

void LevelScreenInput();
void LevelScreenUpdate();
void LevelScreenRender();

// Opens screen 1, ends any pause and clears the Scene (the level would start here).
void OpenLevelScreen();
// Unloads the level's resource groups "100" and "102", clears the Scene and closes screen 1.
void CloseLevelScreen();
void RestartLevelScreen();
void PlayLevelMusic();
void StartLevelScene();
void LoadLevelData();
// Developer shortcuts.
void AutoWinLevel();
void FinishChapter();
void FinishGame();

inline constexpr ScreenEntry kLevelScreen{
    ScreenId::Level, LevelScreenInput, LevelScreenUpdate, LevelScreenRender, nullptr, nullptr,
};

}  // namespace tolvarin
