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

namespace tolvarin {

enum class ScreenId : int {
  Level = 1,
  MainMenu = 2,
  MapHud = 3,
  InGameMenu = 4,
  Options = 5,
  Heroes = 6,
  Results = 7,
  Tip = 8,
  Players = 9,
  Exit = 10,
  Confirm = 11,
  Credits = 12,
  Logo = 13,
  AbortLevel = 14,
  Unused15 = 15,
  PlayerName = 16,
  DeletePlayer = 17,
  HeroMode = 18,
  HeroGallery = 19,
  Difficulty = 20,
  CloseRequest = 22,
  Comics = 23,
  Trophies = 25,
  Castle = 26,
  Upgrades = 27,
  CityMap = 29,
  MapReel = 30,
  View = 31,
  CrashParts = 32,
  LevelStart = 35,
  LevelFailed = 36,
  NewTrophy = 37,
  MenuOverlay = 43,
  GameHelp = 44,
  Unused46 = 46,
  BuildInfo = 47,
  NewPlayer = 48,
  HeroWin = 49,
};
// Ids run 0..49; those without a name above have flags but no handlers.
constexpr int kScreenCount = 50;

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

// A screen's wish for this frame's cursor, by CURSOR name; called from input and update handlers.
void SetFrameCursor(const std::string& name);

// For tests: called just before each screen handler the dispatchers run.
enum class HandlerKind { Input, Update, Render };
using HandlerTrace = void (*)(ScreenId id, HandlerKind kind);
void SetHandlerTraceForTests(HandlerTrace trace);
// Screens closed, no trace, and the frame cursor forgotten.
void ResetScreensForTests();

}  // namespace tolvarin
