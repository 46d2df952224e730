/*
 * Keeps the profile's score and gold from a level's start so that they can be put back once, until
 * ArmLevelStart runs again.
 */
#include "game/level/level_start_snapshot.h"

#include "game/shell/player_profile.h"

namespace tolvarin {

bool LevelStartArmed = false;

void ArmLevelStart() {
  LevelStartProfile.score = CurrentProfile.score;
  LevelStartProfile.gold = CurrentProfile.gold;
  LevelStartArmed = true;
}

void RevertLevelEarnings() {
  if (!LevelStartArmed) return;
  CurrentProfile.score = LevelStartProfile.score;
  CurrentProfile.gold = LevelStartProfile.gold;
  LevelStartArmed = false;
}

}  // namespace tolvarin
