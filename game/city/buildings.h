// The city's buildings, _M_BUILD_LIST: the 36 static building records and the loops and name
// lookups the rest of the game uses. The buildings' map order is different_builds of m_builds.lua,
// which also orders the profile's building arrays; the start-up reads it (ReadNames) before it
// loads the profile, while the records get their names only in the map's one-time set-up (Init).
//
// Rules easy to break:
// - Updates and drawing run from the first building to the last; input from the last to the
//   first, so that the later building wins where hover areas overlap.
// - A lookup takes the first building of that name; a name no building has changes nothing and
//   gets the defaults (IndexOf 0, the same as the first building: callers that must tell the two
//   apart ask PositionOf).
// - Only the first 36 names of different_builds are kept; more is said once.
#pragma once

#include <string>

#include "platform/hge_vector.h"

namespace tolvarin {
class _M_BUILD;
}

namespace tolvarin::_M_BUILD_LIST {

constexpr int kMaxBuilds = 36;

// different_builds of m_builds.lua into the name list.
void ReadNames();
// The name at that position of different_builds; empty outside the list.
std::string NameAt(int index);
// The position of that name; -1 for a name no building has.
int PositionOf(const std::string& name);
int IndexOf(const std::string& name);
// The number of buildings in use.
int Count();
// Record i (clamped to 0..35).
_M_BUILD& At(int index);

// The names read again and every building set up from the profile.
void Init();
void Input();
void Update();
// Queues the buildings' nodes into the map's draw queue.
void Render();
void RenderCoverTexts();
// Every building reloads its story state (each save point) or its profile state (a map reset).
void ResetAll();
void ReloadAll();

bool IsBuilt(const std::string& name);
// Some building runs an event that a click started; never, until the buildings' events exist.
bool IsClickEventRunning();
void ClearEventChances();
void SetEventChance(const std::string& name, int chance);
// The building's ambient event, as a click with the automatic flag.
void AutoClick(const std::string& name);

int GetCost(const std::string& name, int step);
int GetLastCost(const std::string& name);
// The building's prices, kept in the profile so that later save points leave them.
void SetCosts(const std::string& name, int c1, int c2, int c3);
platform::hgeVector GetShopPos(const std::string& name);
void ShowPreview(const std::string& name, int variant);
void HidePreview(const std::string& name);
void StartConstruction(const std::string& name, int variant);
bool IsConstructing(const std::string& name);
void Restore(const std::string& name);

// For tests: the building AutoClick was last called with, and how often it was called.
const std::string& LastAutoClick();
int AutoClickCount();

// Every record's nodes dropped, at the game's end.
void ReleaseNodes();
// For tests: no names and every record as before Init.
void ResetForTests();

}  // namespace tolvarin::_M_BUILD_LIST
