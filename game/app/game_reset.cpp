/*
 * Puts the game's globals back by calling each module's own reset and by overwriting plain records
 * with default-constructed ones. ResetGameStartForTests comes first and runs the screens' release
 * hooks; the loop over the screen list later runs their reset hooks, and the engine's scene is
 * cleared last. Nothing is loaded again here, so the next StartGame has to fill the records anew.
 */
#include "game/app/game_reset.h"

#include "game/app/screen_list.h"
#include "game/backgrounds/background_manager.h"
#include "game/base/call_log.h"
#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/base/timers.h"
#include "game/base/transition_request.h"
#include "game/city/buildings.h"
#include "game/level/current_level.h"
#include "game/level/hud/level_summary.h"
#include "game/level/hud/timer_panel.h"
#include "game/level/level_stats.h"
#include "game/minigames/hidden_object.h"
#include "game/minigames/text_hints.h"
#include "game/profile/options.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "game/story/disasters.h"
#include "game/story/guide.h"
#include "game/story/save_points.h"
#include "game/story/townspeople.h"
#include "game/trophies/trophy_tracker.h"
#include "game/ui/hit_areas.h"
#include "game/ui/hover_hint.h"
#include "qelt_engine/scene/qelt_scene.h"

namespace tolvarin {

void ResetGameForTests() {
  ResetGameStartForTests();

  ResetScreensForTests();
  ModalFlag = false;
  LevelPausedFlag = false;
  FocusLostFlag = false;
  // The wanted and the applied name must match after the reset: GameFrame pushes a cursor as soon
  // as the two differ.
  WantedCursorName = "cursor_menu";
  AppliedCursorName = "cursor_menu";
  ResetTick();
  ResetTransitionsForTests();
  CallLog::ResetForTests();

  Options = OptionsRecord();
  ProfileList = ProfileListRecord();
  CurrentProfile = PlayerProfile();
  LevelStartProfile = PlayerProfile();
  ResetCurrentLevelForTests();
  _TROPHY_AGENT::ResetForTests();

  // The release hooks have already run inside ResetGameStartForTests; a screen may leave either
  // hook null.
  for (const ScreenEntry& screen : ScreenList())
    if (screen.reset != nullptr) screen.reset();

  _G_INT_TIMER::ResetForTests();
  _G_INT_TIMER::ResetSummaryForTests();
  _G_BACK::ResetForTests();
  _G_GAME_ISPY::hero_name.clear();
  _M_BUILD_LIST::ResetForTests();
  _M_EDIP::ResetForTests();
  _M_MAN_LIST::ResetForTests();
  _M_CRASH::SetRunningForTests(false);
  ResetSavePointsForTests();
  ResetPlayTimeForTests();

  ResetIntersectsForTests();
  ResetCoverNodesForTests();
  ResetCoverTextForTests();
  qelt_engine::ClearScene();
}

}  // namespace tolvarin
