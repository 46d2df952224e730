/*
 * Logs Clear and Add calls without starting anything; IsRunning is false until SetRunningForTests
 * changes it, so the answer doesn't depend on what was added.
 */
#include "game/story/disasters.h"

#include "game/base/call_log.h"

namespace tolvarin::_M_CRASH {
namespace {

bool g_running = false;

}  // namespace

void Init() {}
bool IsRunning() { return g_running; }
void Update() {}
void Render() {}
void ResetEffects() {}
void Clear() { CallLog::Record("_M_CRASH::Clear"); }
void Add(const std::string& name, int tout) {
  CallLog::Record("_M_CRASH::Add", name + ", " + std::to_string(tout));
}
void StopLoopSounds() {}

void SetRunningForTests(bool running) { g_running = running; }

}  // namespace tolvarin::_M_CRASH
