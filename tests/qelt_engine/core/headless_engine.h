// A test fixture that starts the engine on the headless back end with its folders in a temporary
// directory, and shuts it down afterwards.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/hge_impl.h"
#include "platform/hge.h"
#include "platform/os.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_input.h"

namespace qelt_test {

// Tests derive from this and drive the engine through hge_. Core and Input keep their state
// outside the fixture, so both are reset before and after each test.
class HeadlessEngineTest : public ::testing::Test {
 protected:
  static bool NoFrame() { return false; }

  void SetUp() override {
    qelt_engine::Core::ResetForTests();
    qelt_engine::Input::ResetForTests();
    platform::SelectBackend(platform::Backend::Headless);
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/qelt_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    std::filesystem::create_directories(dir_ + "/data");
    std::filesystem::create_directories(dir_ + "/program");
    std::filesystem::create_directories(dir_ + "/run");
    // The folders must be redirected before Init, which already reads and writes files in them.
    platform::os::Overrides& o = platform::os::TestOverrides();
    o.data_home = dir_ + "/data";
    o.program_path = dir_ + "/program/";
    o.runtime_dir = dir_ + "/run";
    // Init fails without a frame function, so a test that gives none gets NoFrame.
    qelt_engine::Core::SetFrameFunc(frame_func_ != nullptr ? frame_func_ : NoFrame);
    ASSERT_TRUE(qelt_engine::Core::Init(nullptr));
    hge_ = platform::headless::Current();
    ASSERT_NE(hge_, nullptr);
    // Drops the start-up lines, so CountLogLines sees just what the test itself causes.
    hge_->ClearLogLines();
  }

  void TearDown() override {
    qelt_engine::Core::ResetForTests();
    qelt_engine::Input::ResetForTests();
    platform::os::TestOverrides() = platform::os::Overrides();
    // With an error code remove_all does not throw, so a leftover folder cannot fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // The log lines so far that contain text.
  int CountLogLines(const std::string& text) const {
    const std::vector<std::string>& lines = hge_->log_lines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(),
                      [&text](const std::string& l) { return l.find(text) != std::string::npos; }));
  }

  qelt_engine::Core::Callback frame_func_ = nullptr;  // set before SetUp runs
  platform::headless::HgeImpl* hge_ = nullptr;
  std::string dir_;
};

}  // namespace qelt_test
