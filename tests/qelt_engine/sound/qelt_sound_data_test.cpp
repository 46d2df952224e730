// The default data: the SOUNDS entries of data/qelt_engine.lua all load from data/sounds/, and the
// names the first screens play are there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "qelt_engine/sound/qelt_sound.h"
#include "tests/qelt_engine/sound/sound_test_support.h"

namespace qelt_engine {
namespace {

class DefaultSoundsTest : public qelt_test::SoundTest {
 protected:
  void SetUp() override {
    engine_.UseDefaultData();
    std::ifstream in(engine_.program() / "qelt_engine.lua", std::ios::binary);
    StartWith(std::string(std::istreambuf_iterator<char>(in), {}));
  }
};

TEST_F(DefaultSoundsTest, EveryEntryLoadsAndTheScreensNamesAreThere) {
  Sound::LoadKind(0);
  Sound::LoadKind(1);
  EXPECT_EQ(CountLines("| Error "), 0);
  EXPECT_GE(CountCalls("SampleLoad"), 10);
  // The menu's tune, the three level tunes and the two comics' tunes.
  EXPECT_EQ(CountCalls("MusicLoad"), 6);

  hge_->ClearLogLines();
  const char* const names[] = {
      "menu_cover",        "menu_up",         "menu_show",        "menu_hide",
      "win_normal_app",    "win_normal_dis",  "win_small_app",    "win_small_dis",
      "trans_cloud_start", "trans_cloud_end", "a13_loading_done", "music_menu",
      "music_map",         "music_level_1",   "music_level_2",    "music_level_3",
  };
  // The comics' music and the fire that a comic's steps may start.
  const char* const comics[] = {"music_comics_start_1", "music_comics_final", "a23_fire_1",
                                "a23_fire_2"};
  std::vector<const char*> all(std::begin(names), std::end(names));
  all.insert(all.end(), std::begin(comics), std::end(comics));
  for (const char* name : all) {
    EXPECT_TRUE(Sound::Load(name)) << name;
    EXPECT_EQ(CountLines(std::string("sound [") + name + "] already loaded"), 1) << name;
  }
}

TEST_F(DefaultSoundsTest, TheMenuMusicAndAClickAreHeard) {
  const auto peak = [this](int frames) {
    const std::vector<float> out = audio_test::Render(*audio_, frames);
    float p = 0.0f;
    for (float v : out) p = std::max(p, std::fabs(v));
    return p;
  };
  Sound::Play("menu_up", 0);
  EXPECT_GT(peak(4410), 0.05f);
  Sound::PlayMusic("music_menu", 0, 0);
  EXPECT_GT(peak(44100), 0.05f);
  Sound::PlayMusic("music_map", 200, 0);
  peak(44100);
  EXPECT_FALSE(Sound::IsPlaying("music_menu"));
  EXPECT_TRUE(Sound::IsPlaying("music_map"));
  EXPECT_GT(peak(44100), 0.05f);
  EXPECT_EQ(CountLines("| Error "), 0);
}

}  // namespace
}  // namespace qelt_engine
