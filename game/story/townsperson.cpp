/*
 * Runs one townsperson: loads its record from Lua, decides whether it is present, plays its quests
 * and draws its figure, shadow, icons and speech window. Refresh fills the quest slots, PickQuest
 * chooses among those enabled whose term holds, and StartQuest and StartAction set up the state
 * that UpdateAction advances each frame. When an action ends, NextAction gives the next one, and
 * past the last EndQuest picks again. Speech, icons and hover share the record's state and hold
 * each other back, so the order of steps in Update and Input matters. Init has to come before all
 * of this.
 */
#include "game/story/townsperson.h"

#include <algorithm>
#include <boost/format.hpp>
#include <set>

#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/game_log.h"
#include "game/base/geometry.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/base/timers.h"
#include "game/city/buildings.h"
#include "game/city/city_map.h"
#include "game/city/draw_queue.h"
#include "game/city/map_hud.h"
#include "game/story/disasters.h"
#include "game/story/guide.h"
#include "game/story/quest_choice.h"
#include "game/story/townspeople.h"
#include "game/ui/hit_areas.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/nodes/qelt_animated_image_node.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin {
namespace {

// Names already reported, so that a broken table costs one line however often it is read.
std::set<std::string> g_logged;

// Keys carry a prefix for the kind of report, such as "man:" or "quests:", so that one report
// about a name does not silence another about the same name.
bool FirstTime(const std::string& key) { return g_logged.insert(key).second; }

const char* ManFile() { return MapFileName(kMapMan); }

// The three groups nest: a walk takes its position from an FX, every type with an FX also has a
// body, and kStayAnimTime and kDText have a body but no FX. StartAction leaves the body of the
// previous action in place for types outside UsesBody.
bool IsWalk(QuestActionType type) {
  return type == QuestActionType::kMove || type == QuestActionType::kGoto ||
         type == QuestActionType::kRndRect;
}

bool UsesFx(QuestActionType type) { return IsWalk(type) || type == QuestActionType::kStayFxTime; }

bool UsesBody(QuestActionType type) {
  return UsesFx(type) || type == QuestActionType::kStayAnimTime || type == QuestActionType::kDText;
}

// A null node is skipped, so callers may pass handles that failed to load. A row of kind kNone
// queues nothing.
void Push(const qelt_engine::NodeHandle& node, const QueueRow& row) {
  if (!node) return;
  switch (row.kind) {
    case QueueRowKind::kBottom: _M_DRAWQUEUE.PushBottom(node); break;
    case QueueRowKind::kByY: _M_DRAWQUEUE.PushByY(node); break;
    case QueueRowKind::kTop: _M_DRAWQUEUE.PushTop(node); break;
    case QueueRowKind::kAtRow: _M_DRAWQUEUE.PushAtRow(node, row.row); break;
    case QueueRowKind::kNone: break;
  }
}

// Alpha runs from 0 to 255 and becomes 0 to 1, so 51 gives 0.2. The colour stays white.
void Tint(const qelt_engine::NodeHandle& node, int alpha) {
  if (node) node->SetColor(1.0f, 1.0f, 1.0f, static_cast<float>(alpha) / 255.0f);
}

void Place(const qelt_engine::NodeHandle& node, float x, float y) {
  if (node) node->SetPosition(x, y, false);
}

// True for the prefix followed by a number from `from` to `to`, written without a leading zero.
// With the prefix "man_wind_sim_look_" and 1 to 3, the ending "2" passes, while "02", "4" and "2a"
// fail. The limit of two characters and the digit check come before stoi, which would throw on
// text that is no number or is too large.
bool InRange(const std::string& name, const std::string& prefix, int from, int to) {
  if (name.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string rest = name.substr(prefix.size());
  if (rest.empty() || rest.size() > 2 || rest[0] == '0') return false;
  for (const char c : rest)
    if (c < '0' || c > '9') return false;
  const int n = std::stoi(rest);
  return n >= from && n <= to;
}

}  // namespace

// The result 0 means no fixed row, and Init derives fixedRow from it. Stadium spectators are
// listed one by one because their numbers have gaps: 3 gives 323, 13 has its own row 324, and 2
// gives 0.
int FixedRowOf(const std::string& name) {
  if (name == "man_tower_sim_spear_1" || name == "man_tower_sim_spear_2") return 766;
  if (InRange(name, "man_wind_sim_look_", 1, 3)) return 340;
  for (const int n : {1, 3, 8, 10, 11, 12, 14})
    if (name == "man_stadium_sim_spec_" + std::to_string(n)) return 323;
  if (name == "man_stadium_sim_spec_13") return 324;
  if (name == "man_stadium_cue_1" || name == "man_stadium_cue_2") return 421;
  return 0;
}

bool HasNoShadow(const std::string& name) {
  return InRange(name, "man_stadium_sim_spec_", 1, 23) || name == "man_yard_m_sim_boat_1" ||
         name == "man_stadium_bbe_1" || name == "man_stadium_bbe_2" ||
         InRange(name, "man_theatre_sim_spec_", 1, 5);
}

bool IsNeverHovered(const std::string& name) {
  return name == "man_yard_m_sim_boat_1" || name == "man_stadium_bbe_1" ||
         name == "man_stadium_bbe_2";
}

// The name is tested before the type, so a listed name gets no shadow whatever its type. Types not
// named here share the human shadow.
const char* ShadowNodeOf(const std::string& name, const std::string& type) {
  if (HasNoShadow(name)) return "empty";
  if (type == "sheep_m_1") return "m_sheep_shadow";
  if (type == "horse_m_1" || type == "horse_m_2") return "m_horse_shadow";
  return "m_man_shadow";
}

// Clears the book's and the speech window's logs as well, so that a test sees each report again.
void ResetManLogForTests() {
  g_logged.clear();
  _QUEST_BOOK::ForgetLoggedForTests();
  ForgetSpeechLogForTests();
}

// Starts from a blank record, so a second Init keeps nothing of the first, cached nodes included.
void _M_MAN::Init(const std::string& man_name) {
  *this = _M_MAN();
  name = man_name;
  // A missing table does not stop the load: the nodes are still made, and Refresh keeps the record
  // absent whatever its conditions say.
  const DataReader own = DataReader::Global(MapLua(kMapMan), name, ManFile()).Quiet();
  missing = !own.Exists();
  if (missing && FirstTime("man:" + name))
    LogDataError(ManFile(), name, "townsperson table not found, left off the map");

  // The index is forced into 1 to kMaxNameIndex, so 0 or a negative number takes the first name
  // and a number too large takes the last permitted one.
  int index = own.Int("name");
  if (index < 1) index = 1;
  if (index > kMaxNameIndex) index = kMaxNameIndex;
  displayName = DataReader::Global(qelt_engine::Lua::State::Instance(), "texts", "texts")
                    .Quiet()
                    .Sub("man_names")
                    .Text(index);
  type = own.Text("type");
  stype = own.Text("stype");
  faceNode = own.Text("face_node");
  sndClick = own.Text("snd_click");
  noSicon = own.Int("no_sicon");
  const DataReader rect = own.Sub("start_rect");
  for (int i = 0; i < 4; ++i) startRect[i] = rect.Float(i + 1);
  DrawStartPoint();

  row = FixedRowOf(name);
  fixedRow = row != 0;
  shadowNode = ShadowNodeOf(name, type);

  // At most one condition comes from the data. Without a building the count is 0 and the
  // townsperson is present unconditionally. These initial values are kept apart because SetLive
  // overwrites the working ones and Reset restores them.
  const DataReader term = own.Sub("active_term");
  initialConditionBuilding = term.Text(1);
  initialConditionState = term.Bool(2);
  initialConditionCount = initialConditionBuilding.empty() ? 0 : 1;
  generalIcon = "empty";
  generalIconChance = 100;
  generalText = "empty";

  // Read once: the frame reads none of m_common.
  const DataReader common = DataReader::Global(GameLua(), "m_common", kGameDataFile).Quiet();
  speechTimes.defaultTime = common.Int("man_dtext_time_default", 3000);
  speechTimes.timeMax = common.Int("def_edip_dtext_time_max");
  speechTimes.timeMin = common.Int("def_edip_dtext_time_min");
  speechTimes.lenMax = common.Int("def_edip_dtext_len_max");
  iconGeneralTime = common.Int("man_icon_general_time");
  statusTextPercent = common.Int("man_qa_stext_default_ver");

  qelt_engine::NodeFactory& factory = qelt_engine::NodeFactory::Instance();
  for (qelt_engine::NodeHandle& node : body) node = qelt_engine::GetAnimNode("empty_anim");
  shadow = factory.LoadNamedNode(shadowNode);
  iconHolder = factory.LoadNamedNode("empty");
  iconMain = factory.LoadNamedNode("m_man_icon_main");
  if (iconHolder && iconMain) iconHolder->AddChild(iconMain, true);
  for (qelt_engine::NodeHandle& node : iconNodes) node = factory.LoadNamedNode("empty");
  // The window record must be loaded before Reset below, because a record without a container
  // keeps state and timing but builds no nodes.
  LoadSpeechWindow(speech, "m_man_dtext_main");
  clickKind = common.Text("man_click_mode_dtext_wtype");
  clickTime = common.Int("man_click_mode_time");
  hoverHolder = factory.LoadNamedNode("empty");
  hoverTexts[0] = qelt_engine::GetTextNode("nt_m_covertext_default_left");
  hoverTexts[1] = qelt_engine::GetTextNode("nt_m_covertext_default_right");
  for (const qelt_engine::NodeHandle& text : hoverTexts) {
    if (!text) continue;
    static_cast<qelt_engine::TextNode&>(*text).SetText(displayName);
    if (hoverHolder) hoverHolder->AddChild(text, true);
  }
  // Comes last: it clears icons and speech through the nodes made above and starts a first quest,
  // which may already need the display times and the default icon time.
  Reset();
}

void _M_MAN::DrawStartPoint() {
  startX = static_cast<float>(
      RandomBelow(static_cast<int>(startRect[0]), static_cast<int>(startRect[2])));
  startY = static_cast<float>(
      RandomBelow(static_cast<int>(startRect[1]), static_cast<int>(startRect[3])));
}

void _M_MAN::PlaceBodies() {
  for (const qelt_engine::NodeHandle& node : body) Place(node, x, y);
}

// The conditions are restored before Refresh judges presence by them. The figure is moved to its
// start point before PickQuest, because the first action may start a walk from x and y.
void _M_MAN::Reset() {
  conditionCount = initialConditionCount;
  conditionBuildings[0] = initialConditionBuilding;
  conditionStates[0] = initialConditionState;
  Refresh();
  DrawStartPoint();
  x = startX;
  y = startY;
  PlaceBodies();
  StopQuest();
  PickQuest();
  freeNode = "empty";
  freeNodeHandle = FreeNodeFor(freeNode);
  freeNodeRowMode = 0;
}

// Returns the pair of nodes for one stem, loading it at first use. The name joins type and stem:
// type "sheep_m_1" with stem "walk" asks for "m_man_sheep_m_1_walk_l" and then "_r". That order
// matters, since the body is later indexed by facing.
_M_MAN::Look& _M_MAN::LookFor(const std::string& stem) {
  for (int i = 0; i < lookCount; ++i)
    if (looks[i].stem == stem) return looks[i];
  // More looks than the store holds: the last one is made anew each time.
  Look& look = looks[lookCount < kMaxLooks ? lookCount++ : kMaxLooks - 1];
  look.stem = stem;
  const std::string base = "m_man_" + type + "_" + stem;
  look.nodes[0] = qelt_engine::GetAnimNode(base + "_l");
  look.nodes[1] = qelt_engine::GetAnimNode(base + "_r");
  return look;
}

// An FX is loaded once per name and then restarted for each action, so two actions with the same
// name share one object and its progress. A full store gives up its last entry to the new name.
qelt_engine::FX& _M_MAN::MotionFor(const std::string& fx) {
  for (int i = 0; i < motionCount; ++i)
    if (motions[i].name == fx) return motions[i].fx;
  Motion& m = motions[motionCount < kMaxMotions ? motionCount++ : kMaxMotions - 1];
  m.name = fx;
  m.fx.LoadByName(fx, -1000, -1000, -1000, -1000);
  return m.fx;
}

// Works like the two stores above, but the key is the full node name, with no type in front.
const qelt_engine::NodeHandle& _M_MAN::FreeNodeFor(const std::string& node) {
  for (int i = 0; i < freeNodeCount; ++i)
    if (freeNodes[i].name == node) return freeNodes[i].node;
  FreeNode& f = freeNodes[freeNodeCount < kMaxFreeNodes ? freeNodeCount++ : kMaxFreeNodes - 1];
  f.name = node;
  f.node = qelt_engine::NodeFactory::Instance().LoadNamedNode(node);
  return f.node;
}

// Fills the three stores while the quest is being put in a slot, so that StartAction normally
// finds its nodes and motions without loading. The tests must match those in StartAction, or an
// action would load during a frame.
void _M_MAN::Prepare(const CachedQuest& q) {
  for (const QuestAction& a : q.actions) {
    if (UsesBody(a.type)) LookFor(a.node);
    if (UsesFx(a.type)) MotionFor(a.fx);
    if (a.type == QuestActionType::kFreeNode) FreeNodeFor(a.freeNode);
  }
}

// Judges presence, rebuilds the quest slots and clears what is on show. All conditions must hold,
// and the first that fails settles it; with none, a record whose table was found is present.
void _M_MAN::Refresh() {
  if (missing) {
    exists = false;
  } else {
    exists = true;
    for (int i = 0; i < conditionCount && i < kMaxConditions; ++i) {
      if (_M_BUILD_LIST::IsBuilt(conditionBuildings[i]) != conditionStates[i]) {
        exists = false;
        break;
      }
    }
  }

  // Every slot is switched off first because the new list may be shorter than the old one. This
  // also drops quests that AddQuest put in, unless the table names them too.
  for (QuestSlot& slot : slots) slot.enabled = false;
  const DataReader quests =
      DataReader::Global(MapLua(kMapMan), name, ManFile()).Quiet().Sub("quests");
  questCount = quests.Length();
  if (questCount > kMaxQuests) {
    if (FirstTime("quests:" + name))
      LogDataWarning(ManFile(), name + ".quests", "more than 30 quests, the rest left out");
    questCount = kMaxQuests;
  }
  for (int i = 0; i < questCount; ++i) {
    const DataReader entry = quests.Sub(i + 1);
    QuestSlot& slot = slots[i];
    slot.name = entry.Text(1);
    slot.weight = entry.Int(2);
    LoadQuestTerm(i);
    // The term is judged now and its result stored, so a building finished later does not change
    // the slot until it is checked again.
    CheckQuestTerm(i);
    slot.enabled = true;
  }

  // Each call fades out the current slot and puts an empty node in the other one. After the first
  // call the old icon is still fading; the second replaces it as well. The speech window below has
  // two slots too and needs two calls for the same reason.
  SetIcon(0, "empty", 1000);
  SetIcon(0, "empty", 1000);
  ShowSpeechWindow("empty", "full", -1);
  ShowSpeechWindow("empty", "full", -1);
  hover = city_map::HoverState();
  for (const qelt_engine::NodeHandle& text : hoverTexts)
    if (text) text->StartFx("noalpha");
}

// Copies the term into the slot and prepares the quest's nodes. It does not judge the term;
// CheckQuestTerm must follow.
void _M_MAN::LoadQuestTerm(int index) {
  QuestSlot& slot = slots[index];
  const CachedQuest& q = _QUEST_BOOK::Get(slot.name);
  slot.termBuilding = q.termBuilding;
  slot.hasTerm = !slot.termBuilding.empty();
  slot.termState = q.termState;
  Prepare(q);
}

// A quest without a building, or with "empty" as its building, has no condition to fail. Otherwise
// the building's state must equal the wanted one, so a termState of false holds while the building
// is not built.
bool _M_MAN::CheckQuestTerm(int index) {
  QuestSlot& slot = slots[index];
  slot.termHolds = !slot.hasTerm || slot.termBuilding.empty() || slot.termBuilding == "empty" ||
                   _M_BUILD_LIST::IsBuilt(slot.termBuilding) == slot.termState;
  return slot.termHolds;
}

// Replaces the conditions until the next Reset. A record without a table stays absent even when
// set live, because Refresh looks at `missing` first.
void _M_MAN::SetLive(bool live) {
  if (live) {
    conditionCount = 0;
  } else {
    // A building that is scenery only and never restored: the condition never holds.
    conditionBuildings[0] = "build_landscape";
    conditionStates[0] = true;
    conditionCount = 1;
  }
  Refresh();
}

// Takes the first slot that is not enabled, which may be that of a finished priority quest. When
// all slots are enabled the quest is dropped without a report. questCount stays as it was, which
// does no harm to the choice because PickQuest looks at all kMaxQuests slots. The quest does not
// start here; it waits for the next pick.
void _M_MAN::AddQuest(const std::string& quest_name, int weight) {
  for (int i = 0; i < kMaxQuests; ++i) {
    if (slots[i].enabled) continue;
    slots[i].name = quest_name;
    slots[i].weight = weight;
    LoadQuestTerm(i);
    CheckQuestTerm(i);
    slots[i].enabled = true;
    return;
  }
}

// Disables a running priority quest and removes its icon and window. It does not clear
// questRunning, so callers follow it with PickQuest to put another quest in place. The two tests
// avoid fading and switching slots when nothing is shown.
void _M_MAN::StopQuest() {
  if (questRunning && questSlot >= 0 && IsPriorityWeight(questWeight))
    slots[questSlot].enabled = false;
  if (iconShown) SetIcon(0, "empty", 0);
  if (speech.open) ShowSpeechWindow("empty", "full", -1);
}

// A slot can be chosen when it is enabled and its term held at the last check. When none is chosen
// the quest state is left as it is.
void _M_MAN::PickQuest() {
  QuestCandidate candidates[kMaxQuests];
  for (int i = 0; i < kMaxQuests; ++i)
    candidates[i] = {slots[i].weight, slots[i].enabled && slots[i].termHolds};
  const int taken =
      tolvarin::PickQuest(candidates, kMaxQuests, [](int total) { return RandomBelow(0, total); });
  if (taken < 0) return;
  StartQuest(taken);
}

// `quest` points into the book, so the book must not be cleared while this record can still run
// it.
void _M_MAN::StartQuest(int slot) {
  questRunning = true;
  questName = slots[slot].name;
  questSlot = slot;
  questWeight = slots[slot].weight;
  actionIndex = 1;
  endQuestNextTick = false;
  quest = &_QUEST_BOOK::Get(questName);
  actionCount = static_cast<int>(quest->actions.size());
  // Ending here would call PickQuest again from inside itself, and a cast whose quests are all
  // empty would recurse without end. The flag leaves it to the next UpdateAction.
  if (actionCount < 1) {
    // Logged by the book; the quest ends on the next tick, never within this call.
    endQuestNextTick = true;
    actionType = QuestActionType::kUnknown;
    return;
  }

  hasText = quest->hasText;
  textCount = hasText ? static_cast<int>(quest->texts.size()) : 0;
  textIndex = 0;
  stextall = quest->stextall;

  // The repeat counts are drawn afresh at each start, so the same quest can loop a different
  // number of times.
  repeats = RepeatState();
  for (const QuestBlock& b : quest->repeats)
    repeats.Add(b.from, b.to, RandomBelow(b.min, b.max), actionCount);
  StartAction();
}

// actionIndex counts from 1, so action 1 is actions[0]. All state of the previous action that the
// new one could misread is reset before the switch.
void _M_MAN::StartAction() {
  const QuestAction& a = quest->actions[static_cast<std::size_t>(actionIndex - 1)];
  actionType = a.type;
  endActionNextTick = false;
  hasMotion = false;
  elapsed = 0;
  if (UsesBody(actionType)) {
    nodeStem = a.node;
    const Look& look = LookFor(a.node);
    body[0] = look.nodes[0];
    body[1] = look.nodes[1];
    // kMove is left out because its position comes from the FX, which UpdateAction reads.
    if (actionType != QuestActionType::kMove) PlaceBodies();
  }
  if (UsesFx(actionType)) motion = &MotionFor(a.fx);
  switch (actionType) {
    case QuestActionType::kNoDraw:
    case QuestActionType::kPause: duration = RandomBelow(a.ttime.min, a.ttime.max); break;
    case QuestActionType::kStayAnimTime:
      stayDuration = RandomBelow(a.ttime.min, a.ttime.max);
      dirx = a.dirx;
      break;
    case QuestActionType::kMove:
      motion->Start(-1000, -1000, -1000, -1000);
      hasMotion = true;
      break;
    case QuestActionType::kGoto:
    // Both types start the same motion, but UpdateAction takes x and y from it for kGoto alone.
    // For kStayFxTime the motion supplies the alpha while the figure stays put.
    case QuestActionType::kStayFxTime: {
      const qelt_engine::LuaRect& r = a.destRect;
      const qelt_engine::hgeVector target = RandomPointFromCorner(r.x1, r.y1, r.x2, r.y2);
      motion->Start(x, y, target.x, target.y);
      hasMotion = true;
      if (actionType == QuestActionType::kStayFxTime) {
        stayDuration = RandomBelow(a.ttime.min, a.ttime.max);
        dirx = a.dirx;
      }
      break;
    }
    case QuestActionType::kFreeNode: {
      freeNode = a.freeNode;
      freeNodeHandle = FreeNodeFor(a.freeNode);
      freeNodeRowMode = a.freeNodeRowMode;
      if (freeNodeHandle) {
        // Its place in the data is relative to the figure unless marked absolute.
        const qelt_engine::NodeData& at = freeNodeHandle->GetInitialData();
        // With the node's place at (20, -10) and the figure at (300, 200), a relative node goes to
        // (320, 190) and an absolute one to (20, -10).
        Place(freeNodeHandle, at.x + (a.freeNodeAbsolute ? 0.0f : x),
              at.y + (a.freeNodeAbsolute ? 0.0f : y));
      }
      break;
    }
    case QuestActionType::kRndRect: {
      rectCount = a.rectCount;
      for (int i = 0; i < rectCount; ++i)
        for (int k = 0; k < 4; ++k) rects[i][k] = a.rects[i][k];
      // Without a rectangle there is no target: the walk ends at once.
      if (rectCount == 0) {
        endActionNextTick = true;
        break;
      }
      const float* r = rects[RandomBelow(0, rectCount)];
      const qelt_engine::hgeVector target = RandomPointInRect(r[0], r[1], r[2], r[3]);
      motion->Start(x, y, target.x, target.y);
      hasMotion = true;
      break;
    }
    case QuestActionType::kDText:
      // Each kDText action says the quest's next text: textIndex moves on when one has been said
      // and returns to 0 with a new quest. An action beyond the last text ends on its first
      // update.
      if (hasText && textIndex < textCount) {
        static const std::string kNoLine;
        const std::vector<std::string>& text = quest->texts[static_cast<std::size_t>(textIndex)];
        dtextFinished = false;
        lineIndex = 0;
        ShowSpeechWindow(text.empty() ? kNoLine : text[0], "full", -1);
      } else {
        dtextFinished = true;
      }
      break;
    default:
      // The guide's own types and unknown texts do nothing and never end (logged by the book).
      actionType = QuestActionType::kUnknown;
      break;
  }

  // The icon is copied, not referenced, because its id and duration are changed below and the
  // book's entry is shared.
  questIconPending = a.icon.has;
  if (questIconPending) {
    questIcon = a.icon;
    // Short enough to stay inside the string: a drawn icon allocates nothing.
    if (questIcon.id == "icon_good_rnd" || questIcon.id == "icon_bad_rnd") {
      // The last three characters, "rnd", give way to a digit: a draw of 2 turns "icon_good_rnd"
      // into "icon_good_3".
      questIcon.id.resize(questIcon.id.size() - 3);
      questIcon.id += static_cast<char>('1' + RandomBelow(0, 5));
    }
    if (questIcon.duration == 0) questIcon.duration = iconGeneralTime;
    questIconShows = 0;
    questIconTimer = 0;
  }
  // The action's own status text comes first, with 0 percent replaced by the common default. Next
  // comes the quest's stextall, at 100 percent. Otherwise there is none and a click falls back on
  // the general text.
  if (a.statusText.has) {
    statusText = a.statusText;
    if (statusText.percent == 0) statusText.percent = statusTextPercent;
  } else if (!stextall.empty()) {
    statusText.has = true;
    statusText.id = stextall;
    statusText.percent = 100;
  } else {
    statusText.has = false;
  }
}

void _M_MAN::EndQuest() {
  // A priority quest runs once per refresh.
  if (questSlot >= 0 && IsPriorityWeight(questWeight)) slots[questSlot].enabled = false;
  PickQuest();
}

// Advances the current action by one frame. At most one action ends in a call, and the next is
// started here but first updated on the following frame.
void _M_MAN::UpdateAction() {
  if (endQuestNextTick) {
    endQuestNextTick = false;
    EndQuest();
    return;
  }
  if (!questRunning || quest == nullptr || actionCount < 1) return;
  const int dt = qelt_engine::GetFrameDeltaMs();
  bool ended = false;
  // The motion moves before the switch, which reads its position and its end. The alpha is kept
  // for QueueNodes.
  if (hasMotion) {
    motion->Update(-1);
    alpha = motion->GetAlpha();
  }
  switch (actionType) {
    case QuestActionType::kNoDraw:
    case QuestActionType::kPause:
      elapsed += dt;
      ended = TimedActionEnded(actionType, elapsed, duration, false);
      break;
    case QuestActionType::kStayAnimTime:
    case QuestActionType::kStayFxTime:
      elapsed += dt;
      facing = FacingFromDirx(dirx, x, facing);
      // The time has to be exceeded, not just reached: with 1000 ms and frames of 16 ms, the 63rd
      // frame ends the stay at 1008.
      ended = elapsed > stayDuration;
      break;
    case QuestActionType::kMove:
    case QuestActionType::kGoto:
    case QuestActionType::kRndRect:
      // This test comes before any use of the motion, because a walk without a rectangle never
      // started one.
      if (endActionNextTick) {
        ended = true;
        break;
      }
      x = motion->GetX();
      y = motion->GetY();
      // 57.2958 is 180 / pi, which turns radians into degrees.
      facing = FacingFromDegrees(motion->GetDirection() * 57.2958f);
      ended = motion->IsFinished();
      break;
    case QuestActionType::kFreeNode: ended = true; break;
    case QuestActionType::kDText: {
      if (dtextFinished) {
        ended = true;
        break;
      }
      // Update leaves this count to the kDText action, so that the time is not added twice.
      // ShowSpeechWindow sets it back to 0 for each line.
      speech.elapsed += dt;
      if (speech.elapsed <= speech.displayTime) break;
      const std::vector<std::string>& text = quest->texts[static_cast<std::size_t>(textIndex)];
      ++lineIndex;
      if (lineIndex >= static_cast<int>(text.size())) {
        ++textIndex;
        ended = true;
        ShowSpeechWindow("empty", "full", -1);
      } else {
        ShowSpeechWindow(text[static_cast<std::size_t>(lineIndex)], "full", -1);
      }
      break;
    }
    default: break;
  }
  TickQuestIcon();
  if (!ended) return;
  // Repeats can send the index back to an earlier action; an index above actionCount means that
  // the quest is over.
  actionIndex = NextAction(repeats, actionIndex);
  if (actionIndex > actionCount)
    EndQuest();
  else
    StartAction();
}

void _M_MAN::Update() {
  // Set before UpdateAction, so a quest that starts in this frame changes `free` on the next one.
  free = questName == "q_free";
  TickIcons();
  // This closes windows that are not a quest's line, such as a remark after a click.
  if (speech.open && actionType != QuestActionType::kDText) {
    speech.elapsed += qelt_engine::GetFrameDeltaMs();
    if (speech.elapsed > speech.displayTime) ShowSpeechWindow("empty", "full", -1);
  }
  // The chance is drawn after the cheap tests, so no draw is made while speech, a quest with texts
  // or another icon holds the general one back. With "empty" as the general icon, SetIcon leaves
  // iconShown false and the map's count stays the same.
  if (!speech.open && !hasText && !iconShown && !questIconPending &&
      TickChance(generalIconChance, 0) && _M_MAIN.CanShowManIcon()) {
    SetIcon(1, generalIcon, iconGeneralTime);
    // Counted at once, so that townspeople later in this frame keep to the map's limit too.
    if (iconShown) ++_M_MAIN.state.shownManIcons;
  }
  UpdateAction();
}

// During kNoDraw nothing is queued, so shadow, icon and free node vanish with the figure.
void _M_MAN::QueueNodes() {
  if (actionType == QuestActionType::kNoDraw) return;
  const qelt_engine::NodeHandle& current = body[static_cast<int>(facing)];
  // The body of an action without an FX keeps its last colour; icon and shadow are then opaque.
  int bodyAlpha = 255;
  if (UsesFx(actionType) && hasMotion) {
    bodyAlpha = alpha;
    Tint(current, bodyAlpha);
  }
  Place(current, x, y);

  // PlanQueue decides from plain values which parts are drawn, where and in which row; this method
  // just places and pushes the nodes. A fixedRow of 0 means none.
  QueueInput in;
  in.type = actionType;
  in.fixedRow = fixedRow ? row : 0;
  in.x = x;
  in.y = y;
  in.freeNodeRowMode = freeNodeRowMode;
  in.free = free;
  QueuedEntry out[kMaxQueuedParts];
  const int n = PlanQueue(in, out);
  for (int i = 0; i < n; ++i) {
    const QueuedEntry& e = out[i];
    switch (e.part) {
      case QueuedPart::kBody: Push(current, e.row); break;
      case QueuedPart::kFreeNode:
        // The empty free node every townsperson starts with would only fill the bottom row.
        if (freeNode != "empty") Push(freeNodeHandle, e.row);
        break;
      case QueuedPart::kIcon:
        Place(iconHolder, e.x, e.y);
        Tint(iconHolder, bodyAlpha);
        Push(iconHolder, e.row);
        break;
      case QueuedPart::kShadow:
        Place(shadow, e.x, e.y);
        Tint(shadow, bodyAlpha);
        Push(shadow, e.row);
        break;
    }
  }
}

void _M_MAN::Render() {
  QueueNodes();
  // The hover text follows the mouse even while hidden, so it is already in place when it appears.
  if (hoverHolder) {
    const qelt_engine::hgeVector mouse = qelt_engine::Input::GetMousePos();
    hoverHolder->SetPosition(mouse.x, mouse.y, false);
  }
}

void _M_MAN::RenderSpeechWindow() {
  // Hidden with its figure; else the window follows it, and an FX the data gives the container
  // restarts there.
  if (actionType == QuestActionType::kNoDraw || !speech.container) return;
  speech.container->SetPosition(x, y, true);
  qelt_engine::UpdateAndDrawTree(speech.container);
}

void _M_MAN::RenderCoverText() {
  if (hover.textVisible && hoverHolder) qelt_engine::UpdateAndDrawTree(hoverHolder);
}

void _M_MAN::Input() {
  if (_A3_MAP::danger) return;
  if (IsScreenOpen(ScreenId::MainMenu) && _M_CRASH::IsRunning()) return;
  // The hit test comes last and runs when nothing else rules the figure out. hoverTaken lets one
  // object have the mouse in a frame. A talking townsperson is left out, so a click cannot cut off
  // a quest's line.
  const bool under = !free && actionType != QuestActionType::kNoDraw &&
                     actionType != QuestActionType::kDText && !speech.open && !_M_MAIN.hoverTaken &&
                     !IsNeverHovered(name) &&
                     TestMouseIntersect("map", "man", static_cast<int>(x), static_cast<int>(y));
  if (under) {
    _M_MAIN.hoverTaken = true;
    _M_MAIN.manHoverTaken = true;
    SetFrameCursor("cursor_hand");
    if (name != "any_object_that_no_click" && KeyClick.IsReleased()) Click();
  }
  // Runs even when the mouse is elsewhere, because the text needs that step to fade out. A side of
  // 0 or more picks one of the two hover texts; a negative one means no change.
  const city_map::HoverChange change =
      city_map::StepHover(hover, under, qelt_engine::Input::GetMousePos().x,
                          qelt_engine::EngineSettings.screen_width, qelt_engine::GetFrameDeltaMs());
  if (change.showSide >= 0) {
    if (hoverTexts[change.showSide]) hoverTexts[change.showSide]->StartFx("m_covertext_app");
    qelt_engine::Sound::Play("city_covertext_app");
  }
  if (change.hideSide >= 0 && hoverTexts[change.hideSide])
    hoverTexts[change.hideSide]->StartFx("m_covertext_dis");
}

// A horse_m_2 gets a quest, sheep_m_1 and horse_m_1 give nothing but their sound, and all other
// types make a remark. The action's status text or the general text is chosen by SaysStatusText.
void _M_MAN::Click() {
  GameLog((boost::format("+++ CLICK MAN: name = %1% +++") % displayName).str());
  if (type == "horse_m_2") {
    // Weight 101: the stable quest starts at once and runs once.
    StopQuest();
    AddQuest("q_stable_click", 101);
    PickQuest();
  } else if (type != "sheep_m_1" && type != "horse_m_1") {
    RemarkInput in;
    in.hasStatusText = statusText.has;
    in.percent = statusText.percent;
    in.questIconShown = iconShown && iconKind == 0;
    in.generalIconShown = iconShown && iconKind == 1;
    const std::string& id =
        SaysStatusText(in, [] { return RandomBelow(0, 100); }) ? statusText.id : generalText;
    // A remark id names a string; any other shape says nothing.
    const std::string text =
        DataReader::Global(qelt_engine::Lua::State::Instance(), "texts", "texts")
            .Quiet()
            .Sub("man_status")
            .Text(id);
    ShowSpeechWindow(text, clickKind, clickTime);
  }
  qelt_engine::Sound::Play(sndClick);
}

// noSicon decides what the caller may set. At 0 or less, icon, chance and mood are taken; at 1 the
// mood is always good and at a larger value always bad, with the icon left alone. The text is
// taken in each case.
void _M_MAN::SetGeneralStatus(const std::string& icon_id, int icon_chance,
                              const std::string& text_id, bool is_good) {
  if (noSicon <= 0) {
    generalIcon = icon_id;
    generalIconChance = icon_chance;
    generalGood = is_good;
  } else {
    generalGood = noSicon == 1;
  }
  generalText = text_id;
}

void _M_MAN::ShowSpeechWindow(const std::string& text, const std::string& kind, int time) {
  // Opening first hides the own icon and makes the others give way. Closing skips this, which also
  // keeps CloseSpeechWindows from coming back here in a loop, since it calls with "empty".
  if (text != "empty") {
    if (iconShown) SetIcon(0, "empty", 0);
    _M_MAN_LIST::CloseSpeechWindows(name);
    _M_EDIP::GiveWayToSpeaker();
  }
  SpeechSpeaker speaker;
  speaker.owner = SpeechOwner::kTownsperson;
  // Where the figure was drawn: its node, or the record's place before any node exists.
  const qelt_engine::NodeHandle& figure = body[static_cast<int>(facing)];
  speaker.x = figure ? figure->GetLocalData().x : x;
  speaker.y = figure ? figure->GetLocalData().y : y;
  speaker.displayName = displayName;
  speaker.faceNode = faceNode;
  speaker.good = generalGood;
  tolvarin::ShowSpeechWindow(speech, speaker, speechTimes, text, kind, time);
}

// Kind 0 is a quest's icon or a clearing, kind 1 the general icon. State and timing are set before
// the node test, so they run even when the icon has no nodes.
void _M_MAN::SetIcon(int kind, const std::string& icon, int ms) {
  iconShown = icon != "empty";
  iconKind = kind;
  iconId = icon;
  iconDuration = ms;
  iconElapsed = 0;
  if (!iconMain) return;
  // An id without an entry names no node: the factory's line, and nothing shows.
  const qelt_engine::Lua::StackValue entry = MapLua(kMapManIcons).GetGlobal(icon);
  const std::string node = entry.Type() == qelt_engine::Lua::kString ? entry.ToString() : "";
  iconMain->RemoveAllChildren(false);
  iconMain->StartFx("nofx");
  if (iconNodes[iconSlot]) iconNodes[iconSlot]->StartFx("m_man_icon_dis");
  // The two slots take turns: with slot 0 current, its icon fades out while the new one fades in
  // from slot 1. Both are then added again, because the children were removed above.
  iconSlot = 1 - iconSlot;
  iconNodes[iconSlot] = qelt_engine::NodeFactory::Instance().LoadNamedNode(node);
  if (iconNodes[iconSlot]) iconNodes[iconSlot]->StartFx("m_man_icon_app");
  for (const qelt_engine::NodeHandle& n : iconNodes)
    if (n) iconMain->AddChild(n, true);
}

// Runs before the general icon's test in Update, so a new icon may follow in the frame in which
// the old one ends.
void _M_MAN::TickIcons() {
  if (iconShown) {
    iconElapsed += qelt_engine::GetFrameDeltaMs();
    if (iconElapsed > iconDuration) SetIcon(0, "empty", 0);
  }
}

// The timer stands still, without being reset, while an icon or window is open.
void _M_MAN::TickQuestIcon() {
  if (!questIconPending || speech.open || hasText || iconShown) return;
  questIconTimer += qelt_engine::GetFrameDeltaMs();
  if (questIconTimer <= 2000) return;
  // Each 2000 ms window is one show, whether the draw shows the icon or not.
  questIconTimer = 0;
  // With 30 percent, draws of 0 to 29 show the icon. With maxShows at 3 there are three draws in
  // all; at 0 there is still one, because the count is tested after the draw.
  if (RandomBelow(0, 100) < questIcon.percent) SetIcon(0, questIcon.id, questIcon.duration);
  if (++questIconShows >= questIcon.maxShows) questIconPending = false;
}

}  // namespace tolvarin
