/*
 * Keeps one running flag that only SetRunningForTests changes; the frame, effect and sound calls
 * have empty bodies.
 */
#include "game/story/m_crash.h"

namespace tolvarin::_M_CRASH {
namespace {

bool g_running = false;

}  // namespace

void Init() {}
bool IsRunning() { return g_running; }
void Update() {}
void Render() {}
void ResetEffects() {}
void Clear() {}
void StopLoopSounds() {}

void SetRunningForTests(bool running) { g_running = running; }

}  // namespace tolvarin::_M_CRASH
