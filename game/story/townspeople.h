// The roster of the city map's townspeople, _M_MAN_LIST: the 500 static _M_MAN records in the
// order of different_man (m_man.lua), the map's per-frame calls forwarded to those present, and
// the name-based operations of the story, the reels and the map's building events.
//
// Rule easy to break: each name-based operation takes one record, the first in record order that
// meets its own rule. RestartQuest and IsFree take the first *present* namesake;
// RestartQuestIfPresent, SetLive, IndexOf and AddQuest take the first namesake whatever its
// presence. IndexOf of an unknown name is 0, the first townsperson's index.
#pragma once

#include <string>

#include "game/story/townsperson.h"

namespace tolvarin::_M_MAN_LIST {

constexpr int kMaxMen = 500;

// The cast from different_man; names past the 500th are logged and left out.
void Init();
void Input();
void Update();
// Queues every present townsperson into the map's draw queue.
void Render();
// Every present townsperson's speech window, after the draw queue.
void RenderSpeechWindows();
void RenderCoverTexts();
// How many present townspeople show a general status icon.
int CountIconsShown();
// Closes every open speech window but the named townsperson's (empty: none spared) and those
// saying a quest's line.
void CloseSpeechWindows(const std::string& except);
// Closes every open speech window, quest lines too.
void CloseAllSpeechWindows();
void RefreshPresence();
void Reset();

void RestartAllQuests();
void RestartQuest(const std::string& name);
void RestartQuestIfPresent(const std::string& name);
bool IsFree(const std::string& name);
void SetLive(const std::string& name, bool live);
int IndexOf(const std::string& name);
void AddQuest(const std::string& name, const std::string& quest, int weight);
void AddQuestToAll(const std::string& quest, int weight);
// Some record carries the name.
bool Has(const std::string& name);

// Records in use, and one of them (0 .. Count() - 1).
int Count();
_M_MAN& At(int index);

// For tests: a present record of that kind appended (false when all are used); the roster emptied.
bool AddForTests(const std::string& stype);
void ResetForTests();

}  // namespace tolvarin::_M_MAN_LIST
