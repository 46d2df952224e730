// What the small yes/no windows of the player list share: the light small frame with its content,
// the shadow it always draws, and a menu of a yes and a no button.
#pragma once

#include "game/screens/dialog.h"

namespace tolvarin::player_dialogs {

// The small window's effects and sounds; it dims the screen even over the list.
DialogLook SmallLook();

// Frame "win_light_small_2" with the content, the shadow, and the menu with its two buttons bound,
// added last so that the buttons are drawn over the content.
void Build(DialogWindow* window, const char* content, const char* menu, const char* yes,
           void (*on_yes)(), const char* no, void (*on_no)());

}  // namespace tolvarin::player_dialogs
