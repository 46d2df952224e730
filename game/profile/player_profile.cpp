/*
 * Turns the active player's record into Lua text and back, and decides when the file on disk may
 * be replaced. Saving goes from CurrentProfile, Options and the tracker's queue through
 * ProfileText to the slot that ProfileList names; loading runs the file in a Lua state of its own
 * and lets ReadProfile fill copies that are taken over together at the end. Both paths share
 * g_hold, which protects a file that could not be read. ProfileList must therefore be in place
 * before a load or a save, and a key added to ProfileText needs its counterpart in ReadProfile,
 * with play_lap staying last.
 */
#include "game/profile/player_profile.h"

#include <boost/format.hpp>
#include <vector>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/city/map_hud.h"
#include "game/profile/player_list.h"
#include "game/profile/user_files.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/lua/qelt_lua_writers.h"

namespace tolvarin {
namespace {

using _TROPHY_AGENT::TrophyQueue;
using qelt_engine::LogLevel;

const char* const kModule = "player_profile";

// The position is the hero's index and also the position of the hero's flag in is_hero_open, which
// is stored in profile files, so reordering the names would give saved flags to other heroes.
// "player" (8) lies past the end of is_hero_open, which has elements 0..7.
const char* const kHeroNames[] = {"zeus",   "perseus", "apollo", "poseidon", "heracles",
                                  "boreas", "artemis", "athena", "player"};
// Must equal the length of kHeroNames: both lookups at the end of the file use it as their bound.
constexpr int kHeroNameCount = 9;

// Buildings that are the map's scenery: they always show their ruin look, whatever a file says.
bool IsSceneryBuilding(const std::string& name) {
  // Names are compared whole and with case. ReadProfile uses the answer to force the building's
  // is_map_build flag to false.
  static const char* const kScenery[] = {"build_landscape", "build_river", "build_sea",
                                         "build_tree1",     "build_tree2", "build_tree3",
                                         "build_tree4",     "build_edip"};
  for (const char* scenery : kScenery)
    if (name == scenery) return true;
  return false;
}

// ---------------------------------------------------------------------------------------------
// New-game values

struct NewGameData {
  // The values a reset takes from game data; the other new-game values are constants in
  // ResetProfile.
  int gold = 0;
  int skips = 0;
  // Page names in the order of the Lua list; ResetProfile turns them into page numbers, and just
  // for a full reset.
  std::vector<std::string> open_pages;
};

// Reads from the game's own Lua state, so qelt_game.lua must have been run there before a reset. A
// missing m_common is logged and does not stop the reset.
NewGameData ReadNewGameData() {
  NewGameData data;
  qelt_engine::Lua::State& lua = GameLua();
  const DataReader common = DataReader::Global(lua, "m_common", "qelt_game.lua");
  // Its own words, not the map's "table not found": the map says that once for the table.
  if (!common.Exists())
    LogDataWarning("qelt_game.lua", "m_common",
                   "not found, a new game starts without gold and skips");
  data.gold = common.Int("init_gold");
  data.skips = common.Int("init_skips");
  const DataReader pages =
      DataReader::Global(lua, "a44_gamehelp", "qelt_game.lua").Sub("open_pages");
  // Lua arrays count from 1, hence k runs from 1 to n inclusive.
  const int n = pages.Length();
  for (int k = 1; k <= n; ++k) data.open_pages.push_back(pages.Text(k));
  return data;
}

// ---------------------------------------------------------------------------------------------
// Writing

void Number(std::string* t, const char* key, int v) {
  *t += key;
  *t += " = ";
  *t += std::to_string(v);
  *t += ";\n";
}

// Single flags are stored as 1 or 0, while FlagList stores true or false. ReadProfile reads both
// forms through DataReader::Bool, so that reader has to accept both.
void Flag(std::string* t, const char* key, bool v) { Number(t, key, v ? 1 : 0); }

// The file is run as Lua when it is loaded, so a text is quoted by QuoteString; a raw quote or
// line break in it would end the string early and break the whole chunk.
void Text(std::string* t, const char* key, const std::string& v) {
  *t += key;
  *t += " = ";
  *t += qelt_engine::Lua::QuoteString(v);
  *t += ";\n";
}

// Needs n of at least 1, because the closing brace is written together with the last element: 4
// and 7 give "{ 4,7 };", but n = 0 would leave the table open and the file unable to run.
// ProfileText checks the trophy queue's count for this reason.
void NumberList(std::string* t, const char* key, const int* values, int n) {
  *t += key;
  *t += " = { ";
  for (int i = 0; i < n; ++i) {
    *t += std::to_string(values[i]);
    *t += i + 1 < n ? "," : " };\n";
  }
}

template <std::size_t N>
void NumberList(std::string* t, const char* key, const std::array<int, N>& values) {
  NumberList(t, key, values.data(), static_cast<int>(N));
}

// The closing brace comes with the last element here too, so N must not be 0.
template <std::size_t N>
void FlagList(std::string* t, const char* key, const std::array<bool, N>& values) {
  *t += key;
  *t += " = { ";
  for (std::size_t i = 0; i < N; ++i) {
    *t += values[i] ? "true" : "false";
    *t += i + 1 < N ? "," : " };\n";
  }
}

// ---------------------------------------------------------------------------------------------
// Reading. Array keys must be tables: anything else there means the file was cut short or
// edited, and fails the whole load.

DataReader Array(const DataReader& table, const std::string& key) {
  // The error leaves ReadProfile at once and is caught in LoadProfile, which then drops its
  // half-filled copies.
  const DataReader list = table.Sub(key);
  if (!list.Exists()) throw qelt_engine::Lua::Error();
  return list;
}

// The same check for a table inside a table, such as one row of map_treasure; index is the Lua
// index, counted from 1.
DataReader Array(const DataReader& table, int index) {
  const DataReader list = table.Sub(index);
  if (!list.Exists()) throw qelt_engine::Lua::Error();
  return list;
}

// The table itself must exist, but its length is not compared with N: elements 1..N go to 0..N-1
// and further ones are ignored.
template <std::size_t N>
void ReadInts(const DataReader& f, const char* key, std::array<int, N>* into) {
  const DataReader list = Array(f, key);
  for (std::size_t i = 0; i < N; ++i) (*into)[i] = list.Int(static_cast<int>(i) + 1);
}
template <std::size_t N>
void ReadBools(const DataReader& f, const char* key, std::array<bool, N>* into) {
  const DataReader list = Array(f, key);
  for (std::size_t i = 0; i < N; ++i) (*into)[i] = list.Bool(static_cast<int>(i) + 1);
}
template <std::size_t N>
void ReadTexts(const DataReader& f, const char* key, std::array<std::string, N>* into) {
  const DataReader list = Array(f, key);
  for (std::size_t i = 0; i < N; ++i) (*into)[i] = list.Text(static_cast<int>(i) + 1);
}

// The queue as the tracker may hold it: at most its size, active trophies only, none twice.
TrophyQueue ReadTrophyQueue(const DataReader& f) {
  TrophyQueue queue;
  // A count of zero or less gives an empty queue without a warning; zero is what ProfileText
  // writes for an empty queue.
  const int stored = f.Int("trophy_agent_order_num");
  if (stored <= 0) return queue;
  // Uses Sub and not Array, so a missing list costs the player the queue and not the whole
  // profile.
  const DataReader order = f.Sub("trophy_agent_order");
  const int n = stored < _TROPHY_AGENT::kQueueSize ? stored : _TROPHY_AGENT::kQueueSize;
  if (order.Exists()) {
    for (int i = 1; i <= n; ++i) {
      const int id = order.Int(i);
      bool valid = id >= 0 && id < _TROPHY_AGENT::kActiveTrophies;
      // Compares the id with those already taken; the loop is skipped for an id out of range and
      // stops at the first match. With room for three and 5 and 2 as valid ids, a stored 5, 5, 2
      // becomes 5, 2 with count 2.
      for (int j = 0; valid && j < queue.count; ++j) valid = queue.ids[j] != id;
      if (valid) queue.ids[queue.count++] = id;
    }
  }
  // Compared with the count as stored, before the cap, so one warning covers a count that is too
  // large, bad ids, repeated ids and a missing list.
  if (queue.count != stored)
    qelt_engine::LogF(
        LogLevel::Warning, kModule, __LINE__,
        boost::format("trophy queue of %1% entries read as %2%") % stored % queue.count);
  return queue;
}

// False when the file was cut short; throws Lua::Error when an array key is not a table.
bool ReadProfile(const DataReader& f, PlayerProfile* p, OptionsRecord* options,
                 TrophyQueue* queue) {
  // play_lap is the file's last key: without it the file ends early, whatever ran.
  if (f.TypeOf("play_lap") != qelt_engine::Lua::kNumber) return false;
  // The chunk has already run, so values are looked up by key and the order of these reads does
  // not matter. They follow the order of ProfileText to make the two easy to compare.
  p->uin = f.Int("uin");
  p->is_play = f.Bool("is_play");
  p->dif = f.Int("dif");
  p->is_time = f.Bool("is_time");
  p->is_city_tree = f.Bool("is_city_tree");
  p->score = f.Int("score");
  p->gold = f.Int("gold");
  p->gold_draw = f.Int("gold_draw");
  p->castle_upgrade = f.Int("castle_upgrade");
  p->castle_coins = f.Int("castle_coins");
  p->castle_coins_draw = f.Int("castle_coins_draw");
  ReadTexts(f, "castle_name", &p->castle_name);
  ReadInts(f, "extra_levels", &p->extra_levels);
  p->is_extra_first_time = f.Bool("is_extra_first_time");
  p->is_extra_start_time = f.Bool("is_extra_start_time");
  p->extra_num = f.Int("extra_num");
  p->mainmenu_castle_tip = f.Int("mainmenu_castle_tip");
  ReadInts(f, "trophy", &p->trophy);
  p->is_show_tips = f.Bool("is_show_tips");
  ReadBools(f, "is_tip", &p->is_tip);
  p->is_msg = f.Bool("is_msg");
  p->msg_name = f.Text("msg_name");
  ReadBools(f, "is_gamehelp", &p->is_gamehelp);
  p->skips = f.Int("skips");
  p->is_game_ending = f.Bool("is_game_ending");
  p->is_game_win = f.Bool("is_game_win");
  {
    // Building i is at Lua index i + 1, while NameAt takes i itself. The list must exist even
    // though the scenery entries in it are not used.
    const DataReader built = Array(f, "is_map_build");
    for (int i = 0; i < kBuilds; ++i)
      p->is_map_build[i] = IsSceneryBuilding(_M_BUILD_LIST::NameAt(i)) ? false : built.Bool(i + 1);
  }
  {
    // Both levels go through Array, so a missing triple for one building fails the load. Raising
    // kBuilds would thus make files saved with the smaller number unreadable unless this loop is
    // changed too.
    const DataReader prices = Array(f, "build_need_res_gold");
    for (int b = 0; b < kBuilds; ++b) {
      const DataReader triple = Array(prices, b + 1);
      for (int k = 0; k < 3; ++k) p->build_need_res_gold[b][k] = triple.Int(k + 1);
    }
  }
  ReadInts(f, "build_variant", &p->build_variant);
  p->chapter = f.Int("chapter");
  p->level_common = f.Int("level_common");
  p->level_type = f.Text("level_type");
  p->level_num = f.Int("level_num");
  p->olive = f.Int("olive");
  p->run_minigame = f.Text("run_minigame");
  p->save_point = f.Text("save_point");
  // These go into the caller's copy. Options itself changes when LoadProfile takes the whole file
  // over, so a damaged file can't alter the player's settings halfway.
  options->sound_volume = f.Int("options_sound_volume");
  options->music_volume = f.Int("options_music_volume");
  options->is_cursor_system = f.Bool("options_is_cursor_system");
  p->stat_monoliths = f.Int("stat_monoliths");
  p->stat_gems = f.Int("stat_gems");
  p->stat_tiles = f.Int("stat_tiles");
  p->stat_phoenix = f.Int("stat_phoenix");
  p->stat_coins = f.Int("stat_coins");
  p->stat_chips = f.Int("stat_chips");
  p->stat_heroes = f.Int("stat_heroes");
  p->stat_bonuslevel_chests = f.Int("stat_bonuslevel_chests");
  p->stat_rank_hero = f.Int("stat_rank_hero");
  p->stat_no_zeus = f.Int("stat_no_zeus");
  p->stat_minigames = f.Int("stat_minigames");
  p->stat_builds = f.Int("stat_builds");
  p->stat_mtreasure = f.Int("stat_mtreasure");
  p->stat_heroopen = f.Int("stat_heroopen");
  p->stat_castle = f.Int("stat_castle");
  p->stat_puzzle_completed = f.Int("stat_puzzle_completed");
  p->stat_level_halftime = f.Int("stat_level_halftime");
  p->stat_chains = f.Int("stat_chains");
  p->stat_max_chain = f.Int("stat_max_chain");
  p->stat_max_combo = f.Int("stat_max_combo");
  p->stat_gold = f.Int("stat_gold");
  p->stat_playtime = f.Int("stat_playtime");
  p->stat_chests = f.Int("stat_chests");
  p->stat_rank_hero_contract = f.Int("stat_rank_hero_contract");
  p->stat_zeus_help = f.Int("stat_zeus_help");
  p->stat_zeus_nohelplevel_contract = f.Int("stat_zeus_nohelplevel_contract");
  p->stat_build_contract = f.Int("stat_build_contract");
  *queue = ReadTrophyQueue(f);
  {
    // As with the prices, each of the kTreasureRows rows must be a table, or the load fails.
    const DataReader rows = Array(f, "map_treasure");
    for (int row = 0; row < kTreasureRows; ++row) {
      const DataReader cells = Array(rows, row + 1);
      for (int i = 0; i < kTreasuresPerRow; ++i) p->map_treasure[row][i] = cells.Int(i + 1);
    }
  }
  ReadBools(f, "is_hero_open", &p->is_hero_open);
  p->supertime = f.Int("supertime");
  p->play_lap = f.Int("play_lap");
  return true;
}

// ---------------------------------------------------------------------------------------------
// The held file

struct Hold {
  // The held slot, or -1 when nothing is held. There is room for one hold: holding a second slot
  // forgets the first.
  int slot = -1;
  // Handed to KeepUserFileAside when the held file has to make way.
  std::string suffix;
  // The record as it was when the hold began; SaveProfile compares against it to see whether the
  // player has played on.
  PlayerProfile held;
  // The trophy queue at the same moment. It is part of the file's text but not of PlayerProfile,
  // so it needs its own copy.
  TrophyQueue queue;
};
// Set by HoldProfileFile. The hold ends when LoadProfile starts, or in SaveProfile once the old
// file is out of the way.
Hold g_hold;

}  // namespace

PlayerProfile CurrentProfile;
PlayerProfile LevelStartProfile;

// Works in two parts: the fields up to the early return are set for a new lap and a new game
// alike, those after it just for a new game. A new field must be placed on the right side of that
// return. Options are not touched, and nothing is saved here.
void ResetProfile(bool fullReset) {
  CallLog::Scope log("ResetProfile", std::string(fullReset ? "true" : "false"));
  const NewGameData data = ReadNewGameData();
  PlayerProfile& p = CurrentProfile;
  _A3_MAP::danger = false;
  _TROPHY_AGENT::ClearNew();
  p.is_play = false;
  p.dif = 1;
  p.is_time = true;
  p.is_city_tree = false;
  p.score = 0;
  p.gold = data.gold;
  // Follows the assignment of gold, so both start from the same amount.
  p.gold_draw = p.gold;
  p.is_tip.fill(true);
  p.is_msg = false;
  p.msg_name.clear();
  p.skips = data.skips;
  p.is_map_build.fill(false);
  p.is_game_ending = false;
  p.is_game_win = false;
  for (std::array<int, 3>& prices : p.build_need_res_gold) prices.fill(0);
  p.build_variant.fill(0);
  p.chapter = 0;
  p.level_type = "level_basic";
  p.level_common = 0;
  p.level_num = 0;
  p.olive = 0;
  p.run_minigame.clear();
  p.save_point = "ch_01_level_01";
  for (std::array<int, kTreasuresPerRow>& row : p.map_treasure) row.fill(0);
  // These two counters start again with each lap; the other stat_ fields are cleared by a full
  // reset alone.
  p.stat_rank_hero_contract = 0;
  p.stat_zeus_nohelplevel_contract = 0;
  p.supertime = 0;
  // What a new lap keeps begins here: the castle, extra levels, trophies, help pages, open heroes,
  // play_lap and the remaining statistics.
  if (!fullReset) return;
  p.castle_upgrade = 0;
  p.castle_coins = 0;
  p.castle_coins_draw = 0;
  for (std::string& name : p.castle_name) name.clear();
  p.extra_levels.fill(0);
  p.extra_levels[0] = 1;
  // A new game has -1 here while a default-constructed PlayerProfile has 0, so a default record
  // can't stand in for a full reset.
  p.trophy.fill(-1);
  p.is_gamehelp.fill(false);
  p.is_extra_first_time = true;
  p.is_extra_start_time = true;
  p.extra_num = 0;
  p.mainmenu_castle_tip = 0;
  p.is_show_tips = true;
  for (const std::string& page : data.open_pages) {
    // The names come from game data, so the number is checked before it is used as an index; a
    // name without a page in range is skipped instead of writing outside is_gamehelp.
    const int id = _A44_GAMEHELP::PageId(page);
    if (id >= 0 && id < kHelpPages) p.is_gamehelp[id] = true;
  }
  p.is_hero_open.fill(false);
  p.is_hero_open[7] = true;  // athena
  p.play_lap = 0;
  p.stat_monoliths = p.stat_gems = p.stat_tiles = p.stat_phoenix = p.stat_coins = 0;
  p.stat_chips = p.stat_heroes = p.stat_bonuslevel_chests = p.stat_rank_hero = 0;
  p.stat_no_zeus = p.stat_minigames = p.stat_builds = p.stat_mtreasure = 0;
  p.stat_heroopen = p.stat_castle = p.stat_puzzle_completed = p.stat_level_halftime = 0;
  p.stat_chains = p.stat_max_chain = p.stat_max_combo = p.stat_gold = 0;
  p.stat_playtime = p.stat_chests = p.stat_zeus_help = p.stat_build_contract = 0;
}

std::wstring ProfileFileName(int slot) { return L"profile_" + std::to_wstring(slot) + L".lua"; }

// The result depends on the three arguments alone. SaveProfile relies on this when it compares two
// texts to find out whether anything has changed, so nothing that varies by itself, such as a
// time, may be written here.
std::string ProfileText(const PlayerProfile& p, const OptionsRecord& options,
                        const TrophyQueue& queue) {
  std::string t;
  // Room set aside to avoid repeated growth; it is not a limit on the text.
  t.reserve(8192);
  Number(&t, "uin", p.uin);
  Flag(&t, "is_play", p.is_play);
  Number(&t, "dif", p.dif);
  Flag(&t, "is_time", p.is_time);
  Flag(&t, "is_city_tree", p.is_city_tree);
  Number(&t, "score", p.score);
  Number(&t, "gold", p.gold);
  Number(&t, "gold_draw", p.gold_draw);
  Number(&t, "castle_upgrade", p.castle_upgrade);
  Number(&t, "castle_coins", p.castle_coins);
  Number(&t, "castle_coins_draw", p.castle_coins_draw);
  t += "castle_name = { ";
  for (int i = 0; i < kCastleNames; ++i) {
    t += qelt_engine::Lua::QuoteString(p.castle_name[i]);
    t += i + 1 < kCastleNames ? "," : " };\n";
  }
  NumberList(&t, "extra_levels", p.extra_levels);
  Flag(&t, "is_extra_first_time", p.is_extra_first_time);
  Flag(&t, "is_extra_start_time", p.is_extra_start_time);
  Number(&t, "extra_num", p.extra_num);
  Number(&t, "mainmenu_castle_tip", p.mainmenu_castle_tip);
  NumberList(&t, "trophy", p.trophy);
  Flag(&t, "is_show_tips", p.is_show_tips);
  FlagList(&t, "is_tip", p.is_tip);
  Flag(&t, "is_msg", p.is_msg);
  Text(&t, "msg_name", p.msg_name);
  FlagList(&t, "is_gamehelp", p.is_gamehelp);
  Number(&t, "skips", p.skips);
  Flag(&t, "is_game_ending", p.is_game_ending);
  Flag(&t, "is_game_win", p.is_game_win);
  FlagList(&t, "is_map_build", p.is_map_build);
  t += "build_need_res_gold = { ";
  // Gives "{ {1,2,3}, {4,5,6} };" for two buildings: the last triple closes the outer table as
  // well.
  for (int b = 0; b < kBuilds; ++b) {
    const std::array<int, 3>& g = p.build_need_res_gold[b];
    t += "{" + std::to_string(g[0]) + "," + std::to_string(g[1]) + "," + std::to_string(g[2]);
    t += b + 1 < kBuilds ? "}, " : "} };\n";
  }
  NumberList(&t, "build_variant", p.build_variant);
  Number(&t, "chapter", p.chapter);
  Number(&t, "level_common", p.level_common);
  Text(&t, "level_type", p.level_type);
  Number(&t, "level_num", p.level_num);
  Number(&t, "olive", p.olive);
  Text(&t, "run_minigame", p.run_minigame);
  Text(&t, "save_point", p.save_point);
  // The option copies sit in the middle of the record's keys, so a change of volume alone changes
  // the text. SaveProfile allows for that when a file is held.
  Number(&t, "options_sound_volume", options.sound_volume);
  Number(&t, "options_music_volume", options.music_volume);
  Flag(&t, "options_is_cursor_system", options.is_cursor_system);
  Number(&t, "stat_monoliths", p.stat_monoliths);
  Number(&t, "stat_gems", p.stat_gems);
  Number(&t, "stat_tiles", p.stat_tiles);
  Number(&t, "stat_phoenix", p.stat_phoenix);
  Number(&t, "stat_coins", p.stat_coins);
  Number(&t, "stat_chips", p.stat_chips);
  Number(&t, "stat_heroes", p.stat_heroes);
  Number(&t, "stat_bonuslevel_chests", p.stat_bonuslevel_chests);
  Number(&t, "stat_rank_hero", p.stat_rank_hero);
  Number(&t, "stat_no_zeus", p.stat_no_zeus);
  Number(&t, "stat_minigames", p.stat_minigames);
  Number(&t, "stat_builds", p.stat_builds);
  Number(&t, "stat_mtreasure", p.stat_mtreasure);
  Number(&t, "stat_heroopen", p.stat_heroopen);
  Number(&t, "stat_castle", p.stat_castle);
  Number(&t, "stat_puzzle_completed", p.stat_puzzle_completed);
  Number(&t, "stat_level_halftime", p.stat_level_halftime);
  Number(&t, "stat_chains", p.stat_chains);
  Number(&t, "stat_max_chain", p.stat_max_chain);
  Number(&t, "stat_max_combo", p.stat_max_combo);
  Number(&t, "stat_gold", p.stat_gold);
  Number(&t, "stat_playtime", p.stat_playtime);
  Number(&t, "stat_chests", p.stat_chests);
  Number(&t, "stat_rank_hero_contract", p.stat_rank_hero_contract);
  Number(&t, "stat_zeus_help", p.stat_zeus_help);
  Number(&t, "stat_zeus_nohelplevel_contract", p.stat_zeus_nohelplevel_contract);
  Number(&t, "stat_build_contract", p.stat_build_contract);
  Number(&t, "trophy_agent_order_num", queue.count);
  // The count is written even when it is 0, but the list is left out then, since NumberList can't
  // write an empty one; ReadTrophyQueue returns before it looks for the list.
  if (queue.count > 0) NumberList(&t, "trophy_agent_order", queue.ids.data(), queue.count);
  t += "map_treasure = { ";
  // A comma follows the last element and the last row as well, which Lua allows in a table.
  for (const std::array<int, kTreasuresPerRow>& row : p.map_treasure) {
    t += "{";
    for (const int v : row) t += std::to_string(v) + ",";
    t += "}, ";
  }
  t += "};\n";
  FlagList(&t, "is_hero_open", p.is_hero_open);
  Number(&t, "supertime", p.supertime);
  // Must remain the last key written: ReadProfile takes its presence as proof that the file was
  // not cut short.
  Number(&t, "play_lap", p.play_lap);
  return t;
}

// Takes its snapshot at the moment of the call, so CurrentProfile and the trophy queue must
// already have their starting values. A reset made after this call would count as progress if it
// changed something, and the next save would move the held file.
void HoldProfileFile(int slot, const std::string& suffix) {
  g_hold.slot = slot;
  g_hold.suffix = suffix;
  g_hold.held = CurrentProfile;
  g_hold.queue = _TROPHY_AGENT::GetNewQueue();
}

void SaveProfile() {
  const int active = ProfileList.active_num;
  if (active < 0 || active >= kProfileEntries) return;
  const int slot = ProfileList.slot[active];
  // Entry and slot are separate numbers, so both are checked. A bad slot stops here with an error
  // and no file is touched.
  if (slot < 0 || slot >= kProfileEntries) {
    qelt_engine::LogF(LogLevel::Error, kModule, __LINE__,
                      boost::format("player entry %1% has no valid slot (%2%): profile not saved") %
                          active % slot);
    return;
  }
  const std::wstring file = ProfileFileName(slot);
  // Built before the hold is looked at, because the same text serves for the comparison and for
  // the write.
  const std::string text = ProfileText(CurrentProfile, Options, _TROPHY_AGENT::GetNewQueue());
  // A hold on another slot does not affect this save.
  if (g_hold.slot == slot) {
    // Options are the player's settings, not progress: they are compared as they are now.
    if (text == ProfileText(g_hold.held, Options, g_hold.queue)) {
      // Leaving is the point of the hold: writing here would replace the unreadable file with a
      // record in which the player has done nothing new.
      qelt_engine::LogF(LogLevel::Notice, kModule, __LINE__,
                        boost::format("profile [%1%] left as it is: nothing new to save") %
                            qelt_engine::ToNarrow(file));
      return;
    }
    // When the file has gone in the meantime there is nothing to keep, and the save goes on. An
    // empty result from KeepUserFileAside ends the save with the hold still in place, so the old
    // file is not overwritten and the next save tries again.
    if (UserFileExists(file) && KeepUserFileAside(file, g_hold.suffix).empty()) return;
    // Released after the old file has been moved, never before; from now on saves to this slot
    // write directly.
    g_hold.slot = -1;
  }
  WriteUserFile(file, text);
}

bool LoadProfile() {
  // Comes before the early returns, so a hold from an earlier load ends even when there is no
  // active entry. A failure below sets a new one.
  g_hold.slot = -1;
  const int active = ProfileList.active_num;
  if (active < 0 || active >= kProfileEntries) return true;
  const int slot = ProfileList.slot[active];
  // There is no file to protect for a bad slot, so this failure sets no hold.
  if (slot < 0 || slot >= kProfileEntries) return false;
  const std::wstring file = ProfileFileName(slot);
  // A fresh state for one load: the file's globals, such as gold or score, can't mix with those of
  // the game's own state or of another profile.
  qelt_engine::Lua::State lua(qelt_engine::Lua::State::Libraries::kDataOnly);
  if (RunUserFile(&lua, file) == 0) {
    // The copies start from the present values, so option fields without a key in the file keep
    // their settings when the copy is taken over.
    PlayerProfile profile = CurrentProfile;
    OptionsRecord options = Options;
    TrophyQueue queue;
    bool read = false;
    try {
      read = ReadProfile(DataReader::Globals(lua, qelt_engine::ToNarrow(file)), &profile, &options,
                         &queue);
    } catch (const qelt_engine::Lua::Error&) {
      // A table that is missing ends up the same as a file that was cut short: the copies are
      // dropped.
      read = false;
    }
    if (read) {
      // Record, options and queue change together and after the last read. An empty queue is
      // handed over too, so trophies waiting from the previous player do not remain.
      CurrentProfile = profile;
      Options = options;
      _TROPHY_AGENT::SetNewQueue(queue);
      return true;
    }
  }
  // Reached when the file is missing, does not run or is incomplete. A missing one returns false
  // without a warning or a hold, so the next save simply creates it; one that exists is held.
  if (UserFileExists(file)) {
    qelt_engine::LogF(LogLevel::Warning, kModule, __LINE__,
                      boost::format("profile [%1%] can't be read; it stays as it is") %
                          qelt_engine::ToNarrow(file));
    HoldProfileFile(slot, "damaged");
  }
  return false;
}

// Leaves CurrentProfile, Options and the hold alone, so it can be called for a slot that is not
// active.
void ReadProfileOwner(int slot, int* uin, std::string* name) {
  *uin = -1;
  name->clear();
  qelt_engine::Lua::State lua(qelt_engine::Lua::State::Libraries::kDataOnly);
  if (RunUserFile(&lua, ProfileFileName(slot)) != 0) return;
  // play_lap is not checked here, so a file that runs but lacks its later keys can still name its
  // player although LoadProfile would refuse it.
  const DataReader f = DataReader::Globals(lua, qelt_engine::ToNarrow(ProfileFileName(slot)));
  // The type is checked first, so a missing uin or one of another type leaves -1, which can't be
  // confused with a real uin of 0.
  if (f.TypeOf("uin") == qelt_engine::Lua::kNumber) *uin = f.Int("uin");
  if (f.TypeOf("name") == qelt_engine::Lua::kString) *name = f.Text("name");
}

void RemoveTempProfileFile(int slot) {
  // A held slot is skipped because its file may belong to an earlier player whose progress could
  // not be read.
  if (slot < 0 || slot >= kProfileEntries || g_hold.slot == slot) return;
  const std::wstring file = ProfileFileName(slot);
  if (UserFileExists(file)) RemoveUserFile(file);
}

int HeroIndexByName(const std::string& name) {
  // Starts at 1 because 0 is also the fallback: "zeus" and an unknown name both give 0, so a
  // caller can't tell them apart by the result.
  for (int i = 1; i < kHeroNameCount; ++i)
    if (name == kHeroNames[i]) return i;
  return 0;
}

std::string HeroNameByIndex(int index) {
  // The range is checked before the array is read: 8 gives "player", while 9 and -1 give "zeus".
  return index >= 0 && index < kHeroNameCount ? kHeroNames[index] : kHeroNames[0];
}

}  // namespace tolvarin
