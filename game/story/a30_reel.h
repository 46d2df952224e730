// The map reel window (screen 30). STAND-IN: its pending-reel flag and its handlers, which do
// nothing; the reels come with the story.
#pragma once

namespace tolvarin::_A30_REEL {

// A save point named a reel that starts when the map HUD next opens.
extern bool pending;

void Input();
void Update();
void Render();

}  // namespace tolvarin::_A30_REEL
