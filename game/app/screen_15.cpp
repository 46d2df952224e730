/*
 * Empty handlers: the screen takes no input, changes nothing and draws nothing.
 */
#include "game/app/screen_15.h"

namespace tolvarin::_A15_UNUSED {

void Input() {}
void Update() {}
void Render() {}

}  // namespace tolvarin::_A15_UNUSED
