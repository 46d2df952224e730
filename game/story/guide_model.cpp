/*
 * Draws the guide's random choices by weight and keeps the stores they draw from, without nodes or
 * global state. WeightedPick and ChooseBehaviourKind share one scheme: add up the weights, draw a
 * number below the total and take the first entry whose running sum exceeds it. The random source
 * is handed in by the caller, so the same draws give the same choices. RecentPicks wraps such a
 * pick and repeats it while the value is still remembered. The lists and text sets have a fixed
 * size; when full they overwrite their last place or drop the input instead of growing.
 */
#include "game/story/guide_model.h"

#include <algorithm>

#include "game/base/geometry.h"
#include "game/base/unset.h"

namespace tolvarin::edip {

int WeightedPick(const PickBuffer& buffer, const RandomBelowFn& randomBelow) {
  int total = 0;
  for (int i = 0; i < kPickEntries; ++i)
    if (buffer.enabled[static_cast<std::size_t>(i)])
      total += buffer.weight[static_cast<std::size_t>(i)];
  // A total of 0 or 1 needs no draw: with 1 the single weighted entry wins at r = 0, with 0 no
  // running sum exceeds r and the result is -1.
  const int r = total < 2 ? 0 : randomBelow(0, total);
  int sum = 0;
  for (int i = 0; i < kPickEntries; ++i) {
    if (!buffer.enabled[static_cast<std::size_t>(i)]) continue;
    sum += buffer.weight[static_cast<std::size_t>(i)];
    // The strict comparison keeps an entry of weight 0 from winning. Weights 0, 3, 2 give sums 0,
    // 3, 5, so r = 0 takes index 1 and r = 3 takes index 2.
    if (r < sum) return i;
  }
  return -1;
}

BuildSplit SplitBuildWeight(int weight, int standing, int missing, int listLength) {
  const int s = std::min(standing, kBuildsCounted);
  const int m = std::min(missing, kBuildsCounted);
  if (s <= 0 && m <= 0) return {};
  if (s <= 0) return {0, weight};
  if (m <= 0) return {weight, 0};
  // Standing and missing buildings come from the list, so it is never empty here; the check keeps
  // a divisor from data from reaching zero all the same.
  if (listLength <= 0) return {};
  // Integer division drops fractions, and the two shares need not add up to the weight: weight 40
  // with 3 standing, 2 missing and a list of 7 gives 17 and 11.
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
  // The first pick is already made, so n counts calls: two more at most.
  for (int n = 1; n < kMaxPicks && !IsNotRecent(memory, value); ++n) value = pick();
  auto& m = memories_[static_cast<std::size_t>(memory)];
  // The oldest value moves first; in the other order m[0] would be copied into all the places.
  m[2] = m[1];
  m[1] = m[0];
  m[0] = value;
  return value;
}

int FillListEntry(EdipQuestList& list, int next, const std::string& quest, int weight) {
  const std::size_t at = static_cast<std::size_t>(std::min(next, kPickEntries - 1));
  list.enabled[at] = true;
  list.quest[at] = quest;
  list.weight[at] = weight;
  return next + 1;
}

int PriorityEntry(const EdipQuestList& list) {
  int best = -1;
  for (int i = 0; i < kPickEntries; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    // Both bounds are exclusive, so entries of weight 100 or 199 do not count as pending.
    if (!list.enabled[k] || list.weight[k] <= 100 || list.weight[k] >= 199) continue;
    if (best < 0 || list.weight[k] < list.weight[static_cast<std::size_t>(best)]) best = i;
  }
  return best;
}

const TextGroup& EdipTextSet::group(int g) const {
  const int last = capacity() - 1;
  return groups_[static_cast<std::size_t>(std::clamp(g, 0, last))];
}

void EdipTextSet::AppendDefault(const TextGroup& g) {
  if (count_ >= capacity()) return;
  groups_[static_cast<std::size_t>(count_++)] = g;
}

void EdipTextSet::AppendCounted(const TextGroup& g) {
  const int last = capacity() - 1;
  // The last group lies outside the count. With a capacity of 50 the count stops at 49, and each
  // further group overwrites index 49, which group(49) still returns.
  if (count_ < last) {
    groups_[static_cast<std::size_t>(count_++)] = g;
  } else {
    groups_[static_cast<std::size_t>(last)] = g;
  }
}

// Groups past the copied count keep the lines they had.
void EdipTextSet::CopyFrom(const EdipTextSet& other) {
  count_ = std::min(other.count_, capacity());
  for (int i = 0; i < count_; ++i)
    groups_[static_cast<std::size_t>(i)] = other.groups_[static_cast<std::size_t>(i)];
}

const char* BehaviourLabel(EdipBehaviour b) {
  switch (b) {
    case EdipBehaviour::kPoint: return "point";
    case EdipBehaviour::kActive: return "active";
    case EdipBehaviour::kMonolog: return "monolog";
    case EdipBehaviour::kBuildGood: return "build good";
    case EdipBehaviour::kBuildBad: return "build bad";
    case EdipBehaviour::kTemp: return "temp";
    case EdipBehaviour::kIdle: return "idle";
    case EdipBehaviour::kMenuActive: return "menu active";
    case EdipBehaviour::kMenuMonolog: return "menu monolog";
    case EdipBehaviour::kNone:
    case EdipBehaviour::kMenuTemp: break;
  }
  return "";
}

EdipBehaviour ChooseBehaviourKind(const ChoiceInput& in, const RandomBelowFn& randomBelow) {
  const EdipWeights& w = in.weights;
  struct Band {
    int weight;
    EdipBehaviour kind;
  };
  if (!in.menuOpen) {
    if (in.priorityPending) return EdipBehaviour::kPoint;
    const Band bands[] = {{w.active, EdipBehaviour::kActive},
                          {w.monolog, EdipBehaviour::kMonolog},
                          {w.buildGood, EdipBehaviour::kBuildGood},
                          {w.buildBad, EdipBehaviour::kBuildBad},
                          {w.temp, EdipBehaviour::kTemp},
                          {in.idleElapsed ? w.idle : 0, EdipBehaviour::kIdle}};
    int total = 0;
    for (const Band& b : bands) total += b.weight;
    // With active 30, monolog 20 and temp 10 the total is 60; r = 50 passes the bounds 30 and 50,
    // and temp takes it at 60.
    const int r = total < 2 ? 0 : randomBelow(0, total);
    int bound = 0;
    for (const Band& b : bands) {
      bound += b.weight;
      if (r < bound) return b.kind;
    }
    return EdipBehaviour::kNone;
  }
  const Band bands[] = {{in.menuActive, EdipBehaviour::kMenuActive},
                        {in.menuMonolog, EdipBehaviour::kMenuMonolog},
                        {w.temp, EdipBehaviour::kMenuTemp}};
  int total = 0;
  for (const Band& b : bands) total += b.weight;
  int r = total < 2 ? 0 : randomBelow(0, total);
  // Temp is the last band, so the highest r always lands in it: 5, 5 and 10 give r = 19 and the
  // bounds 5, 10, 20.
  if (w.temp > 0) r = total - 1;
  int bound = 0;
  for (const Band& b : bands) {
    bound += b.weight;
    if (r < bound) return b.kind;
  }
  return EdipBehaviour::kNone;
}

MinRectTarget NearestTarget(const float (*rects)[4], int n, float x, float y) {
  MinRectTarget t{false, x, y};
  int best = 5000;
  for (int i = 0; i < n; ++i) {
    const float* r = rects[i];
    const qelt_engine::hgeVector p = NearestPointOnRect(x, y, r[0], r[1], r[2], r[3]);
    // The unset value in both coordinates is read as lying inside this rectangle, which ends the
    // search whatever the earlier ones gave.
    if (p.x == static_cast<float>(kUnset) && p.y == static_cast<float>(kUnset)) {
      t = {true, x, y};
      return t;
    }
    // A rectangle 5000 or more away is never taken; if none is nearer, the target stays at x, y
    // with inside false.
    const int d = IntDistanceF(x, y, p.x, p.y);
    if (d < best) {
      best = d;
      t.x = p.x;
      t.y = p.y;
    }
  }
  if (best < 5) t = {true, x, y};
  return t;
}

}  // namespace tolvarin::edip
