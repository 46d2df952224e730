#include "game/screens/a17_player_delete.h"

namespace tolvarin::_A17_PLAYER_DELETE {

void Input() {}
void Update() {}
void Render() {}

}  // namespace tolvarin::_A17_PLAYER_DELETE
