/*
 * Gives the city map's treasure calls bodies that do nothing.
 */
#include "game/city/treasures.h"

namespace tolvarin::_M_TREASURE {

void Init() {}
void Input() {}
void Render() {}
void Refresh() {}
void Place() {}

}  // namespace tolvarin::_M_TREASURE
