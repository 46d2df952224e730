/*
 * Draws an index by weight, splits the build weight and remembers recent picks, with randomness
 * supplied by the caller. RecentPicks calls whatever pick function it is given, so it can wrap
 * WeightedPick or another draw.
 */
#include "game/story/m_edip_model.h"

#include <algorithm>

namespace tolvarin::edip {

int WeightedPick(const PickBuffer& buffer, const RandomBelowFn& randomBelow) {
  int total = 0;
  for (int i = 0; i < kPickEntries; ++i)
    if (buffer.enabled[static_cast<std::size_t>(i)])
      total += buffer.weight[static_cast<std::size_t>(i)];
  const int r = total < 2 ? 0 : randomBelow(0, total);
  int sum = 0;
  for (int i = 0; i < kPickEntries; ++i) {
    if (!buffer.enabled[static_cast<std::size_t>(i)]) continue;
    sum += buffer.weight[static_cast<std::size_t>(i)];
    // Each enabled entry owns as many values of r as its weight: weights 2 and 3 give index 0 for
    // r = 0 or 1 and index 1 for r = 2 to 4.
    if (r < sum) return i;
  }
  return -1;
}

BuildSplit SplitBuildWeight(int weight, int standing, int missing, int listLength) {
  const int s = std::min(standing, kBuildsCounted);
  const int m = std::min(missing, kBuildsCounted);
  if (s <= 0 && m <= 0) return {};
  // With only one kind of building present, that side gets the whole weight, undivided by the list
  // length.
  if (s <= 0) return {0, weight};
  if (m <= 0) return {weight, 0};
  // Standing and missing buildings come from the list, so it is never empty here; the check keeps
  // a divisor from data from reaching zero all the same.
  if (listLength <= 0) return {};
  return {weight * s / listLength, weight * m / listLength};
}

void RecentPicks::Clear() {
  for (auto& m : memories_)
    for (int i = 0; i < kRecentKept; ++i) m[static_cast<std::size_t>(i)] = -1;
}

bool RecentPicks::IsNotRecent(int memory, int value) const {
  if (memory < 0 || memory >= kMemories) return true;
  const auto& m = memories_[static_cast<std::size_t>(memory)];
  for (int i = 0; i < kRecentKept; ++i)
    if (m[static_cast<std::size_t>(i)] == value) return false;
  return true;
}

int RecentPicks::Pick(int memory, const std::function<int()>& pick) {
  int value = pick();
  if (memory < 0 || memory >= kMemories) return value;
  for (int n = 1; n < kMaxPicks && !IsNotRecent(memory, value); ++n) value = pick();
  auto& m = memories_[static_cast<std::size_t>(memory)];
  // Shifting from the oldest place down keeps the last three values, newest first.
  m[2] = m[1];
  m[1] = m[0];
  m[0] = value;
  return value;
}

}  // namespace tolvarin::edip
