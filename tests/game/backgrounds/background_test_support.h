// A fixture for the background manager and its kinds on the headless back end: an engine file of
// the test's own in which every listed node is an image on a picture of its own, told apart in
// the recorded quads by the picture's width; background files written into the program folder;
// frames that update the manager (unless told not to) and draw it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/backgrounds/background_manager.h"
#include "game/base/timers.h"
#include "platform/image_codec.h"
#include "qelt_engine/core/qelt_utils.h"
#include "tests/support/shell_test.h"

namespace tolvarin_test {

inline bool g_back_updates = true;

inline bool BackFrame() {
  tolvarin::UpdateTick();
  if (g_back_updates) tolvarin::_G_BACK::Update();
  return false;
}
inline bool BackRender() {
  tolvarin::_G_BACK::Render();
  return false;
}

class BackTest : public ShellTest {
 protected:
  BackTest() { frame_func_ = BackFrame; }

  // names: the image nodes, each on its own picture in group "401"; extra: more engine Lua.
  void StartWith(const std::vector<std::string>& names, const std::string& extra = "") {
    g_back_updates = true;
    std::string lua =
        "TEXTURES = {} IMAGES = {} NODES = {} SOUNDS = {}\n"
        "FX = { nofx = { stopflags = 0, pos = { 0, 0, 0, 0 } } }\n"
        "local function picture(name, w)\n"
        "  TEXTURES[name] = { file = name .. '.png', group = '401' }\n"
        "  IMAGES[name] = { tex = name, x = 0, y = 0, w = w, h = 4, hot_spot = { 0, 0 } }\n"
        "  NODES[name] = { type = 1, image = name,\n"
        "    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } "
        "}\n"
        "end\n";
    for (std::size_t i = 0; i < names.size(); ++i) {
      const int w = 10 + static_cast<int>(i);
      WritePicture(names[i] + ".png", w, 4);
      lua += "picture('" + names[i] + "', " + std::to_string(w) + ")\n";
      byWidth_[w] = names[i];
    }
    engine_.program().Write("qelt_engine.lua", lua + extra);
    ShellTest::SetUp();
    qelt_engine::Core::SetRenderFunc(BackRender);
  }
  void SetUp() override {}  // StartWith starts the engine

  void TearDown() override {
    g_back_updates = true;
    ShellTest::TearDown();
  }

  void WritePicture(const std::string& name, int width, int height) const {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0xFFFFFFFFu);
    const std::string path = engine_.program().path() + "/" + name;
    ASSERT_TRUE(platform::WritePng(path, width, height, pixels.data()));
  }

  void WriteBack(const std::string& name, const std::string& lua) const {
    engine_.program().Write("config_gamedata/g_back/" + name + ".lua", lua);
  }

  // The names of the pictures drawn in the last frame, one per quad.
  std::vector<std::string> DrawnNames() const {
    std::vector<std::string> names;
    for (const platform::hgeQuad& q : hge_->last_frame_quads()) {
      const auto it = byWidth_.find(hge_->Texture_GetWidth(q.tex));
      names.push_back(q.tex == 0 || it == byWidth_.end() ? "?" : it->second);
    }
    return names;
  }
  // The same with each run of one name as one entry and its count: "name" or "name x4".
  std::vector<std::string> DrawnRuns() const {
    std::vector<std::string> runs;
    const std::vector<std::string> names = DrawnNames();
    for (std::size_t i = 0; i < names.size();) {
      std::size_t j = i;
      while (j < names.size() && names[j] == names[i]) ++j;
      runs.push_back(j - i == 1 ? names[i] : names[i] + " x" + std::to_string(j - i));
      i = j;
    }
    return runs;
  }

  int Played(const std::string& sound) const {
    return CountLogLines("sound not found [" + sound + "]");
  }

  std::map<int, std::string> byWidth_;
};

}  // namespace tolvarin_test
