/*
 * Input, update and render are empty, so this screen does nothing.
 */
#include "game/trophies/new_trophy_window.h"

namespace tolvarin::_A37_NEW_TROPHY {

void Input() {}
void Update() {}
void Render() {}

}  // namespace tolvarin::_A37_NEW_TROPHY
