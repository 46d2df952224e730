// The engine started on the headless back ends with SOUNDS entries of a test's own, sound files in
// its program folder, and the output rendered by the test beside the engine's frames.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/headless/audio_impl.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/sound/qelt_sound.h"
#include "tests/platform/audio/audio_test_util.h"
#include "tests/support/headless_engine.h"

namespace qelt_test {

// A constant 16-bit value at full scale, as the mixer renders it at volume 100.
constexpr float kFull = 32767.0f / 32768.0f;

struct StereoFrame {
  float left = 0.0f, right = 0.0f;
};

class SoundTest : public ::testing::Test {
 protected:
  static bool NoFrame() { return false; }

  // Starts the engine with the body of a SOUNDS table and the volumes config.lua would give.
  void Start(const std::string& sounds, int sound_volume = 100, int music_volume = 100) {
    StartWith("SOUNDS = {" + sounds + "}", sound_volume, music_volume);
  }
  // The same with a whole engine configuration file. audio_ stays null off the headless back end.
  void StartWith(const std::string& engine_file, int sound_volume = 100, int music_volume = 100) {
    engine_.program().Write("qelt_engine.lua", engine_file);
    qelt_engine::EngineSettings.sound_volume = sound_volume;
    qelt_engine::EngineSettings.music_volume = music_volume;
    qelt_engine::Core::SetFrameFunc(NoFrame);
    ASSERT_TRUE(qelt_engine::Core::Init(nullptr));
    hge_ = engine_.hge();
    audio_ = platform::headless::CurrentAudio();
    if (clear_log_on_start_) hge_->ClearLogLines();
    if (audio_ != nullptr) audio_->ClearCalls();
  }

  void WriteFile(const std::string& name, const std::vector<unsigned char>& bytes) const {
    engine_.program().Write(name, std::string(bytes.begin(), bytes.end()));
  }
  // One of the default sounds of data/sounds/, under the same name.
  void CopyDefaultSound(const std::string& name) const {
    std::ifstream in(audio_test::SoundFile(name.c_str()), std::ios::binary);
    engine_.program().Write(name, std::string(std::istreambuf_iterator<char>(in), {}));
  }
  // A mono file of one constant value, ms long.
  void WriteConstant(const std::string& name, int value, int ms) const {
    WriteFile(name, audio_test::ConstantWav(value, ms * 441 / 10));
  }

  // Renders ms of output (a multiple of 10) and gives its last frame.
  StereoFrame Render(int ms) {
    const std::vector<float> out = audio_test::Render(*audio_, ms * 441 / 10);
    return StereoFrame{out[out.size() - 2], out.back()};
  }
  float Level(int ms = 10) { return Render(ms).left; }
  // ms of output, then one engine frame of ms: the device and the main loop side by side.
  StereoFrame Advance(int ms) {
    const StereoFrame f = Render(ms);
    hge_->SetFrameDelta(static_cast<float>(ms) / 1000.0f);
    hge_->StepFrame();
    return f;
  }

  int CountLines(const std::string& text) const {
    const std::vector<std::string>& lines = hge_->log_lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(text) != std::string::npos;
    }));
  }
  int CountCalls(const std::string& op) const {
    const auto& calls = audio_->calls();
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(),
                      [&](const platform::headless::AudioCall& c) { return c.op == op; }));
  }
  // The results of the calls of one operation, in order (the channels SampleGetChannel gave, ...).
  std::vector<std::int64_t> Results(const std::string& op) const {
    std::vector<std::int64_t> out;
    for (const auto& c : audio_->calls())
      if (c.op == op) out.push_back(c.result);
    return out;
  }

  HeadlessEngine engine_;
  bool clear_log_on_start_ = true;
  platform::headless::HgeImpl* hge_ = nullptr;
  platform::headless::AudioImpl* audio_ = nullptr;
};

}  // namespace qelt_test
