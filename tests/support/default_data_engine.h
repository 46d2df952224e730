// A test fixture with the engine (not the game) started on the default data, linked into
// HeadlessEngine's program folder: a frame and a render function of the test's choosing, by default
// one that updates and draws the nodes the test shows, and the log's problem lines counted.
//
// The shown nodes are let go before the engine resets, so that none outlives the resources it
// draws with; a fixture of its own that holds nodes lets them go before calling TearDown here.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/headless/hge_impl.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/nodes/qelt_node.h"
#include "tests/support/headless_engine.h"

namespace qelt_test {

class DefaultDataEngineTest : public ::testing::Test {
 protected:
  static constexpr const char* kDefaultData = QELT_SOURCE_DIR "/data";

  DefaultDataEngineTest() { engine_.UseDefaultData(); }

  // A fixture that needs other callbacks, or a setting made before Core::Init, overrides SetUp and
  // calls StartEngine itself.
  void SetUp() override { StartEngine(); }
  void TearDown() override {
    Shown().clear();
    qelt_engine::Core::ResetForTests();
  }

  static bool NoFrame() { return false; }
  static bool DrawShown() {
    for (const qelt_engine::NodeHandle& node : Shown()) qelt_engine::UpdateAndDrawTree(node);
    return false;
  }

  void StartEngine(qelt_engine::Core::Callback frame = NoFrame,
                   qelt_engine::Core::Callback render = DrawShown) {
    qelt_engine::Input::ResetForTests();
    qelt_engine::Core::SetFrameFunc(frame);
    qelt_engine::Core::SetRenderFunc(render);
    ASSERT_TRUE(qelt_engine::Core::Init(nullptr));
    hge_ = engine_.hge();
  }

  // DrawShown draws the node from the next frame on, after those shown before it.
  static qelt_engine::NodeHandle Show(const qelt_engine::NodeHandle& node) {
    Shown().push_back(node);
    return node;
  }

  // The log lines that hold any of the texts; with `report`, each is also a failure of the test.
  int CountLines(std::initializer_list<const char*> texts, bool report = false) const {
    int n = 0;
    for (const std::string& line : hge_->log_lines())
      for (const char* text : texts)
        if (line.find(text) != std::string::npos) {
          if (report) ADD_FAILURE() << line;
          ++n;
          break;
        }
    return n;
  }
  int ErrorLines() const { return CountLines({"| Error", "| Critical"}); }

  HeadlessEngine engine_;
  platform::headless::HgeImpl* hge_ = nullptr;  // set by StartEngine

 private:
  static std::vector<qelt_engine::NodeHandle>& Shown() {
    static std::vector<qelt_engine::NodeHandle> nodes;
    return nodes;
  }
};

}  // namespace qelt_test
