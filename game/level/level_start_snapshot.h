// The profile's score and gold at the start of a level (kept in LevelStartProfile), so that a level
// left without being booked gives back what it earned.
//
// STAND-IN: the level start that arms the snapshot, and the level's own score and gold counters,
// come with the level screens; this holds the flag and the revert that the shell calls.
#pragma once

namespace tolvarin {

// Set while a level's start values are held.
extern bool LevelStartArmed;

// Takes the profile's score and gold now, and arms the snapshot.
void ArmLevelStart();
// While armed: the profile's score and gold back to the held values, then disarmed. Otherwise
// nothing.
void RevertLevelEarnings();

}  // namespace tolvarin
