/*
 * Handlers that do nothing, whatever the screen's state.
 */
#include "game/screens/a15_unused.h"

namespace tolvarin::_A15_UNUSED {

void Input() {}
void Update() {}
void Render() {}

}  // namespace tolvarin::_A15_UNUSED
