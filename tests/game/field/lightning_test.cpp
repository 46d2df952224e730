// Lightning lines on small fields: the cells each direction walks, the times it gives, where it
// stops and what it draws, and the marks it leaves in Preview and Reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/field/game_field.h"
#include "tests/game/field/field_test_support.h"

namespace tolvarin {
namespace {

using tolvarin_test::FieldRig;
using tolvarin_test::Picture;
using Cells = std::vector<std::pair<int, int>>;

// Eleven rows of sixteen chips with no hole or stopper, so a line can end only at the edge of the
// field.
std::vector<std::string> Full() { return std::vector<std::string>(11, std::string(16, 'a')); }

void Start(FieldRig& field, const std::vector<std::string>& picture) {
  ASSERT_TRUE(field->StartLevel(Picture(picture)));
  field.view.calls.clear();
  field.view.placed.clear();
  field.hud.awards.clear();
}

// A line bonus of `kind` at the cell, taken into the chain with entry 0 at `time`.
void Bonus(FieldRig& field, int column, int row, int kind, int time = 0) {
  // The lines read their start time from entry 0 of the bonus cell: with 40 there and a step of
  // 150, the first cell is due at 190. The skin is taken away because a bonus is not a coloured
  // chip.
  field->Content(column, row).kind = kind;
  field->Content(column, row).skin = -1;
  field->View(column, row).inChain = true;
  field->Content(column, row).removalTimes[0] = time;
}

void Walk(FieldRig& field, HexDirection d, int column, int row, int mode = kBlastExplode) {
  // Directions run clockwise from straight up, 0 to 5. The step stays at 150 for all of them, so
  // the expected times depend only on the distance.
  switch (d) {
    case 0: field->LightningHitUp(column, row, 150, mode); break;
    case 1: field->LightningHitUpRight(column, row, 150, mode); break;
    case 2: field->LightningHitDownRight(column, row, 150, mode); break;
    case 3: field->LightningHitDown(column, row, 150, mode); break;
    case 4: field->LightningHitDownLeft(column, row, 150, mode); break;
    default: field->LightningHitUpLeft(column, row, 150, mode); break;
  }
}

// The cells but (except) that hold an entry, and the first entry of each.
std::vector<std::pair<std::pair<int, int>, int>> Scheduled(FieldRig& field, int exceptColumn,
                                                           int exceptRow) {
  std::vector<std::pair<std::pair<int, int>, int>> out;
  for (int c = 0; c < kFieldColumns; ++c)
    for (int r = 0; r < kFieldRows; ++r) {
      // The bonus cell holds its own entry, the start time, and would otherwise show up as a cell
      // hit by its own line.
      if (c == exceptColumn && r == exceptRow) continue;
      const int t = field->Content(c, r).removalTimes[0];
      if (t != -1) out.push_back({{c, r}, t});
    }
  return out;
}

std::vector<std::string> Matching(const std::vector<std::string>& lines, const std::string& p) {
  std::vector<std::string> out;
  // rfind with position 0 can match only at the start of the line, so this is a prefix test; the
  // matches keep the order in which they were recorded.
  for (const std::string& l : lines)
    if (l.rfind(p, 0) == 0) out.push_back(l);
  return out;
}

std::string Fly(const char* bolt, int x0, int y0, int x1, int y1, int pause) {
  return "fly 1 " + std::string(bolt) + " molniya_move " + std::to_string(x0) + " " +
         std::to_string(y0) + " to " + std::to_string(x1) + " " + std::to_string(y1) + " pause " +
         std::to_string(pause);
}

// Odd columns sit half a cell lower than even ones, so a slanting line changes row on every second
// step only. Going up and right, (4, 5) leads to (5, 4) with a change of row, while (5, 5) leads
// to (6, 5) without one. Starting from both parities catches a walk that tests the wrong column.
TEST(FieldLightning, EachDirectionWalksItsCellsOneStepApartFromEitherParity) {
  struct Case {
    HexDirection d;
    int column, row;
    Cells cells;
  };
  const Case cases[] = {
      {0, 4, 5, {{4, 4}, {4, 3}, {4, 2}, {4, 1}, {4, 0}}},
      {3, 5, 5, {{5, 6}, {5, 7}, {5, 8}, {5, 9}, {5, 10}}},
      {1,
       4,
       5,
       {{5, 4}, {6, 4}, {7, 3}, {8, 3}, {9, 2}, {10, 2}, {11, 1}, {12, 1}, {13, 0}, {14, 0}}},
      {1,
       5,
       5,
       {{6, 5}, {7, 4}, {8, 4}, {9, 3}, {10, 3}, {11, 2}, {12, 2}, {13, 1}, {14, 1}, {15, 0}}},
      {2,
       4,
       5,
       {{5, 5},
        {6, 6},
        {7, 6},
        {8, 7},
        {9, 7},
        {10, 8},
        {11, 8},
        {12, 9},
        {13, 9},
        {14, 10},
        {15, 10}}},
      {2,
       5,
       5,
       {{6, 6}, {7, 6}, {8, 7}, {9, 7}, {10, 8}, {11, 8}, {12, 9}, {13, 9}, {14, 10}, {15, 10}}},
      {4, 4, 5, {{3, 5}, {2, 6}, {1, 6}, {0, 7}}},
      {4, 5, 5, {{4, 6}, {3, 6}, {2, 7}, {1, 7}, {0, 8}}},
      {5, 4, 5, {{3, 4}, {2, 4}, {1, 3}, {0, 3}}},
      {5, 5, 5, {{4, 5}, {3, 4}, {2, 4}, {1, 3}, {0, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("direction " + std::to_string(c.d) + " from column " + std::to_string(c.column));
    FieldRig field;
    Start(field, Full());
    Bonus(field, c.column, c.row, 30, 40);
    Walk(field, c.d, c.column, c.row);
    std::vector<std::pair<std::pair<int, int>, int>> expected;
    // The cell at place i is due i + 1 steps after the bonus. For the line from (4, 5) up and
    // right that is 190 for (5, 4) and 340 for (6, 4).
    for (std::size_t i = 0; i < c.cells.size(); ++i)
      expected.push_back({c.cells[i], 40 + 150 * static_cast<int>(i + 1)});
    auto got = Scheduled(field, c.column, c.row);
    // Scheduled collects column by column while the table lists cells in walking order, so both
    // are sorted before they are compared. Comparing the full lists also shows that no cell off
    // the line was scheduled.
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
    for (const auto& cell : c.cells) {
      EXPECT_TRUE(field->View(cell.first, cell.second).hitByBonus);
      EXPECT_TRUE(field->View(cell.first, cell.second).removalFlags[0]);
    }
    // No stopper: the one bolt runs to the edge, held for the start time.
    const std::vector<std::string> flies = Matching(field.view.calls, "fly ");
    ASSERT_EQ(flies.size(), 1u);
    EXPECT_NE(flies[0].find("pause 40"), std::string::npos);
    EXPECT_TRUE(field->lightningActive);
  }
}

TEST(FieldLightning, ALineFromTheEdgeItPointsAtDrawsOnlyItsEdgeBolt) {
  FieldRig field;
  Start(field, Full());
  Bonus(field, 3, 0, 27);
  field->LightningHitUp(3, 0, 150, kBlastExplode);
  EXPECT_TRUE(Scheduled(field, 3, 0).empty());
  const int x0 = field->View(3, 0).pixelX, y0 = field->View(3, 0).pixelY;
  // The screen's y grows downwards, so 270 degrees points up. The bolt aims at a point more than
  // 999 pixels above the bonus, and the coordinates are cut to whole numbers just as the recorded
  // call has them.
  const FieldPoint end = _G_GAMEFIELD::PointAtAngle(x0, y0, 270.0f);
  EXPECT_EQ(Matching(field.view.calls, "fly "),
            std::vector<std::string>({Fly("molniya_u", x0, y0, int(end.x), int(end.y), 0)}));
  EXPECT_LT(end.y, y0 - 999);
  // The queued effect belongs to a hit on a stopper, and a line that runs off the field has none.
  EXPECT_TRUE(Matching(field.view.calls, "queue ").empty());
}

TEST(FieldLightning, HolesAdvanceTheTimeAndStoppersEndTheLineWithAHit) {
  struct Case {
    const char* what;
    std::vector<std::string> picture;  // column 0; the bonus at (0, 0) fires down
    std::function<void(FieldRig&)> set;
    std::function<void(FieldRig&)> check;
    // Also decides what is drawn: with -1 the bolt must run to the far point and no hit effect is
    // placed, otherwise it must end on this row's cell.
    int stopRow;  // -1: the line ran to the edge
    int stopTime;
  };
  // Times grow by 150 for each row walked, holes included, so a chip behind two holes is due at
  // 450. A trigger of another colour is the exception: it uses up no step, and the chip behind it
  // in row 2 is due at 150 instead of 300.
  const std::vector<Case> cases = {
      {"two holes before a chip",
       {"a", ".", ".", "a"},
       nullptr,
       [](FieldRig& f) { EXPECT_EQ(f->Content(0, 3).removalTimes[0], 450); },
       -1,
       0},
      {"a stone bursts and ends the line",
       {"a", "a", "S", "a"},
       nullptr,
       [](FieldRig& f) {
         EXPECT_EQ(f->Content(0, 2).removalTimes[0], 300);
         EXPECT_TRUE(f->View(0, 2).inChain);
         EXPECT_TRUE(f->View(0, 2).hitByBonus);
         EXPECT_EQ(f->Content(0, 3).removalTimes[0], -1);
       },
       2,
       300},
      {"a monolith takes one hit",
       {"a", "M", "a"},
       nullptr,
       [](FieldRig& f) {
         // The hit is only noted as pending, with the flag on the field raised so that it is
         // applied later. The time entry says when, and the chip behind must keep its free -1.
         EXPECT_EQ(f->View(0, 1).monolithHitsPending, 1);
         EXPECT_TRUE(f->monolithDamagePending);
         EXPECT_EQ(f->Content(0, 1).removalTimes[0], 150);
         EXPECT_EQ(f->Content(0, 2).removalTimes[0], -1);
       },
       1,
       150},
      {"a mega monolith takes none",
       {"a", "M", "a"},
       [](FieldRig& f) {
         f->View(0, 1).megaMonolith = true;
         f->View(0, 1).monolithHits = 0;
       },
       [](FieldRig& f) {
         // The mega monolith still stops the line and gets its time, yet no hit is booked against
         // it, so the field is not told of any damage either.
         EXPECT_EQ(f->View(0, 1).monolithHitsPending, 0);
         EXPECT_FALSE(f->monolithDamagePending);
         EXPECT_EQ(f->Content(0, 1).removalTimes[0], 150);
       },
       1,
       150},
      {"a door",
       {"a", "a", "D", "a"},
       nullptr,
       [](FieldRig& f) { EXPECT_EQ(f->Content(0, 2).removalTimes[0], 300); },
       2,
       300},
      {"a teleport exit",
       {"a", "Q", "a"},
       nullptr,
       [](FieldRig& f) { EXPECT_EQ(f->Content(0, 1).removalTimes[0], 150); },
       1,
       150},
      {"a black chip is taken and ends the line",
       {"a", "B", "a"},
       nullptr,
       [](FieldRig& f) {
         EXPECT_EQ(f->Content(0, 1).removalTimes[0], 150);
         EXPECT_TRUE(f->View(0, 1).inChain);
         EXPECT_TRUE(f->View(0, 1).hitByBonus);
       },
       1,
       150},
      {"a trigger of colour 15 is taken like a chip",
       {"a", "T", "a"},
       [](FieldRig& f) { f->Content(0, 1).triggerColour = 15; },
       [](FieldRig& f) {
         EXPECT_EQ(f->Content(0, 1).removalTimes[0], 150);
         EXPECT_EQ(f->Content(0, 2).removalTimes[0], 300);
       },
       -1,
       0},
      {"a trigger of another colour is passed over, the time not advanced",
       {"a", "T", "a"},
       nullptr,
       [](FieldRig& f) {
         EXPECT_EQ(f->Content(0, 1).removalTimes[0], -1);
         EXPECT_FALSE(f->View(0, 1).inChain);
         EXPECT_EQ(f->Content(0, 2).removalTimes[0], 150);
       },
       -1,
       0},
      {"a chip of the chain gets a second entry and is not marked as taken by a bonus",
       {"a", "a", "a"},
       [](FieldRig& f) {
         f->View(0, 1).inChain = true;
         f->Content(0, 1).removalTimes[0] = 0;
       },
       [](FieldRig& f) {
         // The chip already has entry 0 from the chain, so the line must use the next free one
         // instead of overwriting it. Without hitByBonus the chip still counts as taken by the
         // player's chain.
         EXPECT_EQ(f->Content(0, 1).removalTimes[1], 150);
         EXPECT_FALSE(f->View(0, 1).hitByBonus);
       },
       -1,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldRig field;
    Start(field, c.picture);
    Bonus(field, 0, 0, 27);
    // Most cases need no change to the picture and give nullptr, and calling an empty
    // std::function would throw.
    if (c.set) c.set(field);
    field->LightningHitDown(0, 0, 150, kBlastExplode);
    c.check(field);
    const int x0 = field->View(0, 0).pixelX, y0 = field->View(0, 0).pixelY;
    const std::vector<std::string> flies = Matching(field.view.calls, "fly ");
    // One line draws one bolt, whether it is stopped or not; its far end is what tells the two
    // apart.
    ASSERT_EQ(flies.size(), 1u);
    if (c.stopRow < 0) {
      const FieldPoint end = _G_GAMEFIELD::PointAtAngle(x0, y0, 90.0f);
      EXPECT_EQ(flies[0], Fly("molniya_d", x0, y0, int(end.x), int(end.y), 0));
      EXPECT_TRUE(field.view.placed.empty());
    } else {
      const _G_GAMEFIELD::CellView& s = field->View(0, c.stopRow);
      EXPECT_EQ(flies[0], Fly("molniya_d", x0, y0, s.pixelX, s.pixelY, 0));
      // The hit effect sits 30 pixels below the stopper's own point and waits for the time at
      // which the line reaches it, 300 for a stone two rows down, so the flash and the burst fall
      // together.
      EXPECT_EQ(field.view.placed,
                std::vector<std::string>({"queue molniya_popala_d at " + std::to_string(s.pixelX) +
                                          " " + std::to_string(s.pixelY + 30) + " after " +
                                          std::to_string(c.stopTime)}));
      EXPECT_EQ(Matching(field.view.calls, "queue molniya_popala_d molniya_popala").size(), 1u);
    }
  }
}

TEST(FieldLightning, ALockStopsTheLineUntilEveryLockIsClaimed) {
  FieldRig field;
  Start(field, {"a", "X", "a"});
  Bonus(field, 0, 0, 27);
  _G_GAMEFIELD::CellView& lock = field->View(0, 1);
  // One of the two locks is already claimed by an earlier hit. The first line claims the other,
  // bringing the pending count to 2, and ends there with the chip behind untouched.
  lock.lockCount = 2;
  lock.lockHitsPending = 1;
  field->LightningHitDown(0, 0, 150, kBlastExplode);
  EXPECT_EQ(lock.lockHitsPending, 2);
  EXPECT_EQ(field->Content(0, 1).removalTimes[0], 150);
  EXPECT_EQ(field->Content(0, 2).removalTimes[0], -1);
  EXPECT_EQ(field.view.placed.size(), 1u);
  // Now every lock is claimed: a second line takes the cell and goes on.
  field->LightningHitDown(0, 0, 150, kBlastExplode);
  // The count must not pass the number of locks. The second line therefore adds only a time, in
  // entry 1 because entry 0 is used, and reaches the chip behind at 300.
  EXPECT_EQ(lock.lockHitsPending, 2);
  EXPECT_EQ(field->Content(0, 1).removalTimes[1], 150);
  EXPECT_EQ(field->Content(0, 2).removalTimes[0], 300);
}

TEST(FieldLightning, PreviewAndResetMarkWhatTheLineWouldTakeAndTouchNothingElse) {
  for (int mode : {kBlastPreview, kBlastReset}) {
    SCOPED_TRACE(mode);
    FieldRig field;
    Start(field, {"a", "a", "X", "a", "S", "a"});
    // Set by hand instead of through Bonus, which would fill entry 0. A chain still being dragged
    // has no times yet, and the check at the end expects -1 in every row, this one included.
    field->Content(0, 0).kind = 27;
    field->View(0, 0).inChain = true;    // joined the chain being dragged: entry 0 still free
    field->View(0, 1).blastMark = true;  // already marked
    field->View(0, 2).lockCount = 1;
    field->LightningHitDown(0, 0, 150, mode);
    // The lock does not stop the walk; the stone does.
    for (int r = 1; r <= 4; ++r) EXPECT_TRUE(field->View(0, r).blastMark) << r;
    EXPECT_FALSE(field->View(0, 5).blastMark);
    const char* fx = mode == kBlastPreview ? "Poyavl_Sbit_Bomboy" : "nofx";
    // Preview skips a cell that is already marked, so its effect does not start over while the
    // chain is dragged. Reset must reach that cell too and put "nofx" on it.
    EXPECT_EQ(field.view.Count("fx 0 1 blast"), mode == kBlastPreview ? 0 : 1);
    EXPECT_EQ(field.view.Count(std::string("fx 0 3 blast ") + fx), 1);
    EXPECT_EQ(field.view.Count(std::string("fx 0 4 blast ") + fx), 1);
    // These modes may only mark. An entry, a lock claim or a chain flag left behind here would
    // make the cells vanish although the player has not let go of the chain.
    for (int r = 0; r < 6; ++r) {
      EXPECT_EQ(field->Content(0, r).removalTimes[0], -1) << r;
      EXPECT_FALSE(field->View(0, r).hitByBonus);
    }
    EXPECT_FALSE(field->View(0, 1).inChain);
    EXPECT_EQ(field->View(0, 2).lockHitsPending, 0);
    EXPECT_EQ(field.view.Count("fly "), 0);
    EXPECT_TRUE(field.view.placed.empty());
    EXPECT_FALSE(field->lightningActive);
  }
}

}  // namespace
}  // namespace tolvarin
