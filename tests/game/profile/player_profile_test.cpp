/*
 * Turns the live profile record, the option copies and the trophy queue into Lua text, saves it
 * for the active player, loads it back and compares. These are shared globals, so the order of
 * reset, change, save and load matters in each test: a value is often disturbed before a load so
 * that an idle load cannot pass. Comparing the text from CurrentText stands for comparing the
 * saved fields one by one. Later tests load damaged files and follow the hold this puts on saving:
 * the file stays as it is until the record changes, and is then kept under another name.
 */
#include "game/profile/player_profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/base/game_data.h"
#include "game/city/buildings.h"
#include "game/profile/player_list.h"
#include "game/profile/user_files.h"
#include "qelt_engine/lua/qelt_lua_writers.h"
#include "tests/game/profile/player_files_test.h"

namespace tolvarin_test {
namespace {

using tolvarin::CurrentProfile;
using tolvarin::Options;
using tolvarin::PlayerProfile;
using tolvarin::ProfileList;
using tolvarin::_TROPHY_AGENT::TrophyQueue;

// Reads the three globals at the moment of the call, so a text taken before a load and one taken
// after it show whether the record, the options or the queue changed.
std::string CurrentText() {
  return tolvarin::ProfileText(CurrentProfile, Options, tolvarin::_TROPHY_AGENT::GetNewQueue());
}

// Texts that must come back exactly and can neither break the file nor run.
const std::vector<std::string>& NastyTexts() {
  // Two texts are split into adjacent literals because a hex escape takes in every hex digit that
  // follows: the 9 after \x01 and the b after \x9C would otherwise become part of the escape.
  static const std::vector<std::string> texts = {
      "He said \"hi\"",
      "back\\slash\\",
      "line\nbreak\r\nand\rreturn",
      "tab\there\x01"
      "9 and \x7f",
      "\xC3\x9C"
      "ber \xC3\xA9t\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xE2\x9C\x93",
      "\"]] os.exit() --",
      "\"; gold = 999999; x = \"",
      "]]--[[",
      "\\\"",
      "",
  };
  return texts;
}

// Every field set, each number different from its neighbours and from the new-game values.
PlayerProfile FilledProfile() {
  PlayerProfile p;
  int k = 7;
  // Steps by 13 from 7: dif gets 20, score 33, gold 46 and gold_draw 59. A loader that swapped two
  // of them would change the text.
  auto next = [&k] { return k += 13; };
  bool b = false;
  auto flip = [&b] { return b = !b; };
  p.uin = 4321;
  p.is_play = true;
  p.dif = next();
  p.is_time = false;
  p.is_city_tree = true;
  p.score = next();
  p.gold = next();
  p.gold_draw = next();
  p.castle_upgrade = next();
  p.castle_coins = next();
  p.castle_coins_draw = next();
  // The index at the end keeps entries apart when the ten texts repeat: names 0 and 10 both use
  // the first text but end in 0 and 10.
  for (int i = 0; i < tolvarin::kCastleNames; ++i)
    p.castle_name[i] = NastyTexts()[i % NastyTexts().size()] + std::to_string(i);
  for (int& v : p.extra_levels) v = next();
  p.is_extra_first_time = false;
  p.is_extra_start_time = true;
  p.extra_num = next();
  p.mainmenu_castle_tip = next();
  // Runs through -1, 0, 1 and 2, so negative entries are part of the round trip too.
  for (int i = 0; i < tolvarin::kTrophies; ++i) p.trophy[i] = i % 4 - 1;
  p.is_show_tips = false;
  for (auto&& v : p.is_tip) v = flip();
  p.is_msg = true;
  p.msg_name = "msg \"one\"\n";
  for (auto&& v : p.is_gamehelp) v = flip();
  p.skips = -next();
  p.is_game_ending = true;
  p.is_game_win = true;
  for (int i = 0; i < tolvarin::kBuilds; ++i) {
    const std::string name = tolvarin::_M_BUILD_LIST::NameAt(i);
    const bool scenery = name == "build_landscape" || name == "build_river" ||
                         name == "build_sea" || name.rfind("build_tree", 0) == 0 ||
                         name == "build_edip";
    // Scenery loads as not built, so a true here would not survive the round trip. The short
    // circuit also skips flip() for scenery, which leaves the alternation to the other buildings.
    p.is_map_build[i] = !scenery && flip();
  }
  for (auto& g : p.build_need_res_gold)
    for (int& v : g) v = next();
  // 13 leaves 1 when divided by 3, so consecutive variants cycle through 0, 1 and 2. For
  // map_treasure, 13 being odd makes % 2 alternate between 0 and 1.
  for (int& v : p.build_variant) v = next() % 3;
  p.chapter = 6;
  p.level_common = next();
  p.level_type = "level_extra";
  p.level_num = next();
  p.olive = 5;
  p.run_minigame = "p_crash_3";
  p.save_point = "ch_07_level_final";
  int* stats[] = {&p.stat_monoliths,      &p.stat_gems,
                  &p.stat_tiles,          &p.stat_phoenix,
                  &p.stat_coins,          &p.stat_chips,
                  &p.stat_heroes,         &p.stat_bonuslevel_chests,
                  &p.stat_rank_hero,      &p.stat_no_zeus,
                  &p.stat_minigames,      &p.stat_builds,
                  &p.stat_mtreasure,      &p.stat_heroopen,
                  &p.stat_castle,         &p.stat_puzzle_completed,
                  &p.stat_level_halftime, &p.stat_chains,
                  &p.stat_max_chain,      &p.stat_max_combo,
                  &p.stat_gold,           &p.stat_playtime,
                  &p.stat_chests,         &p.stat_rank_hero_contract,
                  &p.stat_zeus_help,      &p.stat_zeus_nohelplevel_contract,
                  &p.stat_build_contract};
  // Continues the same rising sequence, so no two counters share a value and a swapped pair is
  // noticed.
  for (int* s : stats) *s = next();
  for (auto& row : p.map_treasure)
    for (int& v : row) v = next() % 2;
  for (auto&& v : p.is_hero_open) v = flip();
  p.supertime = next();
  p.play_lap = 2;
  return p;
}

// A valid profile text with one line replaced (or removed, with an empty replacement).
std::string WithLine(const std::string& text, const std::string& key, const std::string& line) {
  // The newline in front and the " = " behind pin down the whole key: "trophy" does not match
  // trophy_agent_order_num. A key on the very first line cannot be found this way.
  const std::size_t at = text.find("\n" + key + " = ");
  EXPECT_NE(at, std::string::npos) << key;
  const std::size_t end = text.find('\n', at + 1);
  // The old line goes together with its newline, so the next key follows directly after the
  // replacement. In "trophy = 5;" the semicolon keeps the two statements apart; an empty
  // replacement leaves the next key at the start of its line.
  return text.substr(0, at + 1) + line + text.substr(end + 1);
}

class PlayerProfileTest : public PlayerFilesTest {
 protected:
  // One live entry, active, on a slot.
  void ActivePlayer(int slot) {
    // The entry sits at list position 0 whatever the slot. The slot picks the file, so
    // ActivePlayer(3) saves to profile_3.lua.
    AddPlayer(0, "Ann", slot);
    ProfileList.active_num = 0;
  }
};

TEST_F(PlayerProfileTest, ANewGameIsSavedAsTheExactText) {
  ActivePlayer(0);
  // Set before the reset, because ResetProfile carries uin over even into a new game.
  CurrentProfile.uin = 1;
  tolvarin::ResetProfile(true);
  tolvarin::SaveProfile();
  EXPECT_EQ(ReadUser("profile_0.lua"), OnDisk(Fixture("profile_fresh.lua")));
  EXPECT_FALSE(UserExists("profile_0.lua.tmp"));
}

TEST_F(PlayerProfileTest, EveryFieldOptionAndQueuedTrophySurvivesASaveAndALoad) {
  ActivePlayer(3);
  CurrentProfile = FilledProfile();
  Options = {17, 83, 2.6f, false};
  TrophyQueue queue;
  queue.ids = {4, 0, 11, 7};
  queue.count = 4;
  tolvarin::_TROPHY_AGENT::SetNewQueue(queue);
  const std::string saved = CurrentText();
  EXPECT_NE(saved.find("trophy_agent_order_num = 4;\ntrophy_agent_order = { 4,0,11,7 };\n"),
            std::string::npos);
  tolvarin::SaveProfile();
  ASSERT_TRUE(UserExists("profile_3.lua"));

  // Moves the record and the volumes away from what was saved. The check that the texts now differ
  // proves this, so a load that did nothing could not pass.
  tolvarin::ResetProfile(true);
  Options = {50, 50, 2.6f, true};
  ASSERT_NE(CurrentText(), saved);
  ASSERT_TRUE(tolvarin::LoadProfile());
  // The text has every field, so equal texts mean equal records.
  EXPECT_EQ(CurrentText(), saved);
  EXPECT_EQ(CurrentProfile.uin, 4321);
  EXPECT_EQ(CurrentProfile.msg_name, "msg \"one\"\n");
  EXPECT_EQ(CurrentProfile.castle_name[5], "\"]] os.exit() --5");
  EXPECT_EQ(Options.sound_volume, 17);
  EXPECT_EQ(Options.music_volume, 83);
  EXPECT_FALSE(Options.is_cursor_system);
  EXPECT_EQ(Options.mouse_speed, 2.6f);  // not in the profile: kept as it was
  EXPECT_EQ(tolvarin::_TROPHY_AGENT::GetNewQueue().count, 4);
  EXPECT_EQ(tolvarin::_TROPHY_AGENT::GetNewQueue().ids[2], 11);
}

TEST_F(PlayerProfileTest, TextsComeBackUnchangedAndNothingInThemRuns) {
  ActivePlayer(0);
  // Serves here just as the expected number of lines; its values are not compared.
  const std::string fresh_lines = Fixture("profile_fresh.lua");
  for (const std::string& text : NastyTexts()) {
    tolvarin::ResetProfile(true);
    CurrentProfile.msg_name = text;
    CurrentProfile.level_type = text;
    CurrentProfile.run_minigame = text;
    CurrentProfile.save_point = text;
    CurrentProfile.castle_name[49] = text;
    tolvarin::SaveProfile();
    const std::string file = ReadUser("profile_0.lua");
    // A raw line break inside a text would split its line: one line per key.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'),
              std::count(fresh_lines.begin(), fresh_lines.end(), '\n'));

    tolvarin::ResetProfile(true);
    ASSERT_TRUE(tolvarin::LoadProfile()) << text;
    EXPECT_EQ(CurrentProfile.msg_name, text);
    EXPECT_EQ(CurrentProfile.level_type, text);
    EXPECT_EQ(CurrentProfile.run_minigame, text);
    EXPECT_EQ(CurrentProfile.save_point, text);
    EXPECT_EQ(CurrentProfile.castle_name[49], text);
    // One of the texts closes the quote and assigns 999999 to gold. Finding the starting gold
    // shows that it was read as text and not run.
    EXPECT_EQ(CurrentProfile.gold, kInitGold) << text;
  }
  // Control characters become three-digit decimal escapes. Byte 1 followed by "9" is written
  // \0019, which Lua reads as \001 and then 9; a short \1 before the 9 would be read as byte 19.
  EXPECT_EQ(qelt_engine::Lua::QuoteString("a\"b\\c\nd\x01"
                                          "9"),
            "\"a\\\"b\\\\c\\010d\\0019\"");
}

TEST_F(PlayerProfileTest, ScenerySavedAsBuiltLoadsAsNotBuilt) {
  ActivePlayer(0);
  tolvarin::ResetProfile(true);
  CurrentProfile.is_map_build.fill(true);
  tolvarin::SaveProfile();
  ASSERT_TRUE(tolvarin::LoadProfile());
  int scenery = 0;
  for (int i = 0; i < tolvarin::kBuilds; ++i) {
    const std::string name = tolvarin::_M_BUILD_LIST::NameAt(i);
    const bool is_scenery = name == "build_landscape" || name == "build_river" ||
                            name == "build_sea" || name == "build_tree1" || name == "build_tree2" ||
                            name == "build_tree3" || name == "build_tree4" || name == "build_edip";
    scenery += is_scenery;
    EXPECT_EQ(CurrentProfile.is_map_build[i], !is_scenery) << name;
  }
  // Guards the name list itself: if a building were renamed, is_scenery would turn false for it
  // and the count would fall below 8.
  EXPECT_EQ(scenery, 8);
}

TEST_F(PlayerProfileTest, StoredValuesAreTakenAsTheyStand) {
  ActivePlayer(0);
  tolvarin::ResetProfile(true);
  std::string text = CurrentText();
  text = WithLine(text, "options_sound_volume", "options_sound_volume = 150;");
  text = WithLine(text, "dif", "");         // a missing number reads as 0
  text = WithLine(text, "save_point", "");  // a missing text as empty
  text = WithLine(text, "is_time", "is_time = true;");
  WriteUser("profile_0.lua", text);
  // A leftover 5 makes sure that the 0 expected below comes from the load and not from a field it
  // skipped.
  CurrentProfile.dif = 5;
  ASSERT_TRUE(tolvarin::LoadProfile());
  EXPECT_EQ(Options.sound_volume, 150);  // the sound system clamps it when applied
  EXPECT_EQ(CurrentProfile.dif, 0);
  EXPECT_EQ(CurrentProfile.save_point, "");
  EXPECT_TRUE(CurrentProfile.is_time);
}

TEST_F(PlayerProfileTest, TheTrophyQueueIsBoundedToWhatTheTrackerHolds) {
  ActivePlayer(0);
  tolvarin::ResetProfile(true);
  const std::string fresh = CurrentText();
  // The stored count limits the list: 2 with { 5,9,3 } gives 5 and 9, and 15 ids are cut to the
  // first ten. Of 3,12,-1,3,11,99 just 3 and 11 remain, because 12, -1 and 99 are out of range and
  // the second 3 is a repeat.
  struct Case {
    const char* lines;
    std::vector<int> queue;
  } cases[] = {
      {"trophy_agent_order_num = 0;\ntrophy_agent_order = { 1,2 };", {}},
      {"trophy_agent_order_num = -3;", {}},
      {"trophy_agent_order_num = 2;\ntrophy_agent_order = { 5,9,3 };", {5, 9}},
      {"trophy_agent_order_num = 15;\n"
       "trophy_agent_order = { 0,1,2,3,4,5,6,7,8,9,10,11,0,1,2 };",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"trophy_agent_order_num = 6;\ntrophy_agent_order = { 3,12,-1,3,11,99 };", {3, 11}},
      {"trophy_agent_order_num = 3;", {}},  // the ids are missing
  };
  for (const Case& c : cases) {
    WriteUser("profile_0.lua", WithLine(fresh, "trophy_agent_order_num", c.lines));
    ASSERT_TRUE(tolvarin::LoadProfile()) << c.lines;
    const TrophyQueue& q = tolvarin::_TROPHY_AGENT::GetNewQueue();
    EXPECT_EQ(std::vector<int>(q.ids.begin(), q.ids.begin() + q.count), c.queue) << c.lines;
  }
}

TEST_F(PlayerProfileTest, ANewLapKeepsWhatThePlayerEarnedForGood) {
  ActivePlayer(0);
  CurrentProfile = FilledProfile();
  TrophyQueue queue;
  queue.ids[0] = 2;
  queue.count = 1;
  tolvarin::_TROPHY_AGENT::SetNewQueue(queue);
  // Raised beforehand, like the queued trophy, so that the checks below can see the reset clear
  // both.
  tolvarin::_A3_MAP::danger = true;
  // A copy, whereas p below refers to the live record and so shows it after the reset.
  const PlayerProfile before = CurrentProfile;
  tolvarin::ResetProfile(false);
  const PlayerProfile& p = CurrentProfile;
  EXPECT_FALSE(tolvarin::_A3_MAP::danger);
  EXPECT_EQ(tolvarin::_TROPHY_AGENT::GetNewQueue().count, 0);
  // Kept.
  EXPECT_EQ(p.uin, before.uin);
  EXPECT_EQ(p.castle_upgrade, before.castle_upgrade);
  EXPECT_EQ(p.castle_coins, before.castle_coins);
  EXPECT_EQ(p.castle_coins_draw, before.castle_coins_draw);
  EXPECT_EQ(p.castle_name, before.castle_name);
  EXPECT_EQ(p.extra_levels, before.extra_levels);
  EXPECT_EQ(p.trophy, before.trophy);
  EXPECT_EQ(p.is_gamehelp, before.is_gamehelp);
  EXPECT_EQ(p.is_hero_open, before.is_hero_open);
  EXPECT_EQ(p.is_show_tips, before.is_show_tips);
  // The reset does not count laps itself: the 2 from FilledProfile stays 2.
  EXPECT_EQ(p.play_lap, before.play_lap);
  EXPECT_EQ(p.stat_monoliths, before.stat_monoliths);
  EXPECT_EQ(p.stat_playtime, before.stat_playtime);
  EXPECT_EQ(p.stat_zeus_help, before.stat_zeus_help);
  EXPECT_EQ(p.stat_build_contract, before.stat_build_contract);
  // Set again.
  EXPECT_EQ(p.gold, kInitGold);
  EXPECT_EQ(p.gold_draw, kInitGold);
  EXPECT_EQ(p.skips, kInitSkips);
  EXPECT_EQ(p.score, 0);
  EXPECT_EQ(p.dif, 1);
  EXPECT_TRUE(p.is_time);
  EXPECT_EQ(p.chapter, 0);
  EXPECT_EQ(p.level_type, "level_basic");
  EXPECT_EQ(p.save_point, "ch_01_level_01");
  EXPECT_EQ(p.run_minigame, "");
  // FilledProfile left this entry false, since flip() gives true for entry 0 and false for entry
  // 1, so the reset must have set it.
  EXPECT_EQ(p.is_tip[1], true);
  EXPECT_EQ(p.map_treasure, decltype(p.map_treasure){});
  // The contract counters are not treated alike: these two go back to 0, while stat_build_contract
  // is kept.
  EXPECT_EQ(p.stat_rank_hero_contract, 0);
  EXPECT_EQ(p.stat_zeus_nohelplevel_contract, 0);
  EXPECT_EQ(p.supertime, 0);
}

TEST_F(PlayerProfileTest, ANewGameWithoutItsGameDataStartsEmptyHanded) {
  // With m_common gone, gold must drop from 99 to 0 rather than keep its earlier value. open_pages
  // is a plain number here, and the help flags still end up cleared. The reset logs the missing
  // table once and carries on.
  ASSERT_EQ(tolvarin::GameLua().DoString("m_common = nil; a44_gamehelp = { open_pages = 3 }"), 0);
  CurrentProfile.gold = 99;
  tolvarin::ResetProfile(true);
  EXPECT_EQ(CurrentProfile.gold, 0);
  EXPECT_EQ(CurrentProfile.skips, 0);
  EXPECT_EQ(CurrentProfile.is_gamehelp, decltype(CurrentProfile.is_gamehelp){});
  EXPECT_EQ(CountLogLines("[qelt_game.lua] m_common: not found, a new game starts without gold"),
            1);
}

TEST_F(PlayerProfileTest, HeroNamesAndIndices) {
  const char* names[] = {"zeus",   "perseus", "apollo", "poseidon", "heracles",
                         "boreas", "artemis", "athena", "player"};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(tolvarin::HeroIndexByName(names[i]), i);
    EXPECT_EQ(tolvarin::HeroNameByIndex(i), names[i]);
  }
  // The lookup is case-sensitive: "athena" is 7, but "Athena" is unknown and gives 0. Unknown
  // names and indices outside 0 to 8 fall back to zeus, so a 0 alone does not prove that the name
  // was zeus.
  EXPECT_EQ(tolvarin::HeroIndexByName("Athena"), 0);
  EXPECT_EQ(tolvarin::HeroIndexByName(""), 0);
  EXPECT_EQ(tolvarin::HeroNameByIndex(9), "zeus");
  EXPECT_EQ(tolvarin::HeroNameByIndex(-1), "zeus");
}

