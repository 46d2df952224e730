// The level statistics. STAND-IN: the career play-time counter that the game frame advances in
// every screen, the bonus chests of the running level that the win log reads, the field's idle
// report of this frame, the zeus help count, and the counting calls of a level's start, frame,
// win and end, which only record themselves; the statistics come with the level's statistics.
#pragma once

namespace tolvarin {

// Adds this frame's GetFrameDeltaMs to the career play time.
void AddPlayTime();
// Milliseconds counted so far (long, so that a long career does not wrap).
long long CareerPlayTimeMs();
void ResetPlayTimeForTests();

namespace LevelStats {

// Chests collected in this bonus level.
extern int bonus_chests;
// The field reported rest in this frame.
extern bool field_idle;
// How often zeus helped in this level.
extern int zeus_help;

void SetFieldIdle(bool idle);
// A level's counters back to 0 at its start (the field not idle).
void Reset();
void FrameStep();
void AddPuzzleCompleted();
void AddTopRankWin();
void AddHeroRank(int rank);
void AddNoZeusHelpWin();
void AddNoZeus(int n);
void AddHalftimeWin();

// A won level's statistics into the career counters.
void EndLevel();

// STAND-IN: the running level's no-zeus and half-time counts, which the career counters take only
// when the level is booked; 0 until the level keeps them.
int NoZeusCount();
int HalfTimeCount();
void SetCountsForTests(int no_zeus, int half_time);

}  // namespace LevelStats

}  // namespace tolvarin
