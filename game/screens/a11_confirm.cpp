/*
 * Three handlers with empty bodies, which keep no state.
 */
#include "game/screens/a11_confirm.h"

namespace tolvarin::_A11_CONFIRM {

void Input() {}
void Update() {}
void Render() {}

}  // namespace tolvarin::_A11_CONFIRM
