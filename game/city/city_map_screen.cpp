/*
 * Plain functions that pass each screen call on to the map's global objects, in the form kScreen's
 * entry takes.
 */
#include "game/city/city_map_screen.h"

#include "game/city/buildings.h"
#include "game/city/city_map.h"

namespace tolvarin::city_map_screen {

void Input() { _M_MAIN.Input(); }
void Update() { _M_MAIN.Update(); }
void Render() { _M_MAIN.Render(); }
void ResetForTests() { _M_MAIN.ResetForTests(); }
void Release() { _M_BUILD_LIST::ReleaseNodes(); }

}  // namespace tolvarin::city_map_screen
