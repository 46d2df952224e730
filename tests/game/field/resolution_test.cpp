// The resolution of a turn's removals on small fields: the cells of a chain get their removal at
// time 0 as an accepted chain gives them, then ResolveChain runs frame by frame. score_chain[i]
// reads i * 10 and the other scores are small primes (see TestHud), so each term can be told apart.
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

using Cells = std::vector<std::pair<int, int>>;

// fieldShown is set by hand because no frames run here to bring the field on. The recorder is
// emptied after the start, so counts cover the resolution alone.
void Start(FieldRig& field, const std::vector<std::string>& picture) {
  ASSERT_TRUE(field->StartLevel(Picture(picture)));
  field->fieldShown = true;
  field.view.calls.clear();
}

// The state an accepted chain leaves: each cell in the chain with its removal due at 0.
void Accept(FieldRig& field, const Cells& cells, int combo = 1) {
  field->chainLength = 0;
  for (const auto& [column, row] : cells) {
    // Entries are stored in the order given, so the last cell of the list becomes the head of the
    // chain, where the score appears and the coins begin.
    field->chain[field->chainLength++] = ChainEntry{true, column, row};
    field->View(column, row).inChain = true;
    // Flag and time use the same slot 0. A time of 0 makes the removal due at the first
    // ResolveChain call.
    field->View(column, row).removalFlags[0] = true;
    field->View(column, row).removalSettled = false;
    field->Content(column, row).removalTimes[0] = 0;
  }
  field->comboCount = combo;
  // ResolveChain clears this once it has paid the chain, which is why a second frame adds no
  // second score.
  field->chainScorePending = true;
  field->chainCoinsPlaced = 0;
  field->lastRemovalTime = 0;
  field->turnPhase = 0;
}

// Lays a chain through neighbouring cells: along row 0 to column 15, then back along row 1. Entry
// 16 is (15, 1) and entry 19 is (12, 1), so a chain of 20 has its head at (12, 1).
Cells Row(int n) {
  Cells cells;
  for (int column = 0; column < n && column < 16; ++column) cells.push_back({column, 0});
  for (int i = 16; i < n; ++i) cells.push_back({31 - i, 1});
  return cells;
}

// Counts a coin only in a cell that exists and is occupied, since the kind of a removed element
// can stay behind in the cell's content.
int Coins(_G_GAMEFIELD& f) {
  int n = 0;
  for (int i = 0; i < kFieldCells; ++i)
    n += f.cellViews[i].exists && f.cellViews[i].occupied && f.cellContents[i].kind == kKindCoin;
  return n;
}

