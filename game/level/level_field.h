// The game's one field as the level runs it: GameField() drawing through a GameFieldView that
// lives from a level's start to its close.
//
// Rule easy to break: the view holds the cell nodes and the pools' nodes, whose pictures belong to
// the level's resource group; it goes at the level's close, before that group is unloaded, and at
// the game's end, before the engine goes, never at static destruction.
#pragma once

#include "game/level/field_view.h"

namespace tolvarin {

// The field's view port: made on first use and kept until ReleaseGameFieldView. The field's HUD
// and random stay as they are (a test may have given its own).
GameFieldView& AttachGameFieldView();
// The field back on the null view, and every node of the view let go.
void ReleaseGameFieldView();
// The view while one is attached, else null.
GameFieldView* AttachedGameFieldView();

}  // namespace tolvarin
