// The trophy tracker's queue of newly earned trophies, which belongs to the active player and is
// saved in the profile. For now only the queue; thresholds, checks and the info popup come with the
// trophies screens.
//
// The queue holds at most kQueueSize ids, each one of the active trophies 0..11, none twice.
#pragma once

#include <array>

namespace tolvarin::_TROPHY_AGENT {

constexpr int kQueueSize = 10;
constexpr int kActiveTrophies = 12;

struct TrophyQueue {
  std::array<int, kQueueSize> ids{};  // TrophyId values, oldest first
  int count = 0;
};

const TrophyQueue& GetNewQueue();
// The caller keeps to the queue's rule (see above).
void SetNewQueue(const TrophyQueue& queue);
// Empties the queue (a new game).
void ClearNew();

}  // namespace tolvarin::_TROPHY_AGENT
