/*
 * Measures time from the engine's frame delta for countdown timers and one game-wide tick, and
 * wraps the engine's random generator. UpdateTick sets the flag that IsTickFrame and TickChance
 * read for the rest of the frame, so it must run before them.
 */
#include "game/base/timers.h"

#include <cmath>

#include "qelt_engine/core/qelt_utils.h"

namespace tolvarin {
namespace {

int g_tick_accumulator = 0;
bool g_tick = false;

}  // namespace

void CountdownTimer::Start(int ms) {
  running = true;
  done = false;
  elapsed = 0;
  duration = ms;
}

void CountdownTimer::StartRandom(int min, int max) { Start(RandomBelow(min, max)); }

void CountdownTimer::Restart() {
  running = true;
  done = false;
  elapsed = 0;
}

void CountdownTimer::Finish() {
  running = false;
  done = true;
  elapsed = duration;
}

void CountdownTimer::SkipToEnd() { elapsed = duration; }

bool CountdownTimer::Update() { return Advance(qelt_engine::GetFrameDeltaMs()); }

bool CountdownTimer::Advance(int ms) {
  // A timer that was never started also answers true here, while its done flag stays false.
  if (!running) return true;
  elapsed += ms;
  if (elapsed > duration) {
    running = false;
    done = true;
    return true;
  }
  return false;
}

void ResetTick() {
  g_tick_accumulator = 0;
  g_tick = false;
}

void UpdateTick() {
  // A 70 ms frame from zero ticks and keeps 37, so the next frame ticks too, however short it is.
  g_tick_accumulator += qelt_engine::GetFrameDeltaMs();
  if (g_tick_accumulator >= kTickMs) {
    // At most one tick a frame: a long frame leaves its rest for the frames after it.
    g_tick_accumulator -= kTickMs;
    g_tick = true;
  } else {
    g_tick = false;
  }
}

bool IsTickFrame() { return g_tick; }

bool TickChance(int n, int k) {
  if (!g_tick) return false;
  return n < 2 || qelt_engine::RandomInt(0, n - 1) == k;
}

// The upper bound is exclusive: (3, 5) draws 3 or 4, while (3, 4) and the reversed (3, 1) both
// give 3.
int RandomBelow(int a, int b) { return a < b - 1 ? qelt_engine::RandomInt(a, b - 1) : a; }

qelt_engine::hgeVector RandomPointFromCorner(float x1, float y1, float x2, float y2) {
  const int w = static_cast<int>(std::fabs(x2 - x1));
  const int h = static_cast<int>(std::fabs(y2 - y1));
  const float dx = w >= 2 ? static_cast<float>(qelt_engine::RandomInt(0, w - 1)) : 0.0f;
  const float dy = h >= 2 ? static_cast<float>(qelt_engine::RandomInt(0, h - 1)) : 0.0f;
  return qelt_engine::hgeVector(x1 + dx, y1 + dy);
}

}  // namespace tolvarin
