/*
 * Handlers without a body, so an open screen 46 has no effect.
 */
#include "game/app/screen_46.h"

namespace tolvarin::_A46_UNUSED {

void Input() {}
void Update() {}
void Render() {}

}  // namespace tolvarin::_A46_UNUSED
