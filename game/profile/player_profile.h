// The saved state of one player (PlayerProfile), the active player's record (CurrentProfile) and
// its file profile_<slot>.lua in the per-user folder.
//
// The file is a Lua chunk of global keys in the order of the record's fields; it also carries the
// option copies and the trophy tracker's queue. Loading reads into copies and takes them only when
// the whole file has been read, so a damaged file changes nothing. After such a failed load the
// file is held: saves leave it as it is until the record differs from what it held at the failure
// (the player has played on); then the damaged file is kept aside before the first save.
#pragma once

#include <array>
#include <string>

#include "game/city/buildings.h"
#include "game/level/windows/game_help.h"
#include "game/profile/options.h"
#include "game/trophies/trophy_tracker.h"

namespace tolvarin {

constexpr int kCastleNames = 50;
constexpr int kExtraLevels = 30;
constexpr int kTrophies = _TROPHY_AGENT::kActiveTrophies;
constexpr int kTips = 68;
constexpr int kHelpPages = _A44_GAMEHELP::kPageCount;
constexpr int kBuilds = _M_BUILD_LIST::kMaxBuilds;
constexpr int kTreasureRows = 8;
constexpr int kTreasuresPerRow = 20;
constexpr int kHeroesOpen = 8;

// Fields bear the names of their keys in the file. Array element i is the file's Lua index i + 1.
struct PlayerProfile {
  int uin = 0;
  bool is_play = false;
  int dif = 0;
  bool is_time = false;
  bool is_city_tree = false;
  int score = 0;
  int gold = 0;
  int gold_draw = 0;
  int castle_upgrade = 0;
  int castle_coins = 0;
  int castle_coins_draw = 0;
  std::array<std::string, kCastleNames> castle_name;
  std::array<int, kExtraLevels> extra_levels{};
  bool is_extra_first_time = false;
  bool is_extra_start_time = false;
  int extra_num = 0;
  int mainmenu_castle_tip = 0;
  std::array<int, kTrophies> trophy{};
  bool is_show_tips = false;
  std::array<bool, kTips> is_tip{};
  bool is_msg = false;
  std::string msg_name;
  std::array<bool, kHelpPages> is_gamehelp{};
  int skips = 0;
  bool is_game_ending = false;
  bool is_game_win = false;
  std::array<bool, kBuilds> is_map_build{};
  std::array<std::array<int, 3>, kBuilds> build_need_res_gold{};
  std::array<int, kBuilds> build_variant{};
  int chapter = 0;
  int level_common = 0;
  std::string level_type;
  int level_num = 0;
  int olive = 0;
  std::string run_minigame;
  std::string save_point;
  int stat_monoliths = 0;
  int stat_gems = 0;
  int stat_tiles = 0;
  int stat_phoenix = 0;
  int stat_coins = 0;
  int stat_chips = 0;
  int stat_heroes = 0;
  int stat_bonuslevel_chests = 0;
  int stat_rank_hero = 0;
  int stat_no_zeus = 0;
  int stat_minigames = 0;
  int stat_builds = 0;
  int stat_mtreasure = 0;
  int stat_heroopen = 0;
  int stat_castle = 0;
  int stat_puzzle_completed = 0;
  int stat_level_halftime = 0;
  int stat_chains = 0;
  int stat_max_chain = 0;
  int stat_max_combo = 0;
  int stat_gold = 0;
  int stat_playtime = 0;
  int stat_chests = 0;
  int stat_rank_hero_contract = 0;
  int stat_zeus_help = 0;
  int stat_zeus_nohelplevel_contract = 0;
  int stat_build_contract = 0;
  std::array<std::array<int, kTreasuresPerRow>, kTreasureRows> map_treasure{};
  std::array<bool, kHeroesOpen> is_hero_open{};  // by HeroIndexByName
  int supertime = 0;
  int play_lap = 0;
};

extern PlayerProfile CurrentProfile;
// Level play keeps the score and gold of the level start here; no other field is used.
extern PlayerProfile LevelStartProfile;

// New-game values (true) or new-lap values (false) in CurrentProfile, from GameLua's m_common and
// a44_gamehelp; also empties the new-trophy queue and clears the map's disaster flag. uin is left
// to the caller.
void ResetProfile(bool fullReset);

// Writes CurrentProfile, the option copies and the trophy queue to profile_<slot>.lua of the active
// player-list entry; nothing without an active entry. A held file (see above) is left alone while
// the record has not changed.
void SaveProfile();

// Reads profile_<slot>.lua of the active entry into CurrentProfile, Options and the trophy queue.
// True when it was read or no entry is active; false, with nothing changed, when the file is
// missing or damaged (it does not run, a table is missing, it was cut short).
bool LoadProfile();

// Holds profile_<slot>.lua as a failed load does: no save replaces it until CurrentProfile differs
// from what it is now; the first save after that moves it to "<name>.<suffix>" first. A later
// LoadProfile ends the hold.
void HoldProfileFile(int slot, const std::string& suffix);

// What profile_<slot>.lua tells of its player: its uin (-1 when none) and a name, when the file
// holds one under "name" (the program does not write one; an empty text when there is none). A
// file that does not run tells nothing.
void ReadProfileOwner(int slot, int* uin, std::string* name);
// Removes profile_<slot>.lua of a temporary profile being dropped; a held file stays.
void RemoveTempProfileFile(int slot);

// "zeus" 0 .. "athena" 7, "player" 8; any other name 0.
int HeroIndexByName(const std::string& name);
// The name of index 0..8; "zeus" for any other index.
std::string HeroNameByIndex(int index);

// The file name of a slot: profile_<slot>.lua.
std::wstring ProfileFileName(int slot);

// The whole text of a profile file.
std::string ProfileText(const PlayerProfile& profile, const OptionsRecord& options,
                        const _TROPHY_AGENT::TrophyQueue& queue);

}  // namespace tolvarin
