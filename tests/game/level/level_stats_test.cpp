// The level's statistics and the career counters they feed: seeding, the bonus-level collapse,
// the streaks that a won level ends, the once-only castle puzzle, the gem exception, zeus help.
#include "game/level/level_stats.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/app/game_reset.h"
#include "game/base/call_log.h"
#include "game/base/game_data.h"
#include "game/level/current_level.h"
#include "game/level/hud/tasks_panel.h"
#include "game/level/hud/timer_panel.h"
#include "game/profile/player_profile.h"
#include "tests/game/level/level_test_support.h"

namespace tolvarin {
namespace {

namespace S = LevelStats;
// Returns a reference to the one global profile, so the case table can take the addresses of its
// fields when it is built and still read the live values after each case has run.
PlayerProfile& P() { return CurrentProfile; }

struct Level {
  const char* mode;
  // Separate from the mode: a castle level may be played as "normal" or as "puzzle", and the cases
  // below expect different bookings for the two.
  bool castle;
  // Goes into a debug flag, not into CurrentLevel, and so has to be put back in TearDown.
  bool collapse;
};

struct StatsCase {
  const char* what;
  Level level;
  std::function<void()> act;
  // Pointers, not values: the table is built before any case runs, and the fields are read only
  // after the case's act.
  std::vector<std::pair<const int*, int>> expect;
  // The calls made to the timer panel and the trophy tracker.
  std::vector<std::string> calls;
};

// A won level as the level scene books it: its counters, then EndLevel.
void WinWith(const std::function<void()>& feats) {
  // Reset must come before the feats, since the counters and marks of the previous win would
  // otherwise still stand. EndLevel must come after them, as it judges the streaks by what was
  // added in between; a win with no feats therefore ends a streak.
  S::Reset();
  feats();
  S::EndLevel();
}

class LevelStatsTest : public tolvarin_test::LevelTest {
 protected:
  void TearDown() override {
    // Recording stops first, so that whatever the base teardown calls stays out of the record.
    CallLog::Stop();
    DebugFlags.is_bonus_level_collapse = false;
    tolvarin_test::LevelTest::TearDown();
  }
};

TEST_F(LevelStatsTest, CountsAsTheCareerAndTheTrophiesExpect) {
  const Level normal{"normal", false, false};
  const std::vector<StatsCase> cases = {
      {"a chain below the career best changes neither maximum",
       normal,
       [] {
         // The career bests are set before Reset because Reset seeds the level's maxima from them:
         // a chain of 6 leaves max_chain at the seeded 8, and a combo of 4 only equals the best.
         P().stat_max_chain = 8;
         P().stat_max_combo = 4;
         S::Reset();
         S::UpdateMaxChain(6);
         S::UpdateMaxCombo(4);
       },
       {{&S::max_chain, 8}, {&P().stat_max_chain, 8}, {&S::max_combo, 4}, {&P().stat_max_combo, 4}},
       {}},
      {"a chain above the career best raises both",
       normal,
       [] {
         // Only the chain gets a best here. The combo starts from the fresh profile's 0, so a
         // combo of 2 is enough to raise both the level's and the career's maximum.
         P().stat_max_chain = 8;
         S::Reset();
         S::UpdateMaxChain(9);
         S::UpdateMaxCombo(2);
       },
       {{&S::max_chain, 9}, {&P().stat_max_chain, 9}, {&S::max_combo, 2}, {&P().stat_max_combo, 2}},
       {}},
      {"a collapsing bonus level counts no move nor maximum, but its first move starts the clock",
       {"bonus", false, true},
       [] {
         // Two moves give a single Resume, so only the first one starts the clock. The two chain
         // maxima stay at 0, but the combo is still taken, which is why 5 is expected for it
         // alone.
         S::Reset();
         S::OnMove();
         S::OnMove();
         S::UpdateMaxChain(12);
         S::UpdateMaxChainBonuses(3);
         S::UpdateMaxCombo(5);
       },
       {{&S::moves, 0},
        {&P().stat_chains, 0},
        {&S::max_chain, 0},
        {&S::max_chain_bonuses, 0},
        {&S::max_combo, 5}},
       {"_G_INT_TIMER::Resume"}},
      {"a bonus level without the collapse counts its moves",
       {"bonus", false, false},
       [] {
         // The same mode with the debug flag off: both moves reach the level and the career, while
         // puzzle_moves stays 0 because the mode is not "puzzle".
         S::Reset();
         S::OnMove();
         S::OnMove();
         S::UpdateMaxChainBonuses(3);
       },
       {{&S::moves, 2}, {&P().stat_chains, 2}, {&S::max_chain_bonuses, 3}, {&S::puzzle_moves, 0}},
       {"_G_INT_TIMER::Resume"}},
      {"each move of a puzzle spends a turn",
       {"puzzle", false, false},
       [] {
         // The order of the calls matters: the clock is resumed once, before the first turn is
         // spent, and then each of the two moves spends its own turn.
         S::Reset();
         S::OnMove();
         S::OnMove();
       },
       {{&S::moves, 2}, {&S::puzzle_moves, 2}},
       {"_G_INT_TIMER::Resume", "_G_INT_TIMER::SpendPuzzleTurn", "_G_INT_TIMER::SpendPuzzleTurn"}},
      {"two wins at the top rank then one below: the streak goes 1, 2, 0",
       normal,
       [] {
         // The streak is checked after each win, since the final table could only show the 0 left
         // by the third win, which adds no top rank.
         WinWith(S::AddTopRankWin);
         EXPECT_EQ(P().stat_rank_hero_contract, 1);
         WinWith(S::AddTopRankWin);
         EXPECT_EQ(P().stat_rank_hero_contract, 2);
         WinWith([] {});
       },
       {{&P().stat_rank_hero_contract, 0}, {&P().stat_zeus_nohelplevel_contract, 0}},
       {}},
      {"a castle win leaves both streaks",
       {"normal", true, false},
       [] {
         // Both streaks start above 0, so a reset to 0 and an extension by one would each show up
         // as a change.
         P().stat_rank_hero_contract = 5;
         P().stat_zeus_nohelplevel_contract = 3;
         WinWith([] {});
       },
       {{&P().stat_rank_hero_contract, 5}, {&P().stat_zeus_nohelplevel_contract, 3}},
       {}},
      {"a crash win without zeus help extends that streak; one with help ends it",
       {"crash", false, false},
       [] {
         // The hero rank streak starts at 5 and must still be 5 after both wins: a crash level
         // touches only the zeus streak, which goes 0, 1, 0.
         P().stat_rank_hero_contract = 5;
         WinWith(S::AddNoZeusHelpWin);
         EXPECT_EQ(P().stat_zeus_nohelplevel_contract, 1);
         WinWith([] {});
       },
       {{&P().stat_zeus_nohelplevel_contract, 0}, {&P().stat_rank_hero_contract, 5}},
       {}},
      {"a puzzle win leaves the zeus streak",
       {"puzzle", false, false},
       [] {
         // The win adds no zeus-free mark, which in a normal or crash level would end the streak;
         // in a puzzle the 4 stays.
         P().stat_zeus_nohelplevel_contract = 4;
         WinWith(S::AddPuzzleCompleted);
       },
       {{&P().stat_zeus_nohelplevel_contract, 4}, {&P().stat_puzzle_completed, 1}},
       {}},
      {"a castle puzzle won twice counts once",
       {"puzzle", true, false},
       [] {
         // The index picks the entry of extra_levels that tells whether this castle puzzle was won
         // before. The entry is changed by hand between the wins because WinWith does not run the
         // level's booking.
         CurrentLevel.castle_index = 3;
         WinWith(S::AddPuzzleCompleted);
         P().extra_levels[3] = 2;  // as the booking leaves a won castle level
         WinWith(S::AddPuzzleCompleted);
       },
       {{&P().stat_puzzle_completed, 1}},
       {}},
      {"the won level's counters reach the career at its end",
       normal,
       [] {
         WinWith([] {
           S::AddHalftimeWin();
           S::AddHeroRank(2);
           S::AddNoZeus(1);
           // Runs inside the feats, between Reset and EndLevel: the win is already counted for the
           // level, but the career still shows 0 until EndLevel carries it over.
           EXPECT_EQ(P().stat_level_halftime, 0);
         });
       },
       {{&P().stat_level_halftime, 1}, {&P().stat_rank_hero, 2}, {&P().stat_no_zeus, 1}},
       {}},
      {"gems in a crash level count for no career nor trophy",
       {"crash", false, false},
       [] { S::AddGems(3); },
       {{&S::gems, 0}, {&P().stat_gems, 0}},
       {}},
      {"gems in a castle level count for no career nor trophy",
       {"normal", true, false},
       [] { S::AddGems(3); },
       {{&S::gems, 0}, {&P().stat_gems, 0}},
       {}},
      {"gems in a normal level count",
       normal,
       [] { S::AddGems(3); },
       {{&S::gems, 3}, {&P().stat_gems, 3}},
       {"_TROPHY_AGENT::Check(1)"}},
      {"a zeus power counts as a hero use and as zeus help",
       normal,
       [] {
         // The two additions raise four counters but make one trophy check between them.
         S::AddHeroUse();
         S::AddZeusHelp();
       },
       {{&S::heroes, 1}, {&P().stat_heroes, 1}, {&S::zeus_help, 1}, {&P().stat_zeus_help, 1}},
       {"_TROPHY_AGENT::Check(6)"}},
      {"chests in a bonus level count twice, with both trophies",
       {"bonus", false, false},
       [] { S::AddChests(2); },
       {{&S::chests, 2},
        {&P().stat_chests, 2},
        {&S::bonus_chests, 2},
        {&P().stat_bonuslevel_chests, 2}},
       {"_TROPHY_AGENT::Check(7)", "_TROPHY_AGENT::Check(12)"}},
      {"the collected things reach the career at once",
       normal,
       [] {
         // No EndLevel follows, so the career values can only come from the additions themselves.
         // The six additions make five trophy checks, in the order listed below.
         S::AddTiles(2);
         S::AddMonoliths(1);
         S::AddPhoenix(1);
         S::AddCoins(4);
         S::AddChips(9);
         S::AddGold(30);
       },
       {{&P().stat_tiles, 2},
        {&P().stat_monoliths, 1},
        {&P().stat_phoenix, 1},
        {&P().stat_coins, 4},
        {&P().stat_chips, 9},
        {&P().stat_gold, 30},
        {&S::gold, 30}},
       {"_TROPHY_AGENT::Check(2)", "_TROPHY_AGENT::Check(0)", "_TROPHY_AGENT::Check(3)",
        "_TROPHY_AGENT::Check(4)", "_TROPHY_AGENT::Check(5)"}},
      {"a puzzle without moves ends on its last turn",
       {"puzzle", false, false},
       [] {
         _G_INT_TIMER::turns_left = 4;
         // An open task is one that is present and not yet completing. With one open, the four
         // turns drop to 0 through a single recorded SpendPuzzleTurn, not through four.
         _G_INT_TASK::present[0] = _G_INT_TASK::slots[0].present = true;
         PuzzleNoMoves();
       },
       {{&_G_INT_TIMER::turns_left, 0}},
       {"_G_INT_TIMER::SpendPuzzleTurn"}},
      {"a puzzle without moves whose tasks are all complete goes on",
       {"puzzle", false, false},
       [] {
         _G_INT_TIMER::turns_left = 4;
         _G_INT_TASK::present[0] = _G_INT_TASK::slots[0].present = true;
         // The only difference from the case before: a task that is still completing already
         // counts as done, so the turns stay at 4 and none is spent.
         _G_INT_TASK::slots[0].completing = true;
         PuzzleNoMoves();
       },
       {{&_G_INT_TIMER::turns_left, 4}},
       {}},
  };
  for (const StatsCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The reset comes before the level's fields are set, so that it cannot wipe them, and it keeps
    // one case's career counters out of the next.
    ResetGameForTests();
    CurrentLevel.mode = c.level.mode;
    CurrentLevel.castle = c.level.castle;
    DebugFlags.is_bonus_level_collapse = c.level.collapse;
    // Started after the set-up, so that the record holds only the calls made by the case itself.
    CallLog::Start();
    c.act();
    CallLog::Stop();
    for (const auto& [field, value] : c.expect) EXPECT_EQ(*field, value);
    std::vector<std::string> calls;
    // The statistics record their own calls too; those are dropped and only the calls to others
    // are compared. Searching with rfind from position 0 is a prefix test, so an entry that merely
    // mentions the name further on is kept.
    for (const std::string& entry : CallLog::Entries())
      if (entry.rfind("LevelStats::", 0) != 0) calls.push_back(entry);
    // The whole list is compared, so a changed order, a repeated call or an unexpected one fails
    // the case, and an empty list demands that no such call was made.
    EXPECT_EQ(calls, c.calls);
  }
}

}  // namespace
}  // namespace tolvarin
