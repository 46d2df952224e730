// What a level books into the player's profile: its start (data, resources, HUD, field,
// background, tasks, and a snapshot of score and gold), its win (progress, statistics, story,
// saved files, gameplay log), the giving back of its earnings when it is lost, the prizes of a
// bonus level's chests and the developer shortcuts of the city map.
//
// Rules easy to break:
// - The snapshot is given back at most once per start: the first win or revert disarms it.
// - A level that did not load books nothing: StartLevel takes no snapshot and sets up nothing,
//   and the shortcuts leave the profile as it was.
#pragma once

#include <string>

namespace tolvarin {

void StartLevel();
void WinLevel();
// The profile's score and gold held as this level's start values.
void ArmLevelSnapshot();
// While armed: score and gold back to the start values, the timer panel's pending ones to 0.
void RevertLevelEarnings();
// The prize of the next chest of a bonus level; past the list, its last prize again.
int NextBonusChestPrize();

// The developer shortcuts: the current level won with its value in gold; the chapter finished
// (its buildings restored, the final level won); the final level of the last chapter won.
void AutoWinLevel();
void FinishChapter();
void FinishGame();

// "mm:ss / mm:ss (percent)" of a level win, "NOTIME " before it for a relaxed level; a limit of
// 0 counts as 1.
std::string LevelWinTimeText(int played_ms, int limit_ms, bool timed);

}  // namespace tolvarin
