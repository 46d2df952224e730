/*
 * Empty handlers: the dialog neither reacts to input nor draws.
 */
#include "game/screens/a10_exit.h"

namespace tolvarin::_A10_EXIT {

void Input() {}
void Update() {}
void Render() {}

}  // namespace tolvarin::_A10_EXIT
