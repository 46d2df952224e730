/*
 * Empty handlers: the overlay takes no input and draws nothing.
 */
#include "game/screens/a43_help.h"

namespace tolvarin::_A43_HELP {

void Input() {}
void Update() {}
void Render() {}

}  // namespace tolvarin::_A43_HELP
