/*
 * Leaves the olive tree's calls empty except SetCityTree, which sets is_city_tree in
 * CurrentProfile.
 */
#include "game/city/olive_tree.h"

#include "game/profile/player_profile.h"

namespace tolvarin::_M_OLIVE {

void Init() {}
void Input() {}
void Render() {}
void RenderCoverText() {}
void Refresh() {}
void Reset() {}
void SetCityTree() { CurrentProfile.is_city_tree = true; }

}  // namespace tolvarin::_M_OLIVE
