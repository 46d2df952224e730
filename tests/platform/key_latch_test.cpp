/*
 * Feeds key changes to a KeyLatch between snapshots and checks what Get reports after them. Set
 * records a change, Snapshot moves the visible state on by one change at most, and Get reads that
 * state. A change that does not fit waits for a later snapshot, so a tap shorter than a frame is
 * still seen.
 */
#include "platform/key_latch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

constexpr int kKey = 0x41;

// Each string is what happens to one key before a snapshot ('d' down, 'u' up); the expected
// text is what the snapshots show, one letter a frame ('D' held, '-' not).
struct LatchCase {
  std::string name;
  std::vector<std::string> before_each_frame;
  std::string shown;
};

TEST(KeyLatch, EverySnapshotMovesAKeyByAtMostOneChange) {
  const std::vector<LatchCase> cases = {
      {"held across frames", {"d", "", "", "u", ""}, "DDD--"},
      {"a tap within one frame", {"du", "", ""}, "D--"},
      {"a held key let go and pressed again within one frame", {"d", "ud", "", ""}, "D-DD"},
      {"a tap in each of two frames", {"du", "du", "", "", ""}, "D-D--"},
      {"two taps within one frame", {"dudu", "", "", "", ""}, "D-D--"},
      {"more taps within one frame merge into two", {"dududu", "", "", "", ""}, "D-D--"},
      {"a press repeated while held", {"d", "dd", "u"}, "DD-"},
      {"an up without its down", {"u", ""}, "--"},
  };
  for (const LatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    KeyLatch latch;
    std::string shown;
    // With "dudu" before the first snapshot, four snapshots play it out as D, -, D, -, though the
    // later entries are empty.
    for (const std::string& changes : c.before_each_frame) {
      for (const char change : changes) latch.Set(kKey, change == 'd');
      latch.Snapshot();
      shown += latch.Get(kKey) ? 'D' : '-';
    }
    EXPECT_EQ(shown, c.shown);
  }
}

TEST(KeyLatch, KeysAreLatchedApartAndOnlyInsideTheTable) {
  KeyLatch latch;
  latch.Set(1, true);
  latch.Set(1, false);
  latch.Set(2, true);
  EXPECT_FALSE(latch.Get(1)) << "nothing shows before a snapshot";
  latch.Snapshot();
  EXPECT_TRUE(latch.Get(1));
  EXPECT_TRUE(latch.Get(2));
  EXPECT_FALSE(latch.Get(3));
  latch.Snapshot();
  EXPECT_FALSE(latch.Get(1));
  EXPECT_TRUE(latch.Get(2));

  // kCodes is itself outside the table, so it probes the upper bound exactly, as -1 does the
  // lower.
  for (const int code : {-1, KeyLatch::kCodes, 1000}) {
    latch.Set(code, true);
    latch.Snapshot();
    EXPECT_FALSE(latch.Get(code)) << code;
  }
  // Key 2 is still down here; Clear hides it at once, without a snapshot.
  latch.Clear();
  EXPECT_FALSE(latch.Get(2));
  latch.Snapshot();
  EXPECT_FALSE(latch.Get(2)) << "cleared keys are let go, not replayed";
}

}  // namespace
}  // namespace platform
