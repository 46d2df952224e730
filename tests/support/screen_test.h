// A fixture for the menu and dialog screens: the real game started in-process on the default data
// (GameHarness), with what a player sees and hears read back: the quads of a texture drawn in the
// last frame, the sounds played, and keys and clicks given as a player gives them (player_input.h).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/audio_impl.h"
#include "platform/headless/hge_impl.h"
#include "tests/support/game_harness.h"
#include "tests/support/player_input.h"

namespace tolvarin_test {

class GameScreenTest : public ::testing::Test {
 protected:
  // The game up to its logo screen.
  void StartGame() {
    ASSERT_TRUE(game_.Start());
    hge_ = game_.hge();
  }

  void Frames(int n) { game_.Frames(n); }
  // A key pressed in one frame and released in the next (where the game sees the release).
  void Release(int key) { qelt_test::Press(game_, key); }
  void ClickAt(float x, float y) { qelt_test::ClickAt(game_, x, y); }
  std::vector<platform::hgeQuad> QuadsOf(const std::string& texture) const {
    return qelt_test::TexturedQuads(game_, texture);
  }
  // How often a sound file has been started so far.
  int Plays(const std::string& file) const {
    const platform::headless::AudioImpl* audio = platform::headless::CurrentAudio();
    if (audio == nullptr) return 0;
    std::map<std::int64_t, std::string> files;
    int n = 0;
    for (const platform::headless::AudioCall& c : audio->calls()) {
      if (c.op == "SampleLoad") files[c.result] = c.file;
      if (c.op == "SampleGetChannel" && files[c.args[0]].find(file) != std::string::npos) ++n;
    }
    return n;
  }

  qelt_test::GameHarness game_;
  platform::headless::HgeImpl* hge_ = nullptr;
};

}  // namespace tolvarin_test
