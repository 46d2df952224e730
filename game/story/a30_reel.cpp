/*
 * Logs the calls made to the map reel and keeps the last name and a count for tests. Start opens
 * no window, while Finish closes it and hands control back to the map.
 */
#include "game/story/a30_reel.h"

#include "game/citymap/a3_map.h"
#include "game/citymap/m_main.h"
#include "game/shell/call_log.h"
#include "game/shell/screens.h"
#include "game/story/save_points.h"

namespace tolvarin::_A30_REEL {
namespace {

std::string g_last_started;
int g_starts = 0;

}  // namespace

void Input() {}
void Update() {}
void Render() {}

void Start(const std::string& name) {
  CallLog::Record("_A30_REEL::Start", name);
  PendingReel.armed = false;
  g_last_started = name;
  ++g_starts;
}

void Close() { CloseScreen(ScreenId::MapReel); }

void Continue() { CallLog::Record("_A30_REEL::Continue"); }

void Finish() {
  CallLog::Record("_A30_REEL::Finish");
  CloseScreen(ScreenId::MapReel);
  // Unlike Close, this also clears the button filter and the reel flags, without which the HUD
  // would stay restricted.
  _M_MAIN.Enable();
  _A3_MAP::buttonFilter.clear();
  _A3_MAP::reelRunning = false;
  _A3_MAP::suspended = false;
  _A3_MAP::StartMinigameTimer(true);
}

const std::string& LastStarted() { return g_last_started; }
int StartCount() { return g_starts; }

void ResetForTests() {
  g_last_started.clear();
  g_starts = 0;
}

}  // namespace tolvarin::_A30_REEL
