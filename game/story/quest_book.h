// The quests of m_quest.lua read once into records, _QUEST_BOOK: a figure starting a quest or an
// action reads the record, not Lua, so that the map's frame allocates nothing.
//
// Rules easy to break:
// - A quest is read the first time it is asked for (a slot filled at start-up, an added quest)
//   and kept until the book is emptied: the roster empties it when it reads the cast anew.
// - Records never move once made: a figure keeps a pointer to the quest it runs.
// - A quest without a table is a record too (exists false, no actions), logged once.
// - Clamps: 50 texts of 5 lines, 10 repeat blocks, 10 rectangles; the rest is logged and left out.
#pragma once

#include <string>
#include <vector>

#include "game/base/data_reader.h"
#include "game/story/quest_actions.h"
#include "qelt_engine/lua/qelt_lua_readers.h"

namespace tolvarin {

struct QuestIcon {
  bool has = false;
  std::string id;  // "icon_good_rnd" and "icon_bad_rnd" are drawn 1..5 at each action start
  int duration = 0;
  int percent = 0;
  int maxShows = 0;
};

struct QuestStatusText {
  bool has = false;
  std::string id;
  int percent = 0;
};

struct QuestAction {
  static constexpr int kMaxRects = 10;
  QuestActionType type = QuestActionType::kUnknown;
  std::string typeText;
  IntRange ttime;
  std::string node;
  std::string fx;
  int dirx = 0;
  qelt_engine::LuaRect destRect;
  float rects[kMaxRects][4] = {};  // 0-based, so that RandomBelow(0, n) reaches each one
  int rectCount = 0;
  std::string freeNode;
  int freeNodeRowMode = 0;
  bool freeNodeAbsolute = false;
  bool isZzz = false;  // "qa_home": the sleeping sign, else the resting one
  QuestIcon icon;
  QuestStatusText statusText;
};

struct QuestBlock {
  int from = 0, to = 0, min = 0, max = 0;
};

struct CachedQuest {
  static constexpr int kMaxTexts = 50;
  static constexpr int kMaxLines = 5;
  std::string name;
  bool exists = false;
  std::string termBuilding;
  bool termState = false;
  std::vector<QuestAction> actions;
  bool hasText = false;
  std::string dtext;  // the key; the guide reads its lines from texts.man_edip
  std::vector<std::vector<std::string>> texts;  // texts.man_status[dtext], lines of each
  std::string stextall;
  std::vector<QuestBlock> repeats;
};

namespace _QUEST_BOOK {

// The record of that quest, read now when it is new. Never null.
const CachedQuest& Get(const std::string& name);
void Clear();
// For tests: the names reported once forgotten.
void ForgetLoggedForTests();

}  // namespace _QUEST_BOOK

}  // namespace tolvarin
