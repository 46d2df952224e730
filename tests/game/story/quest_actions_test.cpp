// The quest actions' rules without nodes: repeats, timed ends, facing and the free node's row.
#include "game/story/quest_actions.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvarin {
namespace {

// The length of played also limits how far the test follows a case, which a block that never ends
// needs.
struct RepeatCase {
  const char* what;
  std::vector<std::array<int, 3>> repeats;  // from, to, remaining
  int actions;
  std::vector<int> played;
};

// {2, 4, 1} plays 1 to 4, jumps back to 2 once and then goes on to 5. Two equal entries are used
// up one after the other, so {1, 3, 1} twice gives three passes. Remaining 0 is not "no repeat"
// but a block without end.
TEST(QuestActions, RepeatBlocksPlayOnePlusRemainingTimes) {
  const RepeatCase cases[] = {
      {"{2, 4} once more", {{2, 4, 1}}, 5, {1, 2, 3, 4, 2, 3, 4, 5}},
      {"{2, 4} twice more", {{2, 4, 2}}, 5, {1, 2, 3, 4, 2, 3, 4, 2, 3, 4, 5}},
      {"equal entries chain", {{1, 3, 1}, {1, 3, 1}}, 4, {1, 2, 3, 1, 2, 3, 1, 2, 3, 4}},
      {"remaining 0 loops", {{1, 2, 0}}, 3, {1, 2, 1, 2, 1, 2, 1, 2, 1, 2}},
      {"a single action block", {{2, 2, 2}}, 3, {1, 2, 2, 2, 3}},
      {"an entry past the actions is ignored", {{2, 9, 1}, {1, 1, 1}}, 2, {1, 1, 2}},
      {"no repeats", {}, 3, {1, 2, 3}},
  };
  for (const RepeatCase& c : cases) {
    RepeatState s;
    // The result of Add is left unread on purpose: {2, 9, 1} is refused with two actions, and the
    // entry after it must still work.
    for (const auto& r : c.repeats) s.Add(r[0], r[1], r[2], c.actions);
    std::vector<int> played;
    // NextAction uses up the counts in s, so one state has to serve the whole run. The size check
    // stops the endless case after ten actions.
    for (int a = 1; a <= c.actions && played.size() < c.played.size(); a = NextAction(s, a))
      played.push_back(a);
    EXPECT_EQ(played, c.played) << c.what;
  }
}

// Actions are numbered from 1, so 0 and, with three actions, 4 are outside. Equal entries are not
// merged: ten copies fill the table, and the eleventh is refused without changing the count.
TEST(QuestActions, RepeatsHoldTenAndRefuseEndsOutsideTheActions) {
  RepeatState s;
  EXPECT_FALSE(s.Add(0, 2, 1, 3));
  EXPECT_FALSE(s.Add(1, 4, 1, 3));
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(s.Add(1, 2, 1, 3));
  EXPECT_FALSE(s.Add(1, 2, 1, 3));
  EXPECT_EQ(s.count, 10);
}

// An action ends when the elapsed time is greater than its duration, so 1000 of 1000 goes on and
// 1001 ends it. By the same rule -1 ends at 0 ms. The exception is kNoDraw with -1 for a
// townsperson, who stays hidden.
TEST(QuestActions, TimedEndsAreStrict) {
  struct Case {
    const char* what;
    QuestActionType type;
    int duration;
    bool guide;
    int elapsed;
    bool ended;
  } const cases[] = {
      {"ttime {0, 0}: not before time passed", QuestActionType::kPause, 0, false, 0, false},
      {"ttime {0, 0}: the first frame", QuestActionType::kPause, 0, false, 16, true},
      {"ttime {1000, 1001}: 1000 is not past", QuestActionType::kStayAnimTime, 1000, false, 1000,
       false},
      {"ttime {1000, 1001}: 1001 is", QuestActionType::kStayAnimTime, 1000, false, 1001, true},
      {"ttime {-1, -1}: a townsperson stays hidden", QuestActionType::kNoDraw, -1, false, 100000,
       false},
      {"ttime {-1, -1}: the guide's ends at once", QuestActionType::kNoDraw, -1, true, 0, true},
      {"ttime {-1, -1}: a pause ends at once", QuestActionType::kPause, -1, false, 0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TimedActionEnded(c.type, c.elapsed, c.duration, c.guide), c.ended) << c.what;
}

// Left is the open range between 90 and 270 degrees; both ends face right. Negative angles count
// as the same direction a full turn on, so -180 is 180 and -90 is 270.
TEST(QuestActions, FacingFromTheMotionAndFromDirx) {
  const struct {
    float degrees;
    Facing facing;
  } motions[] = {{180, Facing::kLeft},  {90, Facing::kRight},  {270, Facing::kRight},
                 {91, Facing::kLeft},   {269, Facing::kLeft},  {0, Facing::kRight},
                 {-90, Facing::kRight}, {-180, Facing::kLeft}, {-270, Facing::kRight},
                 {359, Facing::kRight}};
  for (const auto& m : motions) EXPECT_EQ(FacingFromDegrees(m.degrees), m.facing) << m.degrees;

  // An equal position gives right, and left needs a dirx below the second argument. A dirx of -1
  // means no choice and returns the facing passed in.
  EXPECT_EQ(FacingFromDirx(300, 300.0f, Facing::kLeft), Facing::kRight);
  EXPECT_EQ(FacingFromDirx(300, 301.0f, Facing::kRight), Facing::kLeft);
  EXPECT_EQ(FacingFromDirx(-1, 500.0f, Facing::kRight), Facing::kRight);
  EXPECT_EQ(FacingFromDirx(-1, 0.0f, Facing::kLeft), Facing::kLeft);
}

// From 1000 on the mode carries a row, mode minus 1000, so 1500 is row 500. Other values outside 0
// to 2 give kNone.
TEST(QuestActions, FreeNodeRowModes) {
  const struct {
    int mode;
    QueueRowKind kind;
    int row;
  } cases[] = {{0, QueueRowKind::kBottom, 0},     {1, QueueRowKind::kByY, 0},
               {2, QueueRowKind::kTop, 0},        {3, QueueRowKind::kNone, 0},
               {999, QueueRowKind::kNone, 0},     {1000, QueueRowKind::kAtRow, 0},
               {1500, QueueRowKind::kAtRow, 500}, {-1, QueueRowKind::kNone, 0}};
  for (const auto& c : cases) {
    const QueueRow row = FreeNodeRow(c.mode);
    EXPECT_EQ(row.kind, c.kind) << c.mode;
    EXPECT_EQ(row.row, c.row) << c.mode;
  }
}

// The body's row comes from y, cut to a whole number and held between 0 and 767: 900 gives 767 and
// -5 gives 0. A fixed row such as 766 goes before y. The list is also the queue order, with the
// body first.
TEST(QuestActions, QueueOrderAndRows) {
  using P = QueuedPart;
  struct Case {
    const char* what;
    QueueInput in;
    std::vector<P> parts;
    int bodyRow;
  } const cases[] = {
      {"qa_nodraw queues nothing", {QuestActionType::kNoDraw, 0, 10, 300, 0, false}, {}, 0},
      {"body, free node, icon, shadow",
       {QuestActionType::kPause, 0, 10, 300.005f, 0, false},
       {P::kBody, P::kFreeNode, P::kIcon, P::kShadow},
       300},
      {"a fixed row",
       {QuestActionType::kGoto, 766, 10, 20, 1, false},
       {P::kBody, P::kFreeNode, P::kIcon, P::kShadow},
       766},
      {"the idle quest has no icon and no shadow",
       {QuestActionType::kPause, 0, 10, 900, 2, true},
       {P::kBody, P::kFreeNode},
       767},
      {"free node mode 3 is not drawn",
       {QuestActionType::kDText, 0, 10, -5, 3, false},
       {P::kBody, P::kIcon, P::kShadow},
       0},
  };
  for (const Case& c : cases) {
    QueuedEntry out[kMaxQueuedParts];
    const int n = PlanQueue(c.in, out);
    std::vector<P> parts;
    for (int i = 0; i < n; ++i) parts.push_back(out[i].part);
    EXPECT_EQ(parts, c.parts) << c.what;
    // With nothing queued, out[0] was not filled and must not be read.
    if (n == 0) continue;
    EXPECT_EQ(out[0].row.kind, QueueRowKind::kAtRow) << c.what;
    EXPECT_EQ(out[0].row.row, c.bodyRow) << c.what;
    for (int i = 0; i < n; ++i) {
      // The shadow's y is 0.01 less than the body's. For 300.005 that is 299.995, which would fall
      // in row 299 if the row were worked out again, so the body's row is taken over.
      if (out[i].part == P::kShadow) {
        EXPECT_EQ(out[i].row.row, c.bodyRow) << c.what << ": the shadow stays in the body's row";
        EXPECT_FLOAT_EQ(out[i].y, c.in.y - 0.01f) << c.what;
      }
    }
  }
}

TEST(QuestActions, TypesParseAndUnknownTextsStayUnknown) {
  EXPECT_EQ(ParseQuestActionType("qa_rndrect"), QuestActionType::kRndRect);
  EXPECT_EQ(ParseQuestActionType("qa_stayfx_time"), QuestActionType::kStayFxTime);
  EXPECT_EQ(ParseQuestActionType("QA_PAUSE"), QuestActionType::kUnknown);
  EXPECT_EQ(ParseQuestActionType(""), QuestActionType::kUnknown);
}

}  // namespace
}  // namespace tolvarin
