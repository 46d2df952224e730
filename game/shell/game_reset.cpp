/*
 * Puts the game's globals back between tests, so that one test's state does not reach the next. It
 * goes through the shell's flags and records, then the reset of each listed screen, then the city
 * map, level and story modules, and last the Lua data and the scene. A module that gains global
 * state needs its reset called from here or from its screen's entry.
 */
#include "game/shell/game_reset.h"

#include "game/citymap/m_build_list.h"
#include "game/level/current_level.h"
#include "game/level/g_int_timer.h"
#include "game/level/g_int_timer_summary.h"
#include "game/level/level_stats.h"
#include "game/minigames/covertext.h"
#include "game/minigames/g_game_ispy.h"
#include "game/scenery/g_back.h"
#include "game/screens/trophy_agent.h"
#include "game/shell/call_log.h"
#include "game/shell/cover_node.h"
#include "game/shell/game_start.h"
#include "game/shell/intersects.h"
#include "game/shell/options.h"
#include "game/shell/player_list.h"
#include "game/shell/player_profile.h"
#include "game/shell/screen_list.h"
#include "game/shell/screens.h"
#include "game/shell/timers.h"
#include "game/shell/transitions.h"
#include "game/story/m_crash.h"
#include "game/story/m_edip.h"
#include "game/story/m_man_list.h"
#include "game/story/save_points.h"
#include "qelt_engine/scene/qelt_scene.h"

namespace tolvarin {

void ResetGameForTests() {
  ResetGameStartForTests();

  ResetScreensForTests();
  // Set directly, because the resets of the options and player list windows drop their window
  // without calling RestoreModal.
  ModalFlag = false;
  LevelPausedFlag = false;
  FocusLostFlag = false;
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

  // A screen without globals of its own may leave its reset null and is passed over.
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

  // The hit areas and hover hints lose their Lua states here, so a test that needs them must load
  // their files again.
  ResetIntersectsForTests();
  ResetCoverNodesForTests();
  ResetCoverTextForTests();
  qelt_engine::ClearScene();
}

}  // namespace tolvarin
