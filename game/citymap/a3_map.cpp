#include "game/citymap/a3_map.h"

#include "game/citymap/m_main.h"
#include "game/shell/call_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/screens.h"
#include "game/shell/transitions.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/scene/qelt_scene.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin::_A3_MAP {

bool danger = false;
bool reel_controls_hud = false;
std::string reel_button;
bool reel_hud_flag = false;
int panel_mode = 0;
bool buying = false;

// Until the HUD exists, Esc takes the player from the map back to the main menu.
void Input() {
  if (KeyCancel.IsReleased()) StartTransition(TransitionId::MapToMenu);
}
void Update() {}
void Render() {}

void Open() {
  CallLog::Scope log("_A3_MAP::Open");
  OpenScreen(ScreenId::MapHud);
  qelt_engine::Sound::PlayMusic("music_map");
  _M_MAIN.Enable();
}

void Close() {
  CallLog::Scope log("_A3_MAP::Close");
  qelt_engine::ResourceManager::UnloadGroup("3");
  for (int group = 501; group <= 509; ++group)
    qelt_engine::ResourceManager::UnloadGroup(std::to_string(group));
  if (GetTransitionId() != static_cast<int>(TransitionId::MapToMenu)) qelt_engine::ClearScene();
  CloseScreen(ScreenId::MapHud);
}

void ShowPanels() { CallLog::Record("_A3_MAP::ShowPanels"); }
void StartMinigameTimer(bool immediate) {
  CallLog::Record("_A3_MAP::StartMinigameTimer", std::string(immediate ? "true" : "false"));
}

void ResetForTests() {
  danger = false;
  reel_controls_hud = false;
  reel_button.clear();
  reel_hud_flag = false;
  panel_mode = 0;
  buying = false;
}

}  // namespace tolvarin::_A3_MAP
