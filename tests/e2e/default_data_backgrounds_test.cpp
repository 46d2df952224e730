// The level backgrounds of the default data through the background manager in the real game's
// engine: every background that has scenery loads without a line, draws its scene and keeps it
// moving, plays its ambient sounds, and frees its pictures when it is left; a background whose
// file does not run leaves the level playing. (The level screen drives the manager as these
// frames do: Update while running, Render first.)
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/backgrounds/background_kinds.h"
#include "game/backgrounds/background_manager.h"
#include "game/base/timers.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "qelt_engine/sound/qelt_sound.h"
#include "tests/support/game_harness.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

bool BackFrame() {
  UpdateTick();
  _G_BACK::Update();
  return false;
}
bool BackRender() {
  _G_BACK::Render();
  return false;
}

struct Scenery {
  const char* name;
  const char* texture;  // one of its atlases
  std::vector<const char*> sounds;
};

class DefaultBackgrounds : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game_.Start());
    qelt_engine::Core::SetFrameFunc(BackFrame);
    qelt_engine::Core::SetRenderFunc(BackRender);
    game_.hge()->ClearLogLines();
  }
  std::vector<std::string> Problems() const {
    std::vector<std::string> out;
    for (const std::string& line : game_.LogLines())
      if (line.find("| Error") != std::string::npos || line.find("| Warning") != std::string::npos)
        out.push_back(line);
    return out;
  }
  static bool Loaded(const std::string& texture) {
    const qelt_engine::TextureHandle t = qelt_engine::ResourceManager::FindTexture(texture);
    return t && t->IsLoaded();
  }

  GameHarness game_;
};

TEST_F(DefaultBackgrounds, EveryBackgroundWithSceneryPlaysItsMovingSceneAndSounds) {
  const Scenery cases[] = {
      {"g_back_coast", "gb_coast_1", {"amb_surf", "amb_wind"}},
      {"g_back_favn", "gb_favn_1", {"amb_crickets", "amb_harp"}},
      {"g_back_ship", "gb_ship_1", {"amb_surf", "amb_bubbles", "amb_wind"}},
      {"g_back_bonus", "gb_bonus_1", {"amb_crickets"}},
      {"g_back_cave", "gb_cave_1", {"amb_crackle", "amb_wind"}},
      {"g_back_ehidna", "gb_ehidna_1", {"amb_wind"}},
      {"g_back_vortex", "gb_vortex_1", {"amb_wind"}},
  };
  for (const Scenery& c : cases) {
    SCOPED_TRACE(c.name);
    _G_BACK::Load(c.name, 1);
    ASSERT_NE(_G_BACK::State().kind, nullptr);
    EXPECT_TRUE(_G_BACK::State().kind->built());
    EXPECT_TRUE(Loaded(c.texture));
    // Up to half a minute of play at 16 ms a frame: every sound comes at least once.
    std::set<std::string> heard;
    std::vector<std::uint32_t> first_frame;
    std::size_t fewest = 1000000;
    bool moved = false;
    for (int frame = 0; frame < 1900; ++frame) {
      game_.Frames(1);
      const std::vector<platform::hgeQuad>& quads = game_.hge()->last_frame_quads();
      fewest = std::min(fewest, quads.size());
      if (frame == 0)
        for (const platform::hgeQuad& q : quads) first_frame.push_back(q.v[0].col);
      if (frame == 300 && quads.size() == first_frame.size()) {
        for (std::size_t i = 0; i < quads.size(); ++i)
          moved = moved || quads[i].v[0].col != first_frame[i];
      } else if (frame == 300) {
        moved = true;
      }
      for (const char* s : c.sounds)
        if (qelt_engine::Sound::IsPlaying(s)) heard.insert(s);
    }
    EXPECT_GE(fewest, 7u) << "the scene's layers";
    EXPECT_TRUE(moved) << "something of the scene changes in five seconds";
    EXPECT_EQ(heard.size(), c.sounds.size());
    _G_BACK::Unload();
    EXPECT_FALSE(Loaded(c.texture));
    game_.Frames(1);
    EXPECT_TRUE(game_.hge()->last_frame_quads().empty());
  }
  EXPECT_EQ(Problems(), std::vector<std::string>());
}

TEST_F(DefaultBackgrounds, ABackgroundWhoseFileDoesNotRunLeavesTheLevelPlaying) {
  game_.WriteData("config_gamedata/g_back/g_back_coast.lua", "max_textures = {");
  _G_BACK::Load("g_back_coast", 1);
  EXPECT_EQ(game_.CountLogLines("can't do lua file [config_gamedata\\g_back\\g_back_coast.lua]"),
            1);
  EXPECT_EQ(game_.CountLogLines("background [g_back_coast] not loaded"), 1);
  EXPECT_EQ(Problems().size(), 2u);
  game_.Frames(60);
  EXPECT_TRUE(game_.hge()->last_frame_quads().empty());
  _G_BACK::Unload();
  // The next level's background loads as ever.
  _G_BACK::Load("g_back_favn", 2);
  game_.Frames(2);
  EXPECT_GT(game_.hge()->last_frame_quads().size(), 10u);
}

}  // namespace
}  // namespace tolvarin
