// The key and button states a frame reads, latched so that no press falls between two frames.
//
// A back end reports each change of a key as it happens (Set) and takes one snapshot a frame, just
// before the frame function (Snapshot); Input_GetKeyState answers from the snapshot, so the whole
// frame reads the same states. Each snapshot moves a key by at most one change: a press released
// before the next frame reads as held in that frame and as let go in the next, so every click and
// tap counts once, in order. What waits is bounded: at most four changes (two taps) wait, and
// further taps in the same wait are merged away rather than replayed for frames afterwards.
#pragma once

#include <cstdint>

namespace platform {

class KeyLatch {
 public:
  static constexpr int kCodes = 256;

  void Set(int code, bool down);
  void Snapshot();
  // As of the last snapshot.
  bool Get(int code) const { return code >= 0 && code < kCodes && shown_[code]; }
  void Clear();

 private:
  bool held_[kCodes] = {};
  bool shown_[kCodes] = {};
  // Changes of held_ that snapshots have yet to show; odd exactly when shown_ differs from held_.
  std::uint8_t behind_[kCodes] = {};
};

}  // namespace platform
