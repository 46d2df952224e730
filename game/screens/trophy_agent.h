// The trophy tracker's queue of newly earned trophies, which belongs to the active player and is
// saved in the profile, and the trophies' thresholds from a25_treasures. For now only these; the
// checks and the info popup come with the trophies screens.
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

// The counters that trophies watch, in the order of their a25_treasures tables.
constexpr int kThresholdTables = 18;
constexpr int kStars = 3;

// Reads the thresholds from GameLua's a25_treasures (once, at start-up). A trophy table that is
// missing gives thresholds of 0, with a log line.
void Load();
// The threshold of a counter (0..17) for a star (0..2); 0 outside those ranges.
int Threshold(int table, int star);

// STAND-IN: records the call; the trophy pop-up's nodes are built at each match-3 level start.
void LoadInfoNodes();
// Newly earned trophies wait in the queue.
bool HasNew();
// STAND-IN: draws nothing; the trophy pop-up over the level comes with the trophies screens.
void RenderInfo();
// STAND-IN: records the call and checks nothing; the checks come with the trophies screens.
void Check(int trophy_id);

}  // namespace tolvarin::_TROPHY_AGENT
