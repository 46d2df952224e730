/*
 * Keeps the townspeople in one static array, of which the first g_count records are in use, and
 * passes the map's frame calls and the story's commands on to them. Frame calls walk the array in
 * order and skip absent records, so an earlier townsperson has first claim on what a frame shares,
 * such as the mouse hover and the limit on icons. Commands by name go through Find and then act on
 * a single record. While the roster is empty the loops do nothing and every lookup by name fails.
 */
#include "game/story/townspeople.h"

#include <array>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_data.h"

namespace tolvarin::_M_MAN_LIST {
namespace {

std::array<_M_MAN, kMaxMen> g_men;
int g_count = 0;

// The first record that carries the name, present only when asked; -1 when none.
int Find(const std::string& name, bool presentOnly) {
  for (int i = 0; i < g_count; ++i)
    if (g_men[i].name == name && (!presentOnly || g_men[i].exists)) return i;
  return -1;
}

// StopQuest comes first because it disables the slot of a running priority quest; PickQuest would
// otherwise find that quest still eligible.
void Restart(_M_MAN& man) {
  man.StopQuest();
  man.PickQuest();
}

}  // namespace

void Init() {
  const char* file = MapFileName(kMapMan);
  const DataReader cast = DataReader::Global(MapLua(kMapMan), "different_man", file);
  int count = cast.Length();
  if (count > kMaxMen) {
    LogDataWarning(file, "different_man", "more than 500 townspeople, the rest left out");
    count = kMaxMen;
  }
  // Old records are emptied before the book is cleared, because a running quest is held as a
  // pointer to the book's entry.
  for (int i = 0; i < g_count; ++i) g_men[i] = _M_MAN();
  // The quests are read anew with the cast.
  _QUEST_BOOK::Clear();
  g_count = count;
  // Records count from 0 and the Lua list from 1, so record 0 takes entry 1.
  for (int i = 0; i < count; ++i) g_men[i].Init(cast.Text(i + 1));
}

void Input() {
  for (int i = 0; i < g_count; ++i)
    if (g_men[i].exists) g_men[i].Input();
}

void Update() {
  for (int i = 0; i < g_count; ++i)
    if (g_men[i].exists) g_men[i].Update();
}

void Render() {
  for (int i = 0; i < g_count; ++i)
    if (g_men[i].exists) g_men[i].Render();
}
void RenderSpeechWindows() {
  for (int i = 0; i < g_count; ++i)
    if (g_men[i].exists) g_men[i].RenderSpeechWindow();
}

void RenderCoverTexts() {
  for (int i = 0; i < g_count; ++i)
    if (g_men[i].exists) g_men[i].RenderCoverText();
}

// Kind 1 is the general icon; quest icons have kind 0 and do not count.
int CountIconsShown() {
  int shown = 0;
  for (int i = 0; i < g_count; ++i)
    if (g_men[i].exists && g_men[i].iconShown && g_men[i].iconKind == 1) ++shown;
  return shown;
}

void CloseSpeechWindows(const std::string& except) {
  for (int i = 0; i < g_count; ++i) {
    _M_MAN& man = g_men[i];
    // A townsperson in the middle of its quest's own lines keeps talking.
    if (man.exists && man.speech.open && man.name != except &&
        man.actionType != QuestActionType::kDText)
      man.ShowSpeechWindow("empty", "full", -1);
  }
}

// Presence is not asked here, so a window left open on an absent record closes too.
void CloseAllSpeechWindows() {
  for (int i = 0; i < g_count; ++i)
    if (g_men[i].speech.open) g_men[i].ShowSpeechWindow("empty", "full", -1);
}

void RefreshPresence() {
  for (int i = 0; i < g_count; ++i) g_men[i].Refresh();
}

void Reset() {
  for (int i = 0; i < g_count; ++i) g_men[i].Reset();
}

void RestartAllQuests() {
  CallLog::Scope log("_M_MAN_LIST::RestartAllQuests");
  for (int i = 0; i < g_count; ++i)
    if (g_men[i].exists) Restart(g_men[i]);
}

void RestartQuest(const std::string& name) {
  CallLog::Scope log("_M_MAN_LIST::RestartQuest", name);
  const int i = Find(name, true);
  if (i >= 0) Restart(g_men[i]);
}

// With two namesakes, the first absent and the second present, this does nothing, while
// RestartQuest restarts the second.
void RestartQuestIfPresent(const std::string& name) {
  CallLog::Scope log("_M_MAN_LIST::RestartQuestIfPresent", name);
  const int i = Find(name, false);
  if (i >= 0 && g_men[i].exists) Restart(g_men[i]);
}

bool IsFree(const std::string& name) {
  const int i = Find(name, true);
  return i >= 0 && g_men[i].free;
}

void SetLive(const std::string& name, bool live) {
  CallLog::Scope log("_M_MAN_LIST::SetLive", name + (live ? ", true" : ", false"));
  const int i = Find(name, false);
  if (i >= 0) g_men[i].SetLive(live);
}

// A result of 0 can mean the first townsperson or an unknown name; Has tells the two apart.
int IndexOf(const std::string& name) {
  const int i = Find(name, false);
  return i < 0 ? 0 : i;
}

void AddQuest(const std::string& name, const std::string& quest, int weight) {
  CallLog::Scope log("_M_MAN_LIST::AddQuest", name + ", " + quest + ", " + std::to_string(weight));
  const int i = Find(name, false);
  if (i >= 0 && g_men[i].exists) g_men[i].AddQuest(quest, weight);
}

void AddQuestToAll(const std::string& quest, int weight) {
  CallLog::Scope log("_M_MAN_LIST::AddQuestToAll", quest + ", " + std::to_string(weight));
  for (int i = 0; i < g_count; ++i)
    if (g_men[i].exists) g_men[i].AddQuest(quest, weight);
}

bool Has(const std::string& name) { return Find(name, false) >= 0; }

int Count() { return g_count; }
_M_MAN& At(int index) { return g_men[index]; }

// The record gets no Init, so it has neither a name nor loaded nodes.
bool AddForTests(const std::string& stype) {
  if (g_count >= kMaxMen) return false;
  g_men[g_count] = _M_MAN();
  g_men[g_count].exists = true;
  g_men[g_count].stype = stype;
  ++g_count;
  return true;
}

void ResetForTests() {
  for (int i = 0; i < g_count; ++i) g_men[i] = _M_MAN();
  g_count = 0;
  _QUEST_BOOK::Clear();
  ResetManLogForTests();
}

}  // namespace tolvarin::_M_MAN_LIST
