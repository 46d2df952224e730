// Whole-millisecond game time and the game's random helpers: one-shot countdown timers that their
// owners poll each frame, the game-wide 33 ms tick, and random draws over the engine's one
// generator.
//
// Rules easy to break:
// - Everything counts GetFrameDeltaMs (truncated), so a frame under a millisecond advances nothing;
//   a timer ends in the first frame in which its summed time exceeds its duration strictly.
// - RandomBelow and RandomPointFromCorner draw nothing when a range holds one value: the shared
//   random sequence must not move then.
#pragma once

#include "qelt_engine/core/qelt_vector.h"

namespace tolvarin {

struct CountdownTimer {
  bool running = false;
  int elapsed = 0;   // ms
  int duration = 0;  // ms
  bool done = false;

  void Start(int ms);
  // Start with a duration of RandomBelow(min, max).
  void StartRandom(int min, int max);
  // From 0 again, keeping the duration.
  void Restart();
  void Finish();
  // Elapsed = duration, flags kept: the timer ends at its next update with a positive frame time.
  void SkipToEnd();
  // One frame; true while the timer is not running (once it has ended, every call).
  bool Update();
  // Update with a frame time the caller hands in.
  bool Advance(int ms);
  bool IsRunning() const { return running; }
};

constexpr int kTickMs = 33;

void ResetTick();
// Once per frame, by the game frame.
void UpdateTick();
bool IsTickFrame();
// On a tick frame: true when n < 2, else when RandomInt(0, n - 1) == k. Always false between ticks.
bool TickChance(int n, int k);

// RandomInt(a, b - 1) when a < b - 1; otherwise a, without drawing.
int RandomBelow(int a, int b);
// A random whole-pixel offset inside the box's width and height, always added to the first corner.
qelt_engine::hgeVector RandomPointFromCorner(float x1, float y1, float x2, float y2);

}  // namespace tolvarin
