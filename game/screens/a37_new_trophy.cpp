/*
 * The window's handlers are empty and hold no state.
 */
#include "game/screens/a37_new_trophy.h"

namespace tolvarin::_A37_NEW_TROPHY {

void Input() {}
void Update() {}
void Render() {}

}  // namespace tolvarin::_A37_NEW_TROPHY
