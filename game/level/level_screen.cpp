#include "game/level/level_screen.h"

#include "game/shell/call_log.h"
#include "game/shell/screens.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/scene/qelt_scene.h"

namespace tolvarin {

void LevelScreenInput() {}
void LevelScreenUpdate() {}
void LevelScreenRender() {}

void OpenLevelScreen() {
  CallLog::Scope log("OpenLevelScreen");
  OpenScreen(ScreenId::Level);
  LevelPausedFlag = false;
  qelt_engine::ClearScene();
}

void CloseLevelScreen() {
  CallLog::Scope log("CloseLevelScreen");
  qelt_engine::ResourceManager::UnloadGroup("100");
  qelt_engine::ResourceManager::UnloadGroup("102");
  qelt_engine::ClearScene();
  CloseScreen(ScreenId::Level);
}

void RestartLevelScreen() {
  CallLog::Scope log("RestartLevelScreen");
  OpenLevelScreen();
  PlayLevelMusic();
  StartLevelScene();
}

void PlayLevelMusic() { CallLog::Record("PlayLevelMusic"); }
void StartLevelScene() { CallLog::Record("StartLevelScene"); }
void LoadLevelData() { CallLog::Record("LoadLevelData"); }
void AutoWinLevel() { CallLog::Record("AutoWinLevel"); }
void FinishChapter() { CallLog::Record("FinishChapter"); }
void FinishGame() { CallLog::Record("FinishGame"); }

}  // namespace tolvarin
