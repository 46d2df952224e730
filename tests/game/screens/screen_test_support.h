// A fixture for the menu and dialog screens: the real game started in-process on the default data
// (GameHarness), with what a player sees and hears read back: the quads of a texture drawn in the
// last frame, the sounds played, and keys and clicks given as a player gives them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/audio_impl.h"
#include "platform/headless/hge_impl.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "tests/support/game_harness.h"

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
  void Release(int key) {
    hge_->KeyDown(key);
    Frames(1);
    hge_->KeyUp(key);
    Frames(1);
  }
  // The mouse rests on (x, y) for a frame, so that the elements under it place their hit areas,
  // then the left button goes down and up.
  void ClickAt(float x, float y) {
    hge_->MoveMouse(x, y);
    Frames(2);
    Release(platform::HGEK_LBUTTON);
  }

  std::vector<platform::hgeQuad> QuadsOf(const std::string& texture) const {
    std::vector<platform::hgeQuad> out;
    const qelt_engine::TextureHandle t = qelt_engine::ResourceManager::FindTexture(texture);
    if (!t || t->GetHandle() == 0) return out;
    for (const platform::hgeQuad& q : hge_->last_frame_quads())
      if (q.tex == t->GetHandle()) out.push_back(q);
    return out;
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
