// The level's timer panel. STAND-IN: its focus-pause flag, which the shell's focus callbacks set
// and clear, the numbers that the booking of a level reads (time played, the limit, the time left
// and its gold rate, the pending score and gold, the prize gold of the last booking), the flights
// and time gain that keep the level from being idle, and the calls the level scene makes, which
// only record themselves; the panel that counts and draws comes with the HUD.
#pragma once

#include <array>

#include "game/shell/timers.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin::_G_INT_TIMER {

// While set, the level timer does not run (the window has lost the focus during play).
extern bool focus_pause;

// Times in ms; in puzzle levels level_time_start is the number of turns.
extern int level_time_start;
extern int play_time;
extern float time_left;
extern int level_time;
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
extern int chest_prize_gold;
// Collected in this level so far (booked from score and gold).
extern int gold_number;
// Time gold: time_left / bonus_time_score x bonus_time_score_d.
extern int bonus_time_score;
extern int bonus_time_score_d;
// 0 is the top time rank.
extern int rank;
// Awards still on their way: the time and gold flights, a time gain not yet counted.
extern std::array<bool, 20> time_flight_used;
extern std::array<bool, 50> gold_flight_used;
extern bool time_add_pending;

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
// The end-of-level show on the panel and the results window: its start, its per-frame step
// (called by Update while it runs) and the player's skip.
void StartLevelSummary();
void UpdateSummary();
void SkipSummary();
// The level's clock starts (with the first move).
void Resume();
// The level's clock stops (the view mode).
void Pause();
// A puzzle level spends one turn; the last one ends the level.
void SpendPuzzleTurn();
// Everything a level pays goes through these, with the caller's source kind and the screen point
// of the award. STAND-IN: score and gold are booked at once, nothing shows.
void AddScore(int kind, int value, float x, float y);
void ShowCoinsPopup(int kind, int amount, float x, float y, int unused = 0);
void AddCombo(int count, float x, float y);
void ShowTownsfolkPrize(int kind, int amount, float x, float y);
void AddGold(int kind, int amount, float x, float y, int variant = 0);
void AddTime(int kind, int amount_ms, float x, float y, int unused = 0);
void BeginTimeAdd(int amount_ms);
void Input();
void Update();
void Render();
// True while a flight or a time gain is pending.
bool IsAwarding();

// Every number above back to 0 (focus_pause too).
void ResetForTests();

}  // namespace tolvarin::_G_INT_TIMER
