/*
 * Gates the level screen's input, update and drawing by whether it is active, paused or in
 * transition, and passes them to the match-3 parts or to the hidden-object level by the level's
 * mode. OpenLevelScreen attaches the field's view before StartLevel, and StartLevelScene sets the
 * match-3 scene going. In an update the delayed calls come first, then the HUD, the field and
 * finally the scene's Tick. The Spawn functions put effects into the field's pools, and
 * CloseLevelScreen lets nodes go before it unloads the resource groups.
 */
#include "game/level/level_screen.h"

#include <boost/format.hpp>

#include "game/backgrounds/background_manager.h"
#include "game/base/call_log.h"
#include "game/base/game_data.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/base/unset.h"
#include "game/field/game_field.h"
#include "game/level/current_level.h"
#include "game/level/level_booking.h"
#include "game/level/level_field.h"
#include "game/level/level_scene.h"
#include "game/level/windows/tips.h"
#include "game/minigames/hidden_object.h"
#include "game/trophies/trophy_tracker.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/scene/qelt_scene.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin {
namespace {

namespace Tip = _A8_TIPS;

// The tips of the match-3 level, requested every frame in this order.
constexpr int kLevelTips[] = {
    Tip::TIP_G_CHAIN,
    Tip::TIP_G_GOLD_TILES,
    Tip::TIP_G_ZEUS_INFO,
    Tip::TIP_G_ZEUS_RANK_1,
    Tip::TIP_G_TILES_LITTLE1,
    Tip::TIP_G_TILES_LITTLE2,
    Tip::TIP_G_COIN,
    Tip::TIP_G_TIMER,
    Tip::TIP_G_GEM_1,
    Tip::TIP_G_LIGHTNING,
    Tip::TIP_G_MONOLITH,
    Tip::TIP_G_2TASK,
    Tip::TIP_G_LOCK,
    Tip::TIP_G_TRIGGER_COMMON_2,
    Tip::TIP_G_TRIGGER_APP_ACTION,
    Tip::TIP_G_PUZZLE_INFO,
    Tip::TIP_G_PUZZLE_TURNS,
    Tip::TIP_G_TASKS_REMINDER,
    Tip::TIP_G_MONOLITH_GEM,
    Tip::TIP_G_VIEW,
    Tip::TIP_G_STONE,
    Tip::TIP_G_STONE_DOWN,
    Tip::TIP_G_BONUS_BOMB,
    Tip::TIP_G_MEGAMONOLITH,
    Tip::TIP_G_BLACKCHIP,
    Tip::TIP_G_DOOR,
    Tip::TIP_G_KEY,
    Tip::TIP_G_TRIGGER_REMINDER,
    Tip::TIP_G_TRIGGER_DESTROY_ACTION,
    Tip::TIP_G_TRIGGER_ADD_ACTION,
    Tip::TIP_G_PHOENIX,
    Tip::TIP_G_TASK_PHOENIX,
    Tip::TIP_G_TASK_MONOLITH,
    Tip::TIP_G_TASK_CHEST,
    Tip::TIP_G_TASK_COIN,
    Tip::TIP_G_TASK_CHIP,
    Tip::TIP_G_TASK_STONE,
    Tip::TIP_G_TASK_HERO,
    Tip::TIP_G_BONUSLEVEL_1,
    Tip::TIP_G_BONUSLEVEL_2,
    Tip::TIP_G_PERSEUS_INFO,
    Tip::TIP_G_PERSEUS_RANK1,
    Tip::TIP_G_APOLLO_INFO,
    Tip::TIP_G_APOLLO_RANK1,
    Tip::TIP_G_POSEIDON_INFO,
    Tip::TIP_G_POSEIDON_RANK1,
    Tip::TIP_G_HERACLES_INFO,
    Tip::TIP_G_HERACLES_RANK1,
    Tip::TIP_G_HERACLES_LOCK,
    Tip::TIP_G_BOREAS_INFO,
    Tip::TIP_G_BOREAS_RANK1,
    Tip::TIP_G_ARTEMIS_INFO,
    Tip::TIP_G_ARTEMIS_RANK1,
    Tip::TIP_G_ATHENA_INFO,
    Tip::TIP_G_ATHENA_RANK1,
    Tip::TIP_G_TELEPORT,
    Tip::TIP_G_CRASH,
    Tip::TIP_G_MAGNET,
    Tip::TIP_G_MEGABOMB,
};
// A change to the list must change this number too, so a tip lost or doubled by accident stops the
// build.
static_assert(std::size(kLevelTips) == 59);

// A mode that is neither one of these four nor med gets no input and no drawing, and its update
// runs just the delayed calls.
bool IsMatch3() {
  const std::string& mode = CurrentLevel.mode;
  return mode == "normal" || mode == "bonus" || mode == "puzzle" || mode == "crash";
}
bool IsMed() { return CurrentLevel.mode == "med"; }

bool Stopped() { return !CurrentLevel.screen_active || IsTransitionRunning() || LevelPausedFlag; }

FieldView& View() { return GameField().view(); }

// A tip waiting to show, or showing, holds the match-3 level's input.
bool TipHolds() { return _A8_TIPS::HasPending(0) || _A8_TIPS::IsWindowOpen(); }

}  // namespace

