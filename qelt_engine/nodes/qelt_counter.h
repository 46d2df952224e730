// A frame counter from the Lua table COUNTER: which animation frame an animated image shows and for
// how long. It plays a range of frames forward or backward, wraps or bounces at the ends, gives
// each frame a fixed or random duration (drawn anew at every end of the range), replays inner
// loops ("subcycles") a random number of times and can stop after reaching a frame a number of
// times.
//
// Time is whole milliseconds of the platform's frame time. A duration must be exceeded, not just
// reached, before the frame advances, and every frame lasts at least 1 ms, so that data with zero
// durations cannot hold a step in its loop. Frame numbers are 0 to 99; any other current frame
// takes the duration of frame 0.
#pragma once

#include <string>

namespace qelt_engine {

class Counter {
 public:
  static constexpr int kMaxFrames = 100;
  static constexpr int kMaxSubcycles = 100;
  static constexpr int kNoStopFrame = -10000;

  Counter() = default;

  // COUNTER[name]; without such a table an Error line and the counter stays unloaded.
  void Load(const std::string& name);
  // Advances by this frame's time; nothing when unloaded or finished.
  void Step();

  // All 0 while unloaded.
  int GetFrame() const { return loaded_ ? current_ : 0; }
  int GetPreviousFrame() const { return loaded_ ? previous_ : 0; }
  float GetFrameDuration() const;
  float GetElapsed() const { return loaded_ ? static_cast<float>(elapsed_) : 0.0f; }
  bool IsFinished() const { return finished_; }
  bool IsLoaded() const { return loaded_; }
  int GetCompletedPasses() const { return passes_; }

 private:
  struct Subcycle {
    int first = 0, last = 0, repeat_min = 0, repeat_max = 0;
  };

  void RandomizeDurations();
  void PickSubcycle();
  // One frame on; true when the counter has just finished.
  bool Advance();
  int Duration(int frame) const;

  Subcycle subcycles_[kMaxSubcycles];
  int subcycle_count_ = 0;
  bool loaded_ = false;
  int min_duration_[kMaxFrames] = {};
  int max_duration_[kMaxFrames] = {};
  int duration_[kMaxFrames] = {};
  int default_min_ = 0, default_max_ = 0;
  int loop_mode_ = 0;  // 0 wrap, 1 bounce; anything else runs past the end
  int direction_ = 0;  // 0 forward, 1 backward
  int first_ = 0, last_ = 0;
  int start_ = 0;
  int current_ = 0, previous_ = 0;
  int stop_frame_ = kNoStopFrame, stop_count_ = 0;
  int frames_per_step_ = 0;
  int backward_percent_ = 100;
  int active_subcycle_ = -1;  // an index into subcycles_, or -1
  int repeats_left_ = 0;
  int elapsed_ = 0;
  int stop_hits_ = 0;
  bool finished_ = false;
  int passes_ = 0;
};

}  // namespace qelt_engine
