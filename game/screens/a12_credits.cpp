/*
 * The handlers do nothing, so no input is taken here.
 */
#include "game/screens/a12_credits.h"

namespace tolvarin::_A12_CREDITS {

void Input() {}
void Update() {}
void Render() {}

}  // namespace tolvarin::_A12_CREDITS
