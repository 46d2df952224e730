// The move search, its hint and no-moves gate, and the recolouring of the chips, on small fields
// drawn as pictures (see Picture: 'a'..'d' chips, 'L' a line bonus, 'B' a black chip, 'S' a stone,
// 'K' a key, 'T' a trigger).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/field/game_field.h"
#include "tests/game/field/field_test_support.h"

namespace tolvarin {
namespace {

using tolvarin_test::FieldRig;
using tolvarin_test::Picture;

// A fatal assertion leaves just the function it stands in, so a failed start ends this helper
// while the calling test runs on. The recorder is emptied last: calls made during the level start
// would otherwise add to the exact counts the tests make afterwards.
void Start(FieldRig& field, const LevelLayout& layout) {
  ASSERT_TRUE(field->StartLevel(layout));
  field.view.calls.clear();
}

// The cells of the hint group, in group order.
std::vector<std::pair<int, int>> HintCells(_G_GAMEFIELD& f) {
  // Reads the live groups, so it gives cells only while the search has left them filled. A
  // negative hintGroup means no group was chosen and must be caught before it is used as an index.
  std::vector<std::pair<int, int>> cells;
  if (f.hintGroup < 0) return cells;
  // Entries not in use hold no cell of the group, so they are passed over and the result is as
  // long as the group itself.
  for (const CellEntry& e : f.moveGroups[f.hintGroup].entries)
    if (e.used) cells.push_back({e.column, e.row});
  return cells;
}

TEST(FieldSearch, GroupsOfThreeConnectedCellsOfOneColourAreMoves) {
  struct Case {
    const char* what;
    std::vector<std::string> picture;
    int moves;
  };
  // In the two-colour bonus case L lies at (1, 0): with the a chips at (0, 0) and (2, 0) it makes
  // one group, with the b chips at (1, 1) and (1, 2) another, so one cell counts in two moves. In
  // the cases with a blocker, each side is left with two chips, one short of a group.
  const Case cases[] = {
      {"two chips side by side", {"aa"}, 0},
      {"three in a bent line", {"aa", ".a"}, 1},
      {"three of two colours", {"ab", ".a"}, 0},
      {"a line bonus joins two chips", {"aLa"}, 1},
      {"the same bonus in a group of each colour", {"aLa", ".b", ".b"}, 2},
      {"a black chip breaks a line", {"aaBaa"}, 0},
      {"a stone breaks a line", {"aaSaa"}, 0},
      {"a key breaks a line", {"aaKaa"}, 0},
      {"a trigger of the colour joins", {"aTa"}, 1},
      {"a trigger of another colour does not", {"bTb"}, 0},
      {"two groups of one colour apart", {"aaa.aaa"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldRig field;
    Start(field, Picture(c.picture));
    field->SearchMoves(false);
    EXPECT_EQ(field->moveCount, c.moves);
    // The sound comes once per search, whether it finds none, one or two moves, which lets other
    // tests here count searches by it.
    EXPECT_EQ(field.view.Count("sound g_hint"), 1);
    // The marks are the search's working state on the cells; one left behind would carry over into
    // the next search.
    for (const auto& v : field->cellViews) EXPECT_FALSE(v.searchMark);
  }
}

// The search empties its own groups as it ends; what it found stays readable, a fresh result told
// from the last one by the count of searches.
TEST(FieldSearch, TheMovesFoundStayReadableAfterTheSearchEmptiesItsGroups) {
  struct Case {
    const char* what;
    std::vector<std::string> picture;
    // Per move found: its kind and cells, in the search's order.
    std::vector<std::pair<int, std::vector<std::pair<int, int>>>> moves;
  };
  // In the last case the a group is (0, 0), (1, 0), (0, 1) and the b group the other three cells.
  // The moves are compared in the order found, their cells in any order.
  const Case cases[] = {
      {"no move", {"ab", "ba"}, {}},
      {"one bent line", {"aa", ".a"}, {{0, {{0, 0}, {1, 0}, {1, 1}}}}},
      {"a group of each colour",
       {"aab", "abb"},
       {{0, {{0, 0}, {1, 0}, {0, 1}}}, {1, {{2, 0}, {2, 1}, {1, 1}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldRig field;
    Start(field, Picture(c.picture));
    // Taken after the level start, so that only the difference made by this one search is checked.
    const int runs = field->searchRuns;
    field->SearchMoves(true);
    EXPECT_EQ(field->searchRuns, runs + 1);
    // Fatal, because the loop below indexes foundMoves by the expected number of moves.
    ASSERT_EQ(field->foundMoveCount, static_cast<int>(c.moves.size()));
    for (std::size_t m = 0; m < c.moves.size(); ++m) {
      const _G_GAMEFIELD::FoundMove& found = field->foundMoves[m];
      EXPECT_EQ(found.kind, c.moves[m].first);
      std::vector<std::pair<int, int>> cells;
      for (int i = 0; i < found.count; ++i)
        cells.push_back({found.cells[i].column, found.cells[i].row});
      // Both lists are sorted, so the test doesn't depend on the path by which the search walked a
      // group.
      std::sort(cells.begin(), cells.end());
      std::vector<std::pair<int, int>> expected = c.moves[m].second;
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(cells, expected) << "move " << m;
    }
    // Shows that the results above came from foundMoves and not from groups still filled; a free
    // first entry is taken as the sign of an emptied group.
    for (const auto& g : field->moveGroups) EXPECT_FALSE(g.entries[0].used);
  }
}

TEST(FieldSearch, AGroupWithATriggerIsAlwaysTheHint) {
  FieldRig field;
  LevelLayout layout = Picture({"aaa.bbb.cTc"});
  // As drawn, T joins a chips (see the aTa case above). With colour 2 it joins the two c chips
  // instead and completes the third group, so the hint must pass over two groups found earlier.
  for (LayoutElement& e : layout.elements)
    if (e.code == 46) e.cvet = 2;
  Start(field, layout);
  field->SearchMoves(false);
  ASSERT_EQ(field->moveCount, 3);
  EXPECT_EQ(field->hintGroup, 2);
  EXPECT_TRUE(field->hintShown);
  EXPECT_EQ(HintCells(*field), (std::vector<std::pair<int, int>>{{8, 0}, {9, 0}, {10, 0}}));
  for (int c : {8, 9, 10}) EXPECT_TRUE(field->View(c, 0).hinted);
  EXPECT_FALSE(field->View(0, 0).hinted);
  EXPECT_EQ(field.view.Count("fx 9 0 element g_tip"), 1);
  // A draw among the three groups would ask for (0, 3). The list still holds the draws of the
  // level start, so none of those may have this range either.
  for (const auto& ask : field.random.asked) EXPECT_NE(ask, std::make_pair(0, 3));
}

// The draw is the index of the group in the order found: a draw of 1 gives the b group, columns 4
// to 6.
TEST(FieldSearch, WithoutATriggerEachGroupIsTheHintForOneDrawOfThree) {
  const std::vector<std::vector<std::pair<int, int>>> groups = {
      {{0, 0}, {1, 0}, {2, 0}}, {{4, 0}, {5, 0}, {6, 0}}, {{8, 0}, {9, 0}, {10, 0}}};
  for (int draw = 0; draw < 3; ++draw) {
    SCOPED_TRACE(::testing::Message() << "draw " << draw);
    FieldRig field;
    Start(field, Picture({"aaa.bbb.ccc"}));
    // The level start may draw as well; without this the comparison with a single request could
    // fail.
    field.random.asked.clear();
    field.random.queue = {draw};
    field->SearchMoves(false);
    EXPECT_EQ(field.random.asked, (std::vector<std::pair<int, int>>{{0, 3}}));
    EXPECT_EQ(HintCells(*field), groups[draw]);
  }
}

TEST(FieldSearch, AHintTouchingTheChainIsDropped) {
  FieldRig field;
  Start(field, Picture({"aaa"}));
  // One cell of the three is enough: the whole hint goes, its effect is not played, and the
  // element at (0, 0), itself outside the chain, is stopped too.
  field->View(1, 0).inChain = true;
  field->SearchMoves(false);
  EXPECT_FALSE(field->hintShown);
  EXPECT_EQ(field.view.Count("fx"), 0);
  EXPECT_EQ(field.view.Count("stop 0 0 element"), 1);
  for (const auto& v : field->cellViews) EXPECT_FALSE(v.hinted);
  for (const auto& g : field->moveGroups) EXPECT_FALSE(g.entries[0].used);
}

TEST(FieldSearch, NoMoveRaisesTheNoMovesStateOutsideAFinishedPuzzle) {
  struct Case {
    const char* what;
    const char* mode;
    bool tasksDone;
    int turnsLeft;
    bool chest;
    int state;
  };
  // Finished tasks and spent turns hold the state back only in a puzzle, where either is enough;
  // the normal level with both still raises it. A chest opening holds it back even in a normal
  // level.
  const Case cases[] = {
      {"a normal level", "normal", false, 5, false, 1},
      {"a bonus level", "bonus", false, 5, false, 1},
      {"a normal level with its tasks done", "normal", true, 0, false, 1},
      {"a puzzle with turns and tasks left", "puzzle", false, 1, false, 1},
      {"a puzzle without turns", "puzzle", false, 0, false, 0},
      {"a puzzle with its tasks done", "puzzle", true, 3, false, 0},
      {"a chest opening", "normal", false, 5, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldRig field;
    field.hud.mode = c.mode;
    field.hud.tasksDone = c.tasksDone;
    field.hud.turnsLeft = c.turnsLeft;
    Start(field, Picture({"aa.bb"}));
    field->chestOpening = c.chest;
    // A value other than 0, so that the reset made when the state is raised can be seen.
    field->noMovesClock = 40;
    field->SearchMoves(true);
    EXPECT_EQ(field->noMovesState, c.state);
    if (c.state == 1) {
      EXPECT_EQ(field->noMovesClock, 0);
    }
    // The picture holds two pairs and no group, so this 1 is a signal to the caller and not a
    // number of moves.
    EXPECT_EQ(field->moveCount, 1) << "the search loop of the frame machine must end";
    EXPECT_EQ(field.view.Count("sound g_hint"), 1);
  }
}

TEST(FieldSearch, ABonusLevelKeepsItsGroupsUntilTheNextSearch) {
  FieldRig field;
  field.hud.mode = "bonus";
  Start(field, Picture({"aaa.bbb"}));
  field->SearchMoves(true);
  EXPECT_EQ(field->moveCount, 2);
  // In the other modes tested with the same argument the groups are empty by now; here the second
  // group still holds its third entry.
  EXPECT_TRUE(field->moveGroups[1].entries[2].used);
  // Turns the last b into a c, leaving two b chips. The next search must then clear the old second
  // group, or its cells would stay listed as a move.
  field->Content(6, 0).kind = 2;  // the second group is broken
  field->SearchMoves(true);
  EXPECT_EQ(field->moveCount, 1);
  EXPECT_FALSE(field->moveGroups[1].entries[0].used);
  EXPECT_FALSE(field->hintShown);
}

TEST(FieldSearch, RecolourChipsRecoloursOnlyPlainFreeChips) {
  FieldRig field;
  // a plain, a black chip, a feather on a chip, a locked chip, a bonus, a plain.
  Start(field, Picture({"aBFXLa", "oooooo"}));
  field->noMovesState = 1;
  field->View(0, 0).inChain = true;
  // Each recoloured chip becomes kind 3, which no cell of the picture has, so a changed cell can't
  // be mistaken for an untouched one.
  field.random.fallback = 3;
  field->RecolourChips();
  EXPECT_EQ(field->noMovesState, 0);
  EXPECT_TRUE(field->chestPrizeDrop);
  EXPECT_FALSE(field->View(0, 0).inChain);
  // Columns 0 and 5 are the plain free chips. The black chip, the feathered chip and the locked
  // chip keep kind 0, and the line bonus keeps 26.
  const int kinds[] = {3, 0, 0, 0, 26, 3};
  for (int c = 0; c < 6; ++c) {
    SCOPED_TRACE(::testing::Message() << "column " << c);
    EXPECT_EQ(field->Content(c, 0).kind, kinds[c]);
    EXPECT_TRUE(field->View(c, 0).occupied);
  }
  EXPECT_EQ(field->Content(0, 0).skin, 3);
  EXPECT_EQ(field.view.Count("sound g_hint"), 1) << "nothing rests on the bottom: searched";
}

TEST(FieldSearch, RecolourChipsWaitsForAnItemOnTheBottomBeforeItSearches) {
  FieldRig field;
  Start(field, Picture({"aaS"}));
  // Stands for a gravity pass that has run: the search is then put off, and the flag is used up,
  // as the check below shows.
  field->gravityRan = true;
  field->RecolourChips();
  EXPECT_EQ(field.view.Count("sound g_hint"), 0);
  EXPECT_FALSE(field->gravityRan);
  EXPECT_GT(field.view.Count("pool 0 "), 0) << "the old chips were knocked out";
}

}  // namespace
}  // namespace tolvarin
