// The level-start window (screen 35). STAND-IN: its handlers and the calls that the shell and the
// transitions make, each doing the least; the screen itself comes with the level screens.
#pragma once

namespace tolvarin::_A35_LEVELSTART {

void Input();
void Update();
void Render();

}  // namespace tolvarin::_A35_LEVELSTART