TEST_F(PlayerProfileTest, WithoutAnActiveEntryNothingIsReadOrWritten) {
  tolvarin::ResetProfile(true);
  tolvarin::SaveProfile();
  // Having no active entry counts as nothing to load, not as a failure, so the result is true. A
  // missing file for an active entry gives false.
  EXPECT_TRUE(tolvarin::LoadProfile());
  for (int s = 0; s < 6; ++s) EXPECT_FALSE(UserExists("profile_" + std::to_string(s) + ".lua"));
}

// ---------------------------------------------------------------------------------------------
// Failed loads

TEST_F(PlayerProfileTest, AMissingFileLoadsNothing) {
  ActivePlayer(2);
  CurrentProfile = FilledProfile();
  const std::string before = CurrentText();
  // Fails like a damaged file and leaves the record alone, but puts no hold on saving: the save
  // below writes at once.
  EXPECT_FALSE(tolvarin::LoadProfile());
  EXPECT_EQ(CurrentText(), before);
  tolvarin::SaveProfile();  // nothing was there to keep
  EXPECT_TRUE(UserExists("profile_2.lua"));
}

TEST_F(PlayerProfileTest, ADamagedFileChangesNothingAndStaysUntilThePlayerPlaysOn) {
  ActivePlayer(0);
  tolvarin::ResetProfile(true);
  const std::string fresh = CurrentText();
  // Drops everything from map_treasure on. With a newline added the text still parses as Lua, so
  // the loader itself has to notice the missing keys.
  const std::string cut = fresh.substr(0, fresh.find("\nmap_treasure"));
  // Arrays must be present, be tables and be complete, although a missing single number such as
  // dif reads as 0. The last key, play_lap, must be there too, or the file counts as cut off. In
  // the last five cases a valid profile follows the call, so the call alone makes the load fail.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"cut inside a line", fresh.substr(0, fresh.size() / 2)},
      {"cut at a line end", cut + "\n"},
      {"cut before the last key", fresh.substr(0, fresh.find("play_lap"))},
      {"an array is no table", WithLine(fresh, "trophy", "trophy = 5;")},
      {"an array is missing", WithLine(fresh, "is_tip", "")},
      {"a building's prices are missing",
       WithLine(fresh, "build_need_res_gold", "build_need_res_gold = { {1,2,3} };")},
      {"empty", ""},
      {"no Lua", "\x01\x02 this is not Lua {{{"},
      {"compiled", "\x1bLua\x51\x00\x01\x04\x08\x04\x08\x00"},
      {"asks for the OS", "os.exit(3)\n" + fresh},
      {"opens a file", "io.open('evil.txt', 'w')\n" + fresh},
      {"loads code", "loadstring('gold = 1')()\n" + fresh},
      {"requires a module", "require('os')\n" + fresh},
      {"runs a file", "dofile('other.lua')\n" + fresh},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteUser("profile_0.lua", c.text);
    CurrentProfile = FilledProfile();
    Options = {11, 22, 0.8f, false};
    TrophyQueue queue;
    queue.ids[0] = 6;
    queue.count = 1;
    tolvarin::_TROPHY_AGENT::SetNewQueue(queue);
    const std::string before = CurrentText();
    EXPECT_FALSE(tolvarin::LoadProfile());
    EXPECT_EQ(CurrentText(), before);  // record, option copies and queue
    EXPECT_EQ(Options.mouse_speed, 0.8f);
    EXPECT_FALSE(UserExists("evil.txt"));
    // Saves that carry nothing new leave the file as it was.
    tolvarin::SaveProfile();
    // The second call shows that the hold outlasts the first save.
    tolvarin::SaveProfile();
    EXPECT_EQ(ReadUser("profile_0.lua"), c.text);
    EXPECT_FALSE(UserExists("profile_0.lua.damaged"));
  }
  // At least one message for each of the 14 cases, counted over the whole loop.
  EXPECT_GE(CountLogLines("profile [profile_0.lua] can't be read; it stays as it is"), 14);
}

