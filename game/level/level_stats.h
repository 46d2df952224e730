// The level's statistics and the career counters they feed. Most adders bump the level's counter
// and the profile's stat_ counter together and then ask the trophy tracker; a few level counters
// reach the career only when a won level ends (EndLevel), and two career counters are streaks that
// a won level without the feat resets (a lost level leaves them alone).
//
// Rule easy to break: the career play time is counted once a frame, by AddPlayTime in the game
// frame; the level's own FrameStep must not add it again.
#pragma once

namespace tolvarin {

// Adds this frame's GetFrameDeltaMs to the profile's stat_playtime, stopping at the int's maximum.
void AddPlayTime();
// The profile's stat_playtime.
long long CareerPlayTimeMs();
void ResetPlayTimeForTests();

// Unless every task is complete, the panel's turns_left = 0 and the puzzle turn that ends the
// level.
void PuzzleNoMoves();

namespace LevelStats {

extern bool first_move_done;
extern int puzzle_moves;
// The field reported rest in this frame.
extern bool field_idle;
extern int moves;
extern int chips;
extern int max_chain;
extern int max_combo;
extern int gold;
extern int monoliths;
extern int heroes;
extern int coins;
extern int chests;
// Chests collected in this bonus level.
extern int bonus_chests;
extern int puzzles_completed;
extern int halftime_wins;
extern int top_rank_wins;
extern int zeus_help;
extern int no_zeus_help_wins;
extern int max_chain_bonuses;
extern int gems;
extern int tile_layers;
extern int phoenix;
extern int hero_rank;
extern int no_zeus;

// Every counter 0 and false.
void ClearCounters();
// Every counter 0, then the two maxima seeded from the career's.
void Reset();
void SetFieldIdle(bool idle);
// The field reports rest after this, in the same frame's update.
void FrameStep();
// An accepted chain: counts it, starts the level's clock on the first, spends a puzzle turn.
void OnMove();
void UpdateMaxChain(int n);
void UpdateMaxChainBonuses(int n);
void UpdateMaxCombo(int n);
void AddGold(int n);
void AddTiles(int n);
// Not counted in crash nor castle levels (the tasks still are).
void AddGems(int n);
void AddMonoliths(int n);
void AddChests(int n);
void AddPhoenix(int n);
void AddCoins(int n);
void AddChips(int n);
void AddHeroUse();
void AddZeusHelp();
void AddPuzzleCompleted();
void AddHalftimeWin();
void AddTopRankWin();
void AddNoZeusHelpWin();
void AddHeroRank(int n);
void AddNoZeus(int n);

// A won level's statistics into the career counters, and the streaks.
void EndLevel();

// The running level's no-zeus and half-time counts, which the career counters take only when the
// level is booked: the trophy check adds them.
int NoZeusCount();
int HalfTimeCount();
void SetCountsForTests(int no_zeus, int half_time);

}  // namespace LevelStats

}  // namespace tolvarin
