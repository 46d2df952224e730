#include "game/level/g_int_timer.h"

namespace tolvarin::_G_INT_TIMER {

bool focus_pause = false;
int level_time_start = 0;
int play_time = 0;
float time_left = 0.0f;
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

void ResetForTests() {
  focus_pause = false;
  level_time_start = play_time = turns_left = turns_total = 0;
  time_left = 0.0f;
  score = gold = score_number = coins_number = 0;
  summary_gold = score_prize_gold = time_prize_gold = total_prize_gold = 0;
}

}  // namespace tolvarin::_G_INT_TIMER
