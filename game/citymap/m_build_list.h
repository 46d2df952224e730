// The city's buildings. For now their names by position, which the profile needs: the profile's
// building arrays follow this order. The collection that reads the map's own order from
// different_builds comes with the city map; until then the 36 buildings stand in name order.
// STAND-IN: the calls the city map makes each frame and at its resets, each doing the least; a
// building stands when the profile's is_map_build says so.
#pragma once

#include <string>

namespace tolvarin::_M_BUILD_LIST {

constexpr int kMaxBuilds = 36;

// The name of the building at that position ("build_" and a word); empty outside 0..35.
std::string NameAt(int index);
// The position of that name; -1 for a name no building has.
int PositionOf(const std::string& name);
// The position of that name; 0, the first building's, for a name no building has (callers that
// must tell the two apart ask PositionOf).
int IndexOf(const std::string& name);

void Init();
void Input();
void Update();
// Queues the buildings' nodes into the map's draw queue.
void Render();
void RenderCoverTexts();
// Every building reloads its story state (each save point) or its profile state (a map reset).
void ResetAll();
void ReloadAll();

// The building of that name stands restored; false for a name no building has.
bool IsBuilt(const std::string& name);
// The third variant's price, cost_gold[name][3] of m_builds.lua; 0 for a building it lacks.
int GetLastCost(const std::string& name);
// Some building runs an event that a click started.
bool IsClickEventRunning();
// The building's ambient event, as a click with the automatic flag.
void AutoClick(const std::string& name);

// For tests: the building AutoClick was last called with, and how often it was called.
const std::string& LastAutoClick();
int AutoClickCount();
void ResetForTests();

}  // namespace tolvarin::_M_BUILD_LIST
