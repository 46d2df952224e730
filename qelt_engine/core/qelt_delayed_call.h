// Callbacks run once after a delay, advanced by their owner once per frame.
//
// Delays are given in milliseconds and counted down in float seconds of the frame delta. A callback
// may add entries to the same queue while it runs: they are appended and reached by the same pass,
// so an entry added with 0 ms fires in that very update. Time counts only while the owner updates.
#pragma once

#include <functional>
#include <vector>

namespace qelt_engine {

struct DelayedCall {
  float seconds_left = 0.0f;
  std::function<void()> callback;
};

class DelayedCallQueue {
 public:
  // A delay of 0 or less fires at the next update. An empty callback is counted but calls nothing.
  void Add(const std::function<void()>& callback, int delay_ms);
  // A negative dt stands for this frame's delta.
  void Update(float dt);
  void Clear() { calls_.clear(); }
  bool IsEmpty() const { return calls_.empty(); }
  int GetCount() const { return static_cast<int>(calls_.size()); }

 private:
  std::vector<DelayedCall> calls_;
};

}  // namespace qelt_engine
