// The hidden treasures of the city map, _M_TREASURE. STAND-IN: the calls the city map makes each
// frame and at its resets, each doing nothing; the treasures come with the city map's objects.
#pragma once

namespace tolvarin::_M_TREASURE {

void Init();
void Input();
// Queues the treasures' nodes into the map's draw queue.
void Render();
// Places the treasures anew only when the level changed.
void Refresh();
// Always places them anew.
void Place();

}  // namespace tolvarin::_M_TREASURE
