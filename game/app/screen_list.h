// Every screen of the game that has handlers, each by the entry its own header declares. The
// frame's dispatch, the game's shutdown and the tests' reset read this list; a new screen is
// added here and nowhere else in the shell.
#pragma once

#include "game/base/screen_entry.h"

namespace tolvarin {

FixedList<ScreenEntry> ScreenList();

}  // namespace tolvarin
