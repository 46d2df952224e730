// A fixture for the shell's own modules: the engine started headless on an empty program folder,
// the game's globals fresh, and frames whose time the test chooses.
#pragma once

#include <gtest/gtest.h>

#include "game/shell/game_reset.h"
#include "qelt_engine/core/qelt_core.h"
#include "tests/support/started_engine_test.h"

namespace tolvarin_test {

class ShellTest : public qelt_test::StartedEngineTest {
 protected:
  void SetUp() override {
    tolvarin::ResetGameForTests();
    qelt_test::StartedEngineTest::SetUp();
  }
  void TearDown() override {
    qelt_test::StartedEngineTest::TearDown();
    tolvarin::ResetGameForTests();
  }

  // One frame of the engine lasting ms milliseconds (the half adds no millisecond of its own).
  void Frame(int ms) {
    hge_->SetFrameDelta((static_cast<float>(ms) + 0.5f) / 1000.0f);
    hge_->StepFrame();
  }
};

}  // namespace tolvarin_test