void LevelScreenInput() {
  if (Stopped() || !LevelDataLoaded()) return;
  // The developer restart is tested ahead of LevelTakesInput, so it also works while the start or
  // end sequence runs, though not while a tip holds the level.
  if (IsMatch3() && !TipHolds() && DebugFlags.is_cheats && DevKeyRRight.Fired()) {
    StartTransition(TransitionId::RestartLevel);
    return;
  }
  if (!LevelTakesInput()) return;
  if (IsMatch3()) {
    _G_BACK::Input();
    _G_GAME::Input();
    GameField().OnMouse();
  } else {
    // LevelTakesInput has already refused other modes, so this branch is a med level.
    _G_GAME_ISPY::Input();
  }
}

bool LevelTakesInput() {
  if (Stopped() || !LevelDataLoaded() || !CurrentLevel.running) return false;
  if (IsMatch3()) return !TipHolds();
  return IsMed();
}

void LevelScreenUpdate() {
  if (!CurrentLevel.screen_active) return;
  // A request while the opening transition still reveals is dropped: ask again each frame.
  if (!LevelDataLoaded()) {
    // This comes before the Stopped test, so a pause cannot keep the player on a level that did
    // not load.
    if (!IsTransitionRunning()) StartTransition(TransitionId::LevelToMap);
    return;
  }
  if (Stopped()) return;
  CurrentLevel.delayed_calls.Update(-1.0f);
  if (IsMatch3()) {
    _A8_TIPS::Update(0);
    _G_BACK::Update();
    _G_GAME::Update();
    for (const int tip : kLevelTips) _A8_TIPS::Request(tip, 0, kUnset, kUnset);
    // The field moves before Tick, so the idle test for a win sees this frame's field and not the
    // last one's.
    GameField().Update(qelt_engine::GetFrameDeltaMs());
    _G_GAME::Tick();
  } else if (IsMed()) {
    _G_GAME_ISPY::Update();
  }
}

void LevelScreenRender() {
  if (!CurrentLevel.screen_active || !LevelDataLoaded()) return;
  if (IsMatch3()) {
    _G_BACK::Render();
    // False until the start sequence brings the field in; before that the background and the scene
    // are drawn without it.
    if (CurrentLevel.field_shown) GameField().Render();
    _G_GAME::Render();
    _TROPHY_AGENT::RenderInfo();
  } else if (IsMed()) {
    _G_GAME_ISPY::Render();
  }
}

void OpenLevelScreen() {
  CallLog::Scope log("OpenLevelScreen");
  OpenScreen(ScreenId::Level);
  LevelPausedFlag = false;
  // Input, update and drawing all return early until the screen is marked active, so nothing runs
  // on a half-opened level.
  CurrentLevel.screen_active = false;
  qelt_engine::ClearScene();
  AttachGameFieldView();
  StartLevel();
}

void CloseLevelScreen() {
  CallLog::Scope log("CloseLevelScreen");
  CloseScreen(ScreenId::Level);
  // The branch goes by the current level's mode, which must therefore still be that of the level
  // being closed.
  if (IsMatch3()) {
    _G_BACK::Unload();
    _G_GAME::Close();
    GameField().StopAllEffects();
    qelt_engine::ResourceManager::UnloadGroup("100");
    qelt_engine::ResourceManager::UnloadGroup("102");
  } else if (IsMed()) {
    _G_GAME_ISPY::Close();
  }
  // A level refused at its start may have set up its field all the same.
  ReleaseGameFieldView();
  qelt_engine::ClearScene();
}

void RestartLevelScreen() {
  CallLog::Scope log("RestartLevelScreen");
  OpenLevelScreen();
  if (CurrentLevel.castle) return;
  PlayLevelMusic();
  StartLevelScene();
}

// A med level or one that did not load is left alone, so callers need not test for it.
void StartLevelScene() {
  CallLog::Scope log("StartLevelScene");
  if (IsMatch3() && LevelDataLoaded()) _G_GAME::Start();
}

void SpawnFieldEffect(const std::string& node, const std::string& fx, float x, float y) {
  View().AddToPool(FieldPool::kEffect, node, fx, x, y);
}

void SpawnExplosionEffect(const std::string& node, const std::string& fx, float x, float y) {
  View().AddToPool(FieldPool::kPickup, node, fx, x, y);
  // A node other than vzriv_bomba gets the megabomb sound.
  qelt_engine::Sound::Play(node == "vzriv_bomba" ? "g_bomb_expl" : "g_megabomb_expl", kUnset);
}

void SpawnFieldEffectAtNode(const std::string& node, const std::string& fx) {
  // With no view attached the effect is dropped, while SpawnFieldEffect goes through the field's
  // own view without such a test.
  if (GameFieldView* view = AttachedGameFieldView())
    view->AddToPoolInPlace(FieldPool::kPickup, node, fx);
}

void SpawnSquidEffect(int n) {
  // For example, n = 2 gives g_hero_poseidon_fire_squid_2; a number outside 1 to 3 gives an empty
  // name.
  const std::string name =
      n >= 1 && n <= 3 ? (boost::format("g_hero_poseidon_fire_squid_%1%") % n).str() : "";
  if (GameFieldView* view = AttachedGameFieldView())
    view->AddToPoolInPlace(FieldPool::kHero, name, "");
}

void ReleaseLevelScreen() {
  // Needed when the game ends inside a match-3 level; on the ordinary way out CloseLevelScreen
  // unloads the background.
  if (IsScreenOpen(ScreenId::Level) && IsMatch3()) _G_BACK::Unload();
  _G_GAME::Release();
  ReleaseGameFieldView();
}

void ResetLevelScreenForTests() {
  _G_GAME::ResetForTests();
  ReleaseGameFieldView();
}

}  // namespace tolvarin