TEST(FieldResolve, AChainIsScoredOnceAtItsHeadAndPaysWhatItHeld) {
  struct Case {
    const char* what;
    std::vector<std::string> picture;
    Cells chain;
    int combo;
    const char* score;  // the chain's award
    int combos;         // AddCombo calls
  };
  // The entry used is the length plus one, up to 15: 3 chips read entry 4 for 40, 14 read entry 15
  // for 150, and 20 would read entry 21 but stay at 15. The position is the head's: column 2 gives
  // x = 100 + 2 x 54 = 208.
  const Case cases[] = {
      {"three chips", {"aaa"}, Row(3), 1, "score 5 40 at 208 50", 0},
      {"twenty cells use the last entry",
       {"aaaaaaaaaaaaaaaa", "............aaaa"},
       Row(20),
       1,
       "score 5 150 at 748 112",
       0},
      {"so do fourteen", {"aaaaaaaaaaaaaa"}, Row(14), 1, "score 5 150 at 802 81", 0},
      // (score_chain[4] 40 + a bonus 7 + a lock 13) x 2
      {"a combo of 2 doubles every term", {"aLX"}, Row(3), 2, "score 5 120 at 208 50", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldRig field;
    Start(field, c.picture);
    Accept(field, c.chain, c.combo);
    field->ResolveChain();
    // Fatal, as the next line reads the first award.
    ASSERT_FALSE(field.hud.awards.empty());
    EXPECT_EQ(field.hud.awards[0], c.score);
    EXPECT_EQ(field.hud.Count("score"), 1) << "one chain score, no other score";
    // A combo of 1 reports nothing; the combo of 2 is reported once for the whole chain and not
    // per cell.
    EXPECT_EQ(field.hud.Count("combo"), c.combos);
    EXPECT_FALSE(field->chainScorePending);
  }
}

TEST(FieldResolve, PlainChipsAreKnockedOutAndCounted) {
  FieldRig field;
  Start(field, {"aaa"});
  Accept(field, Row(3));
  // The first call removes the chips, the second ends the turn's removals. Between the two the
  // cells are already empty and settled.
  field->ResolveChain();
  EXPECT_EQ(field.hud.Count("progress 8 1 0"), 3);
  EXPECT_EQ(field.view.Count("pool 0 element_fly_0_0 padenie_free_el_0"), 3);
  for (int column = 0; column < 3; ++column) {
    EXPECT_FALSE(field->View(column, 0).occupied);
    EXPECT_TRUE(field->View(column, 0).removalSettled);
  }
  EXPECT_EQ(field->turnPhase, 0) << "the end comes a frame later";
  field->ResolveChain();
  EXPECT_EQ(field->turnPhase, 1);
  EXPECT_EQ(field.hud.Count("score"), 1);
}

TEST(FieldResolve, LongChainsTurnTheirLastCellsIntoCoins) {
  struct Case {
    const char* what;
    int length;
    int coins;
    bool firstLevel = false;
    bool castle = false;
    const char* mode = "normal";
    bool collapse = false;
    bool collapseCoins = false;
  };
  // From five cells on, each two more add a coin, up to three: 5 gives 1, 7 gives 2, 9 gives 3,
  // and 12 still gives 3. A castle level overrides the rule for the first level, and collapseCoins
  // the one for collapse levels.
  const Case cases[] = {
      {"four", 4, 0},
      {"five", 5, 1},
      {"six", 6, 1},
      {"seven", 7, 2},
      {"eight", 8, 2},
      {"nine", 9, 3},
      {"twelve", 12, 3},
      {"none in the very first level", 9, 0, true},
      {"but a castle level pays them", 9, 3, true, true},
      {"none in a collapse bonus level", 9, 0, false, false, "bonus", true},
      {"unless its coins are on", 9, 3, false, false, "bonus", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldRig field;
    field.hud.firstLevel = c.firstLevel;
    field.hud.castle = c.castle;
    field.hud.mode = c.mode;
    field.hud.collapse = c.collapse;
    field.hud.collapseCoins = c.collapseCoins;
    Start(field, {"aaaaaaaaaaaaaaaa"});
    Accept(field, Row(c.length));
    field->ResolveChain();
    EXPECT_EQ(Coins(*field), c.coins);
    // The coins are the head and the entries before it.
    for (int i = 0; i < c.coins; ++i)
      EXPECT_EQ(field->Content(c.length - 1 - i, 0).kind, kKindCoin) << i;
    EXPECT_EQ(field.view.Count("sound g_coin_app"), c.coins);
    // Holds the chain's length and not the number of coins: it reads 9 where three coins were
    // placed, and also where there were none.
    EXPECT_EQ(field->chainCoinsPlaced, c.length);
  }
}

TEST(FieldResolve, ALockedHeadIsPassedOverByTheCoins) {
  FieldRig field;
  Start(field, {"aaaaX"});
  // Replaces the single lock that the picture gives. Five cells earn one coin, and as the head is
  // still locked after the chain, the coin moves on to the entry before it.
  field->View(4, 0).lockCount = 2;  // the chain takes one lock off; one stays
  Accept(field, Row(5));
  field->ResolveChain();
  EXPECT_EQ(field->View(4, 0).lockCount, 1);
  EXPECT_EQ(field->Content(4, 0).kind, 0) << "the locked chip stays";
  EXPECT_TRUE(field->View(4, 0).occupied);
  EXPECT_EQ(field->Content(3, 0).kind, kKindCoin);
}

TEST(FieldResolve, AHeadWhoseLastLockTheChainTookOffGetsTheCoin) {
  FieldRig field;
  Start(field, {"aaaaX"});
  Accept(field, Row(5));
  field->ResolveChain();
  EXPECT_EQ(field->View(4, 0).lockCount, 0);
  // The lock comes off before the coins are placed. In the other order the head would still count
  // as locked and the coin would go to column 3.
  EXPECT_EQ(field->Content(4, 0).kind, kKindCoin);
  EXPECT_EQ(field->Content(3, 0).kind, 0);
}

TEST(FieldResolve, WhatStaysAndWhatEndsTheResolution) {
  struct Case {
    const char* what;
    std::vector<std::string> picture;
    bool stays;       // the cell (0, 0) still holds its element
    int turnPhase;    // after the end
    int strikePhase;  // after the end
  };
  // The last case differs in how it ends: the strikes take over with phase 2 and the turn waits at
  // -1, so it can't move on before they are done.
  const Case cases[] = {
      {"a gem stays", {"G"}, true, 1, 0},
      {"a chest stays", {"H"}, true, 1, 0},
      {"a key stays", {"K"}, true, 1, 0},
      {"a black chip stays and turns plain", {"B"}, true, 1, 0},
      {"a coin pays and goes", {"C"}, false, 1, 0},
      {"a magnet pulls (no chip flies while the pull stands in)", {"R"}, false, 1, 0},
      {"a destroy bonus starts the strikes", {"Y"}, false, -1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldRig field;
    Start(field, c.picture);
    Accept(field, {{0, 0}});
    field->ResolveChain();
    // Read after the first call, when the removal has happened; the phases are read after the
    // second, when the resolution has ended.
    EXPECT_EQ(field->View(0, 0).occupied, c.stays);
    field->ResolveChain();
    EXPECT_EQ(field->turnPhase, c.turnPhase);
    EXPECT_EQ(field->strikePhase, c.strikePhase);
  }
}

TEST(FieldResolve, RemovalsPayByKind) {
  struct Case {
    const char* picture;
    std::vector<std::string> awards;  // after the chain's score
  };
  const Case cases[] = {
      {"C", {"gold 6 100", "progress 7 1 0"}},
      {"N", {"gold 7 100", "progress 7 1 0"}},
      {"B", {"score 5 23 at 100 50"}},
      {"S", {"progress 9 1 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    FieldRig field;
    Start(field, {c.picture});
    Accept(field, {{0, 0}});
    field->ResolveChain();
    ASSERT_GE(field.hud.awards.size(), 1u);
    // The first award is the chain's own score, which other tests check. The size check above
    // keeps begin() + 1 inside the list.
    const std::vector<std::string> rest(field.hud.awards.begin() + 1, field.hud.awards.end());
    EXPECT_EQ(rest, c.awards);
  }
}

TEST(FieldResolve, TheMagnetAndTheDestroyBonusRememberTheirCentres) {
  FieldRig field;
  Start(field, {"aRY"});
  Accept(field, Row(3));
  field->ResolveChain();
  // The magnet sits at column 1 and the destroy bonus at column 2, so each centre can be told from
  // the other and from the head's. Both are set by the first call, before the strikes start.
  EXPECT_EQ(field->magnetX, field->View(1, 0).pixelX);
  EXPECT_EQ(field->magnetY, field->View(1, 0).pixelY);
  EXPECT_EQ(field->strikeOriginX, field->View(2, 0).pixelX);
  field->ResolveChain();
  EXPECT_EQ(field->strikePhase, 2);
  EXPECT_EQ(field->turnPhase, -1);
}

TEST(FieldResolve, EmptyKindsBecomePlainAtTheEnd) {
  FieldRig field;
  Start(field, {"aaa", "o.."});
  // Set by hand in a cell outside the chain, to show that the clean-up at the end covers more than
  // the cells just removed.
  field->Content(0, 1).kind = kKindNone;
  Accept(field, Row(3));
  field->ResolveChain();
  field->ResolveChain();
  EXPECT_EQ(field->Content(0, 1).kind, 0);
}

}  // namespace
}  // namespace tolvarin
