// The level summary on the timer panel and the results window: after a won normal or bonus level
// the gold collected flies into the window's gold row, the score counts down while its gold counts
// up and flies into the score row, the time left drains while its gold counts up and flies into the
// time row (a bonus level lands its chests' gold there instead), and the total lands last while the
// panel slides out. The player's skip ends it at once (the window lands the rows itself).
//
// Rules easy to break:
// - The step runs only while summary_on is set, from the panel's update; phase 11 is the end,
//   reached by the show or by a skip.
// - The time row drains time_left in bonus_nominal_time ms of frames whatever its amount; a win
//   with no time left ends the row at once. Divisors from the data (ls_score_inc_mult,
//   bonus_nominal_time, bonus_time_score) of 0 or less never divide: the score row takes one step,
//   the time drains in one frame, and no time step is counted.
// - The flying captions live in the results window's pool; the step waits for them to be gone,
//   and a caption without an animation is gone at once.
#pragma once

#include <memory>

#include "platform/hge_vector.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace tolvarin::_G_INT_TIMER {

// The captions that count up and fly into the window (nt_a7_ls_gold, nt_a7_ls_score,
// nt_a7_ls_time); the panel's render draws them.
extern std::shared_ptr<qelt_engine::TextNode> summary_gold_text;
extern std::shared_ptr<qelt_engine::TextNode> summary_score_text;
extern std::shared_ptr<qelt_engine::TextNode> summary_time_text;
// The panel's score and gold counters (nt_g_int_score, nt_g_int_gold) that the summary counts down
// and hides; the panel's set-up hands them over. Empty: nothing is shown on them.
extern std::shared_ptr<qelt_engine::TextNode> summary_score_counter;
extern std::shared_ptr<qelt_engine::TextNode> summary_gold_counter;

// The flying caption's id in the results window's pool (-1: none).
extern int summary_effect;
// Time gathered toward the next score step, and the step interval (ms).
extern int summary_step_ms;
extern int ls_score_inc_time;
extern int score_gold_step;
extern int score_step;
extern int score_gold_shown;
extern int score_left;
extern int time_gold_shown;
extern float summary_time_drained;
extern float summary_time_counted;
extern float summary_drain_speed;

extern platform::hgeVector pos_ls_normal_gold_start;
extern platform::hgeVector pos_ls_normal_gold_end;
extern platform::hgeVector pos_ls_notime_gold_end;
extern platform::hgeVector pos_ls_normal_score_start;
extern platform::hgeVector pos_ls_normal_score_end;
extern platform::hgeVector pos_ls_notime_score_end;
extern platform::hgeVector pos_ls_normal_time_end;

// max(1, amount / mult), integer division; a mult of 0 or less gives the whole amount in one step.
int SummaryStep(int amount, int mult);

// The summary's own members as before the first level.
void ResetSummaryForTests();

}  // namespace tolvarin::_G_INT_TIMER
