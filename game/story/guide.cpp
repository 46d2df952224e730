/*
 * Runs the guide who walks the city map, one quest at a time, with all his state in the single
 * record g. Choose picks a behaviour and sets the quest name and any lines to speak, StartQuestNow
 * loads the quest, and StartAction and UpdateAction step through its actions until the quest ends
 * and Choose runs again. Clicks, map events and save points cut in through Reaction, which only
 * prepares a quest; StartQuestNow has to follow it. Init reads the map script and must come first,
 * since the main entry points return at once until g_ready is set. In each frame Update moves him
 * on, Render queues his nodes for drawing, and the speech and hover texts are drawn by their own
 * calls.
 */
#include "game/story/guide.h"

#include <algorithm>
#include <new>
#include <set>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/game_log.h"
#include "game/base/geometry.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/base/timers.h"
#include "game/city/city_map.h"
#include "game/city/draw_queue.h"
#include "game/city/map_hud.h"
#include "game/story/townspeople.h"
#include "game/ui/hit_areas.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_animated_image_node.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin {
namespace {

using edip::EdipBehaviour;
using edip::EdipQuestList;
using edip::EdipTextSet;
using edip::TextGroup;

EdipRecord g;
// The map's one-time set-up has read m_edip.lua. Before it the menus and the buildings may
// already tell him of events: he has no figure nor data yet and takes no part.
bool g_ready = false;
// Scratch copy used by PickFrom, overwritten at each pick, so its contents mean nothing between
// calls.
edip::PickBuffer g_pick;
// Gives g.quest something valid to point at when the quest name is empty; it has no actions, so
// StartQuestNow takes its empty-quest path.
const CachedQuest kNoQuest;
// Names already reported, so that a gap in the data costs one line however often it is read.
std::set<std::string> g_logged;

// The set's insert reports true only for a new key, so asking also marks the key as reported. Init
// empties the set, after which a gap can be logged again.
bool FirstTime(const std::string& key) { return g_logged.insert(key).second; }

const char* EdipFile() { return MapFileName(kMapEdip); }

// Plain function form of RandomBelow, to hand to WeightedPick and ChooseBehaviourKind as their
// source of chance.
int Random(int a, int b) { return RandomBelow(a, b); }

DataReader EdipGlobal(const std::string& name) {
  return DataReader::Global(MapLua(kMapEdip), name, EdipFile()).Quiet();
}

// texts.man_edip[key]: an array of groups, each an array of lines.
DataReader EdipTexts(const std::string& key) {
  // The texts live in the main Lua state, unlike the quest lists, which EdipGlobal reads from the
  // map script's own state.
  return DataReader::Global(qelt_engine::Lua::State::Instance(), "texts", "texts")
      .Quiet()
      .Sub("man_edip")
      .Sub(key);
}

// The cap is the size of the store or range the caller will index, so groups past it are never
// used.
int GroupCount(const DataReader& groups, int cap) { return std::min(groups.Length(), cap); }

// g_index counts from 0 and the Lua array from 1, so group 0 is read from entry 1. Entries of
// out.lines past lineCount keep their old text, so readers must go by lineCount.
void ReadGroup(const DataReader& groups, int g_index, TextGroup& out) {
  const DataReader group = groups.Sub(g_index + 1);
  out.lineCount = std::clamp(group.Length(), 0, edip::kMaxLines);
  for (int i = 0; i < out.lineCount; ++i)
    out.lines[static_cast<std::size_t>(i)] = group.Text(i + 1);
}

// The lines of group g of a key the data must fill; a key without that group gives no lines.
void LinesOf(const std::string& key, int g_index, TextGroup& out) {
  const DataReader groups = EdipTexts(key);
  // The index may have been drawn from an empty range, as in Choose when a building has no texts.
  // Such an index must end here and not reach ReadGroup.
  if (g_index < 0 || g_index >= groups.Length()) {
    if (FirstTime("texts:" + key))
      LogDataWarning("texts", "man_edip." + key, "no group of lines, the guide says nothing");
    // A count of 0 is enough to silence him: the speaking action checks it and finishes without
    // opening a window.
    out.lineCount = 0;
    return;
  }
  ReadGroup(groups, g_index, out);
}

// All entries are switched off first, so a list shorter than the one before leaves no old names
// active. Every name gets the same weight, 10, so none is favoured.
void ReadList(const std::string& name, EdipQuestList& list, int* count = nullptr) {
  list.DisableAll();
  const DataReader names = EdipGlobal(name);
  const int n = std::min(names.Length(), edip::kPickEntries);
  for (int i = 0; i < n; ++i) edip::FillListEntry(list, i, names.Text(i + 1), 10);
  if (count != nullptr) *count = n;
}

// Adds to the set without clearing it, so that several keys can be gathered in one set; the caller
// clears it once beforehand. Groups beyond the set's capacity are dropped.
void ReadDefaultSet(const std::string& key, EdipTextSet& set) {
  const DataReader groups = EdipTexts(key);
  const int n = groups.Length();
  TextGroup group;
  for (int i = 0; i < n && set.count() < set.capacity(); ++i) {
    ReadGroup(groups, i, group);
    set.AppendDefault(group);
  }
}

// Pick from list L, with the recent rule of memory m when m is not -1; "qe_temp" for nothing.
std::string PickFrom(const EdipQuestList& list, int memory) {
  // Each memory number belongs to one kind of choice: 0 active quests, 1 monologs, 2 and 3 good
  // and bad building remarks, 4 idle, 6 menu, 7 clicks on the guide, 9 clicks on buildings. A
  // shared number would mix indexes of unrelated lists. The index drawn from the buffer is then
  // used on the list itself, so both must hold the same entries in the same order.
  list.CopyTo(g_pick);
  const auto pick = [] { return edip::WeightedPick(g_pick, Random); };
  const int i = memory >= 0 ? g.recent.Pick(memory, pick) : pick();
  return i < 0 ? std::string("qe_temp") : list.quest[static_cast<std::size_t>(i)];
}

// A group of the set, with the recent rule of memory m.
void GroupFrom(const EdipTextSet& set, int memory) {
  const int n = set.count();
  const int gi = g.recent.Pick(memory, [n] { return RandomBelow(0, n); });
  g.lines = set.group(gi);
}

// The actions that run an effect through g.motion. StartAction loads the effect for them and
// QueueNodes takes the body's alpha from it.
bool UsesFx(QuestActionType t) {
  return t == QuestActionType::kMove || t == QuestActionType::kGoto ||
         t == QuestActionType::kRndRect || t == QuestActionType::kMinRect ||
         t == QuestActionType::kStayFxTime;
}

// The actions that name a look of their own. The others, such as a pause or a free node, keep the
// look of the action before them.
bool UsesBody(QuestActionType t) {
  return UsesFx(t) || t == QuestActionType::kStayAnimTime || t == QuestActionType::kDText;
}

void Place(const qelt_engine::NodeHandle& node, float x, float y) {
  if (node) node->SetPosition(x, y, false);
}

// Turns an alpha of 0 to 255 into the node's 0 to 1 range, so 51 becomes 0.2.
void Tint(const qelt_engine::NodeHandle& node, int alpha) {
  if (node) node->SetColor(1.0f, 1.0f, 1.0f, static_cast<float>(alpha) / 255.0f);
}

// Finds the left and right nodes of a look, loading them at first use. The search goes by stem
// alone, so a look whose nodes failed to load is remembered too and not tried again at every
// action.
EdipRecord::Look& LookFor(const std::string& stem) {
  for (int i = 0; i < g.lookCount; ++i)
    if (g.looks[static_cast<std::size_t>(i)].stem == stem)
      return g.looks[static_cast<std::size_t>(i)];
  // More looks than the store holds: the last one is made anew each time.
  EdipRecord::Look& look = g.looks[static_cast<std::size_t>(
      g.lookCount < EdipRecord::kMaxLooks ? g.lookCount++ : EdipRecord::kMaxLooks - 1)];
  look.stem = stem;
  const std::string base = "m_man_" + g.type + "_" + stem;
  // Left goes in slot 0 and right in slot 1. QueueNodes indexes the pair by g.facing, so this
  // order has to match the Facing values.
  look.nodes[0] = qelt_engine::GetAnimNode(base + "_l");
  look.nodes[1] = qelt_engine::GetAnimNode(base + "_r");
  return look;
}

// Gives a reference into g.motions, which g.motion then points at. Once the store is full the last
// slot is reloaded for each new name, so the reference holds only until the next lookup;
// StartAction looks it up afresh for each action that needs it.
qelt_engine::FX& MotionFor(const std::string& fx) {
  for (int i = 0; i < g.motionCount; ++i)
    if (g.motions[static_cast<std::size_t>(i)].name == fx)
      return g.motions[static_cast<std::size_t>(i)].fx;
  EdipRecord::Motion& m = g.motions[static_cast<std::size_t>(
      g.motionCount < EdipRecord::kMaxMotions ? g.motionCount++ : EdipRecord::kMaxMotions - 1)];
  m.name = fx;
  m.fx.LoadByName(fx, -1000, -1000, -1000, -1000);
  return m.fx;
}

// The same kind of store for the extra nodes of free-node actions: found by name, loaded once,
// with the last slot reused when it is full.
const qelt_engine::NodeHandle& FreeNodeFor(const std::string& name) {
  for (int i = 0; i < g.freeNodeCount; ++i)
    if (g.freeNodes[static_cast<std::size_t>(i)].name == name)
      return g.freeNodes[static_cast<std::size_t>(i)].node;
  EdipRecord::FreeNode& f = g.freeNodes[static_cast<std::size_t>(
      g.freeNodeCount < EdipRecord::kMaxFreeNodes ? g.freeNodeCount++
                                                  : EdipRecord::kMaxFreeNodes - 1)];
  f.name = name;
  f.node = qelt_engine::NodeFactory::Instance().LoadNamedNode(name);
  return f.node;
}

void PlaceBodies() {
  for (const qelt_engine::NodeHandle& node : g.body) Place(node, g.x, g.y);
}

// Nodes fresh from the store still stand where they were last used, so they are moved to the guide
// at once.
void UseLook(const std::string& stem) {
  const EdipRecord::Look& look = LookFor(stem);
  g.body[0] = look.nodes[0];
  g.body[1] = look.nodes[1];
  PlaceBodies();
}

// Wakes him and closes his window but leaves the running quest alone: the action index and
// g.running are untouched. Unless the caller starts another quest, the present one goes on at the
// next tick.
void DoInterrupt() {
  g.atHome = false;
  // The flag makes the sign's vanishing effect start once, at the moment he wakes, and not on
  // every interruption.
  if (g.sleeping) {
    g.sleeping = false;
    if (g.sleepNode) g.sleepNode->StartFx("m_edip_home_zzz_dis");
  }
  if (g.speech.open) _M_EDIP::ShowSpeechWindow("empty", "", 0);
}

void Choose();
void StartAction();

// Starts g.currentQuest from its first action. The caller must already have set currentQuest and
// hasText, and g.lines as well when hasText is true.
void StartQuestNow() {
  g.running = true;
  g.questName = g.currentQuest;
  // Actions count from 1 here, so StartAction subtracts 1 to index the vector, and an index above
  // actionCount means the quest is over.
  g.actionIndex = 1;
  // Cleared so that an empty quest started earlier in the same tick cannot end this one too.
  g.endQuestNextTick = false;
  // A quest name the data leaves empty is no quest: nothing to read, nothing to report.
  g.quest = g.questName.empty() ? &kNoQuest : &_QUEST_BOOK::Get(g.questName);
  g.actionCount = static_cast<int>(g.quest->actions.size());
  if (g.actionCount < 1) {
    // Logged by the book; the quest ends at the next tick, never within this call.
    g.endQuestNextTick = true;
    // Choose calls this function, so choosing again from here could recurse without end while the
    // picks stay empty. Waiting for the tick breaks that chain.
    g.actionType = QuestActionType::kUnknown;
    return;
  }
  // The number of speaking actions decides how groups are shared out. With one, a random group is
  // spoken; with more, they speak groups 0, 1, 2 and so on, since UpdateAction moves textIndex on
  // after each.
  int dtexts = 0;
  for (const QuestAction& a : g.quest->actions)
    if (a.type == QuestActionType::kDText) ++dtexts;

  g.textIndex = 0;
  // Lines set by the caller replace the quest's own text as a single group. A second speaking
  // action then finds textIndex 1 with textCount 1 and finishes without a word.
  if (g.hasText) {
    g.texts[0] = g.lines;
    g.textCount = 1;
  } else if (g.quest->dtext.empty()) {
    g.textCount = 0;
  } else {
    const DataReader groups = EdipTexts(g.quest->dtext);
    g.textCount = GroupCount(groups, EdipRecord::kQuestGroups);
    for (int i = 0; i < g.textCount; ++i)
      ReadGroup(groups, i, g.texts[static_cast<std::size_t>(i)]);
    if (dtexts == 1) g.textIndex = RandomBelow(0, g.textCount);
  }

  // The number of passes of each repeated block is drawn once per start, so the same quest can run
  // longer or shorter each time. NextAction uses this state to find the following action.
  g.repeats = RepeatState();
  for (const QuestBlock& b : g.quest->repeats)
    g.repeats.Add(b.from, b.to, RandomBelow(b.min, b.max), g.actionCount);
  StartAction();
}

// The rectangles of an action, or the guide's defaults when it has none.
int RectsOf(const QuestAction& a, const float (*&rects)[4]) {
  // The pointer leads into the action or the guide's record, not to a copy. A result of 0 means
  // neither has a rectangle, and callers must handle that before drawing one.
  if (a.rectCount > 0) {
    rects = a.rects;
    return a.rectCount;
  }
  rects = g.rects;
  return g.rectCount;
}

void StartAction() {
  const QuestAction& a = g.quest->actions[static_cast<std::size_t>(g.actionIndex - 1)];
  g.actionType = a.type;
  g.endActionNextTick = false;
  // g.motion may still point at an effect from an earlier action, so hasMotion and not the pointer
  // tells whether one is running.
  g.hasMotion = false;
  g.elapsed = 0;
  // kMinRect waits with its look until it is known whether he has to walk. If he already stands
  // inside a rectangle he keeps the look he has.
  if (UsesBody(g.actionType) && g.actionType != QuestActionType::kMinRect) UseLook(a.node);
  if (UsesFx(g.actionType)) g.motion = &MotionFor(a.fx);
  switch (g.actionType) {
    case QuestActionType::kNoDraw:
    case QuestActionType::kPause:
    case QuestActionType::kHome:
      g.duration = RandomBelow(a.ttime.min, a.ttime.max);
      if (g.actionType == QuestActionType::kHome) {
        // The node may still carry the vanishing effect and the sign of the last rest. Both are
        // taken off before the new sign is hung, or it would appear under the old effect.
        if (g.sleepNode) {
          g.sleepNode->RemoveAllChildren(false);
          g.sleepNode->StartFx("nofx");
          const qelt_engine::NodeHandle& sign = a.isZzz ? g.signZzz : g.signRest;
          if (sign) g.sleepNode->AddChild(sign, true);
          Place(g.sleepNode, g.x, g.y);
        }
        g.sleeping = true;
        g.atHome = true;
      }
      break;
    case QuestActionType::kStayAnimTime:
      // A drawn time of 9000000 ms, two and a half hours, or more becomes 90000000 ms, which is 25
      // hours; 8999999 is kept as drawn.
      g.stayDuration = RandomBelow(a.ttime.min, a.ttime.max);
      // A stay meant to last for good lasts a day instead.
      if (g.stayDuration >= 9000000) g.stayDuration = 90000000;
      g.dirx = a.dirx;
      break;
    case QuestActionType::kMove:
      // Unlike the other motions this one is not started from his present place. UpdateAction
      // takes his position from the effect, so he stands wherever it puts him.
      g.motion->Start(-1000, -1000, -1000, -1000);
      g.hasMotion = true;
      break;
    case QuestActionType::kGoto:
    case QuestActionType::kStayFxTime: {
      const qelt_engine::LuaRect& r = a.destRect;
      const qelt_engine::hgeVector target = RandomPointFromCorner(r.x1, r.y1, r.x2, r.y2);
      g.motion->Start(g.x, g.y, target.x, target.y);
      g.hasMotion = true;
      // Here the effect only supplies the alpha: UpdateAction never reads a position from it, and
      // the drawn time, not the effect's end, finishes the action.
      if (g.actionType == QuestActionType::kStayFxTime) {
        g.stayDuration = RandomBelow(a.ttime.min, a.ttime.max);
        g.dirx = a.dirx;
      }
      break;
    }
    case QuestActionType::kFreeNode: {
      // These three outlive the action, which ends at the next tick. QueueNodes goes on queuing
      // the node until another free-node action replaces it or Reset puts back the empty one.
      g.actionNodeName = a.freeNode;
      g.actionNode = FreeNodeFor(a.freeNode);
      g.actionNodeRow = a.freeNodeRowMode;
      // Always relative to the guide.
      if (g.actionNode) {
        // Counts from the node's initial place, not its present one, so repeated runs do not add
        // up. With an initial place of 10, -5 and the guide at 300, 400 it lands at 310, 395 every
        // time.
        const qelt_engine::NodeData& at = g.actionNode->GetInitialData();
        Place(g.actionNode, at.x + g.x, at.y + g.y);
      }
      break;
    }
    case QuestActionType::kRndRect: {
      const float(*rects)[4] = nullptr;
      const int n = RectsOf(a, rects);
      if (n == 0) {
        if (FirstTime("rndrect:" + g.questName))
          LogDataWarning(EdipFile(), g.questName, "qa_rndrect without a rectangle ends at once");
        g.endActionNextTick = true;
        break;
      }
      // A priority quest keeps the guide near where he stands.
      const int limit = g.behaviour == "point" ? 50 : 500;
      qelt_engine::hgeVector target;
      // Up to ten points are tried and the first nearer than the limit is taken; at exactly 50 or
      // 500 it is refused. After ten misses the last point is used, however far, so the loop
      // always ends with a target.
      for (int draw = 0; draw < 10; ++draw) {
        const float* r = rects[RandomBelow(0, n)];
        target = RandomPointInRect(r[0], r[1], r[2], r[3]);
        if (IntDistanceF(g.x, g.y, target.x, target.y) < limit) break;
      }
      g.motion->Start(g.x, g.y, target.x, target.y);
      g.hasMotion = true;
      break;
    }
    case QuestActionType::kMinRect: {
      const float(*rects)[4] = nullptr;
      const int n = RectsOf(a, rects);
      if (n == 0) {
        if (FirstTime("minrect:" + g.questName))
          LogDataWarning(EdipFile(), g.questName, "qa_minrect without a rectangle ends at once");
        g.endActionNextTick = true;
        break;
      }
      const edip::MinRectTarget t = edip::NearestTarget(rects, n, g.x, g.y);
      g.motion->Start(g.x, g.y, t.x, t.y);
      g.hasMotion = true;
      // Already inside means no walk: the next tick ends the action before it reads a position
      // from the motion, so he stays where he is.
      if (t.inside)
        g.endActionNextTick = true;
      else
        UseLook(a.node);
      break;
    }
    case QuestActionType::kDText:
      // With no group left, or a group without lines, the action is marked finished and ends at
      // the next tick without opening a window.
      if (g.textIndex < g.textCount &&
          g.texts[static_cast<std::size_t>(g.textIndex)].lineCount > 0) {
        g.dtextFinished = false;
        g.lineIndex = 0;
        _M_EDIP::ShowSpeechWindow(g.texts[static_cast<std::size_t>(g.textIndex)].lines[0], "full",
                                  -1);
      } else {
        g.dtextFinished = true;
      }
      break;
    default:
      // Unknown types do nothing and never end (logged by the book).
      g.actionType = QuestActionType::kUnknown;
      break;
  }
}

void UpdateAction() {
  // The second half of the empty-quest path in StartQuestNow. The flag is cleared before Choose,
  // which may set it again for the quest it starts.
  if (g.endQuestNextTick) {
    g.endQuestNextTick = false;
    Choose();
    return;
  }
  if (!g.running || g.quest == nullptr || g.actionCount < 1) return;
  // A window belongs to a speaking action only, so one still open during another kind of action is
  // closed.
  if (g.speech.open && g.actionType != QuestActionType::kDText)
    _M_EDIP::ShowSpeechWindow("empty", "", 0);
  const int dt = qelt_engine::GetFrameDeltaMs();
  bool ended = false;
  // Moved on before the switch, so that the position, direction and finish read below all belong
  // to this tick.
  if (g.hasMotion) {
    g.motion->Update(-1);
    g.alpha = g.motion->GetAlpha();
  }
  switch (g.actionType) {
    case QuestActionType::kNoDraw:
    case QuestActionType::kPause:
    case QuestActionType::kHome:
      g.elapsed += dt;
      ended = TimedActionEnded(g.actionType, g.elapsed, g.duration, true);
      break;
    case QuestActionType::kStayAnimTime:
    case QuestActionType::kStayFxTime:
      g.elapsed += dt;
      g.facing = FacingFromDirx(g.dirx, g.x, g.facing);
      // The test is strict. A stay of 1000 ms in ticks of 16 ms goes on at 992 and ends at 1008.
      ended = g.elapsed > g.stayDuration;
      break;
    case QuestActionType::kMove:
    case QuestActionType::kGoto:
    case QuestActionType::kRndRect:
    case QuestActionType::kMinRect:
      // Must come before the position is read: an action without rectangles never started its
      // motion, which may hold the place of some earlier walk.
      if (g.endActionNextTick) {
        ended = true;
        break;
      }
      g.x = g.motion->GetX();
      g.y = g.motion->GetY();
      // The factor turns radians into degrees: a direction of 1.5708 gives about 90.
      g.facing = FacingFromDegrees(g.motion->GetDirection() * 57.2958f);
      ended = g.motion->IsFinished();
      break;
    case QuestActionType::kFreeNode: ended = true; break;
    case QuestActionType::kDText: {
      if (g.dtextFinished) {
        ended = true;
        break;
      }
      g.speech.elapsed += dt;
      if (g.speech.elapsed <= g.speech.displayTime) break;
      const TextGroup& text = g.texts[static_cast<std::size_t>(g.textIndex)];
      // With three lines the index goes 0, 1, 2, and at 3 the group is done. textIndex then moves
      // on, so the quest's next speaking action says the next group.
      ++g.lineIndex;
      if (g.lineIndex >= text.lineCount) {
        ++g.textIndex;
        ended = true;
        _M_EDIP::ShowSpeechWindow("empty", "", 0);
      } else {
        _M_EDIP::ShowSpeechWindow(text.lines[static_cast<std::size_t>(g.lineIndex)], "full", -1);
      }
      break;
    }
    default: break;
  }
  if (!ended) return;
  // The waking of DoInterrupt, for a rest that ends by itself. It has to come before StartAction,
  // since a following home action sets both flags again.
  g.atHome = false;
  if (g.sleeping) {
    g.sleeping = false;
    if (g.sleepNode) g.sleepNode->StartFx("m_edip_home_zzz_dis");
  }
  // NextAction may lead back to the start of a repeated block. Past the last action the quest is
  // over, and Choose starts the next one within this same tick.
  g.actionIndex = NextAction(g.repeats, g.actionIndex);
  if (g.actionIndex > g.actionCount)
    Choose();
  else
    StartAction();
}

void QueueNodes() {
  const QuestActionType t = g.actionType;
  const qelt_engine::NodeHandle& current = g.body[static_cast<int>(g.facing)];
  // At home only the body and its shadow are hidden; a free node is still queued, while kNoDraw
  // hides that as well.
  const bool drawn = t != QuestActionType::kNoDraw && t != QuestActionType::kHome;
  int bodyAlpha = 255;
  if (UsesFx(t) && g.hasMotion) {
    bodyAlpha = g.alpha;
    Tint(current, bodyAlpha);
  }
  Place(current, g.x, g.y);
  // Rows run from 0 to 767. A guide beyond the edge is queued at the nearest one, so y 800 gives
  // 767 and y -3.5 gives 0.
  const int row = std::clamp(TruncToInt(g.y), 0, 767);
  if (drawn && current) _M_DRAWQUEUE.PushAtRow(current, row);
  if (t != QuestActionType::kNoDraw && g.actionNodeName != "empty" && g.actionNode) {
    const QueueRow free = FreeNodeRow(g.actionNodeRow);
    switch (free.kind) {
      case QueueRowKind::kBottom: _M_DRAWQUEUE.PushBottom(g.actionNode); break;
      case QueueRowKind::kByY: _M_DRAWQUEUE.PushByY(g.actionNode); break;
      case QueueRowKind::kTop: _M_DRAWQUEUE.PushTop(g.actionNode); break;
      case QueueRowKind::kAtRow: _M_DRAWQUEUE.PushAtRow(g.actionNode, free.row); break;
      case QueueRowKind::kNone: break;
    }
  }
  if (drawn && g.shadow) {
    // The shadow shares the body's row and alpha, so the two fade together.
    Place(g.shadow, g.x, g.y - 0.01f);
    Tint(g.shadow, bodyAlpha);
    _M_DRAWQUEUE.PushAtRow(g.shadow, row);
  }
  // Queued even when he is awake, so that the vanishing effect of the sign can play out after he
  // has left home.
  if (g.sleepNode) _M_DRAWQUEUE.PushTop(g.sleepNode);
  Place(g.body[1 - static_cast<int>(g.facing)], g.x, g.y);
}

// The building names whose click the guide answers with a remark.
bool IsAnsweredBuilding(const std::string& event) {
  // Names must match in full, capitals included. build_edip is not among them because OnMapEvent
  // answers it before it asks here.
  static const char* const kNames[] = {
      "build_river",    "build_sea",     "build_stadium",  "build_bridge",    "build_well",
      "build_academy",  "build_forum",   "build_garden",   "build_hospital",  "build_lighthouse",
      "build_paladium", "build_mill",    "build_parfenon", "build_philosofy", "build_port",
      "build_pottery",  "build_sathene", "build_sheep",    "build_stable",    "build_szeus",
      "build_theatre",  "build_tower",   "build_wall",     "build_wind",      "build_yard",
      "build_ztemple",  "build_house1",  "build_house2",   "build_house3"};
  for (const char* n : kNames)
    if (event == n) return true;
  return false;
}

// Only prepares the quest. A caller passing withText must fill g.lines before StartQuestNow, which
// copies them as the quest's single group.
void Reaction(const std::string& quest, bool withText) {
  DoInterrupt();
  g.chosen = true;
  g.hasText = withText;
  g.currentQuest = quest;
}

void BuildingClick(const std::string& event, bool restored) {
  const std::string quest = PickFrom(g.clickQuests, -1);
  // A restored build_mill reads the texts build_mill_b_click, an unrestored one
  // build_mill_u_click.
  const std::string key = event + (restored ? "_b_click" : "_u_click");
  const int n = GroupCount(EdipTexts(key), edip::kPickEntries);
  // Nothing to say: the guide goes on with what he does.
  if (n == 0) return;
  const int gi = g.recent.Pick(9, [n] { return RandomBelow(0, n); });
  Reaction(quest, true);
  LinesOf(key, gi, g.lines);
  StartQuestNow();
}

// Gathers what the choice depends on, lets ChooseBehaviourKind decide, then turns the result into
// a quest name and perhaps lines. It starts the quest itself, so whatever ran before is replaced.
void Choose() {
  g.chosen = false;
  edip::ChoiceInput in;
  in.weights = g.weights;
  in.menuActive = g.menuActive;
  in.menuMonolog = g.menuMonolog;
  in.idleElapsed = g.idleElapsed;
  in.menuOpen = g.mainMenuOpen;
  in.priorityPending = edip::PriorityEntry(g.priority) >= 0;
  const EdipBehaviour kind = edip::ChooseBehaviourKind(in, Random);
  // kMenuTemp and kNone leave the former label standing, and the walking limit of kRndRect goes on
  // following it.
  if (kind != EdipBehaviour::kMenuTemp && kind != EdipBehaviour::kNone)
    g.behaviour = edip::BehaviourLabel(kind);
  g.chosen = kind != EdipBehaviour::kNone;
  switch (kind) {
    case EdipBehaviour::kPoint: {
      const std::size_t i = static_cast<std::size_t>(edip::PriorityEntry(g.priority));
      // Taken off the list as it is started, so each priority quest runs once per save point.
      g.priority.enabled[i] = false;
      g.currentQuest = g.priority.quest[i];
      g.hasText = g.priorityHasText[i];
      if (g.hasText) g.lines = g.priorityTexts[i];
      break;
    }
    case EdipBehaviour::kActive:
    case EdipBehaviour::kMenuActive:
      g.hasText = false;
      g.currentQuest = PickFrom(g.active, 0);
      break;
    case EdipBehaviour::kMonolog:
      g.hasText = true;
      g.currentQuest = PickFrom(g.monologQuests, -1);
      GroupFrom(g.monologTexts, 1);
      break;
    case EdipBehaviour::kBuildGood:
    case EdipBehaviour::kBuildBad: {
      const bool good = kind == EdipBehaviour::kBuildGood;
      g.hasText = true;
      // Refreshes the lists of standing and missing buildings, so that the remark fits the city as
      // it is now.
      _M_MAIN.ReadBuildsDone();
      const city_map::BuildsDone& b = _M_MAIN.state.builds;
      const std::string& building =
          good ? b.standingBuilds[static_cast<std::size_t>(RandomBelow(0, b.standingCount))]
               : b.missingBuilds[static_cast<std::size_t>(RandomBelow(0, b.missingCount))];
      const std::string key = building + (good ? "_good" : "_bad");
      const int n = EdipTexts(key).Length();
      g.currentQuest = PickFrom(g.buildQuests, -1);
      const int gi = g.recent.Pick(good ? 2 : 3, [n] { return RandomBelow(0, n); });
      LinesOf(key, gi, g.lines);
      break;
    }
    case EdipBehaviour::kTemp:
    case EdipBehaviour::kMenuTemp:
      g.hasText = false;
      g.currentQuest = g.tempQuest;
      break;
    case EdipBehaviour::kIdle:
      g.hasText = true;
      g.currentQuest = PickFrom(g.idleQuests, -1);
      GroupFrom(g.idleTexts, 4);
      break;
    case EdipBehaviour::kMenuMonolog:
      g.hasText = true;
      g.currentQuest = PickFrom(g.menuQuests, -1);
      GroupFrom(g.menuTexts, 6);
      break;
    // Nothing is set here, so the fields still hold the previous choice and the call below starts
    // that quest over from its first action.
    case EdipBehaviour::kNone: break;
  }
  StartQuestNow();
}

// The default set is used only when the save point names no key. A key that is named but leads to
// no texts leaves the set empty.
void ReadSavePointSet(const std::string& key, EdipTextSet& set, const EdipTextSet& fallback) {
  set.Clear();
  if (key.empty()) {
    set.CopyFrom(fallback);
    return;
  }
  const DataReader keys = EdipGlobal(key);
  TextGroup group;
  for (int k = 1; k <= keys.Length(); ++k) {
    // Each entry of the key's array is itself a text key, and the groups of all of them go into
    // one set: two keys with 3 and 2 groups offer five to choose from.
    const DataReader groups = EdipTexts(keys.Text(k));
    for (int i = 0; i < groups.Length(); ++i) {
      ReadGroup(groups, i, group);
      set.AppendCounted(group);
    }
  }
}

}  // namespace

