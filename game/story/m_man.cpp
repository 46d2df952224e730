/*
 * Runs the townspeople: each object reads its own table, decides from building conditions whether
 * it stands on the map, and plays weighted quests action by action. Init loads the fixed data and
 * ends in Reset, which refreshes conditions and quest slots before it picks a quest, because the
 * pick reads the flags set there. Update then advances the current action; when it ends,
 * NextAction gives the next index, and past the last action EndQuest picks again. Table entries
 * and actions count from 1, the object's own arrays from 0. The set of reported faults is shared
 * by all townspeople.
 */
#include "game/story/m_man.h"

#include <algorithm>
#include <set>

#include "game/citymap/m_build_list.h"
#include "game/shell/data_reader.h"
#include "game/shell/game_start.h"
#include "game/shell/geometry.h"
#include "game/shell/timers.h"
#include "game/story/quest_choice.h"
#include "qelt_engine/core/qelt_utils.h"

namespace tolvarin {
namespace {

// Names already reported, so that a broken table costs one line however often it is read.
std::set<std::string> g_logged;

// True only for the first insertion of a key. The keys carry a prefix such as "man:" or "quest:",
// so one name can still be reported once for each kind of fault.
bool FirstTime(const std::string& key) { return g_logged.insert(key).second; }

const char* ManFile() { return MapFileName(kMapMan); }
const char* QuestFile() { return MapFileName(kMapQuest); }

// Accepts the prefix followed by a plain number of one or two digits: with the range 1 to 3 an
// ending of "2" passes, while "02", "2b" and "4" fail. The length limit also keeps stoi within an
// int.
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

// A result of 0 means that no row is fixed; Init derives fixedRow from it.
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

const char* ShadowNodeOf(const std::string& name, const std::string& type) {
  // The name is checked before the type, so a listed townsperson has no shadow whatever his type.
  if (HasNoShadow(name)) return "empty";
  if (type == "sheep_m_1") return "m_sheep_shadow";
  if (type == "horse_m_1" || type == "horse_m_2") return "m_horse_shadow";
  return "m_man_shadow";
}

void ResetManLogForTests() { g_logged.clear(); }

// Starts from a fresh object, so nothing of an earlier townsperson remains. man_name must not
// refer to this object's own name, which is replaced before it is read. A missing table still runs
// through to Reset; the missing flag then keeps exists false.
void _M_MAN::Init(const std::string& man_name) {
  *this = _M_MAN();
  name = man_name;
  const DataReader own = DataReader::Global(MapLua(kMapMan), name, ManFile()).Quiet();
  missing = !own.Exists();
  if (missing && FirstTime("man:" + name))
    LogDataError(ManFile(), name, "townsperson table not found, left off the map");

  // An index outside the range is taken to its nearest end, so a table without a usable name index
  // shows the first name.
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

  const DataReader term = own.Sub("active_term");
  initialConditionBuilding = term.Text(1);
  initialConditionState = term.Bool(2);
  initialConditionCount = initialConditionBuilding.empty() ? 0 : 1;
  generalIcon = "empty";
  generalIconChance = 100;
  generalText = "empty";
  Reset();
}

// The corners are cut to whole numbers before the draw, so a corner at 10.8 counts as 10 and the
// start point has no fractions.
void _M_MAN::DrawStartPoint() {
  startX = static_cast<float>(
      RandomBelow(static_cast<int>(startRect[0]), static_cast<int>(startRect[2])));
  startY = static_cast<float>(
      RandomBelow(static_cast<int>(startRect[1]), static_cast<int>(startRect[3])));
}

// Puts back the condition from the table, which undoes SetLive, and does so before Refresh
// evaluates it. StopQuest follows Refresh, so the slot of a priority quest that was still running
// is off again when PickQuest draws.
void _M_MAN::Reset() {
  conditionCount = initialConditionCount;
  conditionBuildings[0] = initialConditionBuilding;
  conditionStates[0] = initialConditionState;
  Refresh();
  DrawStartPoint();
  x = startX;
  y = startY;
  StopQuest();
  PickQuest();
  freeNode = "empty";
  freeNodeRowMode = 0;
}

void _M_MAN::Refresh() {
  if (missing) {
    exists = false;
  } else {
    exists = true;
    // All conditions must hold, and the first that fails decides. With a count of 0 the loop does
    // not run and the townsperson exists.
    for (int i = 0; i < conditionCount && i < kMaxConditions; ++i) {
      if (_M_BUILD_LIST::IsBuilt(conditionBuildings[i]) != conditionStates[i]) {
        exists = false;
        break;
      }
    }
  }

  // Every slot is freed before the table is read again, so quests put in by AddQuest do not
  // outlast a refresh.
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
    CheckQuestTerm(i);
    // Enabled marks the slot as taken even when the quest's term fails; PickQuest looks at
    // termHolds as well.
    slot.enabled = true;
  }

