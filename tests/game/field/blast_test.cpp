// The blast resolver on small fields: the cells a bomb or megabomb takes and the times they get,
// the chain reactions that follow, what is left alone, and the marks of Preview and Reset.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/field/game_field.h"
#include "tests/game/field/field_test_support.h"

namespace tolvarin {
namespace {

using tolvarin_test::FieldRig;
using tolvarin_test::Picture;

// Builds small fields, puts bombs and bonuses on chosen cells, marks the cells of a chain and lets
// ExplodeBomb resolve the blast in one call. Most tests then read the removal times left in each
// cell's content, the flags in its view, and the lines recorded by the view and the hud. The order
// matters: Start loads the picture and clears the records, Put and InChain change cells of that
// level, and only then does the blast run. Times are milliseconds from the start of the removal,
// so chain reactions show up as sums.
std::vector<std::string> Full() { return std::vector<std::string>(11, std::string(16, 'a')); }

void Start(FieldRig& field, const std::vector<std::string>& picture) {
  // A failed ASSERT returns from this helper only; the calling test runs on.
  ASSERT_TRUE(field->StartLevel(Picture(picture)));
  field.view.calls.clear();
  field.hud.awards.clear();
}

void Put(FieldRig& field, int column, int row, int kind) {
  // Changes kind and skin only. Whatever else the picture gave the cell stays, so it should
  // already hold an element.
  field->Content(column, row).kind = kind;
  field->Content(column, row).skin = kind <= 6 ? kind : -1;
}

// A cell of the accepted chain: entry 0 at time 0.
void InChain(FieldRig& field, int column, int row) {
  field->View(column, row).inChain = true;
  // The flag and the time share index 0, which leaves the later indices free for entries a blast
  // adds.
  field->View(column, row).removalFlags[0] = true;
  field->Content(column, row).removalTimes[0] = 0;
}

// Skips the slots that hold -1 and keeps slot order, so {0, 2} reads as the chain's own entry
// followed by the one from the blast.
std::vector<int> Entries(FieldRig& field, int column, int row) {
  std::vector<int> out;
  for (int t : field->Content(column, row).removalTimes)
    if (t != -1) out.push_back(t);
  return out;
}

// Searching backwards from position 0 can only match at the start of the line, so p is a prefix,
// not a word found anywhere.
std::vector<std::string> Matching(const std::vector<std::string>& lines, const std::string& p) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.rfind(p, 0) == 0) out.push_back(l);
  return out;
}

// Builds the line the view is expected to record. The position comes from the cell's own pixels,
// so the tests don't depend on the layout of the grid.
std::string Explosion(FieldRig& field, const char* node, int column, int row, int after) {
  const _G_GAMEFIELD::CellView& v = field->View(column, row);
  return "explode " + std::string(node) + " " + node + " " + std::to_string(v.pixelX) + " " +
         std::to_string(v.pixelY) + " after " + std::to_string(after);
}

// Bomb at (2, 2), an even column: its neighbours in HexDirection order.
const std::vector<std::pair<int, int>> kAround = {{2, 1}, {3, 1}, {3, 2}, {2, 3}, {1, 2}, {1, 1}};

TEST(FieldBlast, ABombInAChainTakesItsSixNeighboursTwoMillisecondsLater) {
  FieldRig field;
  Start(field, {"aaaaa", "aaaaa", "aaaaa", "aaaaa", "aaaaa"});
  Put(field, 2, 2, kKindBomb);
  // The three upper neighbours are in the chain too, so the blast meets cells that already have an
  // entry as well as cells that have none.
  for (auto cell : std::vector<std::pair<int, int>>{{2, 1}, {3, 1}, {1, 1}, {2, 2}})
    InChain(field, cell.first, cell.second);
  // With -1, -1 no single cell is named, and the bombs to fire are found among the chain's cells.
  field->ExplodeBomb(-1, -1, kBlastExplode);
  for (int d = 0; d < 6; ++d) {
    const auto [c, r] = kAround[d];
    SCOPED_TRACE(d);
    // Row 1 holds just the three neighbours put into the chain; they keep 0 and gain 2, the others
    // get 2 alone.
    const bool chain = r == 1;
    EXPECT_EQ(Entries(field, c, r), chain ? std::vector<int>({0, 2}) : std::vector<int>({2}));
    EXPECT_TRUE(field->View(c, r).inChain);
    EXPECT_TRUE(field->View(c, r).scatterPending);
    // kAround is in direction order, so the index of a neighbour is also the direction it must fly
    // in.
    EXPECT_EQ(field->View(c, r).scatterDirection, d) << "flies away from the bomb";
  }
  // Two steps up, beyond the reach of a plain bomb.
  EXPECT_EQ(Entries(field, 2, 0), std::vector<int>{});
  EXPECT_EQ(Matching(field.view.calls, "explode "),
            std::vector<std::string>({Explosion(field, "vzriv_bomba", 2, 2, 0)}));
  EXPECT_EQ(field.hud.Count("progress 11 1 0"), 1);
  EXPECT_TRUE(field->Content(2, 2).fired);
  EXPECT_TRUE(field->lightningActive);
}

