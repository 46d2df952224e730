#include "game/level/a8_tips.h"

#include "game/shell/call_log.h"
#include "game/shell/screens.h"

namespace tolvarin::_A8_TIPS {

void InputWindow() {}
void UpdateWindow() {}
void RenderWindow() {}

bool IsWindowOpen() { return IsScreenOpen(ScreenId::Tip); }

// The settings are read per tip name; the names come with the tips.
void LoadConfig() {}

void Clear() { CallLog::Record("_A8_TIPS::Clear"); }

}  // namespace tolvarin::_A8_TIPS
