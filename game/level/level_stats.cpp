/*
 * Keeps the running level's counters and feeds them into the profile's career statistics. The
 * counters are shared variables: Reset clears them before play, the adders raise them as events
 * arrive, and EndLevel books the ones that the career takes late. Adders for collected things such
 * as tiles, gems and chests go through Bump, while the others write their counters directly. The
 * mode and the castle flag of CurrentLevel decide which events are left out.
 */
#include "game/level/level_stats.h"

#include <limits>

#include "game/base/call_log.h"
#include "game/base/game_data.h"
#include "game/level/current_level.h"
#include "game/level/hud/tasks_panel.h"
#include "game/level/hud/timer_panel.h"
#include "game/profile/player_profile.h"
#include "game/trophies/trophy_tracker.h"
#include "qelt_engine/core/qelt_utils.h"

namespace tolvarin {
namespace {

// Needs both the bonus mode and the debug flag. It holds back the move count and the two chain
// maxima; UpdateMaxCombo does not ask it.
bool BonusCollapse() { return CurrentLevel.mode == "bonus" && DebugFlags.is_bonus_level_collapse; }

// A level counter and its career counter together, then the trophy.
void Bump(int& level, int& career, int n, int trophy) {
  level += n;
  career += n;
  // Checked after both additions, so that the totals already include n.
  _TROPHY_AGENT::Check(trophy);
}

}  // namespace

void AddPlayTime() {
  int& total = CurrentProfile.stat_playtime;
  // Summed in long long because the int total may be near its maximum, where an int addition would
  // overflow. The result is then held between 0 and that maximum.
  const long long sum = static_cast<long long>(total) + qelt_engine::GetFrameDeltaMs();
  constexpr long long kMax = std::numeric_limits<int>::max();
  total = static_cast<int>(sum > kMax ? kMax : (sum < 0 ? 0 : sum));
}
long long CareerPlayTimeMs() { return CurrentProfile.stat_playtime; }
void ResetPlayTimeForTests() {
  CurrentProfile.stat_playtime = 0;
  LevelStats::ClearCounters();
}

void PuzzleNoMoves() {
  if (_G_INT_TASK::AllComplete()) return;
  // The turns are zeroed first, so that SpendPuzzleTurn runs with none left whatever the panel
  // showed before.
  _G_INT_TIMER::turns_left = 0;
  _G_INT_TIMER::SpendPuzzleTurn();
}

namespace LevelStats {

bool first_move_done = false;
int puzzle_moves = 0;
bool field_idle = false;
int moves = 0;
int chips = 0;
int max_chain = 0;
int max_combo = 0;
int gold = 0;
int monoliths = 0;
int heroes = 0;
int coins = 0;
int chests = 0;
int bonus_chests = 0;
int puzzles_completed = 0;
int halftime_wins = 0;
int top_rank_wins = 0;
int zeus_help = 0;
int no_zeus_help_wins = 0;
int max_chain_bonuses = 0;
int gems = 0;
int tile_layers = 0;
int phoenix = 0;
int hero_rank = 0;
int no_zeus = 0;

void ClearCounters() {
  first_move_done = false;
  puzzle_moves = 0;
  field_idle = false;
  moves = chips = gold = monoliths = heroes = coins = chests = bonus_chests = 0;
  puzzles_completed = halftime_wins = top_rank_wins = zeus_help = no_zeus_help_wins = 0;
  max_chain_bonuses = gems = tile_layers = phoenix = hero_rank = no_zeus = 0;
  max_chain = max_combo = 0;
}

void Reset() {
  CallLog::Scope scope("LevelStats::Reset");
  ClearCounters();
  // Seeding from the career makes the level's maximum move only on a new record: with a career
  // best of 12, a chain of 9 changes nothing and one of 13 sets both to 13.
  max_chain = CurrentProfile.stat_max_chain;
  max_combo = CurrentProfile.stat_max_combo;
}

void SetFieldIdle(bool idle) { field_idle = idle; }
void FrameStep() { field_idle = false; }

void OnMove() {
  // Only the counting is skipped in a collapsing bonus level; the clock still starts on the first
  // move.
  if (!BonusCollapse()) {
    ++moves;
    ++CurrentProfile.stat_chains;
  }
  // The flag stays set until ClearCounters, so later moves do not resume a clock that something
  // else has stopped.
  if (!first_move_done) {
    _G_INT_TIMER::Resume();
    first_move_done = true;
  }
  if (CurrentLevel.mode == "puzzle") {
    ++puzzle_moves;
    _G_INT_TIMER::SpendPuzzleTurn();
  }
}

void UpdateMaxChain(int n) {
  if (BonusCollapse() || n <= max_chain) return;
  max_chain = CurrentProfile.stat_max_chain = n;
}
// This maximum has no career counterpart: it starts each level at 0 and is not seeded by Reset.
void UpdateMaxChainBonuses(int n) {
  if (BonusCollapse() || n <= max_chain_bonuses) return;
  max_chain_bonuses = n;
}
void UpdateMaxCombo(int n) {
  if (n <= max_combo) return;
  max_combo = CurrentProfile.stat_max_combo = n;
}

// Raises the gold statistics only; the profile's spendable gold is not changed here, and no trophy
// is checked.
void AddGold(int n) {
  gold += n;
  CurrentProfile.stat_gold += n;
}
void AddTiles(int n) { Bump(tile_layers, CurrentProfile.stat_tiles, n, _TROPHY_AGENT::kTile); }
void AddGems(int n) {
  if (CurrentLevel.mode == "crash" || CurrentLevel.castle) return;
  Bump(gems, CurrentProfile.stat_gems, n, _TROPHY_AGENT::kGem);
}
void AddMonoliths(int n) { Bump(monoliths, CurrentProfile.stat_monoliths, n, _TROPHY_AGENT::kMonolith); }
// A chest in a bonus level counts twice over: 3 chests there add 3 to the general pair of counters
// and 3 to the bonus pair, each with its own trophy check.
void AddChests(int n) {
  Bump(chests, CurrentProfile.stat_chests, n, _TROPHY_AGENT::kChest);
  if (CurrentLevel.mode == "bonus")
    Bump(bonus_chests, CurrentProfile.stat_bonuslevel_chests, n, _TROPHY_AGENT::kBonusChest);
}
void AddPhoenix(int n) { Bump(phoenix, CurrentProfile.stat_phoenix, n, _TROPHY_AGENT::kPhoenix); }
void AddCoins(int n) { Bump(coins, CurrentProfile.stat_coins, n, _TROPHY_AGENT::kCoin); }
void AddChips(int n) { Bump(chips, CurrentProfile.stat_chips, n, _TROPHY_AGENT::kChip); }
void AddHeroUse() { Bump(heroes, CurrentProfile.stat_heroes, 1, _TROPHY_AGENT::kHero); }
void AddZeusHelp() {
  ++zeus_help;
  ++CurrentProfile.stat_zeus_help;
}

void AddPuzzleCompleted() {
  CallLog::Scope scope("LevelStats::AddPuzzleCompleted");
  const int index = CurrentLevel.castle_index;
  // The index is tested before it reads the array, and one out of range counts as not won before.
  // Outside the castles the puzzle is counted each time.
  const bool castle_won_before = CurrentLevel.castle && index >= 0 && index < kExtraLevels &&
                                 CurrentProfile.extra_levels[index] == 2;
  if (!castle_won_before) ++puzzles_completed;
}
// The career total is left alone until EndLevel; the trophy is still checked now, with the pending
// count available through HalfTimeCount.
void AddHalftimeWin() {
  CallLog::Scope scope("LevelStats::AddHalftimeWin");
  ++halftime_wins;
  _TROPHY_AGENT::Check(_TROPHY_AGENT::kPuzzle);
}
void AddTopRankWin() {
  CallLog::Scope scope("LevelStats::AddTopRankWin");
  ++top_rank_wins;
}
void AddNoZeusHelpWin() {
  CallLog::Scope scope("LevelStats::AddNoZeusHelpWin");
  ++no_zeus_help_wins;
}
void AddHeroRank(int n) {
  CallLog::Scope scope("LevelStats::AddHeroRank", n);
  hero_rank += n;
  _TROPHY_AGENT::Check(_TROPHY_AGENT::kHeroRank);
}
void AddNoZeus(int n) {
  CallLog::Scope scope("LevelStats::AddNoZeus", n);
  no_zeus += n;
  _TROPHY_AGENT::Check(_TROPHY_AGENT::kNoZeus);
}

// Adds the level's counters without clearing them, so it must run once per won level, with Reset
// before the next.
void EndLevel() {
  CallLog::Scope scope("LevelStats::EndLevel");
  PlayerProfile& p = CurrentProfile;
  p.stat_puzzle_completed += puzzles_completed;
  p.stat_level_halftime += halftime_wins;
  p.stat_no_zeus += no_zeus;
  p.stat_rank_hero += hero_rank;
  // Castle levels book the four totals above but neither lengthen nor break a streak.
  if (CurrentLevel.castle) return;
  const std::string& mode = CurrentLevel.mode;
  // A streak grows by one per level, however high the level's counter is: from 4 it goes to 5 with
  // a top rank win and to 0 without.
  if (mode == "normal")
    p.stat_rank_hero_contract = top_rank_wins > 0 ? p.stat_rank_hero_contract + 1 : 0;
  if (mode == "normal" || mode == "bonus" || mode == "crash")
    p.stat_zeus_nohelplevel_contract =
        no_zeus_help_wins > 0 ? p.stat_zeus_nohelplevel_contract + 1 : 0;
}

int NoZeusCount() { return no_zeus; }
int HalfTimeCount() { return halftime_wins; }
void SetCountsForTests(int no_zeus_count, int half_time_count) {
  no_zeus = no_zeus_count;
  halftime_wins = half_time_count;
}

}  // namespace LevelStats

}  // namespace tolvarin
