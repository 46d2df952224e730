/*
 * Opens and closes ScreenId::CrashParts and, through free functions that fit the plain function
 * pointers of ScreenEntry, passes the shell's calls on to the one global puzzle object.
 */
#include "game/minigames/crash_puzzle.h"

#include "game/base/call_log.h"
#include "game/base/screen_flags.h"

namespace tolvarin {

CrashPuzzle _P_MAIN;

void CrashPuzzle::Open(const std::string& name) {
  CallLog::Scope log("_P_MAIN::Open", name);
  OpenScreen(ScreenId::CrashParts);
}
void CrashPuzzle::Close() {
  CallLog::Scope log("_P_MAIN::Close");
  CloseScreen(ScreenId::CrashParts);
}
void CrashPuzzle::Input() {}
void CrashPuzzle::Update() {}
void CrashPuzzle::Render() {}

namespace crash_puzzle_screen {
void Input() { _P_MAIN.Input(); }
void Update() { _P_MAIN.Update(); }
void Render() { _P_MAIN.Render(); }
// Assigns over the same object, so pointers and references to _P_MAIN stay valid.
void ResetForTests() { _P_MAIN = CrashPuzzle(); }
}  // namespace crash_puzzle_screen

}  // namespace tolvarin
