// The level's timer, score and gold panel: the tube whose fill sinks with the time left (in
// puzzles, with the turns), the rank icon, the score, gold and coin counters, and everything a
// level pays: pop-ups, pictures that fly to the counters and land, and the count-up of booked score
// and gold into the panel, the profile and the tasks.
//
// Rules easy to break:
// - The panel is not in the Scene: Render draws its trees itself, which also steps their FX.
// - Score and gold are booked into `score` and `gold` and only counted into the profile a step at a
//   time; the booking of a won level and the revert of a lost one read what is still pending.
// - Gold from pickups and time from the field are booked when their flight lands, but the level's
//   statistics count the gold when it is awarded.
// - A level_time of 0 is played untimed (full fill, no countdown); it is never a divisor.
#pragma once

#include <array>
#include <string>

#include "game/base/timers.h"
#include "qelt_engine/core/qelt_vector.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin::_G_INT_TIMER {

constexpr int kGoldFlights = 50;
constexpr int kTimeFlights = 20;
constexpr int kCrashPartFlights = 20;
constexpr int kMaxBubbles = 20;
constexpr int kMaxCrashParts = 20;

// The kinds the callers pass, numbered per operation.
namespace ScoreSource {
constexpr int Chest = 0, Task = 1, Monolith = 2, Field = 5;
}
namespace GoldSource {
constexpr int Chest = 0, Task = 1, Monolith = 2, Tile = 4, Gem = 5, Coin = 6, CoinBunch = 7,
              Phoenix = 8;
}
namespace TimeSource {
constexpr int Task = 0, Field = 2, Chest = 3, Monolith = 4;
}
// The tasks that counted score and gold feed.
constexpr int kTaskScore = 13;
constexpr int kTaskGold = 14;

struct GoldFlight {
  bool used = false;
  int amount = 0;
  int kind = 0;
  int effect_id = -1;
  // The gem or laurel drawn by the panel in the first stage of a two-stage flight.
  qelt_engine::NodeHandle node;
  int stage = 0;
};

struct TimeFlight {
  bool used = false;
  int amount_ms = 0;
  int kind = 0;
  int effect_id = -1;
};

struct CrashPartFlight {
  bool used = false;
  int part = 0;
  int stage = 0;
  qelt_engine::NodeHandle main_node;
  qelt_engine::NodeHandle shadow_node;
  qelt_engine::hgeVector target;
  int main_effect_id = -1;
  int shadow_effect_id = -1;
};

// While set, the countdown and the play time stand still: a hero's power fires, a tip is open, or
// the window has lost the focus during play. focus_pause is the same flag.
extern bool timer_hold;
extern bool& focus_pause;

// Times in ms; in puzzle levels level_time, level_time_start and the turns are turns.
extern int level_time_start;
extern int play_time;
extern float time_left;
extern int level_time;
extern int turns_left;
extern int turns_total;
extern bool running;
extern bool ready;
extern bool untimed;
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
extern int chest_prize_gold;
// Collected in this level so far (booked from score and gold).
extern int gold_number;
// Time gold: time_left / bonus_time_score (ms a step) x bonus_time_score_d (gold a step).
extern float bonus_time_score;
extern int bonus_time_score_d;
// 0 is the top time rank, -1 none.
extern int rank;
// Awards still on their way.
extern std::array<GoldFlight, kGoldFlights> gold_flights;
extern std::array<TimeFlight, kTimeFlights> time_flights;
extern std::array<CrashPartFlight, kCrashPartFlights> crash_flights;
// A time gain being poured into time_left, and what is left of it.
extern bool time_add_pending;
extern float time_add_amount;
extern float add_time_k;
extern bool time_add_shown;
// The low-time warning.
extern int warning_time;
extern int warning_sound_time;
extern bool warning_on;
extern int warning_sound_elapsed;
extern qelt_engine::FX warning_fx;
extern bool is_bonus_file;
// The fill: its rise at the level start, its last height, the puzzle's sinking turns fill.
extern float rise_speed;
extern bool fill_rising;
extern float fill_rise_value;
extern float fill_height;
extern int timer_height;
extern float puzzle_fill;
extern float puzzle_fill_target;
extern int puzzle_fill_state;
extern int puzzle_time;
extern CountdownTimer turn_timer;
// The count-ups and the gold-landing sound's gate.
extern int score_count_state;
extern int gold_count_state;
extern int need_num_score_time;
extern int need_num_score_d;
extern int need_num_gold_time;
extern int need_num_gold_d;
extern bool gold_sound_block;
extern int gold_sound_ms;
// Where flights go.
extern qelt_engine::hgeVector pos_score, pos_gold, pos_time, pos_coins, pos_show, pos_hide;
extern int num_bubbles;
extern int crash_num_parts;
// The panel's phases: the slide-in, the failure slide-out.
extern bool intro_on;
extern bool ending;

// Where counted score and gold reach the tasks panel (kTaskScore or kTaskGold, amount, 0); null
// until the tasks panel takes it.
extern void (*task_progress)(int task_type, int amount, int param);

void Init();
void Show();
void Hide();
void ShowAgain();
void StartEnd();
// The panel's state that the summary shares: its flag and phase (the step of the running state),
// the fill it shows while the time drains, the nominal drain time, and the panel's nodes the
// summary moves or hides.
extern bool summary_on;
extern int phase;
extern CountdownTimer phase_timer;
extern bool summary_fill_on;
extern float summary_fill_time;
extern float bonus_nominal_time;
extern qelt_engine::NodeHandle main;
extern qelt_engine::NodeHandle fill_active;
extern qelt_engine::NodeHandle fill_holder;
extern qelt_engine::NodeHandle fill_up;
extern qelt_engine::NodeHandle fill_up2;
// The panel's counters and the gold icon's holder.
extern qelt_engine::NodeHandle score_text;
extern qelt_engine::NodeHandle gold_text;
extern qelt_engine::NodeHandle coins_text;
extern qelt_engine::NodeHandle gold_icon;
// The end-of-level show on the panel and the results window: its start, its per-frame step
// (called by Update while it runs) and the player's skip.
void StartLevelSummary();
void UpdateSummary();
void SkipSummary();
// The level's clock starts (with the first move) and stops (the view mode).
void Resume();
void Pause();
// A puzzle level spends one turn; the last one ends the level.
void SpendPuzzleTurn();
// Everything a level pays goes through these, with the caller's source kind and the screen point
// of the award.
void AddScore(int kind, int value, float x, float y);
void ShowCoinsPopup(int kind, int amount, float x, float y, int unused = 0);
void AddCombo(int count, float x, float y);
void ShowTownsfolkPrize(int kind, int amount, float x, float y);
void AddGold(int kind, int amount, float x, float y, int variant = 0);
void AddTime(int kind, int amount_ms, float x, float y, int unused = 0);
void BeginTimeAdd(int amount_ms);
void CollectCrashPart(int part, float x, float y);
// The per-frame steps of the awards, in the order Update runs them.
void LandGoldFlights();
void LandTimeFlights();
void LandCrashPartFlights();
void CountUpScore();
void CountUpGold();
// The score and gold counters show score_number and gold_number at once (the booking of a won
// level adds what was still counting up).
void ShowCounters();
void Input();
void Update();
void Render();
void ShowRank();
// True while a flight or a time gain is pending.
bool IsAwarding();

// Every number above back to 0 and every node let go.
void ResetForTests();

}  // namespace tolvarin::_G_INT_TIMER
