/*
 * The input, update and render handlers are all empty.
 */
#include "game/screens/a16_player.h"

namespace tolvarin::_A16_PLAYER {

void Input() {}
void Update() {}
void Render() {}

}  // namespace tolvarin::_A16_PLAYER
