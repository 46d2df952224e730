#include "game/story/a30_reel.h"

namespace tolvarin::_A30_REEL {

bool pending = false;

void Input() {}
void Update() {}
void Render() {}

void ResetForTests() { pending = false; }

}  // namespace tolvarin::_A30_REEL
