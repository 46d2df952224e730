/*
 * Holds the decisions of the quest-action machine: what a type name means, when an action ends,
 * which one follows, where a figure faces and in which rows its parts are drawn. Only the repeat
 * step has memory: RepeatState::Add fills the entries, and NextAction then moves the index,
 * counter and inRepeat flag as actions end. The other functions depend on their arguments alone.
 */
#include "game/story/quest_actions.h"

namespace tolvarin {

QuestActionType ParseQuestActionType(const std::string& type) {
  struct Name {
    const char* text;
    QuestActionType type;
  };
  static const Name kNames[] = {
      {"qa_nodraw", QuestActionType::kNoDraw},
      {"qa_pause", QuestActionType::kPause},
      {"qa_move", QuestActionType::kMove},
      {"qa_stayanim_time", QuestActionType::kStayAnimTime},
      {"qa_goto", QuestActionType::kGoto},
      {"qa_stayfx_time", QuestActionType::kStayFxTime},
      {"qa_freenode", QuestActionType::kFreeNode},
      {"qa_rndrect", QuestActionType::kRndRect},
      {"qa_dtext", QuestActionType::kDText},
      {"qa_home", QuestActionType::kHome},
      {"qa_minrect", QuestActionType::kMinRect},
  };
  for (const Name& n : kNames)
    if (type == n.text) return n.type;
  return QuestActionType::kUnknown;
}

bool TimedActionEnded(QuestActionType type, int elapsed, int duration, bool guide) {
  // The comparison below would end a negative duration at once, since 0 > -1, and that is what the
  // guide gets.
  if (type == QuestActionType::kNoDraw && duration < 0 && !guide) return false;
  return elapsed > duration;
}

// NextAction watches only the entry at index, so entries must be added in the order their end
// actions are reached.
bool RepeatState::Add(int from, int to, int remaining, int actionCount) {
  if (count >= kMax) return false;
  if (from < 1 || from > actionCount || to < 1 || to > actionCount) return false;
  entries[static_cast<std::size_t>(count++)] = {from, to, remaining};
  return true;
}

// With the entry {1, 3, 2}, the first end of action 3 sets inRepeat and returns 1; the second
// raises counter to 1 and returns 1; the third reaches 2, releases the block and returns 4. The
// result can lie one past the last action, which the caller has to handle.
int NextAction(RepeatState& s, int ended) {
  bool advance = true;
  int next = ended;
  if (s.inRepeat && ended == s.entries[static_cast<std::size_t>(s.index)].to) {
    const QuestRepeat& watched = s.entries[static_cast<std::size_t>(s.index)];
    // A remaining of 0 (or below) is never reached: the block loops until the quest is stopped,
    // and the counter stays put rather than count towards an overflow.
    if (watched.remaining > 0) ++s.counter;
    if (watched.remaining > 0 && s.counter == watched.remaining) {
      ++s.index;
      s.inRepeat = false;
      s.counter = 0;
    } else {
      next = watched.from;
      advance = false;
    }
  }
  if (!s.inRepeat && s.index < s.count &&
      ended == s.entries[static_cast<std::size_t>(s.index)].to) {
    s.inRepeat = true;
    next = s.entries[static_cast<std::size_t>(s.index)].from;
    s.counter = 0;
  } else if (advance) {
    next = ended + 1;
  }
  return next;
}

Facing FacingFromDegrees(float d) {
  const bool left = (d > 90.0f && d < 270.0f) || (d < -90.0f && d > -270.0f);
  return left ? Facing::kLeft : Facing::kRight;
}

Facing FacingFromDirx(int dirx, float x, Facing current) {
  if (dirx == -1) return current;
  return static_cast<float>(dirx) >= x ? Facing::kRight : Facing::kLeft;
}

QueueRow FreeNodeRow(int mode) {
  if (mode == 0) return {QueueRowKind::kBottom, 0};
  if (mode == 1) return {QueueRowKind::kByY, 0};
  if (mode == 2) return {QueueRowKind::kTop, 0};
  if (mode >= 1000) return {QueueRowKind::kAtRow, mode - 1000};
  return {QueueRowKind::kNone, 0};
}

int PlanQueue(const QueueInput& in, QueuedEntry (&out)[kMaxQueuedParts]) {
  if (in.type == QuestActionType::kNoDraw) return 0;
  int row = in.fixedRow;
  // A fixed row of 0 means none is set: y 300.9 truncates to row 300, y 900 is held at 767.
  if (row == 0) {
    row = static_cast<int>(in.y);
    if (row < 0) row = 0;
    if (row > 767) row = 767;
  }
  const QueueRow bodyRow{QueueRowKind::kAtRow, row};
  int n = 0;
  out[n++] = {QueuedPart::kBody, bodyRow, in.x, in.y};
  const QueueRow freeRow = FreeNodeRow(in.freeNodeRowMode);
  if (freeRow.kind != QueueRowKind::kNone) out[n++] = {QueuedPart::kFreeNode, freeRow, 0, 0};
  if (!in.free) {
    out[n++] = {QueuedPart::kIcon, bodyRow, in.x, in.y};
    // By its own y of 299.99 the shadow of a figure at 300 would land in row 299.
    out[n++] = {QueuedPart::kShadow, bodyRow, in.x, in.y - 0.01f};
  }
  return n;
}

}  // namespace tolvarin
