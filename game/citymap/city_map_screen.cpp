/*
 * Plain functions through which the screen's input, update, render and test reset reach the one
 * global map controller.
 */
#include "game/citymap/city_map_screen.h"

#include "game/citymap/m_build_list.h"
#include "game/citymap/m_main.h"

namespace tolvarin::city_map_screen {

void Input() { _M_MAIN.Input(); }
void Update() { _M_MAIN.Update(); }
void Render() { _M_MAIN.Render(); }
void ResetForTests() { _M_MAIN.ResetForTests(); }
void Release() { _M_BUILD_LIST::ReleaseNodes(); }

}  // namespace tolvarin::city_map_screen
