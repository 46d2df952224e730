#include "platform/key_latch.h"

namespace platform {
namespace {

// Two whole taps.
constexpr std::uint8_t kMostBehind = 4;

}  // namespace

void KeyLatch::Set(int code, bool down) {
  if (code < 0 || code >= kCodes || held_[code] == down) return;
  held_[code] = down;
  // Dropping a whole tap (two changes) keeps the parity, so the snapshots still end on held_.
  behind_[code] = behind_[code] < kMostBehind ? behind_[code] + 1 : behind_[code] - 1;
}

void KeyLatch::Snapshot() {
  for (int code = 0; code < kCodes; ++code) {
    if (behind_[code] == 0) continue;
    shown_[code] = !shown_[code];
    --behind_[code];
  }
}

void KeyLatch::Clear() { *this = KeyLatch(); }

}  // namespace platform
