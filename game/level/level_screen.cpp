#include "game/level/level_screen.h"

#include "game/shell/screens.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/scene/qelt_scene.h"

namespace tolvarin {

void LevelScreenInput() {}
void LevelScreenUpdate() {}
void LevelScreenRender() {}

void OpenLevelScreen() {
  OpenScreen(ScreenId::Level);
  LevelPausedFlag = false;
  qelt_engine::ClearScene();
}

void CloseLevelScreen() {
  qelt_engine::ResourceManager::UnloadGroup("100");
  qelt_engine::ResourceManager::UnloadGroup("102");
  qelt_engine::ClearScene();
  CloseScreen(ScreenId::Level);
}

void RestartLevelScreen() {
  OpenLevelScreen();
  PlayLevelMusic();
  StartLevelScene();
}

void PlayLevelMusic() {}
void StartLevelScene() {}
void LoadLevelData() {}
void AutoWinLevel() {}
void FinishChapter() {}
void FinishGame() {}

}  // namespace tolvarin
