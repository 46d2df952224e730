/*
 * Empty handlers; calling them changes nothing.
 */
#include "game/screens/a20_dif.h"

namespace tolvarin::_A20_DIF {

void Input() {}
void Update() {}
void Render() {}

}  // namespace tolvarin::_A20_DIF
