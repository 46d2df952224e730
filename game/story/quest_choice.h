// The quest choice rule shared by the townspeople and the city map's building events. Pure: the
// caller builds the candidates and supplies the draw, so the rule is tested by tables.
//
// Rule easy to break: a priority weight (101..198) beats everything and the smallest wins; weight
// 100 is the default and beats any draw; the draw runs only when neither exists, so a caller's
// random sequence is untouched by a fixed pick.
#pragma once

#include <climits>

namespace tolvarin {

struct QuestCandidate {
  int weight = 0;
  bool eligible = false;
};

constexpr bool IsPriorityWeight(int weight) { return weight > 100 && weight < 199; }

// The index of the chosen candidate, or -1 when none is (nothing eligible, or no weight to draw
// by). draw(total) must give a number in 0 .. total - 1.
template <typename Draw>
int PickQuest(const QuestCandidate* entries, int count, Draw&& draw) {
  int best = -1;
  for (int i = 0; i < count; ++i) {
    const QuestCandidate& e = entries[i];
    if (e.eligible && IsPriorityWeight(e.weight) && (best < 0 || e.weight < entries[best].weight))
      best = i;
  }
  if (best >= 0) return best;
  for (int i = 0; i < count; ++i)
    if (entries[i].eligible && entries[i].weight == 100) return i;
  // Weights come from data: a sum past int must not wrap into a valid-looking draw.
  long long total = 0;
  for (int i = 0; i < count; ++i)
    if (entries[i].eligible) total += entries[i].weight;
  if (total <= 0) return -1;
  const long long r = draw(static_cast<int>(total > INT_MAX ? INT_MAX : total));
  long long running = 0;
  for (int i = 0; i < count; ++i) {
    if (!entries[i].eligible) continue;
    running += entries[i].weight;
    if (r < running) return i;
  }
  return -1;
}

}  // namespace tolvarin
