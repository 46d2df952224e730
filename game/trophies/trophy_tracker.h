// The trophy tracker: game code raises a career counter of the profile and calls Check, which
// queues the trophy when its next star is reached; the trophies screen takes the queue one by one
// and awards the stars. For the eight level trophies a short popup shows over the running level.
//
// Rules easy to break:
// - The queue holds at most kQueueSize ids, each one of the active trophies 0..11, none twice; it
//   belongs to the active player and is saved in the profile.
// - Thresholds are keyed by TrophyId, not by the order a25_treasures' tables are read in.
// - Ids 8 and 9 are tested on the career counter plus the running level's count: the level adds
//   its count to the career only when it is booked, after the test.
// - A star level outside -1..2 counts as no star yet.
#pragma once

#include <array>

namespace tolvarin::_TROPHY_AGENT {

constexpr int kQueueSize = 10;
constexpr int kActiveTrophies = 12;
constexpr int kTrophyIds = 18;
constexpr int kStars = 3;
constexpr int kInfoTrophies = 8;  // ids 0..7 show the popup

enum TrophyId : int {
  kMonolith = 0,
  kGem = 1,
  kTile = 2,
  kPhoenix = 3,
  kCoin = 4,
  kChip = 5,
  kHero = 6,
  kChest = 7,
  kNoZeus = 8,
  kPuzzle = 9,
  kMTreasure = 10,
  kBuildContract = 11,
  kBonusChest = 12,
  kHeroRank = 13,
  kMinigame = 14,
  kBuild = 15,
  kHeroOpen = 16,
  kCastle = 17,
};

struct TrophyQueue {
  std::array<int, kQueueSize> ids{};  // TrophyId values, oldest first
  int count = 0;
};

const TrophyQueue& GetNewQueue();
// The caller keeps to the queue's rule (see above).
void SetNewQueue(const TrophyQueue& queue);
// Empties the queue (a new game).
void ClearNew();
bool HasNew();
// The oldest queued id, taken out; -1 when the queue is empty.
int PopNew();

// Reads the thresholds from GameLua's a25_treasures (once, at start-up) and loads the popup. A
// trophy table that is missing gives thresholds of 0, with a log line.
void Load();
// The threshold of a trophy (TrophyId 0..17) for a star (0..2); 0 outside those ranges.
int Threshold(int id, int star);

// The popup's nodes (re)loaded; at every match-3 level start.
void LoadInfoNodes();
// After the counter of id has been raised: queues the trophy when its next star is reached.
void Check(int id);
// Draws the popup while it shows; it ends with its animation.
void RenderInfo();
bool IsInfoShown();

// The next star of an active trophy (2 at three stars), and the counter and threshold the
// trophies screen shows as its progress.
struct Progress {
  int next = 0;
  int current = 0;
  int needed = 0;
};
Progress GetProgress(int id);
// Star level -1..2 of an active trophy in the profile; any other stored value reads -1.
int StarLevel(int id);

// Nothing queued, no popup, no nodes, thresholds 0.
void ResetForTests();

}  // namespace tolvarin::_TROPHY_AGENT