TEST(FieldBlast, ABombBesideABombGoesOff700MillisecondsLater) {
  FieldRig field;
  Start(field, {"aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa"});
  Put(field, 2, 2, kKindBomb);
  Put(field, 3, 2, kKindBomb);
  // Only the first bomb is in the chain; the second can go off through the blast alone.
  InChain(field, 2, 2);
  field->ExplodeBomb(-1, -1, kBlastExplode);
  // The blast arrives at 2, and a bomb hit by it waits another 700. Its own neighbours then follow
  // 2 later, at 704.
  EXPECT_EQ(Entries(field, 3, 2), std::vector<int>({702}));
  // The second bomb's own neighbours (3 is odd: (4, 2) and (4, 3) on its right).
  EXPECT_EQ(Entries(field, 4, 2), std::vector<int>({704}));
  EXPECT_EQ(Entries(field, 4, 3), std::vector<int>({704}));
  // A cell both bombs reach: scattered by the first, skipped by the second.
  EXPECT_EQ(Entries(field, 3, 1), std::vector<int>({2}));
  // The second explosion starts at its own bomb's time, 702, not with the first one.
  EXPECT_EQ(Matching(field.view.calls, "explode "),
            std::vector<std::string>({Explosion(field, "vzriv_bomba", 2, 2, 0),
                                      Explosion(field, "vzriv_bomba", 3, 2, 702)}));
  EXPECT_EQ(field.hud.Count("progress 11 1 0"), 2);
}

TEST(FieldBlast, AMegabombTakesEveryCellWithinTwoStepsOnceAndAMonolithOnce) {
  FieldRig field;
  std::vector<std::string> picture = Full();
  picture[5][7] = 'M';  // beside the megabomb at (6, 5)
  picture[5][8] = 'M';  // two steps away, level with it
  picture[3][6] = 'M';  // two steps up: a mega monolith
  Start(field, picture);
  field->View(6, 3).megaMonolith = true;
  // With no hits left to take, the mega monolith still gets its removal entry but no pending hit,
  // as checked below.
  field->View(6, 3).monolithHits = 0;
  Put(field, 6, 5, kKindMegaBomb);
  InChain(field, 6, 5);
  field->ExplodeBomb(-1, -1, kBlastExplode);
  int taken = 0;
  for (int c = 0; c < kFieldColumns; ++c)
    for (int r = 0; r < kFieldRows; ++r) {
      // The centre is checked on its own, since it carries two entries.
      if (c == 6 && r == 5) continue;
      const std::vector<int> e = Entries(field, c, r);
      if (e.empty()) continue;
      ++taken;
      EXPECT_EQ(e, std::vector<int>({2})) << c << " " << r;
    }
  // Six cells at one step and twelve at two. All lie inside the grid, so none is lost at an edge.
  EXPECT_EQ(taken, 18);
  // The blast reaches its own centre as well: 2 + 700 is added to the chain's 0, yet only one
  // explosion is recorded.
  EXPECT_EQ(Entries(field, 6, 5), std::vector<int>({0, 702}));
  EXPECT_EQ(Matching(field.view.calls, "explode "),
            std::vector<std::string>({Explosion(field, "vzriv_megabomba", 6, 5, 0)}));
  // However often the rings walk a monolith, it takes one hit for its one entry.
  EXPECT_EQ(field->View(7, 5).monolithHitsPending, 1);
  EXPECT_EQ(field->View(8, 5).monolithHitsPending, 1);
  EXPECT_EQ(field->View(6, 3).monolithHitsPending, 0);
  EXPECT_TRUE(field->monolithDamagePending);
  // Chips level with the megabomb fly down on their side, never in no direction.
  EXPECT_EQ(field->View(4, 5).scatterDirection, 4);
  picture = Full();
  // A second level without monoliths, so that (8, 5) holds a chip whose direction can be checked.
  FieldRig level;
  Start(level, picture);
  Put(level, 6, 5, kKindMegaBomb);
  InChain(level, 6, 5);
  level->ExplodeBomb(-1, -1, kBlastExplode);
  // Directions 2 and 4 are the lower right and lower left sides, for a chip to the right and one
  // to the left of the centre.
  EXPECT_EQ(level->View(8, 5).scatterDirection, 2);
  EXPECT_EQ(level->View(4, 5).scatterDirection, 4);
}

