// A test fixture that starts the engine on the headless back end with an engine file and pictures
// of the test's own in the program folder, and helpers to draw, step frames and read log lines.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/hge_impl.h"
#include "platform/image_codec.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/core/qelt_utils.h"
#include "tests/support/headless_engine.h"

namespace qelt_test {

class EngineDataTest : public ::testing::Test {
 protected:
  static bool NoFrame() { return false; }

  void TearDown() override {
    qelt_engine::Core::ResetForTests();
    qelt_engine::Input::ResetForTests();
  }

  // Writes qelt_engine.lua and starts the engine; the log is empty afterwards.
  void Start(const std::string& engine_lua) {
    engine_.program().Write("qelt_engine.lua", engine_lua);
    qelt_engine::Input::ResetForTests();
    qelt_engine::Core::SetFrameFunc(NoFrame);
    if (render_func_ != nullptr) qelt_engine::Core::SetRenderFunc(render_func_);
    ASSERT_TRUE(qelt_engine::Core::Init(nullptr));
    hge_ = engine_.hge();
    ASSERT_NE(hge_, nullptr);
    hge_->ClearLogLines();
  }

  // A picture in the program folder whose pixel i is 0xFF000000 + i.
  void WritePicture(const std::string& name, int width, int height) const {
    const std::string path = engine_.program() / name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = 0xFF000000u + static_cast<std::uint32_t>(i);
    ASSERT_TRUE(platform::WritePng(path, width, height, pixels.data()));
  }

  // The quads drawn by draw between a begin and an end of scene.
  std::vector<platform::hgeQuad> Drawn(const std::function<void()>& draw) const {
    hge_->Gfx_BeginScene(0);
    draw();
    hge_->Gfx_EndScene();
    return hge_->last_frame_quads();
  }

  // One frame of exactly ms whole milliseconds (the half keeps the truncation on ms).
  void Frame(int ms) const {
    hge_->SetFrameDelta((static_cast<float>(ms) + 0.5f) / 1000.0f);
    hge_->StepFrame();
    ASSERT_EQ(qelt_engine::GetFrameDeltaMs(), ms);
  }

  int CountLogLines(const std::string& text) const {
    const std::vector<std::string>& lines = hge_->log_lines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(),
                      [&text](const std::string& l) { return l.find(text) != std::string::npos; }));
  }

  HeadlessEngine engine_;
  qelt_engine::Core::Callback render_func_ = nullptr;  // set before Start
  platform::headless::HgeImpl* hge_ = nullptr;
};

}  // namespace qelt_test
