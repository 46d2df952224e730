// The screen registry and the game's per-frame callbacks: which screens are open, the fixed orders
// in which their input, update and render handlers run, the focus, exit and window-mode callbacks,
// and the cursor a frame asks for.
//
// Rules easy to break:
// - A screen is only three flags; OpenScreen and CloseScreen set or clear all three together,
//   while the dispatchers read them one by one, at the moment each handler is due (a handler that
//   opens or closes a screen changes what runs after it in the same frame).
// - Screen 47, else screen 22, takes all input while its input flag is set.
// - No screen gets input while the window has no focus or a transition covers the picture; the
//   snapshot and frame-rate keys still work during the covering.
#pragma once

#include <string>

#include "game/base/screen_entry.h"

namespace tolvarin {

// Set while a modal window already dims the screen; each modal window saves it on opening and
// puts it back on closing.
extern bool ModalFlag;
// Set by the in-level dialogs while the level is paused.
extern bool LevelPausedFlag;
// Set while the window has no focus.
extern bool FocusLostFlag;
// The cursor asked for in this frame, and the one last pushed on the cursor stack.
extern std::string WantedCursorName;
extern std::string AppliedCursorName;

void ClearScreens();
void OpenScreen(ScreenId id);
void CloseScreen(ScreenId id);
bool IsScreenOpen(ScreenId id);
bool IsScreenInputOn(ScreenId id);
bool IsScreenUpdateOn(ScreenId id);
bool IsScreenRenderOn(ScreenId id);

// The engine's frame and render callbacks (results not used).
bool GameFrame();
bool GameRender();
void DispatchInput();

bool OnFocusLost();
bool OnFocusGain();
// True lets the window close.
bool OnExitRequest();
// True allows the switch between window and full screen; the way into a window only when the
// desktop holds it.
bool OnWindowModeRequest();

// The fixed orders in which the dispatchers visit the screens, by id. The exclusive ones take all
// input, the first whose input flag is set alone, and are in no input order.
FixedList<int> InputOrder();
FixedList<int> ExclusiveInputScreens();
FixedList<int> UpdateOrder();
FixedList<int> RenderOrder();

// A screen's wish for this frame's cursor, by CURSOR name; called from input and update handlers.
void SetFrameCursor(const std::string& name);

// For tests: called just before each screen handler the dispatchers run.
enum class HandlerKind { Input, Update, Render };
using HandlerTrace = void (*)(ScreenId id, HandlerKind kind);
void SetHandlerTraceForTests(HandlerTrace trace);
// Screens closed, no trace, and the frame cursor forgotten.
void ResetScreensForTests();

}  // namespace tolvarin