  SetIcon(0, "empty", 1000);
  ShowSpeechWindow("empty", "full", -1);
}

void _M_MAN::LoadQuestTerm(int index) {
  QuestSlot& slot = slots[index];
  const DataReader quest = DataReader::Global(MapLua(kMapQuest), slot.name, QuestFile()).Quiet();
  if (!quest.Exists() && FirstTime("quest:" + slot.name))
    LogDataError(QuestFile(), slot.name, "quest table not found");
  const DataReader term = quest.Sub("term");
  slot.termBuilding = term.Text(1);
  slot.hasTerm = !slot.termBuilding.empty();
  slot.termState = slot.hasTerm && term.Bool(2);
}

// A quest without a term, or with the building "empty", always holds; a term with the state false
// holds while its building is not built. The result is stored and PickQuest does not ask the build
// list again, so a change in the buildings counts only after another check.
bool _M_MAN::CheckQuestTerm(int index) {
  QuestSlot& slot = slots[index];
  slot.termHolds = !slot.hasTerm || slot.termBuilding.empty() || slot.termBuilding == "empty" ||
                   _M_BUILD_LIST::IsBuilt(slot.termBuilding) == slot.termState;
  return slot.termHolds;
}

// Live drops all conditions, so the townsperson exists unless his table is missing. The setting
// lasts until Reset brings back the condition of the table.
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

// Takes the first free slot, and does nothing when all are taken. The quest is not started here;
// it joins the next pick.
void _M_MAN::AddQuest(const std::string& quest, int weight) {
  for (int i = 0; i < kMaxQuests; ++i) {
    if (slots[i].enabled) continue;
    slots[i].name = quest;
    slots[i].weight = weight;
    LoadQuestTerm(i);
    CheckQuestTerm(i);
    slots[i].enabled = true;
    return;
  }
}

// Switches off the slot of a running priority quest, so that the next pick cannot take it again,
// and closes icon and window. The quest's own fields stay; Reset goes straight on to PickQuest.
void _M_MAN::StopQuest() {
  if (questRunning && questSlot >= 0 && IsPriorityWeight(questWeight))
    slots[questSlot].enabled = false;
  if (iconShown) SetIcon(0, "empty", 0);
  if (speechOpen) ShowSpeechWindow("empty", "full", -1);
}

void _M_MAN::PickQuest() {
  QuestCandidate candidates[kMaxQuests];
  // Free slots are passed along as unavailable candidates, so the index that comes back is the
  // slot index itself.
  for (int i = 0; i < kMaxQuests; ++i)
    candidates[i] = {slots[i].weight, slots[i].enabled && slots[i].termHolds};
  // The namespace is spelled out because inside the class the plain name means this method.
  const int taken =
      tolvarin::PickQuest(candidates, kMaxQuests, [](int total) { return RandomBelow(0, total); });
  if (taken < 0) return;
  StartQuest(taken);
}

void _M_MAN::StartQuest(int slot) {
  questRunning = true;
  questName = slots[slot].name;
  questSlot = slot;
  questWeight = slots[slot].weight;
  actionIndex = 1;
  endQuestNextTick = false;
  const std::string file = QuestFile();
  const DataReader quest = DataReader::Global(MapLua(kMapQuest), questName, file).Quiet();
  const DataReader actions = quest.Sub("actions");
  actionCount = actions.Length();
  // The end waits for the next tick, because ending here would run EndQuest, PickQuest and
  // StartQuest inside one another for as long as the draw gives quests without actions.
  if (actionCount < 1) {
    if (quest.Exists() && FirstTime("actions:" + questName))
      LogDataError(file, questName + ".actions", "no actions, the quest ends");
    endQuestNextTick = true;
    actionType = QuestActionType::kUnknown;
    return;
  }

  hasText = false;
  textCount = 0;
  textIndex = 0;
  const std::string dtext = quest.Text("dtext");
  if (!dtext.empty()) {
    hasText = true;
    const DataReader texts =
        DataReader::Global(qelt_engine::Lua::State::Instance(), "texts", "texts")
            .Quiet()
            .Sub("man_status")
            .Sub(dtext);
    textCount = texts.Length();
    if (textCount > kMaxTexts) {
      if (FirstTime("texts:" + dtext))
        LogDataWarning("texts", "man_status." + dtext, "more than 50 texts, the rest left out");
      textCount = kMaxTexts;
    }
    for (int j = 0; j < textCount; ++j) {
      const DataReader text = texts.Sub(j + 1);
      int count = text.Length();
      if (count > kMaxLines) {
        if (FirstTime("lines:" + dtext))
          LogDataWarning("texts", "man_status." + dtext, "more than 5 lines, the rest left out");
        count = kMaxLines;
      }
      // Lines past this count may still hold the text of an earlier quest, so the count is what
      // bounds the reading.
      lineCounts[static_cast<std::size_t>(j)] = count;
      for (int k = 0; k < count; ++k)
        lines[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] = text.Text(k + 1);
    }
  }
  stextall = quest.Text("stextall");

  repeats = RepeatState();
  const DataReader blocks = quest.Sub("repeats");
  int blockCount = blocks.Length();
  if (blockCount > RepeatState::kMax) {
    if (FirstTime("repeats:" + questName))
      LogDataWarning(file, questName + ".repeats", "more than 10 repeats, the rest left out");
    blockCount = RepeatState::kMax;
  }
  for (int r = 1; r <= blockCount; ++r) {
    const DataReader block = blocks.Sub(r);
    // The number of repeats is drawn anew at each start of the quest, so the same quest can differ
    // in length from run to run.
    const int remaining = RandomBelow(block.Int(3), block.Int(4));
    if (!repeats.Add(block.Int(1), block.Int(2), remaining, actionCount) &&
        FirstTime("repeat:" + questName))
      LogDataWarning(file, questName + ".repeats", "a block outside the actions, left out");
  }
  StartAction();
}

void _M_MAN::StartAction() {
  const std::string file = QuestFile();
  const DataReader action = DataReader::Global(MapLua(kMapQuest), questName, file)
                                .Quiet()
                                .Sub("actions")
                                .Sub(actionIndex);
  const std::string typeText = action.Text("type");
  actionType = ParseQuestActionType(typeText);
  endActionNextTick = false;
  hasMotion = false;
  elapsed = 0;
  const IntRange ttime = action.Range("ttime");
  const std::string node = action.Text("node");
  // An action without a node keeps the look of the action before it.
  if (!node.empty()) nodeStem = node;
  switch (actionType) {
    case QuestActionType::kNoDraw:
    case QuestActionType::kPause: duration = RandomBelow(ttime.min, ttime.max); break;
    case QuestActionType::kStayAnimTime:
      stayDuration = RandomBelow(ttime.min, ttime.max);
      dirx = action.Int("dirx");
      break;
    case QuestActionType::kMove:
      motion.LoadByName(action.Text("fx"), -1000, -1000, -1000, -1000);
      hasMotion = true;
      break;
    case QuestActionType::kGoto:
    case QuestActionType::kStayFxTime: {
      const qelt_engine::LuaRect r = action.Rect("dest_rect");
      const qelt_engine::hgeVector target = RandomPointFromCorner(r.x1, r.y1, r.x2, r.y2);
      motion.LoadByName(action.Text("fx"), x, y, target.x, target.y);
      hasMotion = true;
      // The motion of this type supplies only the alpha; UpdateAction does not take a position
      // from it, so the figure stays where he is.
      if (actionType == QuestActionType::kStayFxTime) {
        stayDuration = RandomBelow(ttime.min, ttime.max);
        dirx = action.Int("dirx");
      }
      break;
    }
    case QuestActionType::kFreeNode: {
      const DataReader free_node = action.Sub("freenode");
      freeNode = free_node.Text(1);
      freeNodeRowMode = free_node.Int(2);
      break;
    }
    case QuestActionType::kRndRect: {
      const DataReader list = action.Sub("dest_rect");
      rectCount = std::min(list.Length(), kMaxRects);
      for (int i = 0; i < rectCount; ++i) {
        const DataReader one = list.Sub(i + 1);
        for (int k = 0; k < 4; ++k) rects[i][k] = one.Float(k + 1);
      }
      // Without a rectangle there is no target: the walk ends at once.
      if (rectCount == 0) {
        endActionNextTick = true;
        break;
      }
      // Two draws: first one rectangle of the list, then a point inside it.
      const float* r = rects[RandomBelow(0, rectCount)];
      const qelt_engine::hgeVector target = RandomPointInRect(r[0], r[1], r[2], r[3]);
      motion.LoadByName(action.Text("fx"), x, y, target.x, target.y);
      hasMotion = true;
      break;
    }
    case QuestActionType::kDText:
      // Each text action says the next text of the quest, as textIndex moves on when a text is
      // finished. With two texts and three such actions the third finds none left and ends at its
      // first update.
      if (hasText && textIndex < textCount) {
        dtextFinished = false;
        lineIndex = 0;
        ShowSpeechWindow(lines[static_cast<std::size_t>(textIndex)][0], "full", -1);
      } else {
        dtextFinished = true;
      }
      break;
    default:
      // The guide's own types and unknown texts do nothing and never end.
      if (FirstTime("type:" + questName + ":" + typeText))
        LogDataWarning(file, questName + ".actions", "unknown action type [" + typeText + "]");
      actionType = QuestActionType::kUnknown;
      break;
  }
}

void _M_MAN::EndQuest() {
  // A priority quest runs once per refresh.
  if (questSlot >= 0 && IsPriorityWeight(questWeight)) slots[questSlot].enabled = false;
  PickQuest();
}

void _M_MAN::UpdateAction() {
  // The flag is cleared before EndQuest, since the quest picked there may have no actions and set
  // it again; clearing it afterwards would lose that request.
  if (endQuestNextTick) {
    endQuestNextTick = false;
    EndQuest();
    return;
  }
  if (!questRunning) return;
  const int dt = qelt_engine::GetFrameDeltaMs();
  bool ended = false;
  if (hasMotion) {
    // The motion advances before the position is read below, so x and y belong to this frame.
    motion.Update(-1);
    alpha = motion.GetAlpha();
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
      // The stay ends in the first frame that goes past the time: with 100 ms and frames of 40 ms
      // the sums are 40, 80 and 120, so it ends in the third.
      ended = elapsed > stayDuration;
      break;
    case QuestActionType::kMove:
    case QuestActionType::kGoto:
    case QuestActionType::kRndRect:
      // Checked before the motion is read, because a walk without rectangles has loaded none and
      // would take over the position of an older one.
      if (endActionNextTick) {
        ended = true;
        break;
      }
      x = motion.GetX();
      y = motion.GetY();
      // The factor is 180 divided by pi and turns radians into degrees: 1.5708 becomes about 90.
      facing = FacingFromDegrees(motion.GetDirection() * 57.2958f);
      ended = motion.IsFinished();
      break;
    case QuestActionType::kFreeNode: ended = true; break;
    case QuestActionType::kDText:
      if (dtextFinished) {
        ended = true;
        break;
      }
      speechTime += dt;
      if (speechTime > speechDuration) {
        ++lineIndex;
        // In a text of two lines, the end of the first raises lineIndex to 1 and opens the second;
        // the end of the second raises it to 2, which closes the window and moves on to the next
        // text.
        if (lineIndex >= lineCounts[static_cast<std::size_t>(textIndex)]) {
          ++textIndex;
          ended = true;
          ShowSpeechWindow("empty", "full", -1);
        } else {
          ShowSpeechWindow(
              lines[static_cast<std::size_t>(textIndex)][static_cast<std::size_t>(lineIndex)],
              "full", -1);
        }
      }
      break;
    default: break;
  }
  if (!ended) return;
  actionIndex = NextAction(repeats, actionIndex);
  // Actions count from 1, so an index equal to actionCount is still a valid action.
  if (actionIndex > actionCount)
    EndQuest();
  else
    StartAction();
}

void _M_MAN::Update() {
  free = questName == "q_free";
  // Times a window that was opened outside a text action. During a text action UpdateAction counts
  // speechTime itself, and counting here too would halve the display time.
  if (speechOpen && actionType != QuestActionType::kDText) {
    speechTime += qelt_engine::GetFrameDeltaMs();
    if (speechTime > speechDuration) ShowSpeechWindow("empty", "full", -1);
  }
  UpdateAction();
}

void _M_MAN::SetGeneralStatus(const std::string& icon_id, int icon_chance,
                              const std::string& text_id, bool is_good) {
  generalText = text_id;
  generalIcon = icon_id;
  generalIconChance = icon_chance;
  generalGood = is_good;
}

void _M_MAN::ShowSpeechWindow(const std::string& text, const std::string&, int time) {
  // The text "empty" with time -1 closes the window; -1 otherwise takes the default display time
  // until the window measures its text.
  speechOpen = !(text == "empty" && time < 0);
  // Every call restarts the clock, so each line gets its full time.
  speechTime = 0;
  speechDuration = time >= 0 ? time
                             : DataReader::Global(GameLua(), "m_common", kGameDataFile)
                                   .Quiet()
                                   .Int("man_dtext_time_default", 3000);
}

// The icon name "empty" hides the icon; the kind is stored in either case.
void _M_MAN::SetIcon(int kind, const std::string& icon, int) {
  iconKind = kind;
  iconShown = icon != "empty";
}

}  // namespace tolvarin
