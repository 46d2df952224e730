// A test fixture with the engine started on the headless back end (HeadlessEngine's folders), the
// input snapshot cleared, and a way to count the log lines that carry a text.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_input.h"
#include "tests/support/headless_engine.h"

namespace qelt_test {

class StartedEngineTest : public ::testing::Test {
 protected:
  static bool NoFrame() { return false; }

  void SetUp() override {
    qelt_engine::Input::ResetForTests();
    qelt_engine::Core::SetFrameFunc(frame_func_ != nullptr ? frame_func_ : NoFrame);
    ASSERT_TRUE(qelt_engine::Core::Init(nullptr));
    hge_ = engine_.hge();
    ASSERT_NE(hge_, nullptr);
    hge_->ClearLogLines();
  }

  void TearDown() override {
    qelt_engine::Core::ResetForTests();
    qelt_engine::Input::ResetForTests();
  }

  int CountLogLines(const std::string& text) const {
    const std::vector<std::string>& lines = hge_->log_lines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(),
                      [&text](const std::string& l) { return l.find(text) != std::string::npos; }));
  }

  HeadlessEngine engine_;
  qelt_engine::Core::Callback frame_func_ = nullptr;  // set before SetUp runs
  platform::headless::HgeImpl* hge_ = nullptr;
};

}  // namespace qelt_test
