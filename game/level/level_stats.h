// The level statistics. STAND-IN: only the career play-time counter that the game frame advances
// in every screen; the statistics come with the level screens.
#pragma once

namespace tolvarin {

// Adds this frame's GetFrameDeltaMs to the career play time.
void AddPlayTime();
// Milliseconds counted so far (long, so that a long career does not wrap).
long long CareerPlayTimeMs();
void ResetPlayTimeForTests();

}  // namespace tolvarin
