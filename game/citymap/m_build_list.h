// The city's buildings. For now only their names by position, which the profile needs: the
// profile's building arrays follow this order. The collection that reads the map's own order from
// different_builds comes with the city map; until then the 36 buildings stand in name order.
#pragma once

#include <string>

namespace tolvarin::_M_BUILD_LIST {

constexpr int kMaxBuilds = 36;

// The name of the building at that position ("build_" and a word); empty outside 0..35.
std::string NameAt(int index);

}  // namespace tolvarin::_M_BUILD_LIST
