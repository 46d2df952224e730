#include "game/story/a30_reel.h"

namespace tolvarin::_A30_REEL {

bool pending = false;

void Input() {}
void Update() {}
void Render() {}

}  // namespace tolvarin::_A30_REEL
