/*
 * Holds the level's clock, score, gold and summary values as shared globals that other modules
 * read and write directly. Panel calls are recorded in the call log, and of the award calls only
 * AddScore and AddGold change a number. IsAwarding derives its answer from the flight flags and
 * the pending time gain, so whoever sets those must also clear them.
 */
#include "game/level/g_int_timer.h"

#include "game/shell/call_log.h"

namespace tolvarin::_G_INT_TIMER {

bool focus_pause = false;
int level_time_start = 0;
int play_time = 0;
float time_left = 0.0f;
int level_time = 0;
int turns_left = 0;
int turns_total = 0;
int score = 0;
int gold = 0;
int score_number = 0;
int coins_number = 0;
int summary_gold = 0;
int score_prize_gold = 0;
int time_prize_gold = 0;
int total_prize_gold = 0;
int chest_prize_gold = 0;
int gold_number = 0;
int bonus_time_score = 0;
int bonus_time_score_d = 0;
int rank = 0;
std::array<bool, 20> time_flight_used{};
std::array<bool, 50> gold_flight_used{};
bool time_add_pending = false;
bool summary_on = false;
int phase = 0;
CountdownTimer phase_timer;
bool summary_fill_on = false;
float summary_fill_time = 0.0f;
float bonus_nominal_time = 0.0f;
qelt_engine::NodeHandle main;
qelt_engine::NodeHandle fill_active;
qelt_engine::NodeHandle fill_holder;
qelt_engine::NodeHandle fill_up;
qelt_engine::NodeHandle fill_up2;

void Init() { CallLog::Record("_G_INT_TIMER::Init"); }
void Show() { CallLog::Record("_G_INT_TIMER::Show"); }
void Hide() { CallLog::Record("_G_INT_TIMER::Hide"); }
void ShowAgain() { CallLog::Record("_G_INT_TIMER::ShowAgain"); }
void StartEnd() { CallLog::Record("_G_INT_TIMER::StartEnd"); }
void Resume() { CallLog::Record("_G_INT_TIMER::Resume"); }
void Pause() { CallLog::Record("_G_INT_TIMER::Pause"); }
void SpendPuzzleTurn() { CallLog::Record("_G_INT_TIMER::SpendPuzzleTurn"); }
// The value is added at once and the other arguments are ignored: with score at 100, a value of 50
// makes it 150.
void AddScore(int, int value, float, float) { score += value; }
void ShowCoinsPopup(int, int, float, float, int) {}
void AddCombo(int, float, float) {}
void ShowTownsfolkPrize(int, int, float, float) {}
void AddGold(int, int amount, float, float, int) { gold += amount; }
void AddTime(int, int, float, float, int) {}
void BeginTimeAdd(int) {}
void Input() {}
void Update() {}
void Render() {}

// One set flag is enough: if only gold_flight_used[3] is set, the first loop finds nothing and the
// second returns true. With no flight under way, the pending time gain decides.
bool IsAwarding() {
  for (bool used : time_flight_used)
    if (used) return true;
  for (bool used : gold_flight_used)
    if (used) return true;
  return time_add_pending;
}

void ResetForTests() {
  focus_pause = false;
  level_time_start = play_time = level_time = turns_left = turns_total = 0;
  time_left = 0.0f;
  score = gold = score_number = coins_number = 0;
  summary_gold = score_prize_gold = time_prize_gold = total_prize_gold = chest_prize_gold = 0;
  gold_number = bonus_time_score = bonus_time_score_d = rank = 0;
  time_flight_used.fill(false);
  gold_flight_used.fill(false);
  time_add_pending = false;
  summary_on = summary_fill_on = false;
  phase = 0;
  // A newly built timer replaces the old one, so nothing of an earlier phase carries over.
  phase_timer = CountdownTimer();
  summary_fill_time = bonus_nominal_time = 0.0f;
  // Drops this module's hold on the panel nodes, so the handles must be filled again before use.
  main = fill_active = fill_holder = fill_up = fill_up2 = nullptr;
}

}  // namespace tolvarin::_G_INT_TIMER
