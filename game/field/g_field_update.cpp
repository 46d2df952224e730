#include "game/field/g_gamefield.h"

namespace tolvarin {

// STAND-IN: the appearance branch only; the chains, the fall and the refill come with the play.
void _G_GAMEFIELD::Update(int frameMs) {
  if (UpdateAppearance(frameMs)) {
    fieldIdle = false;
    return;
  }
  fieldIdle = true;
}

}  // namespace tolvarin
