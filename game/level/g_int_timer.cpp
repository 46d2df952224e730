#include "game/level/g_int_timer.h"

namespace tolvarin::_G_INT_TIMER {

bool focus_pause = false;

}  // namespace tolvarin::_G_INT_TIMER
