// The field of a level the real game opened, played by a test: a frame of the game with the
// field's own input, update and drawing run on its clock, the log checked for errors, and the
// field given back its own view and input afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "game/field/game_field.h"
#include "qelt_engine/core/qelt_utils.h"
#include "tests/support/game_harness.h"

namespace qelt_test {

inline void FieldFrame(GameHarness& game, tolvarin::_G_GAMEFIELD& field) {
  game.Frames(1);
  const int ms = qelt_engine::GetFrameDeltaMs();
  field.OnMouse(ms);
  field.Update(ms);
  game.hge()->Gfx_BeginScene(0);
  field.Render();
  game.hge()->Gfx_EndScene();
}

// No error among the lines logged from line from on.
inline void ExpectNoErrorLogged(const GameHarness& game, std::size_t from) {
  const std::vector<std::string> lines = game.LogLines();
  for (std::size_t i = from; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].find("| Error"), std::string::npos) << lines[i];
}

// The field's own view, input and random numbers back, its effects stopped.
inline void ReleaseTheField(tolvarin::_G_GAMEFIELD& field) {
  field.SetPorts(nullptr, nullptr, nullptr);
  field.SetInput(nullptr);
  field.StopAllEffects();
}

}  // namespace qelt_test
