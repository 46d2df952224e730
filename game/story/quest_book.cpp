/*
 * Turns a quest's Lua table into a plain record on the first request and hands out that same
 * record until the book is cleared. Get inserts an empty record and lets Read fill it in place.
 * Read takes the actions before the repeat blocks, because the number of actions bounds the
 * blocks, and fetches the status lines from the global texts table. Oversized lists are cut and
 * bad entries reported through FirstTime, whose keys outlive Clear.
 */
#include "game/story/quest_book.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/base/game_data.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace tolvarin {
namespace {

// A std::map does not move its elements as it grows, so a reference returned by Get holds until
// Clear. A container that relocates its elements would leave figures with dangling pointers.
std::map<std::string, CachedQuest> g_book;
// Names already reported: a broken quest costs one line however often the book is refilled.
std::set<std::string> g_logged;

// True only when the key is new. The prefix in each key keeps the kinds of message apart, so one
// quest can still report several different problems.
bool FirstTime(const std::string& key) { return g_logged.insert(key).second; }

void ReadIcon(const DataReader& action, QuestIcon& icon) {
  const DataReader t = action.Sub("icon");
  icon.has = t.Length() >= 1;
  if (!icon.has) return;
  icon.id = t.Text(1);
  icon.duration = t.Int(2);
  icon.percent = t.Int(3);
  icon.maxShows = t.Int(4);
}

void ReadStatusText(const DataReader& action, QuestStatusText& text) {
  const DataReader t = action.Sub("status_text");
  text.has = t.Length() >= 1;
  if (!text.has) return;
  text.id = t.Text(1);
  text.percent = t.Int(2);
}

void ReadAction(const DataReader& t, const std::string& file, const std::string& quest,
                QuestAction& a) {
  a.typeText = t.Text("type");
  a.type = ParseQuestActionType(a.typeText);
  // The guide's own types do nothing for a townsperson either: both never end.
  if (a.type == QuestActionType::kUnknown && FirstTime("type:" + quest + ":" + a.typeText))
    LogDataWarning(file, quest + ".actions", "unknown action type [" + a.typeText + "]");
  a.ttime = t.Range("ttime");
  a.node = t.Text("node");
  a.fx = t.Text("fx");
  a.dirx = t.Int("dirx");
  // dest_rect has two shapes: a list of rectangles for these two types, a single rectangle for the
  // others. Only the matching field of the record is filled.
  if (a.type == QuestActionType::kRndRect || a.type == QuestActionType::kMinRect) {
    const DataReader list = t.Sub("dest_rect");
    int n = list.Length();
    if (n > QuestAction::kMaxRects) {
      if (FirstTime("rects:" + quest))
        LogDataWarning(file, quest + ".dest_rect", "more than 10 rectangles, the rest left out");
      n = QuestAction::kMaxRects;
    }
    a.rectCount = n;
    for (int i = 0; i < n; ++i) {
      // Lua counts from 1 and the record from 0, so list entry 1 lands in rects[0].
      const DataReader one = list.Sub(i + 1);
      for (int k = 0; k < 4; ++k) a.rects[i][k] = one.Float(k + 1);
    }
  } else {
    a.destRect = t.Rect("dest_rect");
  }
  const DataReader free_node = t.Sub("freenode");
  a.freeNode = free_node.Text(1);
  a.freeNodeRowMode = free_node.Int(2);
  a.freeNodeAbsolute = free_node.Bool(3);
  a.isZzz = t.Bool("is_zzz");
  ReadIcon(t, a.icon);
  ReadStatusText(t, a.statusText);
}

void ReadTexts(const std::string& dtext, CachedQuest& q) {
  const DataReader texts = DataReader::Global(qelt_engine::Lua::State::Instance(), "texts", "texts")
                               .Quiet()
                               .Sub("man_status")
                               .Sub(dtext);
  int count = texts.Length();
  if (count > CachedQuest::kMaxTexts) {
    // Keyed by the text's name rather than the quest's, so quests that share a text report it
    // once.
    if (FirstTime("texts:" + dtext))
      LogDataWarning("texts", "man_status." + dtext, "more than 50 texts, the rest left out");
    count = CachedQuest::kMaxTexts;
  }
  q.texts.resize(static_cast<std::size_t>(count));
  for (int j = 0; j < count; ++j) {
    const DataReader text = texts.Sub(j + 1);
    int lines = text.Length();
    if (lines > CachedQuest::kMaxLines) {
      if (FirstTime("lines:" + dtext))
        LogDataWarning("texts", "man_status." + dtext, "more than 5 lines, the rest left out");
      lines = CachedQuest::kMaxLines;
    }
    for (int k = 0; k < lines; ++k)
      q.texts[static_cast<std::size_t>(j)].push_back(text.Text(k + 1));
  }
}

void Read(const std::string& name, CachedQuest& q) {
  const std::string file = MapFileName(kMapQuest);
  q.name = name;
  const DataReader quest = DataReader::Global(MapLua(kMapQuest), name, file).Quiet();
  q.exists = quest.Exists();
  if (!q.exists) {
    if (FirstTime("quest:" + name)) LogDataError(file, name, "quest table not found");
    return;
  }
  const DataReader term = quest.Sub("term");
  q.termBuilding = term.Text(1);
  // Without a building the state is false, whatever the second element says.
  q.termState = !q.termBuilding.empty() && term.Bool(2);

  const DataReader actions = quest.Sub("actions");
  const int count = actions.Length();
  if (count < 1 && FirstTime("actions:" + name))
    LogDataError(file, name + ".actions", "no actions, the quest ends");
  // The floor of 0 keeps a negative length from turning into a huge unsigned size.
  q.actions.resize(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i)
    ReadAction(actions.Sub(i + 1), file, name, q.actions[static_cast<std::size_t>(i)]);

  const std::string dtext = quest.Text("dtext");
  q.hasText = !dtext.empty();
  q.dtext = dtext;
  if (q.hasText) ReadTexts(dtext, q);
  q.stextall = quest.Text("stextall");

  const DataReader blocks = quest.Sub("repeats");
  int n = blocks.Length();
  if (n > RepeatState::kMax) {
    if (FirstTime("repeats:" + name))
      LogDataWarning(file, name + ".repeats", "more than 10 repeats, the rest left out");
    // The cut comes before the blocks are checked: of 12 blocks with one bad among the first 10, 9
    // are kept.
    n = RepeatState::kMax;
  }
  for (int r = 1; r <= n; ++r) {
    const DataReader block = blocks.Sub(r);
    const QuestBlock b{block.Int(1), block.Int(2), block.Int(3), block.Int(4)};
    // A jump outside the quest's actions would leave it: such a block is left out.
    if (b.from < 1 || b.from > count || b.to < 1 || b.to > count) {
      if (FirstTime("repeat:" + name))
        LogDataWarning(file, name + ".repeats", "a block outside the actions, left out");
      continue;
    }
    q.repeats.push_back(b);
  }
}

}  // namespace

namespace _QUEST_BOOK {

const CachedQuest& Get(const std::string& name) {
  const auto found = g_book.find(name);
  if (found != g_book.end()) return found->second;
  // The record enters the map before it is read, so a missing quest is remembered too and is not
  // looked up in Lua again.
  CachedQuest& q = g_book[name];
  Read(name, q);
  return q;
}

// Ends the life of every record handed out by Get, so a figure must fetch its quest again before
// using it.
void Clear() { g_book.clear(); }

void ForgetLoggedForTests() { g_logged.clear(); }

}  // namespace _QUEST_BOOK

}  // namespace tolvarin
