// A fixture for the shell's own modules: the engine started headless on an empty program folder,
// the game's globals fresh, and frames whose time the test chooses.
//
// The engine's interpreter lives as long as the process, and a test before this one may have run
// data into it (the default data's FX and NODES tables, say); each shell test starts on the
// globals the interpreter held before the first test ran, or a window effect defined by some
// earlier test's data would hold this test's windows open.
#pragma once

#include <gtest/gtest.h>

#include "game/app/game_reset.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/support/started_engine_test.h"

namespace tolvarin_test {

// Notes the interpreter's globals before any test runs; Restore drops every value added since
// but functions, which the engine may have registered once for good.
class FirstLuaGlobals : public ::testing::Environment {
 public:
  void SetUp() override {
    qelt_engine::Lua::State::Instance().DoString(
        "qelt_test_first_globals = {}\n"
        "for name in pairs(_G) do qelt_test_first_globals[name] = true end\n"
        "qelt_test_first_globals.qelt_test_first_globals = true");
  }
  static void Restore() {
    qelt_engine::Lua::State::Instance().DoString(
        "if qelt_test_first_globals then\n"
        "  for name, value in pairs(_G) do\n"
        "    if not qelt_test_first_globals[name] and type(value) ~= 'function' then\n"
        "      _G[name] = nil\n"
        "    end\n"
        "  end\n"
        "end");
  }
};
inline ::testing::Environment* const kFirstLuaGlobals =
    ::testing::AddGlobalTestEnvironment(new FirstLuaGlobals);

class ShellTest : public qelt_test::StartedEngineTest {
 protected:
  void SetUp() override {
    tolvarin::ResetGameForTests();
    FirstLuaGlobals::Restore();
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
