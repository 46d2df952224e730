// The level scene. STAND-IN: its set-up at level start only records the call; the scene and its
// state machine come with the level scene.
#pragma once

namespace tolvarin::_G_GAME {

// The HUD panels and the level statistics set up for the level that starts.
void Init();

}  // namespace tolvarin::_G_GAME
