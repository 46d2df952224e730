// A player's hand on the headless back end, for every test that drives the real game: a key held
// for one frame and let go in the next (the game sees each in a frame of its own), a click after
// the mouse has rested, and the quads a texture drew in the last frame.
#pragma once

#include <string>
#include <vector>

#include "platform/hge.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "tests/support/game_harness.h"

namespace qelt_test {

inline void Press(GameHarness& game, int key) {
  game.hge()->KeyDown(key);
  game.Frames(1);
  game.hge()->KeyUp(key);
  game.Frames(1);
}

// The mouse rests on (x, y) for two frames, so that the elements under it place their hit areas,
// then the left button goes down and up.
inline void ClickAt(GameHarness& game, float x, float y) {
  game.hge()->MoveMouse(x, y);
  game.Frames(2);
  Press(game, platform::HGEK_LBUTTON);
}

inline std::vector<platform::hgeQuad> TexturedQuads(const GameHarness& game,
                                                    const std::string& texture) {
  std::vector<platform::hgeQuad> out;
  const qelt_engine::TextureHandle t = qelt_engine::ResourceManager::FindTexture(texture);
  if (!t || t->GetHandle() == 0) return out;
  for (const platform::hgeQuad& q : game.hge()->last_frame_quads())
    if (q.tex == t->GetHandle()) out.push_back(q);
  return out;
}

}  // namespace qelt_test