namespace _M_EDIP {

void Init() {
  g_logged.clear();
  const DataReader file = DataReader::Globals(MapLua(kMapEdip), EdipFile()).Quiet();
  // The script gives the name as an index into the man_names texts, so the shown name follows the
  // loaded texts.
  const int index = file.Int("name");
  g.displayName = DataReader::Global(qelt_engine::Lua::State::Instance(), "texts", "texts")
                      .Quiet()
                      .Sub("man_names")
                      .Text(index);
  g.type = file.Text("type");
  g.faceNode = file.Text("face_node");
  g.sndClick = file.Text("snd_click");

  const DataReader rects = file.Sub("default_qa_minrect_dest_rect");
  g.rectCount = std::min(rects.Length(), EdipRecord::kMaxRects);
  for (int i = 0; i < g.rectCount; ++i) {
    const DataReader r = rects.Sub(i + 1);
    for (int k = 0; k < 4; ++k) g.rects[i][k] = r.Float(k + 1);
  }
  const DataReader start = file.Sub("start_rect");
  for (int k = 0; k < 4; ++k) g.startRect[k] = start.Float(k + 1);
  g.x = static_cast<float>(RandomBelow(TruncToInt(g.startRect[0]), TruncToInt(g.startRect[2])));
  g.y = static_cast<float>(RandomBelow(TruncToInt(g.startRect[1]), TruncToInt(g.startRect[3])));

  qelt_engine::NodeFactory& factory = qelt_engine::NodeFactory::Instance();
  // Gives both sides a node before the first look is loaded.
  for (qelt_engine::NodeHandle& node : g.body) {
    node = qelt_engine::GetAnimNode("empty_anim");
    if (node) node->SetPosition(g.x, g.y, true);
  }
  g.shadow = factory.LoadNamedNode("m_edip_shadow");
  LoadSpeechWindow(g.speech, "m_edip_dtext_main");
  g.sleepNode = factory.LoadNamedNode("empty");
  g.signZzz = factory.LoadNamedNode("m_edip_home_zzz");
  g.signRest = factory.LoadNamedNode("m_edip_home_rest");

  g.hover = city_map::HoverState();
  g.hoverTexts[0] = qelt_engine::GetTextNode("nt_m_covertext_default_left");
  g.hoverTexts[1] = qelt_engine::GetTextNode("nt_m_covertext_default_right");
  g.hoverHolder = factory.LoadNamedNode("empty");
  // Both side texts hang under one holder, which Render moves with the mouse. They start
  // invisible, and Input fades one in when the hover begins.
  for (const qelt_engine::NodeHandle& text : g.hoverTexts) {
    if (!text) continue;
    static_cast<qelt_engine::TextNode&>(*text).SetText(g.displayName);
    if (g.hoverHolder) g.hoverHolder->AddChild(text, true);
    text->StartFx("noalpha");
  }

  g.idleTime = file.Int("idle_time");
  g.tempQuest = file.Text("quest_for_temp");
  g.restoreQuest = file.Text("quest_for_restore");
  ReadList("quests_for_menu", g.menuQuests);
  ReadList("quests_for_idle", g.idleQuests);
  ReadList("quests_for_click", g.clickQuests);
  ReadList("quests_for_monolog", g.monologQuests);
  ReadList("quests_for_build", g.buildQuests, &g.buildQuestCount);
  ReadList("quests_for_point", g.pointQuests);
  g.treasureQuest = file.Text("quests_for_treasure");
  g.bvariantQuest = file.Text("quests_for_bvariant");

  // ReadDefaultSet only adds, so without this a second Init would pile its texts on the first
  // ones.
  g.defaultIdle.Clear();
  g.defaultClick.Clear();
  g.defaultMenu.Clear();
  g.defaultMonolog.Clear();
  ReadDefaultSet(file.Text("default_idle"), g.defaultIdle);
  ReadDefaultSet(file.Text("default_click"), g.defaultClick);
  // These two name an array of text keys, while the idle and click defaults above name a single
  // key.
  for (const auto& [name, set] :
       {std::pair<const char*, EdipTextSet*>{"default_menu", &g.defaultMenu},
        std::pair<const char*, EdipTextSet*>{"default_monolog", &g.defaultMonolog}}) {
    const DataReader keys = file.Sub(name);
    for (int k = 1; k <= keys.Length(); ++k) ReadDefaultSet(keys.Text(k), *set);
  }

  const DataReader ver = file.Sub("default_ver_behavior");
  g.defaultActive = ver.Int("active");
  g.defaultMonologWeight = ver.Int("monolog");
  g.defaultBuild = ver.Int("build");
  g.defaultIdleWeight = ver.Int("idle");
  const DataReader menu = file.Sub("default_menu_ver");
  g.menuActive = menu.Int("active");
  g.menuMonolog = menu.Int("monolog");
  const DataReader names = file.Sub("default_active");
  g.defaultActiveCount = std::min(names.Length(), edip::kPickEntries);
  for (int i = 0; i < g.defaultActiveCount; ++i)
    g.defaultActiveNames[static_cast<std::size_t>(i)] = names.Text(i + 1);

  const DataReader common = DataReader::Global(GameLua(), "m_common", kGameDataFile).Quiet();
  g.speechTimes.defaultTime = common.Int("man_dtext_time_default", 3000);
  g.speechTimes.timeMax = common.Int("def_edip_dtext_time_max");
  g.speechTimes.timeMin = common.Int("def_edip_dtext_time_min");
  g.speechTimes.lenMax = common.Int("def_edip_dtext_len_max");

  g.atHome = false;
  g.running = false;
  g.facing = Facing::kLeft;
  // Set before Reset, which would otherwise return at once and leave him without a first quest.
  g_ready = true;
  g.monologTexts.Clear();
  g.menuTexts.Clear();
  g.idleTexts.Clear();
  g.clickTexts.Clear();
  Reset();
}

// Puts the weights back and starts a fresh choice. Priority quests still waiting are not dropped,
// so the closing Choose can take one.
void Reset() {
  if (!g_ready) return;
  g.weights = edip::EdipWeights();
  ShowSpeechWindow("empty", "", 0);
  ShowSpeechWindow("empty", "", 0);
  g.hover = city_map::HoverState();
  for (const qelt_engine::NodeHandle& text : g.hoverTexts)
    if (text) text->StartFx("noalpha");
  g.atHome = false;
  g.idleElapsed = false;
  g.idleTimer = 0;
  g.mainMenuOpen = false;
  g.mainMenuMode = false;
  g.actionNodeRow = 0;
  g.actionNodeName = "empty";
  g.actionNode = FreeNodeFor("empty");
  // Cleared before DoInterrupt, so that a reset removes the sign outright instead of playing its
  // vanishing effect.
  g.sleeping = false;
  if (g.sleepNode) g.sleepNode->RemoveAllChildren(false);
  g.recent.Clear();
  DoInterrupt();
  Choose();
}

void ResetOnMapReset() { Reset(); }

void Update() {
  if (!g_ready) return;
  // Idle time grows only while the map takes input and its panel is in mode 0 or closed. Once over
  // idleTime the flag stays set until Reset clears it.
  if (!g.idleElapsed) {
    const bool backMode = IsScreenOpen(ScreenId::MapHud) && _A3_MAP::panelMode != 0;
    if (_A3_MAP::IsInputActive() && !backMode) {
      g.idleTimer += qelt_engine::GetFrameDeltaMs();
      if (g.idleTimer > g.idleTime) g.idleElapsed = true;
    }
  }
  // Read before UpdateAction, because Choose and the speech window use these flags within that
  // call.
  g.mainMenuOpen = IsScreenOpen(ScreenId::MainMenu);
  g.mainMenuMode = g.mainMenuOpen && !IsScreenOpen(ScreenId::View);
  UpdateAction();
}

void Render() {
  if (!g_ready) return;
  QueueNodes();
  if (g.hoverHolder) {
    const qelt_engine::hgeVector mouse = qelt_engine::Input::GetMousePos();
    g.hoverHolder->SetPosition(mouse.x, mouse.y, false);
  }
}

void RenderSpeechWindow() {
  // This check stands in for g_ready, as there is nothing to draw until Init has loaded the
  // window.
  if (!g.speech.container) return;
  g.speech.container->SetPosition(g.x, g.y, false);
  qelt_engine::UpdateAndDrawTree(g.speech.container);
}

void RenderCoverText() {
  if (g.hover.textVisible && g.hoverHolder) qelt_engine::UpdateAndDrawTree(g.hoverHolder);
}

void Input() {
  if (!g_ready) return;
  // Another object that has already claimed the mouse in this frame keeps it. A guide who is at
  // home or not drawn cannot be hit either.
  const bool under = g.actionType != QuestActionType::kNoDraw && !g.atHome && !_M_MAIN.hoverTaken &&
                     TestMouseIntersect("map", "man", TruncToInt(g.x), TruncToInt(g.y));
  if (under) {
    SetFrameCursor("cursor_hand");
    _M_MAIN.hoverTaken = true;
    if (KeyClick.IsReleased()) {
      GameLog("+++ CLICK EDIP: +++");
      // The order matters: Reaction sets the quest, GroupFrom fills g.lines, and StartQuestNow
      // then copies those lines.
      Reaction(PickFrom(g.clickQuests, -1), true);
      GroupFrom(g.clickTexts, 7);
      StartQuestNow();
      if (!g.sndClick.empty()) qelt_engine::Sound::Play(g.sndClick);
    }
  }
  // Stepped in every frame, also when the mouse is elsewhere, or the text would never be told to
  // fade out. A negative side means no change.
  const city_map::HoverChange change =
      city_map::StepHover(g.hover, under, qelt_engine::Input::GetMousePos().x,
                          qelt_engine::EngineSettings.screen_width, qelt_engine::GetFrameDeltaMs());
  if (change.showSide >= 0) {
    if (g.hoverTexts[change.showSide]) g.hoverTexts[change.showSide]->StartFx("m_covertext_app");
    qelt_engine::Sound::Play("city_covertext_app");
  }
  if (change.hideSide >= 0 && g.hoverTexts[change.hideSide])
    g.hoverTexts[change.hideSide]->StartFx("m_covertext_dis");
}

void OnMapEvent(const std::string& event, bool restored) {
  CallLog::Scope log("_M_EDIP::OnMapEvent", event);
  if (!g_ready) return;
  if (event == "welcome") {
    Reaction("qe_welcome", false);
  } else if (event == "olive") {
    Reaction(
        RandomBelow(0, 2) == 0 ? "qe_click_olive_monolog_fast" : "qe_click_olive_watering_fast",
        false);
  } else if (event == "bvariant") {
    Reaction(g.bvariantQuest, false);
  } else if (event == "treasure_first") {
    Reaction(g.treasureQuest, true);
    LinesOf("mon_treasure_first", 0, g.lines);
  } else if (event == "build_edip") {
    // g.atHome is read before Reaction runs and clears it. Asked afterwards, he would seem to be
    // out every time.
    Reaction(g.atHome ? "qe_click_fromhome_fast" : "qe_click_tohome_rest_fast", false);
  } else if (IsAnsweredBuilding(event)) {
    BuildingClick(event, restored);
    // BuildingClick starts its own quest or deliberately leaves the present one going, so the
    // shared StartQuestNow below must not run.
    return;
  } else {
    return;
  }
  StartQuestNow();
}

const std::string& QuestForRestore() { return g.restoreQuest; }

void RunQuest(const std::string& quest) {
  CallLog::Scope log("_M_EDIP::RunQuest", quest);
  if (!g_ready) return;
  // Without lines from the caller, the quest speaks its own text, if it has any.
  Reaction(quest, false);
  StartQuestNow();
}

void Interrupt() {
  CallLog::Scope log("_M_EDIP::Interrupt");
  if (!g_ready) return;
  DoInterrupt();
}

void ChooseBehaviour() {
  CallLog::Scope log("_M_EDIP::ChooseBehaviour");
  if (!g_ready) return;
  Choose();
}

void ApplySavePoint(const std::string& name) {
  CallLog::Scope log("_M_EDIP::ApplySavePoint", name);
  if (!g_ready) return;
  const DataReader set =
      DataReader::Global(MapLua(kMapEventEdip), name, MapFileName(kMapEventEdip)).Quiet();
  // A save point without an entry changes nothing; weights, lists and the running quest stay as
  // they are.
  if (!set.Exists()) return;
  g.weights.temp = 0;
  const DataReader ver = set.Sub("ver");
  // Only the first row of weights is read. Without one, the defaults from Init apply.
  if (ver.Length() >= 1) {
    const DataReader v = ver.Sub(1);
    g.weights.active = v.Int("active");
    g.weights.monolog = v.Int("monolog");
    g.weights.build = v.Int("build");
    g.weights.idle = v.Int("idle");
  } else {
    g.weights.active = g.defaultActive;
    g.weights.monolog = g.defaultMonologWeight;
    g.weights.build = g.defaultBuild;
    g.weights.idle = g.defaultIdleWeight;
  }
  _M_MAIN.ReadBuildsDone();
  const city_map::BuildsDone& b = _M_MAIN.state.builds;
  // The build weight is divided between good and bad remarks by the state of the buildings, so the
  // counts have to be refreshed first.
  const edip::BuildSplit split =
      edip::SplitBuildWeight(g.weights.build, b.standingCount, b.missingCount, b.buildsDoneCount);
  g.weights.buildGood = split.good;
  g.weights.buildBad = split.bad;

  g.active.DisableAll();
  const DataReader active = set.Sub("active");
  const int named = std::min(active.Length(), edip::kPickEntries);
  const int count = named > 0 ? named : g.defaultActiveCount;
  // The slot runs on across all the named lists, which merges them into one. FillListEntry returns
  // the slot to use next.
  int next = 0;
  for (int i = 0; i < count; ++i) {
    const std::string list =
        named > 0 ? active.Text(i + 1) : g.defaultActiveNames[static_cast<std::size_t>(i)];
    const DataReader pairs = EdipGlobal(list);
    for (int p = 1; p <= pairs.Length(); ++p) {
      const DataReader pair = pairs.Sub(p);
      next = edip::FillListEntry(g.active, next, pair.Text(1), pair.Int(2));
    }
  }

  ReadSavePointSet(set.Text("monolog"), g.monologTexts, g.defaultMonolog);
  ReadSavePointSet(set.Text("menu"), g.menuTexts, g.defaultMenu);
  ReadSavePointSet(set.Text("idle"), g.idleTexts, g.defaultIdle);
  ReadSavePointSet(set.Text("click"), g.clickTexts, g.defaultClick);

  g.priority.DisableAll();
  const DataReader points = set.Sub("point");
  const int n = std::min(points.Length(), edip::kPickEntries);
  for (int k = 0; k < n; ++k) {
    const std::size_t at = static_cast<std::size_t>(k);
    const DataReader p = points.Sub(k + 1);
    g.priority.enabled[at] = true;
    g.priority.weight[at] = 101 + k;
    const std::string key = p.Text(2);
    g.priorityHasText[at] = !key.empty();
    // The lines are drawn now, not when the quest starts, and wait beside it in priorityTexts
    // until Choose copies them.
    if (!key.empty()) LinesOf(key, RandomBelow(0, EdipTexts(key).Length()), g.priorityTexts[at]);
    const std::string quest = p.Text(1);
    g.priority.quest[at] = quest.empty() ? PickFrom(g.pointQuests, -1) : quest;
  }
  // Cuts off the present quest, so that the new priority quests can be chosen as soon as this one
  // ends. Without any, he finishes what he is doing.
  if (n > 0) {
    Reaction("qe_pause500", false);
    StartQuestNow();
  }
}

void ClearPriorityQuests() {
  CallLog::Record("_M_EDIP::ClearPriorityQuests");
  // Only the waiting ones are dropped; a priority quest already running goes on to its end.
  g.priority.DisableAll();
}

void SayInstantText(const std::string& key) {
  CallLog::Scope log("_M_EDIP::SayInstantText", key);
  if (!g_ready) return;
  const int n = GroupCount(EdipTexts(key), edip::kPickEntries);
  // Checked before Reaction, so a key without texts does not interrupt him.
  if (n == 0) return;
  const int gi = RandomBelow(0, n);
  Reaction("qe_instantdtext", true);
  LinesOf(key, gi, g.lines);
  StartQuestNow();
}

void StartQuest() {
  // Runs whatever quest was last set, again from its first action.
  if (g_ready) StartQuestNow();
}

void ShowSpeechWindow(const std::string& text, const std::string& kind, int time) {
  // Opening his window closes those of the townspeople, so that one speaker is heard at a time.
  // The text "empty" is the request to close his own and must leave theirs alone.
  if (text != "empty") _M_MAN_LIST::CloseSpeechWindows("");
  SpeechSpeaker speaker;
  speaker.owner = SpeechOwner::kGuide;
  speaker.x = g.x;
  speaker.y = g.y;
  speaker.displayName = g.displayName;
  speaker.faceNode = g.faceNode;
  speaker.good = true;
  speaker.menuMode = g.mainMenuMode;
  tolvarin::ShowSpeechWindow(g.speech, speaker, g.speechTimes, text, kind, time);
}

void GiveWayToSpeaker() {
  // While he is speaking an action's lines he does not give way; closing the window then would
  // hide text whose time is still running.
  if (g.speech.open && g.actionType != QuestActionType::kDText) CloseSpeechWindow();
}

void CloseSpeechWindow() {
  if (g.speech.open) ShowSpeechWindow("empty", "", 0);
}

const EdipRecord& Record() { return g; }
EdipRecord& RecordForTests() { return g; }

void ResetForTests() {
  // Rebuilds the record at the same address, so references handed out by Record stay usable. Init
  // has to run again before he takes part.
  g.~EdipRecord();
  new (&g) EdipRecord();
  g_ready = false;
  g_logged.clear();
}

}  // namespace _M_EDIP
}  // namespace tolvarin
