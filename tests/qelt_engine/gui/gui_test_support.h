// The engine started on the headless back ends with engine data of a test's own for GUI and cursor
// tests: a sound file per element event, and helpers to move the mouse, press and release the left
// button, step frames and count what was played and logged.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/audio_impl.h"
#include "platform/headless/hge_impl.h"
#include "platform/os.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/scene/qelt_scene.h"
#include "tests/platform/audio/audio_test_util.h"
#include "tests/support/headless_engine.h"

namespace qelt_test {

// Sounds, cursors and FX that the GUI tests' entries name. Each sound has a file of its own, so
// the audio record tells which one played.
inline const char* GuiBaseData() {
  return R"(
SOUNDS = {
  s_cover = {"cover.wav", 0, false, 100},
  s_uncover = {"uncover.wav", 0, false, 100},
  s_down = {"down.wav", 0, false, 100},
  s_up = {"up.wav", 0, false, 100},
}
local white = {255, 255, 255, 255}
NODES = {
  pic_arrow = {type = 0, id = "arrow", node_data = {hscale = 1, vscale = 1, color = white}},
  pic_hand = {type = 0, id = "hand", node_data = {hscale = 1, vscale = 1, color = white}},
  pic_big = {type = 0, id = "big", node_data = {hscale = 1, vscale = 1, color = white},
             children = {{type = 0, id = "big_child", node_data = {hscale = 1, vscale = 1, color = white}}}},
}
CURSOR = {
  c_menu = {node = "pic_arrow", system_icon = "arrow"},
  c_hand = {node = "pic_hand", system_icon = "hand"},
  c_forced = {node = "pic_big", system_icon = "wait", force_custom = true},
  c_unknown_icon = {node = "pic_arrow", system_icon = "pointy"},
  c_no_node = {system_icon = "cross"},
}
FX = {
  fade_in = {stopflags = 1, lifetime = 100, pos = {0, 0, 0, 0},
             color_a = {type = 1, param = 0, data = {0, 0, 0, 100, 255, 255}}},
  fade_out = {stopflags = 1, lifetime = 100, pos = {0, 0, 0, 0},
              color_a = {type = 1, param = 0, data = {0, 255, 255, 100, 0, 0}}},
  still = {stopflags = 1, lifetime = 0, pos = {0, 0, 0, 0}},
}
GUI = {}
)";
}

class GuiTest : public ::testing::Test {
 protected:
  static bool NoFrame() { return false; }

  void TearDown() override {
    qelt_engine::ClearScene();
    qelt_engine::Core::ResetForTests();
    qelt_engine::Input::ResetForTests();
  }

  // Starts the engine with the base data followed by more Lua; log and audio record are empty
  // afterwards.
  void Start(const std::string& more_lua, qelt_engine::Core::Callback frame = nullptr) {
    for (const char* file : {"cover.wav", "uncover.wav", "down.wav", "up.wav"}) {
      const std::vector<unsigned char> wav = audio_test::ConstantWav(1000, 441);
      engine_.program().Write(file, std::string(wav.begin(), wav.end()));
    }
    engine_.program().Write("qelt_engine.lua", std::string(GuiBaseData()) + more_lua);
    platform::os::ResetCursorRecord();
    qelt_engine::Input::ResetForTests();
    qelt_engine::EngineSettings.sound_volume = 100;
    qelt_engine::Core::SetFrameFunc(frame != nullptr ? frame : NoFrame);
    ASSERT_TRUE(qelt_engine::Core::Init(nullptr));
    hge_ = engine_.hge();
    audio_ = platform::headless::CurrentAudio();
    ASSERT_NE(audio_, nullptr);
    hge_->ClearLogLines();
    audio_->ClearCalls();
  }

  // One engine frame (the input snapshot, the cursor stack, the frame callback) with the mouse at
  // (x, y); key_down and key_up change the left button first.
  void Frame(float x, float y, bool key_down = false, bool key_up = false) {
    hge_->MoveMouse(x, y);
    if (key_down) hge_->KeyDown(platform::HGEK_LBUTTON);
    if (key_up) hge_->KeyUp(platform::HGEK_LBUTTON);
    hge_->StepFrame();
  }

  // Times a sound file (the last part of its path) was started (its sample asked for a channel)
  // since Start.
  int Plays(const std::string& name) const {
    const std::string file = "/" + name;
    const auto ends_with = [&file](const std::string& path) {
      return path.size() >= file.size() &&
             path.compare(path.size() - file.size(), file.size(), file) == 0;
    };
    std::map<std::int64_t, std::string> files;
    int n = 0;
    for (const platform::headless::AudioCall& c : audio_->calls()) {
      if (c.op == "SampleLoad") files[c.result] = c.file;
      if (c.op == "SampleGetChannel" && !c.args.empty() && ends_with(files[c.args[0]])) ++n;
    }
    return n;
  }

  int CountLogLines(const std::string& text) const {
    const std::vector<std::string>& lines = hge_->log_lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(text) != std::string::npos;
    }));
  }

  HeadlessEngine engine_;
  platform::headless::HgeImpl* hge_ = nullptr;
  platform::headless::AudioImpl* audio_ = nullptr;
};

}  // namespace qelt_test
