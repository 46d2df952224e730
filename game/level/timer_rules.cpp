/*
 * Works out the numbers behind the timer panel from its arguments alone, keeping no state of its
 * own. PourTime and CountUpStep advance a structure that the caller owns and passes again each
 * frame; the other functions just return a result.
 */
#include "game/level/timer_rules.h"

#include <algorithm>
#include <boost/format.hpp>
#include <cmath>

namespace tolvarin {

TimerFill PlaceTimerFill(const TimerFillInput& in) {
  TimerFill out;
  const float tube = static_cast<float>(in.timer_height);
  if (in.puzzle) {
    out.fill_height = in.puzzle_fill;
    out.visible = std::max(std::min(in.puzzle_fill, tube), 2.0f);
    return out;
  }
  // Turning a level time of 0 or less into a full tube here also keeps it out of the division
  // below.
  const bool untimed = in.untimed || in.level_time <= 0;
  const float percent =
      untimed ? 100.0f : in.shown_time * 100.0f / static_cast<float>(in.level_time);
  out.fill_height = tube * percent * 0.01f;
  out.visible = std::max(std::min(out.fill_height, tube), 2.0f);
  if (!in.fill_rising && in.dark_per > 0.0f && percent < in.dark_per) {
    out.darkened = true;
    // The shade falls in a straight line: with dark_k 0.5 and dark_per 20, a fill at 10 percent
    // gets 1 - (0.5 - 0.25) = 0.75.
    out.shade = 1.0f - (in.dark_k - percent * in.dark_k / in.dark_per);
  }
  return out;
}

PictureRect CutFillPicture(const PictureRect& full, float visible) {
  const float rows = std::max(std::min(visible, full.height), 0.0f);
  // y grows downwards, so the top edge moves down by the rows cut off: a picture at y 10 and 100
  // high, with 30 visible, is drawn from y 80.
  return {full.x, full.y + full.height - rows, full.width, rows};
}

int LevelTimeFor(const std::string& mode, int ttime, bool supertime_on, float supertime) {
  int level_time = mode == "puzzle" ? ttime : ttime * 1000;
  // The fraction is dropped: 25 turns at a factor of 1.5 give 37.
  if (supertime_on) level_time = static_cast<int>(static_cast<float>(level_time) * supertime);
  return level_time;
}

float BonusTimeScoreFor(const float (&by_difficulty)[3], int difficulty) {
  return difficulty >= 0 && difficulty <= 2 ? by_difficulty[difficulty] : by_difficulty[1];
}

bool CountsDown(const std::string& mode, bool timed) {
  return mode == "bonus" || (timed && (mode == "normal" || mode == "crash"));
}

float CountdownFactor(float time_left, int level_time, int green_per, int red_per, float green_mult,
                      float red_mult) {
  if (level_time <= 0) return 1.0f;
  const int p = static_cast<int>(time_left * 100.0f / static_cast<float>(level_time));
  float factor = 1.0f;
  if (p < green_per) factor = green_mult;
  // Tested after green, so red wins where both limits are passed. The percentage is already cut to
  // a whole number, so 29.9 counts as below 30.
  if (p < red_per) factor = red_mult;
  return factor;
}

void PourTime(TimePour& pour, int frame_ms, float add_time_k, int level_time) {
  if (!pour.pending) return;
  float d = static_cast<float>(frame_ms) * add_time_k;
  pour.amount -= d;
  if (pour.amount <= 0.0f) {
    pour.pending = false;
    // The amount is now 0 or negative, so this takes back the overshoot: 100 left and a step of
    // 160 leave -60, and exactly 100 is poured.
    d += pour.amount;
    pour.amount = 0.0f;
  }
  pour.time_left = std::min(pour.time_left + d, static_cast<float>(level_time));
}

int CountUpStep(CountUp& count, int frame_ms, int step_ms, int d) {
  if (count.pending <= 0) return 0;
  step_ms = std::max(step_ms, 1);
  d = std::max(d, 1);
  int added = 0;
  count.state_ms += frame_ms;
  // Time left over stays for the next frame. With 25 pending, d 10, steps of 20 ms and a frame of
  // 70 ms, three steps add 30 and the last gives 5 back, so 25 is returned.
  while (count.state_ms > step_ms) {
    count.state_ms -= step_ms;
    added += d;
    count.pending -= d;
    if (count.pending <= 0) {
      added += count.pending;
      count.pending = 0;
      count.state_ms = 0;
      break;
    }
  }
  return added;
}

int FlightDistance(float x0, float y0, float x1, float y1) {
  const double dx = std::min(std::fabs(static_cast<double>(x1) - x0), 1999.0);
  const double dy = std::min(std::fabs(static_cast<double>(y1) - y0), 1999.0);
  return static_cast<int>(std::floor(std::sqrt(dx * dx + dy * dy)));
}

float FlightClockRate(int d, int len1, int len2, float k1, float k2) {
  if (d <= len1) return k1;
  if (d >= len2) return k2;
  // Reached only when len1 < d < len2, so the divisor is above 0.
  return k1 + static_cast<float>(d - len1) * (k2 - k1) / static_cast<float>(len2 - len1);
}

std::string DebugTimerText(int play_time_ms) {
  const int s = play_time_ms / 1000;
  const int m = s / 60;
  const int n = s % 60;
  const char* pattern =
      m < 10 ? (n < 10 ? "0%1%:0%2%" : "0%1%:%2%") : (n < 10 ? "%1%:0%2%" : "%1%:%2%");
  return (boost::format(pattern) % m % n).str();
}

}  // namespace tolvarin
