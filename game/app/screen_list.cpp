/*
 * Collects the entries that the screens' headers declare as constants into one fixed array and
 * hands out a view of it. The dispatch sorts the entries into a table by id, so their place in the
 * array does not affect when a handler runs. The shutdown and the tests' reset walk the array from
 * front to back instead, so the release and reset hooks do run in this order.
 */
#include "game/app/screen_list.h"

#include "game/app/screen_15.h"
#include "game/app/screen_46.h"
#include "game/city/city_map_screen.h"
#include "game/city/map_help.h"
#include "game/city/map_hud.h"
#include "game/city/view_mode.h"
#include "game/heroes/castle.h"
#include "game/heroes/hero_gallery.h"
#include "game/heroes/hero_mode.h"
#include "game/heroes/hero_opened.h"
#include "game/heroes/hero_win.h"
#include "game/heroes/upgrade_choice.h"
#include "game/level/level_screen.h"
#include "game/level/windows/abort_level.h"
#include "game/level/windows/game_help.h"
#include "game/level/windows/level_failed.h"
#include "game/level/windows/level_start.h"
#include "game/level/windows/pause_menu.h"
#include "game/level/windows/results.h"
#include "game/level/windows/tips.h"
#include "game/menus/build_info.h"
#include "game/menus/close_request.h"
#include "game/menus/comics.h"
#include "game/menus/confirm_dialog.h"
#include "game/menus/credits.h"
#include "game/menus/exit_dialog.h"
#include "game/menus/logo_loading.h"
#include "game/menus/main_menu.h"
#include "game/menus/options_window.h"
#include "game/minigames/crash_puzzle.h"
#include "game/players/delete_player_dialog.h"
#include "game/players/game_mode_dialog.h"
#include "game/players/new_player_dialog.h"
#include "game/players/player_list_window.h"
#include "game/players/player_name_dialog.h"
#include "game/story/map_reel.h"
#include "game/trophies/new_trophy_window.h"
#include "game/trophies/trophies_screen.h"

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

// The count is the array's size over that of one entry, so an added entry is counted by itself.
// The dispatch table keeps pointers to the entries, which holds because the array lives as long as
// the program. Ids must differ: of two entries with the same id, the table would keep the later
// one, while the release and reset hooks of both would run.
FixedList<ScreenEntry> ScreenList() { return {kScreens, sizeof(kScreens) / sizeof(kScreens[0])}; }

}  // namespace tolvarin
