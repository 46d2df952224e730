// The rules of the quest-action machine that need no nodes: action types, timed ends, the repeat
// step, facing and the free node's row. Townspeople and the guide share them.
//
// Rules easy to break:
// - Every end by time is strict: elapsed > duration. A townsperson's "qa_nodraw" with a negative
//   duration never ends; the guide's ends at once.
// - A repeat block with remaining n plays 1 + n times; remaining 0 loops until the quest is
//   stopped. When a block ends for the last time the next entry is tested on the same action, so
//   two entries may share one end action.
#pragma once

#include <array>
#include <string>

namespace tolvarin {

enum class QuestActionType {
  kNoDraw,
  kPause,
  kMove,
  kStayAnimTime,
  kGoto,
  kStayFxTime,
  kFreeNode,
  kRndRect,
  kDText,
  kHome,     // the guide only
  kMinRect,  // the guide only
  kUnknown,  // does nothing and never ends
};

QuestActionType ParseQuestActionType(const std::string& type);

// Ended by time; guide: a negative "qa_nodraw" duration ends at once instead of never.
bool TimedActionEnded(QuestActionType type, int elapsed, int duration, bool guide);

struct QuestRepeat {
  int from = 0;
  int to = 0;
  int remaining = 0;
};

struct RepeatState {
  static constexpr int kMax = 10;
  std::array<QuestRepeat, kMax> entries{};
  int count = 0;
  bool inRepeat = false;
  int counter = 0;
  int index = 0;

  // An entry of "repeats"; false, and nothing kept, when the table is full or an end lies outside
  // 1 .. actionCount (a jump there would leave the quest's actions).
  bool Add(int from, int to, int remaining, int actionCount);
};

// The action to play after action `ended` (1-based) has ended.
int NextAction(RepeatState& repeats, int ended);

enum class Facing { kLeft = 0, kRight = 1 };

// From the motion's direction in degrees: left strictly between 90 and 270 (or -90 and -270).
Facing FacingFromDegrees(float degrees);
// dirx -1 keeps the facing; otherwise right when dirx is at least the figure's x.
Facing FacingFromDirx(int dirx, float x, Facing current);

enum class QueueRowKind { kBottom, kByY, kTop, kAtRow, kNone };
struct QueueRow {
  QueueRowKind kind = QueueRowKind::kNone;
  int row = 0;  // for kAtRow
};

// The free node's row mode: 0 bottom, 1 by its y, 2 top, 1000 and more the row mode - 1000; any
// other value is not drawn.
QueueRow FreeNodeRow(int mode);

// What a townsperson queues into the map's draw queue in one frame, in queue order: body, free
// node, status icon, shadow. The icon and the shadow go into the body's own row, so the shadow's
// y - 0.01 never moves it a row up, behind the body. Its speech window is no part of the queue:
// the map draws the windows over everything of its own.
enum class QueuedPart { kBody, kFreeNode, kIcon, kShadow };
struct QueuedEntry {
  QueuedPart part = QueuedPart::kBody;
  QueueRow row;
  float x = 0;
  float y = 0;
};
struct QueueInput {
  QuestActionType type = QuestActionType::kPause;
  int fixedRow = 0;  // 0: the row of its y
  float x = 0;
  float y = 0;
  int freeNodeRowMode = 0;
  bool free = false;  // the idle quest: no icon, no shadow
};
constexpr int kMaxQueuedParts = 4;
// The entries written to out; 0 during "qa_nodraw".
int PlanQueue(const QueueInput& in, QueuedEntry (&out)[kMaxQueuedParts]);

}  // namespace tolvarin
