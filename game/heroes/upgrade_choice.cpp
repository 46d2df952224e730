/*
 * Empty input and update handlers: the upgrade choice reacts to nothing.
 */
#include "game/heroes/upgrade_choice.h"

namespace tolvarin::_A27_UPGRADE {

void Input() {}
void Update() {}

}  // namespace tolvarin::_A27_UPGRADE
