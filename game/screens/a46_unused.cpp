/*
 * Input, update and render all do nothing here.
 */
#include "game/screens/a46_unused.h"

namespace tolvarin::_A46_UNUSED {

void Input() {}
void Update() {}
void Render() {}

}  // namespace tolvarin::_A46_UNUSED
