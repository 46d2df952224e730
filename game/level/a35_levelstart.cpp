#include "game/level/a35_levelstart.h"

namespace tolvarin::_A35_LEVELSTART {

void Input() {}
void Update() {}
void Render() {}

}  // namespace tolvarin::_A35_LEVELSTART
