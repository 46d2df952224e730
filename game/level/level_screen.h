// The level screen (screen 1): its handlers, the operations that open, restart and close it, the
// start of the level scene, and the delayed-call handlers that the field queues to start its
// effects later.
//
// Rules easy to break:
// - Nothing of the screen runs until PlayLevelMusic marks it active; a pause or a transition stops
//   input and update, never drawing (the level stays under its dialogs).
// - A "med" level reaches only _G_GAME_ISPY: never the level scene, the field or the background.
// - A level that did not load takes the player back to the map as soon as no transition runs.
#pragma once

#include <string>

#include "game/base/screen_entry.h"

namespace tolvarin {

void LevelScreenInput();
void LevelScreenUpdate();
void LevelScreenRender();
// The level takes the player's input this frame: its HUD's buttons and keys and its field's chains
// (or the hidden-object level's clicks). Closed while the screen waits or is paused, while the
// level does not run (its start and end sequences) and while a tip is due or shown.
bool LevelTakesInput();

// Opens screen 1 inactive, ends any pause, clears the Scene and starts the level.
void OpenLevelScreen();
// Closes screen 1: the background, the scene and the field's effects and nodes let go, the level's
// resource groups "100" and "102" unloaded, the Scene cleared.
void CloseLevelScreen();
// Opens the level again; an ordinary level also gets its music and its scene (a castle level's
// start has given it both).
void RestartLevelScreen();
void StartLevelScene();

// The field's delayed effects, each started when its call comes due.
void SpawnFieldEffect(const std::string& node, const std::string& fx, float x, float y);
void SpawnExplosionEffect(const std::string& node, const std::string& fx, float x, float y);
void SpawnFieldEffectAtNode(const std::string& node, const std::string& fx);
void SpawnSquidEffect(int n);

// What the level still holds at the game's end.
void ReleaseLevelScreen();
// For tests: the level scene and the field's view as before the first level.
void ResetLevelScreenForTests();

inline constexpr ScreenEntry kLevelScreen{
    ScreenId::Level,   LevelScreenInput,         LevelScreenUpdate,
    LevelScreenRender, ResetLevelScreenForTests, ReleaseLevelScreen,
};

}  // namespace tolvarin
