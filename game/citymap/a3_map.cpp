/*
 * Shows the player's gold over the city map and starts the transitions that leave it by key. Open
 * loads the gold text and fills it, Update refreshes it when the profile's gold differs from the
 * number shown, Render draws it and Close releases it. Without that text Update and Render do
 * nothing, while the keys still work. The panel and timer calls leave only an entry in the call
 * log.
 */
#include "game/citymap/a3_map.h"

#include "game/citymap/m_main.h"
#include "game/level/current_level.h"
#include "game/shell/call_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/player_profile.h"
#include "game/shell/screens.h"
#include "game/shell/transitions.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/nodes/qelt_text_node.h"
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

namespace {

std::shared_ptr<qelt_engine::TextNode> g_gold_text;
// The gold the text shows, so that it is laid out again only when the gold changes.
int g_gold_shown = 0;

void ShowGold() {
  // Returning before g_gold_shown is set keeps it at the number last given to a text.
  if (!g_gold_text) return;
  g_gold_shown = CurrentProfile.gold;
  g_gold_text->SetText(std::to_string(g_gold_shown));
}

}  // namespace

// Until the HUD exists, Esc takes the player from the map back to the main menu, and the
// developer keys book the current level (Shift+A+Right) or finish the chapter (Shift+S+Right).
void Input() {
  if (KeyCancel.IsReleased()) StartTransition(TransitionId::MapToMenu);
  if (DevKeyARight.Fired()) StartTransition(TransitionId::MapToChapterEnd);
  if (DevKeySRight.Fired()) StartTransition(TransitionId::MapToGameEnd);
}

void Update() {
  if (g_gold_text && CurrentProfile.gold != g_gold_shown) ShowGold();
}

void Render() {
  if (g_gold_text) qelt_engine::UpdateAndDrawTree(g_gold_text);
}

void Open() {
  CallLog::Scope log("_A3_MAP::Open");
  OpenScreen(ScreenId::MapHud);
  CurrentLevel.castle = false;
  g_gold_text = qelt_engine::GetTextNode("nt_a3_gold_num");
  // Called without comparing, since g_gold_shown outlives Close: with 500 gold at both visits
  // Update would see no change and leave the fresh text unfilled.
  ShowGold();
  qelt_engine::Sound::PlayMusic("music_map");
  _M_MAIN.Enable();
}

void Close() {
  CallLog::Scope log("_A3_MAP::Close");
  qelt_engine::ResourceManager::UnloadGroup("3");
  for (int group = 501; group <= 509; ++group)
    qelt_engine::ResourceManager::UnloadGroup(std::to_string(group));
  // The scene is kept when the transition leads to the main menu; under any other transition id it
  // is cleared here.
  if (GetTransitionId() != static_cast<int>(TransitionId::MapToMenu)) qelt_engine::ClearScene();
  CloseScreen(ScreenId::MapHud);
  g_gold_text.reset();
}

const std::shared_ptr<qelt_engine::TextNode>& GoldTextForTests() { return g_gold_text; }

void ShowPanels() { CallLog::Record("_A3_MAP::ShowPanels"); }
void AllowFinalBuyPanel() { CallLog::Record("_A3_MAP::AllowFinalBuyPanel"); }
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
  g_gold_text.reset();
  g_gold_shown = 0;
}

}  // namespace tolvarin::_A3_MAP
