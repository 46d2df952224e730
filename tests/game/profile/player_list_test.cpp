/*
 * Checks the list of six players and the profile files that belong to it, from single list
 * operations to whole runs of start and exit. Tests fill ProfileList directly or write a list
 * file, call the code, and compare the entries in a short text form. An entry's index is its place
 * in the list, while its slot names its file, profile_<slot>.lua; many tests make the two differ.
 * ProfileList, CurrentProfile and Options are global, and active_num picks the entry whose profile
 * is saved or loaded, so the order of the calls matters.
 */
#include "game/profile/player_list.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/profile/player_data.h"
#include "tests/game/profile/player_files_test.h"

namespace tolvarin_test {
namespace {

using tolvarin::CurrentProfile;
using tolvarin::Options;
using tolvarin::ProfileList;
using tolvarin::ProfileListRecord;
using tolvarin::TempProfileName;

// A list of six entries written as "name:slot" for a live entry and "-" for a free one; the
// active entry is marked with a '*'.
ProfileListRecord ListOf(const std::vector<std::string>& entries) {
  // Entries written as "-" keep the values of a new record, among them a slot equal to their own
  // index.
  ProfileListRecord list;
  for (int i = 0; i < 6; ++i) {
    std::string e = entries[i];
    // The mark is cut off first, so the rest reads like any other entry: "*c:2" at index 2 makes
    // entry 2 active, with name c and slot 2.
    if (!e.empty() && e[0] == '*') {
      list.active_num = i;
      e = e.substr(1);
    }
    if (e == "-") continue;
    // The name ends at the first colon, so a name used with this helper must not hold one: "a:b:1"
    // would leave "b:1" for std::stoi, which throws.
    const std::size_t colon = e.find(':');
    list.is_live[i] = true;
    list.name[i] = e.substr(0, colon);
    list.slot[i] = std::stoi(e.substr(colon + 1));
  }
  return list;
}

// The reverse of ListOf. An active index on a free entry shows as "*-", and one outside 0 to 5
// shows no star. next_uin and the slots of free entries are left out, so tests that care about
// them check them separately.
std::vector<std::string> EntriesOf(const ProfileListRecord& list) {
  std::vector<std::string> out;
  for (int i = 0; i < 6; ++i) {
    const std::string mark = list.active_num == i ? "*" : "";
    out.push_back(mark + (list.is_live[i] ? list.name[i] + ":" + std::to_string(list.slot[i])
                                          : std::string("-")));
  }
  return out;
}

class PlayerListTest : public PlayerFilesTest {
 protected:
  // A saved profile of a named player whose gold tells it apart.
  void SavedPlayer(int entry, const std::string& name, int slot, int gold) {
    AddPlayer(entry, name, slot);
    // SaveProfile writes the file of the active entry, so the entry is made active for the save
    // and the old index is put back afterwards. CurrentProfile is not put back: it still holds the
    // player saved last.
    const int active = ProfileList.active_num;
    ProfileList.active_num = entry;
    tolvarin::ResetProfile(true);
    CurrentProfile.gold = gold;
    tolvarin::SaveProfile();
    ProfileList.active_num = active;
  }
};

// Entries behind the deleted one move down by one and take their slots along, so each player keeps
// its file: f:5 goes from entry 5 to 4 and stays in slot 5. A free entry in between moves like the
// others. An active index behind the gap drops by one, from 3 to 2 in the second row. If the
// active player itself is deleted, entry 0 becomes active, or none when no player is left. The
// indexes -1 and 6 change nothing.
TEST_F(PlayerListTest, DeleteProfileClosesTheGapAndMovesTheActiveEntry) {
  const struct {
    std::vector<std::string> before;
    int index;
    std::vector<std::string> after;
  } cases[] = {
      {{"a:0", "b:1", "*c:2", "d:3", "-", "-"}, 2, {"*a:0", "b:1", "d:3", "-", "-", "-"}},
      {{"a:0", "b:1", "c:2", "*d:3", "-", "-"}, 1, {"a:0", "c:2", "*d:3", "-", "-", "-"}},
      {{"a:4", "-", "c:2", "d:3", "e:1", "*f:0"}, 5, {"*a:4", "-", "c:2", "d:3", "e:1", "-"}},
      {{"*a:0", "b:1", "-", "-", "-", "f:5"}, 0, {"*b:1", "-", "-", "-", "f:5", "-"}},
      {{"*a:3", "-", "-", "-", "-", "-"}, 0, {"-", "-", "-", "-", "-", "-"}},
      {{"*a:0", "b:1", "-", "-", "-", "-"}, -1, {"*a:0", "b:1", "-", "-", "-", "-"}},
      {{"*a:0", "b:1", "-", "-", "-", "-"}, 6, {"*a:0", "b:1", "-", "-", "-", "-"}},
  };
  for (const auto& c : cases) {
    ProfileList = ListOf(c.before);
    tolvarin::DeleteProfile(c.index);
    EXPECT_EQ(EntriesOf(ProfileList), c.after) << "delete " << c.index;
    // EntriesOf shows a free entry as "-" whatever its name, so the names are checked here: a
    // freed entry must not keep one.
    for (int i = 0; i < 6; ++i)
      if (!ProfileList.is_live[i]) {
        EXPECT_EQ(ProfileList.name[i], "");
      }
  }
}

TEST_F(PlayerListTest, AFreshListIsSavedAsTheExactText) {
  tolvarin::SaveProfileList();
  // On disk each line feed is CR LF, and the last line has none.
  EXPECT_EQ(ReadUser("profile_list.lua"),
            "next_uin = 1;\r\nactive_num = -1;\r\nis_live = { 0,0,0,0,0,0 };\r\n"
            "name = { \"\",\"\",\"\",\"\",\"\",\"\" };\r\nslot = { 0,1,2,3,4,5 };");
  // The second name holds quotes and ends in a backslash. Both have to be escaped, or the
  // backslash would swallow the closing quote in the Lua text.
  ProfileList = ListOf({"-", "*Ann:3", "-", "Bo \"B\"\\:0", "-", "-"});
  ProfileList.next_uin = 42;
  EXPECT_EQ(tolvarin::ProfileListText(ProfileList),
            "next_uin = 42;\nactive_num = 1;\nis_live = { 0,1,0,1,0,0 };\n"
            "name = { \"\",\"Ann\",\"\",\"Bo \\\"B\\\"\\\\\",\"\",\"\" };\n"
            "slot = { 0,3,2,0,4,5 };");
}

TEST_F(PlayerListTest, NamesSurviveASaveAndALoadAndNothingInThemRuns) {
  // Names that could end the string early, add a statement or break a line, next to UTF-8 text.
  // The last literal is split so that C++ does not read the 9 as part of the hex escape; in Lua
  // text, too, a short decimal escape before a digit would read as another character.
  const std::vector<std::string> names = {"\"]] os.exit() --",
                                          "Zo\xC3\xAB \xE6\x97\xA5\xE6\x9C\xAC",
                                          "back\\slash\\",
                                          "two\nlines\r",
                                          "\"; next_uin = 7777; x = \"",
                                          "tab\t\x01"
                                          "9"};
  ProfileList = ProfileListRecord();
  // The slots run backwards, from 5 down to 0, so a slot mixed up with an index would show.
  for (int i = 0; i < 6; ++i) AddPlayer(i, names[i], 5 - i);
  ProfileList.active_num = 4;
  ProfileList.next_uin = 123;
  tolvarin::SaveProfileList();
  // Emptied before the load, so what is checked below comes from the file.
  ProfileList = ProfileListRecord();
  tolvarin::LoadProfileList();
  EXPECT_FALSE(tolvarin::IsProfileListDamaged());
  // Still 123: the assignment of 7777 inside the fifth name stayed text.
  EXPECT_EQ(ProfileList.next_uin, 123);
  EXPECT_EQ(ProfileList.active_num, 4);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(ProfileList.name[i], names[i]);
    EXPECT_TRUE(ProfileList.is_live[i]);
    EXPECT_EQ(ProfileList.slot[i], 5 - i);
  }
}

TEST_F(PlayerListTest, OutOfRangeNumbersInTheFileAreIgnored) {
  // next_uin is accepted from 0 to 9999 and the active index from 0 to 5. Just outside, 10000
  // leaves the new record's 1. Values that are no number read as 0, which is in range and
  // therefore taken.
  const struct {
    const char* uin;
    const char* active;
    int next_uin, active_num;
  } cases[] = {
      {"0", "0", 0, 0},   {"9999", "5", 9999, 5}, {"10000", "6", 1, 0},
      {"-1", "-1", 1, 0}, {"'x'", "{}", 0, 0},  // they read as 0
  };
  for (const auto& c : cases) {
    WriteUser("profile_list.lua", std::string("next_uin = ") + c.uin +
                                      ";\nactive_num = " + c.active +
                                      ";\nis_live = { 1,1,1,1,1,1 };\n"
                                      "name = { \"a\",\"b\",\"c\",\"d\",\"e\",\"f\" };\n"
                                      "slot = { 0,1,2,3,4,5 };");
    tolvarin::LoadProfiles();
    EXPECT_EQ(ProfileList.next_uin, c.next_uin) << c.uin;
    // An ignored active index leaves none; with live entries the lowest becomes active.
    EXPECT_EQ(ProfileList.active_num, c.active_num) << c.active;
  }
}

// An entry reads as the list has always been read: a number or numeric text is its number, a
// name that is a number is its text, anything else is 0, false or "".
TEST_F(PlayerListTest, EntriesOfAnotherTypeReadAsBefore) {
  WriteUser("profile_list.lua",
            "next_uin = '7';\nactive_num = 1.9;\nis_live = { '1', true, 'yes', 0, false, 1 };\n"
            "name = { 5, {}, \"c\", \"d\", \"e\", \"f\" };\nslot = { '0', 1.9, 2, 3, 4, 5 };");
  tolvarin::LoadProfiles();
  EXPECT_EQ(ProfileList.next_uin, 7);
  EXPECT_EQ(ProfileList.active_num, 1);
  // '1' and true count as live, but 'yes' does not, as it reads as 0. The table given as a name
  // becomes an empty name, so entry 1 is live and shows as "*:1". Both 1.9 values lose their
  // fraction and give 1.
  EXPECT_EQ(EntriesOf(ProfileList), (std::vector<std::string>{"5:0", "*:1", "-", "-", "-", "f:5"}));
}

TEST_F(PlayerListTest, SharedAndInvalidSlotsAreRepairedSoNoTwoPlayersShareAFile) {
  // These files make slots 4 and 5 a last choice, as a new owner would meet a file that is not its
  // own.
  WriteUser("profile_4.lua", "-- a deleted player's file");
  WriteUser("profile_5.lua", "-- another one");
  WriteUser("profile_list.lua",
            "next_uin = 8;\nactive_num = 3;\nis_live = { 1,1,0,1,1,1 };\n"
            "name = { \"a\",\"b\",\"c\",\"d\",\"e\",\"f\" };\nslot = { 2,2,9,-1,0,2 };");
  tolvarin::LoadProfiles();
  // a keeps 2; b, d and f take the free slots without a file first, then slot 4.
  EXPECT_EQ(EntriesOf(ProfileList),
            (std::vector<std::string>{"a:2", "b:1", "-", "*d:3", "e:0", "f:4"}));
  // Entry 2 is not live, so its 9 is neither repaired nor logged.
  EXPECT_EQ(ProfileList.slot[2], 9);  // a free entry's slot is never used
  // One line for each of the three moved players: b and f shared slot 2 with a, and d had -1.
  EXPECT_GE(CountLogLines("shared or out of range"), 3);

  // An active index that names a free entry.
  WriteUser("profile_list.lua",
            "next_uin = 8;\nactive_num = 2;\nis_live = { 0,0,0,1,1,0 };\n"
            "name = { \"\",\"\",\"c\",\"d\",\"e\",\"\" };\nslot = { 0,1,2,3,4,5 };");
  tolvarin::LoadProfiles();
  // Entry 2 has a name but is not live, so the lowest live entry, 3, becomes active.
  EXPECT_EQ(ProfileList.active_num, 3);
}

TEST_F(PlayerListTest, PurgeDropsOnlyTemporaryEntriesAndLoadsTheNewActiveProfile) {
  SavedPlayer(0, "Ann", 0, 1111);
  SavedPlayer(2, "Bob", 2, 2222);
  AddPlayer(1, TempProfileName, 1);
  // The entry below differs from the temporary name by one letter at its end and has to survive.
  AddPlayer(3, "c9438013x", 3);  // only the exact name is temporary
  ProfileList.active_num = 1;
  ProfileList.next_uin = 77;
  // A value found in no file, so the 1111 expected below has to come from Ann's file.
  CurrentProfile.gold = 5;
  tolvarin::PurgeTempProfiles();
  // Unlike DeleteProfile, the purge frees an entry where it stands: Bob stays at entry 2, and the
  // active index goes to the lowest live entry.
  EXPECT_EQ(EntriesOf(ProfileList),
            (std::vector<std::string>{"*Ann:0", "-", "Bob:2", "c9438013x:3", "-", "-"}));
  // A freed entry gets slot 0, not its own index.
  EXPECT_EQ(ProfileList.slot[1], 0);
  EXPECT_EQ(CurrentProfile.gold, 1111);

  // Nothing dropped: nothing reloaded.
  CurrentProfile.gold = 5;
  // Without a temporary entry the purge must not load the profile again, as that would throw away
  // unsaved progress.
  tolvarin::PurgeTempProfiles();
  EXPECT_EQ(CurrentProfile.gold, 5);
}

TEST_F(PlayerListTest, OnlyTemporaryEntriesLeaveNoneAndStartUpMakesANewOneInEntryZero) {
  ProfileList = ListOf({"-", "c9438013:3", "-", "*c9438013:1", "-", "-"});
  ProfileList.next_uin = 40;
  tolvarin::SaveProfileList();
  // The start drops both unnamed players, finds the list empty and makes a new one. That one takes
  // uin 40, and next_uin moves on to 41.
  tolvarin::LoadPlayerData();
  EXPECT_EQ(EntriesOf(ProfileList),
            (std::vector<std::string>{"*c9438013:0", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(CurrentProfile.uin, 40);
  EXPECT_EQ(ProfileList.next_uin, 41);
  EXPECT_TRUE(UserExists("profile_0.lua"));
}

// Entry and slot are chosen separately: entry 2 is the first free one, and with slots 3, 0 and 1
// in use the lowest free slot is 2 as well.
TEST_F(PlayerListTest, ANewTemporaryProfileTakesTheLowestFreeEntryAndSlot) {
  SavedPlayer(0, "Ann", 3, 10);
  SavedPlayer(1, "Bob", 0, 20);
  SavedPlayer(3, "Cy", 1, 30);
  ProfileList.active_num = 0;
  ProfileList.next_uin = 9999;
  // Not the defaults, so the checks below show that a new player also starts with default options.
  Options = {5, 6, 0.6f, false};
  ASSERT_TRUE(tolvarin::CreateTempProfile());
  EXPECT_EQ(EntriesOf(ProfileList),
            (std::vector<std::string>{"Ann:3", "Bob:0", "*c9438013:2", "Cy:1", "-", "-"}));
  EXPECT_EQ(ProfileList.next_uin, 0);  // 9999 wraps
  // The new player gets the number that next_uin held before the call; the list then moves on.
  EXPECT_EQ(CurrentProfile.uin, 9999);
  EXPECT_EQ(CurrentProfile.gold, kInitGold);
  EXPECT_EQ(Options.sound_volume, 50);
  EXPECT_TRUE(Options.is_cursor_system);
  EXPECT_TRUE(UserExists("profile_2.lua"));
  // Loading it back shows that the profile on disk already has its uin.
  ASSERT_TRUE(tolvarin::LoadProfile());
  EXPECT_EQ(CurrentProfile.uin, 9999);

  ASSERT_TRUE(tolvarin::CreateTempProfile());
  ASSERT_TRUE(tolvarin::CreateTempProfile());
  // The two further players took the uins 0 and 1 after the wrap.
  EXPECT_EQ(ProfileList.next_uin, 2);
  EXPECT_EQ(EntriesOf(ProfileList),
            (std::vector<std::string>{"Ann:3", "Bob:0", "c9438013:2", "Cy:1", "c9438013:4",
                                      "*c9438013:5"}));
  // A full list refuses and changes nothing.
  const std::string list = tolvarin::ProfileListText(ProfileList);
  // Marks that a refused call has to leave alone: it must find out that the list is full before it
  // resets the options or the profile.
  Options = {5, 6, 0.6f, false};
  CurrentProfile.gold = 1;
  EXPECT_FALSE(tolvarin::CreateTempProfile());
  EXPECT_EQ(tolvarin::ProfileListText(ProfileList), list);
  EXPECT_EQ(Options.sound_volume, 5);
  EXPECT_EQ(CurrentProfile.gold, 1);
  EXPECT_EQ(tolvarin::NextUin(0), 1);
  EXPECT_EQ(tolvarin::NextUin(9998), 9999);
  EXPECT_EQ(tolvarin::NextUin(9999), 0);
}

// ---------------------------------------------------------------------------------------------
// A damaged list

class DamagedListTest : public PlayerListTest {
 protected:
  // Two named players saved with a good list; returns the list's text.
  std::string TwoPlayers() {
    SavedPlayer(0, "Ann", 0, 1111);
    SavedPlayer(1, "Bob", 1, 2222);
    // Bob is active and next_uin is 3, while a list rebuilt from the files makes entry 0 active
    // and arrives at 2. A rebuilt list can so be told from one that was read.
    ProfileList.active_num = 1;
    ProfileList.next_uin = 3;
    tolvarin::SaveProfileList();
    return ReadUser("profile_list.lua");
  }
};

// The profiles are the players: without a readable list, every profile file becomes a player
// again, and none is ever overwritten by a new one.
TEST_F(DamagedListTest, IsKeptAsideAndTheListIsRebuiltFromTheProfiles) {
  // The list and both profiles as saved, byte for byte: the list is what the rows damage, and the
  // profiles have to come through each row unchanged.
  const std::string good = TwoPlayers();
  const std::string ann = ReadUser("profile_0.lua");
  const std::string bob = ReadUser("profile_1.lua");
  const struct {
    const char* what;
    std::string text;
    bool kept;  // a damaged list is kept aside; a missing one has nothing to keep
  } cases[] = {
      {"cut inside a line", good.substr(0, good.size() - 5), true},
      {"cut at a line end", good.substr(0, good.find("name")), true},
      {"empty", "", true},
      {"no Lua", "next_uin = = 3 {{", true},
      {"compiled", "\x1bLua\x51\x00", true},
      {"names are no table",
       "next_uin = 3; active_num = 1; is_live = { 1,1 }; name = 'Ann'; "
       "slot = { 0,1 };",
       true},
      {"asks for the OS", "os.remove('profile_0.lua')\n" + good, true},
      {"loops for ever", "while true do end\n" + good, true},
      {"deleted", "", false},
  };
  // Counts the lists put aside so far, as each gets a name of its own: profile_list.lua.damaged
  // first, then .damaged.1 and so on. The row without a file comes last and adds none.
  int kept = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.kept)
      WriteUser("profile_list.lua", c.text);
    else
      std::remove(UserPath("profile_list.lua").c_str());
    hge_->ClearLogLines();
    tolvarin::LoadPlayerData();
    // A missing list is rebuilt in the same way but does not count as damaged.
    EXPECT_EQ(tolvarin::IsProfileListDamaged(), c.kept);
    if (c.kept) {
      const std::string kept_name = kept == 0 ? "profile_list.lua.damaged"
                                              : "profile_list.lua.damaged." + std::to_string(kept);
      ++kept;
      EXPECT_EQ(ReadUser(kept_name), c.text);
    }
    EXPECT_EQ(CountLogLines("player list [profile_list.lua] is damaged"), c.kept ? 1 : 0);
    EXPECT_EQ(CountLogLines("| Warning   | player list [profile_list.lua] rebuilt from 2 profile "
                            "files."),
              1);
    // These profiles hold no name, so each player is called after its slot plus one: slot 0 gives
    // "Player 1".
    EXPECT_EQ(EntriesOf(ProfileList),
              (std::vector<std::string>{"*Player 1:0", "Player 2:1", "-", "-", "-", "-"}));
    EXPECT_EQ(ProfileList.next_uin, 2);  // past the uins the profiles hold
    EXPECT_EQ(CurrentProfile.gold, 1111);
    // Two players were found, so the start makes no temporary one, which would have taken slot 2.
    EXPECT_FALSE(UserExists("profile_2.lua"));
    // The exit writes a good list again, so the next load reads it as an ordinary one. The
    // profiles must not change by being loaded and saved.
    tolvarin::SavePlayerDataAtExit();
    EXPECT_EQ(ReadUser("profile_0.lua"), ann);
    EXPECT_EQ(ReadUser("profile_1.lua"), bob);
    tolvarin::LoadPlayerData();
    EXPECT_FALSE(tolvarin::IsProfileListDamaged());
    EXPECT_EQ(EntriesOf(ProfileList),
              (std::vector<std::string>{"*Player 1:0", "Player 2:1", "-", "-", "-", "-"}));
  }
}

TEST_F(DamagedListTest, TheRebuiltListTakesTheNamesAndUinsTheProfilesHold) {
  tolvarin::ResetProfile(true);
  CurrentProfile.uin = 77;
  // The text of a profile with uin 77, used for slots 0, 4 and 5. Two of the files get a name line
  // added.
  const std::string text =
      tolvarin::ProfileText(CurrentProfile, Options, tolvarin::_TROPHY_AGENT::GetNewQueue());
  WriteUser("profile_0.lua", text + "name = \"Zo\xc3\xab\"\n");
  WriteUser("profile_2.lua", "gold = ");  // damaged: still a player's file
  WriteUser("profile_4.lua", text);
  // The temporary name does not count as a player's name, so this one is called "Player 6" after
  // its slot.
  WriteUser("profile_5.lua", text + "name = 'c9438013'\n");
  WriteUser("profile_list.lua", "broken {");
  tolvarin::LoadPlayerData();
  // Entries are filled from the front in the order of the slots, so slots 0, 2, 4 and 5 land in
  // entries 0 to 3. The profile that cannot be read still gets its entry, so its slot is not given
  // to someone else.
  EXPECT_EQ(EntriesOf(ProfileList),
            (std::vector<std::string>{"*Zo\xc3\xab:0", "Player 3:2", "Player 5:4", "Player 6:5",
                                      "-", "-"}));
  // One past the highest uin found, 77.
  EXPECT_EQ(ProfileList.next_uin, 78);
  EXPECT_EQ(CountLogLines("rebuilt from 4 profile files"), 1);
}

TEST_F(DamagedListTest, TheListWrittenAtExitComesBackAtTheNextStart) {
  TwoPlayers();
  // The list breaks off inside is_live, so the start has to rebuild it from the two profile files.
  WriteUser("profile_list.lua", "next_uin = 3;\nactive_num = 1;\nis_live = { 1,");
  tolvarin::LoadPlayerData();
  ProfileList.name[0] = "Ann";  // the player names the rebuilt entry again
  CurrentProfile.gold = 3333;
  // Saves the active player's gold and a whole list, although the list read at the start was
  // damaged.
  tolvarin::SavePlayerDataAtExit();

  tolvarin::LoadPlayerData();
  EXPECT_FALSE(tolvarin::IsProfileListDamaged());
  // The name given again comes back, and the player not renamed keeps the name made from its slot.
  EXPECT_EQ(EntriesOf(ProfileList),
            (std::vector<std::string>{"*Ann:0", "Player 2:1", "-", "-", "-", "-"}));
  EXPECT_EQ(CurrentProfile.gold, 3333);
  // And the kept list still holds the two players' entries.
  EXPECT_EQ(ReadUser("profile_list.lua.damaged"), "next_uin = 3;\nactive_num = 1;\nis_live = { 1,");
}

// A list that no longer names a profile file's player (it was deleted from the list): a new
// player takes a slot without a file; with none left, that slot's file is kept aside first.
TEST_F(PlayerListTest, ANewPlayerNeverOverwritesAProfileFile) {
  SavedPlayer(0, "Ann", 0, 100);
  SavedPlayer(1, "Bob", 1, 101);
  // An empty list that reads well is not rebuilt. The files in slots 0 and 1 are then without an
  // entry, and the new player has to go past them to slot 2.
  ProfileList = ProfileListRecord();
  tolvarin::SaveProfileList();
  tolvarin::LoadPlayerData();
  EXPECT_EQ(EntriesOf(ProfileList),
            (std::vector<std::string>{"*c9438013:2", "-", "-", "-", "-", "-"}));
  ASSERT_TRUE(tolvarin::CreateTempProfile());
  EXPECT_EQ(EntriesOf(ProfileList),
            (std::vector<std::string>{"c9438013:2", "*c9438013:3", "-", "-", "-", "-"}));

  // Now each of the six slots has a file, so no slot is left without one.
  for (int s = 0; s < 6; ++s) SavedPlayer(s, "P" + std::to_string(s), s, 100 + s);
  const std::string first = ReadUser("profile_0.lua");
  const std::string second = ReadUser("profile_1.lua");
  ProfileList = ProfileListRecord();
  tolvarin::SaveProfileList();
  tolvarin::LoadPlayerData();
  // With a file in each slot, the lowest slot that no entry uses is taken, here 0. Its file is
  // first renamed to profile_0.lua.kept.
  EXPECT_EQ(EntriesOf(ProfileList),
            (std::vector<std::string>{"*c9438013:0", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(ReadUser("profile_0.lua.kept"), first);
  EXPECT_EQ(CountLogLines("kept aside as"), 1);
  ASSERT_TRUE(tolvarin::LoadProfile());
  EXPECT_EQ(CurrentProfile.gold, kInitGold);  // the new player's own file

  ASSERT_TRUE(tolvarin::CreateTempProfile());  // slot 1 is the lowest no entry uses
  EXPECT_EQ(ReadUser("profile_1.lua.kept"), second);
}

// The unnamed player's file goes with it, so the slot is free again; and a start that never reached
// its exit has its unnamed player dropped by the next one, not taken for a lost player.
TEST_F(PlayerListTest, ADroppedTemporaryProfileTakesItsFileWithIt) {
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    tolvarin::LoadPlayerData();
    // The second run starts with the first run's unnamed player still in the list. Had its file
    // been left behind, slot 0 would look taken and the new player would go to slot 1.
    EXPECT_EQ(EntriesOf(ProfileList),
              (std::vector<std::string>{"*c9438013:0", "-", "-", "-", "-", "-"}));
    ASSERT_TRUE(UserExists("profile_0.lua"));
    ASSERT_TRUE(UserExists("profile_list.lua"));
    if (run == 0) continue;  // no exit: the process ended before its saves
    tolvarin::SavePlayerDataAtExit();
    EXPECT_FALSE(UserExists("profile_0.lua"));
  }
  // Neither start took the leftover file for a lost player: the list was not rebuilt and no file
  // was kept aside.
  EXPECT_EQ(CountLogLines("rebuilt from"), 0);
  EXPECT_FALSE(UserExists("profile_0.lua.kept"));
}

// ---------------------------------------------------------------------------------------------
// Start-up and exit

TEST_F(PlayerListTest, AFirstStartMakesAndSavesATemporaryProfileThatExitDropsAgain) {
  tolvarin::LoadPlayerData();
  EXPECT_EQ(EntriesOf(ProfileList),
            (std::vector<std::string>{"*c9438013:0", "-", "-", "-", "-", "-"}));
  // The temporary player used uin 1.
  EXPECT_EQ(ProfileList.next_uin, 2);
  EXPECT_EQ(CurrentProfile.uin, 1);
  // The fixture holds plain line feeds, so OnDisk adds the carriage returns before the comparison.
  EXPECT_EQ(ReadUser("profile_0.lua"), OnDisk(Fixture("profile_fresh.lua")));

  tolvarin::SavePlayerDataAtExit();
  // The exit drops the unnamed player, but next_uin stays at 2: a number once given out is not
  // taken back.
  EXPECT_EQ(ReadUser("profile_list.lua"),
            "next_uin = 2;\r\nactive_num = -1;\r\nis_live = { 0,0,0,0,0,0 };\r\n"
            "name = { \"\",\"\",\"\",\"\",\"\",\"\" };\r\nslot = { 0,1,2,3,4,5 };");
  EXPECT_EQ(ReadUser("options.lua"),
            "mouse_sen = 6;\r\nsound_volume = 50;\r\nmusic_volume = 50;\r\n"
            "is_cursor_system = true;\r\n");
}

TEST_F(PlayerListTest, ANamedPlayerComesBackAtTheNextStart) {
  tolvarin::LoadPlayerData();
  // Naming the entry is enough to make it a lasting player, because the purge at exit looks for
  // the temporary name.
  ProfileList.name[0] = "Ann";
  CurrentProfile.gold = 777;
  CurrentProfile.chapter = 3;
  Options = {20, 30, 1.4f, false};
  tolvarin::SavePlayerDataAtExit();

  // The records in memory are emptied, so the values below have to come from the files.
  tolvarin::Options = tolvarin::OptionsRecord();
  CurrentProfile = tolvarin::PlayerProfile();
  tolvarin::LoadPlayerData();
  EXPECT_EQ(EntriesOf(ProfileList), (std::vector<std::string>{"*Ann:0", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(CurrentProfile.uin, 1);
  EXPECT_EQ(CurrentProfile.gold, 777);
  EXPECT_EQ(CurrentProfile.chapter, 3);
  EXPECT_EQ(Options.sound_volume, 20);
  EXPECT_EQ(Options.music_volume, 30);
  EXPECT_EQ(Options.mouse_speed, 1.4f);
  EXPECT_FALSE(Options.is_cursor_system);
  // A named player was found, so no temporary one was made and no further uin used.
  EXPECT_EQ(ProfileList.next_uin, 2);
}

TEST_F(PlayerListTest, AnUnreadableProfileAtStartUpIsNotOverwrittenAtExit) {
  tolvarin::LoadPlayerData();
  ProfileList.name[0] = "Ann";
  tolvarin::SavePlayerDataAtExit();
  // Cut off inside an assignment, so the file does not run and its 5000 gold is not taken over.
  WriteUser("profile_0.lua", "gold = 5000 chapter = ");
  tolvarin::LoadPlayerData();
  EXPECT_EQ(ProfileList.active_num, 0);
  // The player stays active with the gold of a new game. Saving that at exit would replace the old
  // file, so the save has to be held back and the text on disk stays as it was.
  EXPECT_EQ(CurrentProfile.gold, kInitGold);
  tolvarin::SavePlayerDataAtExit();
  EXPECT_EQ(ReadUser("profile_0.lua"), "gold = 5000 chapter = ");
}

}  // namespace
}  // namespace tolvarin_test
