/*
 * Two empty handlers, for input and update only.
 */
#include "game/screens/a27_upgrade.h"

namespace tolvarin::_A27_UPGRADE {

void Input() {}
void Update() {}

}  // namespace tolvarin::_A27_UPGRADE
