// What the small yes/no windows of the player list share: the light small frame with its content,
// the shadow it always draws, and a menu of a yes and a no button.
#pragma once

#include "game/base/screen_flags.h"
#include "game/ui/dialog.h"

namespace tolvarin::player_dialogs {

// The small window's effects and sounds; it dims the screen even over the list.
DialogLook SmallLook();

// Frame "win_light_small_2" with the content, the shadow, and the menu with its two buttons bound,
// added last so that the buttons are drawn over the content.
void Build(DialogWindow* window, const char* content, const char* menu, const char* yes,
           void (*on_yes)(), const char* no, void (*on_no)());

// The player list's yes/no question on `screen`: built and appearing, the list taking no input
// until it has closed.
void OpenQuestion(DialogWindow* window, ScreenId screen, const char* content, const char* menu,
                  const char* yes, void (*on_yes)(), const char* no, void (*on_no)());
// Its frame: once the closing has ended, the modal state and the list come back and the screen
// closes.
void UpdateQuestion(DialogWindow* window, ScreenId screen);

}  // namespace tolvarin::player_dialogs
