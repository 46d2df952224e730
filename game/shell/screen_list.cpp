/*
 * Gathers the ScreenEntry constants that the screen modules define into one table and hands it out
 * as a list. Callers can then walk the screens without including their headers. The table decides
 * nothing about running a screen: the handlers that GameFrame and GameRender call come from
 * MakeHandlers and the order arrays in screens.cpp. A new screen therefore needs its entry here as
 * well as its handlers and its place in those orders there.
 */
#include "game/shell/screen_list.h"

#include "game/citymap/a3_map.h"
#include "game/citymap/city_map_screen.h"
#include "game/level/a14_abort.h"
#include "game/level/a35_levelstart.h"
#include "game/level/a36_levelfailed.h"
#include "game/level/a44_gamehelp.h"
#include "game/level/a4_ingame.h"
#include "game/level/a7_result.h"
#include "game/level/a8_tips.h"
#include "game/level/level_screen.h"
#include "game/minigames/p_main.h"
#include "game/screens/a10_exit.h"
#include "game/screens/a11_confirm.h"
#include "game/screens/a12_credits.h"
#include "game/screens/a13_intro.h"
#include "game/screens/a15_unused.h"
#include "game/screens/a16_player.h"
#include "game/screens/a17_player_delete.h"
#include "game/screens/a18_heromode.h"
#include "game/screens/a19_heroes.h"
#include "game/screens/a20_dif.h"
#include "game/screens/a22_exit.h"
#include "game/screens/a23_comics.h"
#include "game/screens/a25_treasures.h"
#include "game/screens/a26_castle.h"
#include "game/screens/a27_upgrade.h"
#include "game/screens/a2_mainmenu.h"
#include "game/screens/a31_view.h"
#include "game/screens/a37_new_trophy.h"
#include "game/screens/a43_help.h"
#include "game/screens/a46_unused.h"
#include "game/screens/a47_buildinfo.h"
#include "game/screens/a48_player_new.h"
#include "game/screens/a49_hero_win.h"
#include "game/screens/a5_options.h"
#include "game/screens/a6_heroopen.h"
#include "game/screens/a9_players.h"
#include "game/story/a30_reel.h"

namespace tolvarin {
namespace {

// By id; the order means nothing (the shell's fixed orders decide when each handler runs).
constexpr ScreenEntry kScreens[] = {
    kLevelScreen,
    _A2_MAINMENU::kScreen,
    _A3_MAP::kScreen,
    _A4_INGAME::kScreen,
    _A5_OPTIONS::kScreen,
    _A6_HEROOPEN::kScreen,
    _A7_RESULT::kScreen,
    _A8_TIPS::kScreen,
    _A9_PLAYERS::kScreen,
    _A10_EXIT::kScreen,
    _A11_CONFIRM::kScreen,
    _A12_CREDITS::kScreen,
    _A13_INTRO::kScreen,
    _A14_ABORT::kScreen,
    _A15_UNUSED::kScreen,
    _A16_PLAYER::kScreen,
    _A17_PLAYER_DELETE::kScreen,
    _A18_HEROMODE::kScreen,
    _A19_HEROES::kScreen,
    _A20_DIF::kScreen,
    _A22_EXIT::kScreen,
    _A23_COMICS::kScreen,
    _A25_TREASURES::kScreen,
    _A26_CASTLE::kScreen,
    _A27_UPGRADE::kScreen,
    city_map_screen::kScreen,
    _A30_REEL::kScreen,
    _A31_VIEW::kScreen,
    crash_puzzle_screen::kScreen,
    _A35_LEVELSTART::kScreen,
    _A36_LEVELFAILED::kScreen,
    _A37_NEW_TROPHY::kScreen,
    _A43_HELP::kScreen,
    _A44_GAMEHELP::kScreen,
    _A46_UNUSED::kScreen,
    _A47_BUILDINFO::kScreen,
    _A48_PLAYER_NEW::kScreen,
    _A49_HERO_WIN::kScreen,
};

}  // namespace

// The count is worked out from the array's size, so adding or removing an entry above needs no
// other change here; the 38 entries now listed give a count of 38. kScreens has static storage, so
// a list that points into it stays valid for the whole run.
FixedList<ScreenEntry> ScreenList() { return {kScreens, sizeof(kScreens) / sizeof(kScreens[0])}; }

}  // namespace tolvarin