TEST(FieldBlast, ALockedBombTheMegabombWalksThreeTimesClaimsOneLockForItsOneEntry) {
  FieldRig field;
  Start(field, Full());
  Put(field, 6, 5, kKindMegaBomb);
  InChain(field, 6, 5);
  Put(field, 7, 5, kKindBomb);
  field->View(7, 5).lockCount = 2;
  field->ExplodeBomb(-1, -1, kBlastExplode);
  // The lock doesn't change the time: a bomb hit by the blast gets 2 + 700 whether or not it can
  // go off.
  EXPECT_EQ(Entries(field, 7, 5), std::vector<int>({702}));
  EXPECT_EQ(field->View(7, 5).lockHitsPending, 1) << "one lock still stops a later line";
  EXPECT_FALSE(field->Content(7, 5).fired);
  // The one award is the megabomb's; the locked bomb adds none.
  EXPECT_EQ(field.hud.Count("progress 11 1 0"), 1);
}

TEST(FieldBlast, WhatTheBlastLeavesAloneAndWhatALockCosts) {
  struct Case {
    const char* what;
    char neighbour;  // the picture letter at (3, 2)
    int lockCount;
    std::vector<int> entries;
    bool inChain;
    int lockHits;
  };
  const Case cases[] = {
      {"a trigger", 'T', 0, {}, false, 0},
      {"a teleport exit", 'Q', 0, {}, false, 0},
      {"a locked chip: one lock hit", 'X', 1, {2}, true, 1},
      {"a hole", '.', 0, {}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldRig field;
    std::vector<std::string> picture = {"aaaaa", "aaaaa", "aaaaa", "aaaaa"};
    // The picture is indexed by row, then column, so this is cell (3, 2), the bomb's lower right
    // neighbour.
    picture[2][3] = c.neighbour;
    Start(field, picture);
    Put(field, 2, 2, kKindBomb);
    InChain(field, 2, 2);
    field->ExplodeBomb(-1, -1, kBlastExplode);
    // Among these cases only the locked chip takes an entry and joins the chain; the others must
    // come out untouched.
    EXPECT_EQ(Entries(field, 3, 2), c.entries);
    EXPECT_EQ(field->View(3, 2).inChain, c.inChain);
    EXPECT_EQ(field->View(3, 2).lockHitsPending, c.lockHits);
  }
}

TEST(FieldBlast, ALockedBombInTheChainDoesNotGoOff) {
  FieldRig field;
  Start(field, {"aaaaa", "aaaaa", "aaaaa", "aaaaa"});
  Put(field, 2, 2, kKindBomb);
  InChain(field, 2, 2);
  // Locked after it joined the chain: its own entry stays, but it must give its neighbours none
  // and record nothing.
  field->View(2, 2).lockCount = 1;
  field->ExplodeBomb(-1, -1, kBlastExplode);
  for (auto [c, r] : kAround) EXPECT_TRUE(Entries(field, c, r).empty());
  EXPECT_FALSE(field->Content(2, 2).fired);
  EXPECT_TRUE(field.view.calls.empty());
  EXPECT_TRUE(field.hud.awards.empty());
}

TEST(FieldBlast, ALineBonusInTheBlastFiresTwoMillisecondsAfterTheBombAndKeepsBothEntries) {
  FieldRig field;
  Start(field, {"aaaaa", "aaaaa", "aaaaa", "aaaaa", "aaaaa", "aaaaa"});
  Put(field, 2, 2, kKindBomb);
  Put(field, 2, 3, 27);
  InChain(field, 2, 2);
  field->ExplodeBomb(-1, -1, kBlastExplode);
  // A line bonus fires as soon as the blast reaches it, without the 700 a bomb would wait.
  EXPECT_EQ(Entries(field, 2, 3), std::vector<int>({2}));
  EXPECT_TRUE(field->Content(2, 3).fired);
  // Its d line: 152, 302; its u line over the bomb and a cell the bomb took.
  EXPECT_EQ(Entries(field, 2, 4), std::vector<int>({152}));
  EXPECT_EQ(Entries(field, 2, 5), std::vector<int>({302}));
  // Upwards the line needs 150 a cell: the bomb's cell at 152, then this one at 2 + 300. The
  // earlier 2 from the bomb stays beside it.
  EXPECT_EQ(Entries(field, 2, 1), std::vector<int>({2, 302}));
  // Its bolts wait for its own time.
  for (const std::string& fly : Matching(field.view.calls, "fly "))
    EXPECT_NE(fly.find("pause 2"), std::string::npos) << fly;
  EXPECT_EQ(field.view.Count("fly "), 2);
  // One award for the bomb and one for the line bonus it set off.
  EXPECT_EQ(field.hud.Count("progress 11 1 0"), 2);
}

TEST(FieldBlast, PreviewAndResetOnlyMark) {
  for (int mode : {kBlastPreview, kBlastReset}) {
    SCOPED_TRACE(mode);
    FieldRig field;
    Start(field, {"aaaaa", "aaaaa", "aaaaa", "aaaaa"});
    Put(field, 2, 2, kKindBomb);
    field->View(2, 2).inChain = true;  // joined the chain being dragged
    // One neighbour is marked beforehand, to tell apart how the two modes treat a mark that is
    // already there.
    field->View(2, 1).blastMark = true;
    // An arbitrary value that must survive, as neither mode may touch the chain's clock.
    field->chainClock = 55;
    // Here the bomb is named by its cell, unlike the explosions above, which pass -1, -1.
    field->ExplodeBomb(2, 2, mode);
    for (auto [c, r] : kAround) {
      // The mark is set on all six after either mode, so the recorded effects are what tells
      // preview from reset.
      EXPECT_TRUE(field->View(c, r).blastMark);
      EXPECT_TRUE(Entries(field, c, r).empty());
      EXPECT_FALSE(field->View(c, r).inChain);
      EXPECT_FALSE(field->View(c, r).scatterPending);
    }
    // Preview skips a cell that is already marked, so its effect isn't started again; reset
    // records one for it all the same.
    EXPECT_EQ(field.view.Count("fx 2 1 blast"), mode == kBlastPreview ? 0 : 1);
    EXPECT_EQ(field.view.Count(mode == kBlastPreview ? "fx 3 2 blast Poyavl_Sbit_Bomboy"
                                                     : "fx 3 2 blast nofx"),
              1);
    EXPECT_FALSE(field->Content(2, 2).fired);
    EXPECT_EQ(field->chainClock, 55);
    EXPECT_TRUE(field.hud.awards.empty());
    EXPECT_EQ(field.view.Count("explode "), 0);
    EXPECT_FALSE(field->lightningActive);
  }
}

TEST(FieldBlast, AnElementPutOnTheCellMayFireAgain) {
  FieldRig field;
  Start(field, {"aaaaa", "aaaaa", "aaaaa", "aaaaa"});
  Put(field, 2, 2, kKindBomb);
  InChain(field, 2, 2);
  field->ExplodeBomb(-1, -1, kBlastExplode);
  // Without this the last check would pass even if the bomb had never fired.
  ASSERT_TRUE(field->Content(2, 2).fired);
  field->DropNewElement(2, 2, kKindBomb);
  EXPECT_FALSE(field->Content(2, 2).fired);
}

}  // namespace
}  // namespace tolvarin