TEST_F(PlayerProfileTest, ProgressAfterAFailedLoadKeepsTheDamagedFileAside) {
  ActivePlayer(0);
  // With a digit appended this is valid Lua, but it has none of the arrays, so the load fails. The
  // digit tells the files of the two rounds apart.
  const std::string damaged = "uin = 5; gold = ";
  for (int round = 0; round < 2; ++round) {
    WriteUser("profile_0.lua", damaged + std::to_string(round));
    CurrentProfile.uin = 9;
    tolvarin::ResetProfile(true);
    ASSERT_FALSE(tolvarin::LoadProfile());
    // The record is still what it was at the failed load, so this save is held back.
    tolvarin::SaveProfile();
    EXPECT_EQ(ReadUser("profile_0.lua"), damaged + std::to_string(round));

    CurrentProfile.gold += 100;  // a level won
    // The changed gold ends the hold: the damaged text is kept under a free name and the record
    // goes to profile_0.lua. In the second round ".damaged" is taken, so ".1" is added.
    tolvarin::SaveProfile();
    const std::string kept = round == 0 ? "profile_0.lua.damaged" : "profile_0.lua.damaged.1";
    EXPECT_EQ(ReadUser(kept), damaged + std::to_string(round));
    ASSERT_TRUE(tolvarin::LoadProfile());
    EXPECT_EQ(CurrentProfile.gold, kInitGold + 100);
    // The damaged text said 5; the 9 shows that none of it got into the new save.
    EXPECT_EQ(CurrentProfile.uin, 9);
  }
  EXPECT_EQ(ReadUser("profile_0.lua.damaged"), damaged + "0");
  EXPECT_EQ(CountLogLines("kept aside as"), 2);
}

TEST_F(PlayerProfileTest, AHoldEndsWithTheNextLoad) {
  ActivePlayer(0);
  WriteUser("profile_0.lua", "not lua");
  ASSERT_FALSE(tolvarin::LoadProfile());
  ProfileList.active_num = -1;
  // Succeeds because no entry is active, and thereby ends the hold left by the failed load. If the
  // hold lasted, the save below could not simply replace "not lua" without a .damaged copy.
  EXPECT_TRUE(tolvarin::LoadProfile());
  ProfileList.active_num = 0;
  tolvarin::ResetProfile(true);
  tolvarin::SaveProfile();  // the player chose to start this file anew
  EXPECT_EQ(ReadUser("profile_0.lua"), OnDisk(CurrentText()));
  EXPECT_FALSE(UserExists("profile_0.lua.damaged"));
}

}  // namespace
}  // namespace tolvarin_test
