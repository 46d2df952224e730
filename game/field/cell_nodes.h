// The names of a cell's nodes as pure functions of its state: the field's builders load what
// these give, and tests read the names without any node.
#pragma once

#include <string>

#include "game/field/game_field.h"

namespace tolvarin {

// The element's node; "" for a kind that has no node (the old node then stays). A stone's
// variant must be drawn already.
std::string ElementNodeName(const _G_GAMEFIELD::CellContent& c, const GemNaming& gems);
std::string TileNodeName(int layers);
std::string LockNodeName(int lockCount);
// At creation: by size and hidden element, "monolit_mega" for a mega monolith, "empty" when gone.
std::string MonolithNodeName(const _G_GAMEFIELD::CellView& v, int hiddenElement);
// After a hit, by size alone; "" while there is no monolith.
std::string HitMonolithNodeName(const _G_GAMEFIELD::CellView& v, int hiddenElement);

}  // namespace tolvarin
