#include "game/level/level_screen.h"

#include "game/level/current_level.h"
#include "game/level/level_booking.h"
#include "game/shell/call_log.h"
#include "game/shell/screens.h"
#include "game/shell/transitions.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/scene/qelt_scene.h"

namespace tolvarin {

void LevelScreenInput() {}

void LevelScreenUpdate() {
  if (!CurrentLevel.screen_active) return;
  // A request while the opening transition still reveals is dropped: ask again each frame.
  if (!LevelDataLoaded() && !IsTransitionRunning()) StartTransition(TransitionId::LevelToMap);
}

void LevelScreenRender() {}

void OpenLevelScreen() {
  CallLog::Scope log("OpenLevelScreen");
  OpenScreen(ScreenId::Level);
  LevelPausedFlag = false;
  CurrentLevel.screen_active = false;
  qelt_engine::ClearScene();
  StartLevel();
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

void StartLevelScene() { CallLog::Record("StartLevelScene"); }

}  // namespace tolvarin
