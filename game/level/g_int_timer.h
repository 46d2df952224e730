// The level's timer panel. STAND-IN: only its focus-pause flag, which the shell's focus callbacks
// set and clear; the panel comes with the level screens.
#pragma once

namespace tolvarin::_G_INT_TIMER {

// While set, the level timer does not run (the window has lost the focus during play).
extern bool focus_pause;

}  // namespace tolvarin::_G_INT_TIMER
