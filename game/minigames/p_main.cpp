/*
 * Defines the global puzzle object, whose Open ignores the name passed and, like Close, only
 * switches ScreenId::CrashParts.
 */
#include "game/minigames/p_main.h"

#include "game/shell/screens.h"

namespace tolvarin {

CrashPuzzle _P_MAIN;

void CrashPuzzle::Open(const std::string&) { OpenScreen(ScreenId::CrashParts); }
void CrashPuzzle::Close() { CloseScreen(ScreenId::CrashParts); }
void CrashPuzzle::Input() {}
void CrashPuzzle::Update() {}
void CrashPuzzle::Render() {}

}  // namespace tolvarin
