// The list of up to six players (ProfileList), kept in profile_list.lua, and the temporary
// profiles: entries named TempProfileName until the player names them, dropped at start-up and at
// exit while still unnamed.
//
// Two live entries never share a file slot, so two players never write one profile file; a list
// read from disk is repaired to that rule. The profile files are the players: a list that is
// missing or damaged (kept aside) is rebuilt from the files on disk, and a new player never takes
// a slot whose file exists while another is free (when none is, that file is kept aside before the
// new player's first save). So no player's profile is overwritten.
#pragma once

#include <array>
#include <string>

namespace tolvarin {

constexpr int kProfileEntries = 6;
constexpr int kUinLimit = 10000;

// The reserved name of a temporary profile.
extern const char* const TempProfileName;

struct ProfileListRecord {
  int active_num = -1;  // the active entry 0..5, -1 when none
  int next_uin = 1;     // 0..9999, the uin of the next new profile
  std::array<bool, kProfileEntries> is_live{};
  std::array<std::string, kProfileEntries> name;  // UTF-8
  std::array<int, kProfileEntries> slot{0, 1, 2,
                                        3, 4, 5};  // the entry's file is profile_<slot>.lua
};
extern ProfileListRecord ProfileList;

// The start-up load: a fresh list, the file over it, CurrentProfile reset with uin = next_uin and
// the active entry's profile loaded. Returns what LoadProfile returns.
bool LoadProfiles();
// Reads profile_list.lua over ProfileList. A damaged file is kept aside and logged. Without a
// readable list, the profile files on disk become the list (each named by the name its file holds,
// else "Player <slot + 1>"; the first one active; one Warning); with none, the list stays as it
// was.
void LoadProfileList();
// Whether the last LoadProfileList found the file damaged.
bool IsProfileListDamaged();
void SaveProfileList();

// Removes an entry and closes the gap; the entry's file stays on disk. An index outside 0..5 does
// nothing.
void DeleteProfile(int index);
// CurrentProfile.uin = next_uin, then the new-game values.
void StartNewProfile();
// Drops every live entry that still has the temporary name (entries do not move), with its own
// profile file (a held file stays); when any was dropped, CurrentProfile is reloaded for the new
// active entry.
void PurgeTempProfiles();

// A new temporary profile in the lowest entry that is not live, with the lowest slot no live entry
// uses (one without a file first; a file there is kept aside), made active: default options,
// new-game values, saved, next_uin advanced. False, with nothing changed, when the list is full.
bool CreateTempProfile();
// The start-up's temporary profile when no entry is active: entry 0, slot 0, saved, next_uin
// advanced, and the list saved. The slot is the lowest whose file does not exist; when every slot
// has a file, slot 0's file is kept aside first (as "profile_0.lua.kept").
void MakeStartupTempProfile();

// next_uin + 1, and 0 after 9999.
int NextUin(int uin);
bool IsTempProfileName(const std::string& name);

// The text of profile_list.lua for a list.
std::string ProfileListText(const ProfileListRecord& list);
// Two live entries never share a slot and every live slot is 0..5: the first entry keeps a slot
// it shares, the others get the lowest free slot without a file (has_file[slot]), else the lowest
// free one. An active index that names no live entry becomes the lowest live index, or -1. Returns
// whether anything changed.
bool RepairProfileList(ProfileListRecord* list, const std::array<bool, kProfileEntries>& has_file);

}  // namespace tolvarin
