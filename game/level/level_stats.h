// The level statistics. STAND-IN: the career play-time counter that the game frame advances in
// every screen, the bonus chests of the running level that the win log reads, and the end of a
// level's statistics, which only records the call; the statistics come with the level scene.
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

// A won level's statistics into the career counters.
void EndLevel();

// STAND-IN: the running level's no-zeus and half-time counts, which the career counters take only
// when the level is booked; 0 until the level keeps them.
int NoZeusCount();
int HalfTimeCount();
void SetCountsForTests(int no_zeus, int half_time);

}  // namespace LevelStats

}  // namespace tolvarin
