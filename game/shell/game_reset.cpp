#include "game/shell/game_reset.h"

#include "game/citymap/a3_map.h"
#include "game/citymap/m_build_list.h"
#include "game/citymap/m_main.h"
#include "game/level/a4_ingame.h"
#include "game/level/current_level.h"
#include "game/level/g_int_timer.h"
#include "game/level/level_stats.h"
#include "game/minigames/covertext.h"
#include "game/minigames/g_game_ispy.h"
#include "game/minigames/p_main.h"
#include "game/scenery/g_back.h"
#include "game/screens/a10_exit.h"
#include "game/screens/a11_confirm.h"
#include "game/screens/a13_intro.h"
#include "game/screens/a18_heromode.h"
#include "game/screens/a22_exit.h"
#include "game/screens/a25_treasures.h"
#include "game/screens/a2_mainmenu.h"
#include "game/screens/a31_view.h"
#include "game/screens/a49_hero_win.h"
#include "game/screens/a5_options.h"
#include "game/screens/a9_players.h"
#include "game/screens/trophy_agent.h"
#include "game/shell/call_log.h"
#include "game/shell/cover_node.h"
#include "game/shell/game_start.h"
#include "game/shell/intersects.h"
#include "game/shell/options.h"
#include "game/shell/player_list.h"
#include "game/shell/player_profile.h"
#include "game/shell/screens.h"
#include "game/shell/timers.h"
#include "game/shell/transitions.h"
#include "game/story/a30_reel.h"
#include "game/story/m_crash.h"
#include "game/story/m_man_list.h"
#include "game/story/save_points.h"
#include "qelt_engine/scene/qelt_scene.h"

namespace tolvarin {

void ResetGameForTests() {
  ResetGameStartForTests();

  ResetScreensForTests();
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
  _TROPHY_AGENT::ClearNew();

  _A13_INTRO::ResetForTests();
  _A10_EXIT::ResetForTests();
  _A22_EXIT::ResetForTests();
  _A2_MAINMENU::ResetForTests();
  _A11_CONFIRM::ResetForTests();
  _A5_OPTIONS::blocked = false;
  _A9_PLAYERS::blocked = false;
  _A18_HEROMODE::blocked = false;
  _A31_VIEW::blocked = false;
  _A4_INGAME::blocked = false;
  _P_MAIN.blocked = false;
  _A3_MAP::danger = false;
  _A3_MAP::reel_controls_hud = false;
  _A3_MAP::reel_button.clear();
  _A3_MAP::reel_hud_flag = false;
  _A3_MAP::panel_mode = 0;
  _A3_MAP::buying = false;
  _A30_REEL::pending = false;
  _G_INT_TIMER::ResetForTests();
  _G_BACK::ResetForTests();
  _G_GAME_ISPY::hero_name.clear();
  TrophiesOrigin = 0;
  HeroWinReturn = 0;
  _M_MAIN.ResetForTests();
  _M_BUILD_LIST::ResetForTests();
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
