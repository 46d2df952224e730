// The level's timer panel. STAND-IN: its focus-pause flag, which the shell's focus callbacks set
// and clear, and the numbers that the booking of a level reads (time played, the limit, the
// pending score and gold, the prize gold of the last booking); the panel that counts them comes
// with the level scene.
#pragma once

namespace tolvarin::_G_INT_TIMER {

// While set, the level timer does not run (the window has lost the focus during play).
extern bool focus_pause;

// Times in ms; in puzzle levels level_time_start is the number of turns.
extern int level_time_start;
extern int play_time;
extern float time_left;
extern int turns_left;
extern int turns_total;
// Booked in this level but not yet counted into the profile.
extern int score;
extern int gold;
extern int score_number;
extern int coins_number;
// The gold of the last booking: collected, for the score, for the time left, and their sum.
extern int summary_gold;
extern int score_prize_gold;
extern int time_prize_gold;
extern int total_prize_gold;

// Every number above back to 0 (focus_pause too).
void ResetForTests();

}  // namespace tolvarin::_G_INT_TIMER
