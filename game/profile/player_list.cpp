#include "game/profile/player_list.h"

#include <boost/format.hpp>

#include "game/base/data_reader.h"
#include "game/profile/options.h"
#include "game/profile/player_profile.h"
#include "game/profile/user_files.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/lua/qelt_lua_writers.h"

namespace tolvarin {
namespace {

using qelt_engine::LogLevel;

const char* const kModule = "player_list";
const wchar_t* const kFileName = L"profile_list.lua";

bool g_list_damaged = false;
// The damaged list could not be moved aside: it must not be written over either.
bool g_list_write_blocked = false;

int LowestLive(const ProfileListRecord& list) {
  for (int i = 0; i < kProfileEntries; ++i)
    if (list.is_live[i]) return i;
  return -1;
}

// False when a table the writer always writes is missing (the file was cut short or edited).
bool ReadList(qelt_engine::Lua::State* lua, ProfileListRecord* list) {
  const DataReader file = DataReader::Globals(*lua, "profile_list.lua");
  const DataReader live = file.Sub("is_live");
  const DataReader names = file.Sub("name");
  const DataReader slots = file.Sub("slot");
  if (!live.Exists() || !names.Exists() || !slots.Exists()) return false;
  int v = file.Int("next_uin");
  if (v >= 0 && v < kUinLimit) list->next_uin = v;
  v = file.Int("active_num");
  if (v >= 0 && v < kProfileEntries) list->active_num = v;
  for (int i = 0; i < kProfileEntries; ++i) {
    list->name[i] = names.Text(i + 1);
    list->is_live[i] = live.Bool(i + 1);
    list->slot[i] = slots.Int(i + 1);
  }
  return true;
}

// The lowest slot that no live entry uses, one without a profile file first; -1 when every slot
// is used. *has_file tells whether the slot's file exists (it belongs to a player the list no
// longer names, and must not be overwritten).
int FreeSlot(const ProfileListRecord& list, bool* has_file) {
  std::array<bool, kProfileEntries> used{};
  for (int i = 0; i < kProfileEntries; ++i)
    if (list.is_live[i] && list.slot[i] >= 0 && list.slot[i] < kProfileEntries)
      used[list.slot[i]] = true;
  for (int pass = 0; pass < 2; ++pass) {
    for (int s = 0; s < kProfileEntries; ++s) {
      if (used[s]) continue;
      const bool file = UserFileExists(ProfileFileName(s));
      if (pass == 0 && file) continue;
      *has_file = file;
      return s;
    }
  }
  *has_file = false;
  return -1;
}

// Without a readable list, the profile files still on disk are the players: each becomes a live
// entry of its slot, named by the name its file holds, else "Player <slot + 1>", the first one
// active.
void RebuildFromProfiles(ProfileListRecord* list) {
  ProfileListRecord rebuilt = *list;
  int entries = 0;
  int highest_uin = -1;
  std::array<bool, kProfileEntries> taken{};
  for (int s = 0; s < kProfileEntries; ++s) {
    if (!UserFileExists(ProfileFileName(s))) continue;
    int uin = -1;
    std::string name;
    ReadProfileOwner(s, &uin, &name);
    if (name.empty() || IsTempProfileName(name)) name = "Player " + std::to_string(s + 1);
    rebuilt.is_live[entries] = true;
    rebuilt.name[entries] = name;
    rebuilt.slot[entries] = s;
    taken[s] = true;
    if (uin > highest_uin) highest_uin = uin;
    ++entries;
  }
  if (entries == 0) return;
  // The free entries keep the slots left over, so the list stays one slot per entry.
  for (int i = entries, s = 0; i < kProfileEntries; ++i) {
    while (s < kProfileEntries && taken[s]) ++s;
    rebuilt.is_live[i] = false;
    rebuilt.name[i].clear();
    rebuilt.slot[i] = s++;
  }
  rebuilt.active_num = 0;
  if (highest_uin >= 0) rebuilt.next_uin = NextUin(highest_uin);
  qelt_engine::LogF(
      LogLevel::Warning, kModule, __LINE__,
      boost::format("player list [profile_list.lua] rebuilt from %1% profile files") % entries);
  *list = rebuilt;
}

// A new player's slot whose file belongs to a player the list no longer names: that file is kept
// aside before the new profile is written, so that the slot's file is always its own entry's (a
// dropped temporary profile's file can then go with it). When it cannot be moved, it is held: no
// save replaces it until there is progress.
void ClearSlotForNewPlayer(int slot, bool has_file) {
  if (!has_file) return;
  if (KeepUserFileAside(ProfileFileName(slot), "kept").empty()) HoldProfileFile(slot, "kept");
}

}  // namespace

const char* const TempProfileName = "c9438013";

ProfileListRecord ProfileList;

bool IsTempProfileName(const std::string& name) { return name == TempProfileName; }

int NextUin(int uin) {
  const int next = uin + 1;
  return next >= kUinLimit || next < 0 ? 0 : next;
}

bool RepairProfileList(ProfileListRecord* list, const std::array<bool, kProfileEntries>& has_file) {
  bool changed = false;
  std::array<bool, kProfileEntries> used{};
  std::array<bool, kProfileEntries> reassign{};
  for (int i = 0; i < kProfileEntries; ++i) {
    if (!list->is_live[i]) continue;
    const int s = list->slot[i];
    if (s >= 0 && s < kProfileEntries && !used[s])
      used[s] = true;
    else
      reassign[i] = true;
  }
  for (int i = 0; i < kProfileEntries; ++i) {
    if (!reassign[i]) continue;
    int pick = -1;
    for (int s = 0; s < kProfileEntries && pick < 0; ++s)
      if (!used[s] && !has_file[s]) pick = s;
    for (int s = 0; s < kProfileEntries && pick < 0; ++s)
      if (!used[s]) pick = s;
    qelt_engine::LogF(LogLevel::Warning, kModule, __LINE__,
                      boost::format("player entry %1% had slot %2%, shared or out of range; it "
                                    "gets slot %3%") %
                          i % list->slot[i] % pick);
    list->slot[i] = pick;
    used[pick] = true;
    changed = true;
  }
  const int active = list->active_num;
  if (active < 0 || active >= kProfileEntries || !list->is_live[active]) {
    const int lowest = LowestLive(*list);
    if (lowest != active) {
      qelt_engine::LogF(
          LogLevel::Warning, kModule, __LINE__,
          boost::format("active player entry %1% is not in use; entry %2% is") % active % lowest);
      list->active_num = lowest;
      changed = true;
    }
  }
  return changed;
}

void LoadProfileList() {
  g_list_damaged = false;
  g_list_write_blocked = false;
  qelt_engine::Lua::State lua(qelt_engine::Lua::State::Libraries::kDataOnly);
  const int run = RunUserFile(&lua, kFileName);
  if (run != 0 && !UserFileTaken(kFileName)) {
    RebuildFromProfiles(&ProfileList);  // a first start has none
    return;
  }
  ProfileListRecord list = ProfileList;
  bool read = run == 0;
  if (read) {
    try {
      read = ReadList(&lua, &list);
    } catch (const qelt_engine::Lua::Error&) {
      read = false;
    }
  }
  if (!read) {
    g_list_damaged = true;
    qelt_engine::Log(LogLevel::Error, kModule, __LINE__,
                     "player list [profile_list.lua] is damaged; the profiles stay as they are");
    if (KeepUserFileAside(kFileName, "damaged").empty()) g_list_write_blocked = true;
    RebuildFromProfiles(&ProfileList);
    return;
  }
  std::array<bool, kProfileEntries> has_file{};
  for (int s = 0; s < kProfileEntries; ++s) has_file[s] = UserFileExists(ProfileFileName(s));
  RepairProfileList(&list, has_file);
  ProfileList = list;
}

bool IsProfileListDamaged() { return g_list_damaged; }

bool LoadProfiles() {
  ProfileList = ProfileListRecord();
  LoadProfileList();
  CurrentProfile.uin = ProfileList.next_uin;
  ResetProfile(true);
  return LoadProfile();
}

std::string ProfileListText(const ProfileListRecord& list) {
  std::string t;
  t += "next_uin = " + std::to_string(list.next_uin) + ";\n";
  t += "active_num = " + std::to_string(list.active_num) + ";\n";
  t += "is_live = { ";
  for (int i = 0; i < kProfileEntries; ++i) {
    t += list.is_live[i] ? "1" : "0";
    t += i + 1 < kProfileEntries ? "," : " };\n";
  }
  t += "name = { ";
  for (int i = 0; i < kProfileEntries; ++i) {
    t += qelt_engine::Lua::QuoteString(list.name[i]);
    t += i + 1 < kProfileEntries ? "," : " };\n";
  }
  t += "slot = { ";
  for (int i = 0; i < kProfileEntries; ++i) {
    t += std::to_string(list.slot[i]);
    t += i + 1 < kProfileEntries ? "," : " };";
  }
  return t;
}

void SaveProfileList() {
  if (g_list_write_blocked) {
    qelt_engine::Log(LogLevel::Error, kModule, __LINE__,
                     "player list not saved: the damaged [profile_list.lua] could not be kept");
    return;
  }
  WriteUserFile(kFileName, ProfileListText(ProfileList));
}

void DeleteProfile(int index) {
  if (index < 0 || index >= kProfileEntries) return;
  ProfileListRecord& list = ProfileList;
  for (int j = index; j < kProfileEntries - 1; ++j) {
    list.is_live[j] = list.is_live[j + 1];
    list.name[j] = list.name[j + 1];
    list.slot[j] = list.slot[j + 1];
  }
  const int last = kProfileEntries - 1;
  if (list.is_live[last]) {
    list.is_live[last] = false;
    list.name[last].clear();
  }
  if (list.active_num == index)
    list.active_num = LowestLive(list);
  else if (list.active_num > index)
    --list.active_num;
}

void StartNewProfile() {
  CurrentProfile.uin = ProfileList.next_uin;
  ResetProfile(true);
}

void PurgeTempProfiles() {
  ProfileListRecord& list = ProfileList;
  bool dropped = false;
  for (int i = 0; i < kProfileEntries; ++i) {
    if (!list.is_live[i] || !IsTempProfileName(list.name[i])) continue;
    // The file is the dropped profile's own, unless it is held for a player the list lost; left
    // behind, it would keep the slot from every later new player.
    RemoveTempProfileFile(list.slot[i]);
    list.is_live[i] = false;
    list.name[i].clear();
    list.slot[i] = 0;
    dropped = true;
  }
  if (list.active_num >= 0 && !list.is_live[list.active_num]) list.active_num = LowestLive(list);
  if (!dropped) return;
  CurrentProfile.uin = list.next_uin;
  ResetProfile(true);
  LoadProfile();
}

bool CreateTempProfile() {
  ProfileListRecord& list = ProfileList;
  int entry = -1;
  for (int i = 0; i < kProfileEntries && entry < 0; ++i)
    if (!list.is_live[i]) entry = i;
  if (entry < 0) return false;
  bool has_file = false;
  const int slot = FreeSlot(list, &has_file);
  if (slot < 0) return false;
  list.name[entry] = TempProfileName;
  list.is_live[entry] = true;
  list.slot[entry] = slot;
  list.active_num = entry;
  SetDefaultOptions();
  StartNewProfile();
  ClearSlotForNewPlayer(slot, has_file);
  SaveProfile();
  list.next_uin = NextUin(list.next_uin);
  return true;
}

void MakeStartupTempProfile() {
  ProfileListRecord& list = ProfileList;
  bool hold = false;
  ProfileListRecord none = list;
  none.is_live.fill(false);  // no entry is active, so none is live
  int slot = FreeSlot(none, &hold);
  if (slot < 0) slot = 0;
  list.active_num = 0;
  list.is_live[0] = true;
  list.name[0] = TempProfileName;
  list.slot[0] = slot;
  CurrentProfile.uin = list.next_uin;
  ResetProfile(true);
  ClearSlotForNewPlayer(slot, hold);
  SaveProfile();
  list.next_uin = NextUin(list.next_uin);
  // The list names the new file at once: after a crash before the exit's save, the next start
  // drops the unnamed player with its file rather than take that file for a lost player's.
  if (!g_list_write_blocked) SaveProfileList();
}

}  // namespace tolvarin
