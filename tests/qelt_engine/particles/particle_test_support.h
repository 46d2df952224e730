// The particle tests' fixture: the engine started headless, PS (and whatever else a test needs)
// defined by a Lua snippet and loaded into the manager, a frame delta set for the system's updates,
// and a pool of records to emit into without a system.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/particles/qelt_ps_manager.h"
#include "tests/support/started_engine_test.h"

namespace qelt_test {

class ParticleTest : public StartedEngineTest {
 protected:
  void TearDown() override {
    // The engine's Lua state outlives the test: leave no templates to the next one.
    qelt_engine::Lua::State::Instance().DoString("PS = nil; E = nil; A = nil");
    StartedEngineTest::TearDown();
  }

  // Runs the snippet, then loads PS again.
  void LoadPs(const std::string& lua) {
    ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(lua), 0) << lua;
    qelt_engine::PSManager::Clear();
    qelt_engine::PSManager::Init();
  }

  // The frame delta that GetFrameDelta answers until the next frame.
  void SetDelta(float dt) {
    hge_->SetFrameDelta(dt);
    hge_->StepFrame();
    ASSERT_FLOAT_EQ(qelt_engine::GetFrameDelta(), dt);
  }

  qelt_engine::EmitterHandle LoadEmitter(const std::string& table) {
    EXPECT_EQ(qelt_engine::Lua::State::Instance().DoString("E = " + table), 0) << table;
    return qelt_engine::EmitterRegistry().Load(qelt_engine::Lua::State::Instance().GetGlobal("E"));
  }
  qelt_engine::AffectorHandle LoadAffector(const std::string& table) {
    EXPECT_EQ(qelt_engine::Lua::State::Instance().DoString("A = " + table), 0) << table;
    return qelt_engine::AffectorRegistry().Load(qelt_engine::Lua::State::Instance().GetGlobal("A"));
  }
};

// Records to emit into or steer without a system.
struct Pool {
  explicit Pool(int n) : records(n), entries(n) {
    for (int i = 0; i < n; ++i) entries[i] = &records[i];
  }
  int size() const { return static_cast<int>(records.size()); }

  std::vector<qelt_engine::Particle> records;
  std::vector<qelt_engine::Particle*> entries;
};

}  // namespace qelt_test
