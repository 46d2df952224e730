// The guide's two small choices that every behaviour uses, without nodes: the weighted pick over
// a quest list and the memory of his recent picks, which keeps him from repeating a quest or a
// group of lines within his last three picks of a kind.
//
// The rule easy to break: a pick of -1 (nothing enabled, or every weight 0) is remembered like any
// other value, and the third pick stands even when it is recent.
#pragma once

#include <array>
#include <functional>

namespace tolvarin::edip {

inline constexpr int kPickEntries = 50;
inline constexpr int kMemories = 15;
inline constexpr int kMemorySize = 10;
// Of each memory only the first three are compared and shifted.
inline constexpr int kRecentKept = 3;
inline constexpr int kMaxPicks = 3;

struct PickBuffer {
  std::array<bool, kPickEntries> enabled{};
  std::array<int, kPickEntries> weight{};
};

// randomBelow(a, b): an integer in [a, b - 1], a when b - a is below 2.
using RandomBelowFn = std::function<int(int, int)>;

// The index 0..49 of an enabled entry chosen by weight, or -1.
int WeightedPick(const PickBuffer& buffer, const RandomBelowFn& randomBelow);

// The build weight W split between build good and build bad by the standing and missing counts
// (each at most 4) of the status's builds_done list of length T.
struct BuildSplit {
  int good = 0;
  int bad = 0;
};
inline constexpr int kBuildsCounted = 4;
BuildSplit SplitBuildWeight(int weight, int standing, int missing, int listLength);

class RecentPicks {
 public:
  RecentPicks() { Clear(); }
  // The first three ints of every memory = -1.
  void Clear();
  bool IsNotRecent(int memory, int value) const;
  // pick() up to three times while its result is recent in the memory; the last stands and is
  // remembered. A memory out of 0..14 is not remembered: the first pick stands.
  int Pick(int memory, const std::function<int()>& pick);
  const std::array<int, kMemorySize>& memory(int m) const {
    return memories_[static_cast<std::size_t>(m)];
  }

 private:
  std::array<std::array<int, kMemorySize>, kMemories> memories_{};
};

}  // namespace tolvarin::edip
