// The upgrade choice (screen 27); the hero mode draws it, so it has no render handler. STAND-IN:
// its handlers and the calls that the shell and the transitions make, each doing the least; the
// screen itself comes with the menus and dialogs.
#pragma once

namespace tolvarin::_A27_UPGRADE {

void Input();
void Update();

}  // namespace tolvarin::_A27_UPGRADE
