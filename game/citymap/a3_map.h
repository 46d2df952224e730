// The map HUD (screen 3). For now only its disaster flag, which a new game clears; the window comes
// with the city map.
#pragma once

namespace tolvarin::_A3_MAP {

// The disaster music plays ("music_map_danger"); map objects hold back while it is set.
extern bool danger;

}  // namespace tolvarin::_A3_MAP
