// The olive tree of the city map, _M_OLIVE. STAND-IN: the calls the city map makes each frame and
// at its resets, each doing nothing; the tree comes with the city map's objects.
#pragma once

namespace tolvarin::_M_OLIVE {

void Init();
void Input();
// Queues the tree's nodes into the map's draw queue.
void Render();
void RenderCoverText();
void Refresh();
void Reset();
// The olive tree becomes available to the player.
void SetCityTree();

}  // namespace tolvarin::_M_OLIVE
