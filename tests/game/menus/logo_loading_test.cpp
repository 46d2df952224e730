// The logo and loading screen in the running game: how many logos it finds and shows, the skip
// key on a logo, the bar cut to the loading counter, keys during and after the loading, the
// time-out of the prompt, and where it leaves to.
#include "game/menus/logo_loading.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/profile/player_list.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "tests/support/screen_test.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

// A logo effect of 100 ms without a hold, so that logos change every few frames.
const char* const kQuickLogos =
    "\nFX['a13_logo'] = { stopflags = 1, lifetime = 100, pos = { 0, 0, 0, 0 },"
    " color_a = { type = 1, param = 0, data = { 0, 0, 0, 100, 255, 255 } } }\n";
const char* const kNoLogos = "\nTEXTURES['logo_1'] = nil\n";

// Logos 4 to 6 on a picture of the default data.
std::string MoreLogos() {
  std::string lua;
  for (int n = 4; n <= 6; ++n) {
    const std::string i = std::to_string(n);
    lua += "TEXTURES['logo_" + i +
           "'] = { file = 'images\\\\logos\\\\logo_tolvarin.png', group = '990" + i + "' }\n";
    lua += "IMAGES['a13_logo_" + i + "'] = { tex = 'logo_" + i +
           "', texture_bounded = true, hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, "
           "blend_mode = 2 }\n";
  }
  return lua;
}

void WriteIntroData(GameHarness& game, const std::string& extra) {
  game.WriteData("engine/a13_intro.lua",
                 GameHarness::DefaultData("engine/a13_intro.lua") + "\n" + extra + "\n");
}

// Frames until the loading screen is ready; fails the test after max.
int FramesUntilReady(GameHarness& game, int max = 2000) {
  int n = 0;
  while (!_A13_INTRO::IsReady() && n < max) {
    game.Frames(1);
    ++n;
  }
  EXPECT_TRUE(_A13_INTRO::IsReady());
  return n;
}
// Frames until the logo screen has closed; -1 when it does not within max.
int FramesUntilLeft(GameHarness& game, int max = 300) {
  for (int n = 0; n <= max; ++n) {
    if (!IsScreenOpen(ScreenId::Logo)) return n;
    game.Frames(1);
  }
  return -1;
}

class IntroTest : public tolvarin_test::GameScreenTest {
 protected:
  // The screen's render alone, into the recorded quads.
  void RenderScreen() {
    hge_->Gfx_BeginScene(0);
    _A13_INTRO::Render();
    hge_->Gfx_EndScene();
  }
};

TEST(IntroLogic, TheBarsFillIsTheCountersShareInWholePixels) {
  struct Case {
    int counter, bar, fill;
  };
  const Case cases[] = {{0, 500, 0},     {5, 400, 20},    {5, 500, 25}, {33, 500, 165},
                        {100, 500, 500}, {110, 500, 500}, {-5, 500, 0}, {50, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(_A13_INTRO::LoadingBarFill(c.counter, c.bar), c.fill) << c.counter << " " << c.bar;
}

TEST(IntroLogos, TheCountStopsAtTheFirstMissingLogoAndAtFive) {
  struct Case {
    const char* what;
    std::string lua;
    int count;
  };
  const Case cases[] = {
      {"no logo", kNoLogos, 0},
      {"one logo", "TEXTURES['logo_2'] = nil", 1},
      {"the default five", "", 5},
      {"six logos", MoreLogos(), 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameHarness game;
    WriteIntroData(game, std::string(kQuickLogos) + c.lua);
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(_A13_INTRO::LogoCount(), c.count);
    EXPECT_EQ(_A13_INTRO::logoPhase, c.count > 0);
    EXPECT_EQ(_A13_INTRO::loadingPhase, c.count == 0) << "without logos the loading starts at once";

    // The logos drawn until the loading starts, and how many frames they ran between the
    // start-up's reveal and the cloud cover into the loading.
    std::set<std::string> drawn;
    const auto collect = [&game, &drawn] {
      for (int n = 1; n <= 6; ++n) {
        const std::string name = "logo_" + std::to_string(n);
        for (const platform::hgeQuad& q : game.hge()->last_frame_quads()) {
          const qelt_engine::TextureHandle t = qelt_engine::ResourceManager::FindTexture(name);
          if (t && t->GetHandle() != 0 && q.tex == t->GetHandle()) drawn.insert(name);
        }
      }
    };
    for (int i = 0; i < 200 && c.count > 0 && IsTransitionRunning(); ++i) game.Frames(1);
    int frames = 0;
    while (_A13_INTRO::logoPhase && !IsTransitionRunning() && frames < 200) {
      game.Frames(1);
      ++frames;
      collect();
    }
    for (int i = 0; i < 200 && _A13_INTRO::logoPhase; ++i) {
      game.Frames(1);
      collect();
    }
    EXPECT_FALSE(_A13_INTRO::logoPhase);
    EXPECT_TRUE(_A13_INTRO::loadingPhase);
    EXPECT_EQ(static_cast<int>(drawn.size()), c.count);
    EXPECT_EQ(drawn.count("logo_6"), 0u);
    if (c.count > 0) {
      // One run of the effect for each logo but the last (and at least one), 100 ms each.
      const int runs = std::max(1, c.count - 1);
      EXPECT_GE(frames, runs * 6);
      EXPECT_LE(frames, runs * 7 + 2);
    }
    // Five are found without asking for a sixth: the default data has none, and a sixth that
    // exists stays unloaded.
    const qelt_engine::ResourceHandle sixth = qelt_engine::ResourceManager::Find("logo_6");
    if (c.count == 5 && !c.lua.empty()) {
      ASSERT_TRUE(sixth);
      EXPECT_FALSE(sixth->IsLoaded());
    }
    if (c.lua.empty()) {
      EXPECT_FALSE(sixth);
    }
  }
}

TEST(IntroLogos, TheSkipKeyCutsALogosHoldToOneSecond) {
  // The default logo: alone for 2.5 s, then 1 s of the next one fading in.
  struct Case {
    int key_at;  // the frame of the release, 0 for none
    int min_frames, max_frames;
  };
  // Frames of 16.5 ms from the end of the start-up's reveal (keys count from then on): 3.5 s
  // without a key; a key at once holds the effect 1 s; a key after that second (at 1.5 s) lets it
  // run on from there.
  const Case cases[] = {{0, 210, 214}, {2, 119, 123}, {92, 150, 154}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key_at);
    GameHarness game;
    ASSERT_TRUE(game.Start());
    for (int i = 0; i < 200 && IsTransitionRunning(); ++i) game.Frames(1);
    int frames = 0;
    while (_A13_INTRO::LogoIndex() == 0 && frames < 400) {
      if (frames + 1 == c.key_at - 1) game.hge()->KeyDown(platform::HGEK_SPACE);
      if (frames + 1 == c.key_at) game.hge()->KeyUp(platform::HGEK_SPACE);
      game.Frames(1);
      ++frames;
    }
    EXPECT_GE(frames, c.min_frames);
    EXPECT_LE(frames, c.max_frames);
  }
}

TEST_F(IntroTest, TheBarIsCutToTheCounterWithItsEndCapOnTheFillsEnd) {
  StartGame();
  _A13_INTRO::logoPhase = false;
  _A13_INTRO::loadingPhase = true;
  struct Case {
    int counter, width;
  };
  for (const Case c : {Case{0, 0}, Case{5, 25}, Case{100, 500}}) {
    SCOPED_TRACE(c.counter);
    LoadingProgress = c.counter;
    RenderScreen();
    const std::vector<platform::hgeQuad> fill = QuadsOf("a13_loading");
    const std::vector<platform::hgeQuad> cap = QuadsOf("a13_spark");
    EXPECT_EQ(QuadsOf("a13_loading_bar").size(), 1u);
    if (c.width == 0) {
      EXPECT_TRUE(fill.empty());
      EXPECT_TRUE(cap.empty());
      continue;
    }
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_FLOAT_EQ(fill[0].v[1].x - fill[0].v[0].x, static_cast<float>(c.width));
    EXPECT_FLOAT_EQ(fill[0].v[0].x, 262.0f) << "the fill grows from the bar's left end";
    EXPECT_FLOAT_EQ(fill[0].v[2].y - fill[0].v[0].y, 24.0f);
    ASSERT_EQ(cap.size(), 1u);
    EXPECT_FLOAT_EQ((cap[0].v[0].x + cap[0].v[1].x) / 2, 262.0f + static_cast<float>(c.width))
        << "a13_intro.loading_end_pos[1] + the fill";
  }
}

TEST_F(IntroTest, KeysDoNothingDuringTheLoadingAndLeaveOnceItIsDone) {
  WriteIntroData(game_, kNoLogos);
  StartGame();
  ASSERT_TRUE(_A13_INTRO::loadingPhase);
  Frames(5);
  Release(platform::HGEK_SPACE);
  Release(platform::HGEK_LBUTTON);
  EXPECT_TRUE(IsScreenOpen(ScreenId::Logo));
  EXPECT_TRUE(_A13_INTRO::loadingPhase);
  const int clicks = Plays("click.wav");
  EXPECT_EQ(Plays("chime.wav"), 0);

  FramesUntilReady(game_);
  EXPECT_EQ(LoadingProgress, 100) << "the end of the loading shows a full bar";
  EXPECT_EQ(Plays("chime.wav"), 1) << "a13_loading_done";
  EXPECT_EQ(QuadsOf("a13_spark").size(), 0u) << "no end cap once loaded";
  Frames(40);
  EXPECT_TRUE(IsScreenOpen(ScreenId::Logo));
  EXPECT_EQ(Plays("click.wav"), clicks);

  Release(platform::HGEK_ENTER);
  EXPECT_EQ(Plays("click.wav"), clicks + 1) << "menu_up";
  EXPECT_GE(FramesUntilLeft(game_), 0);
}

TEST_F(IntroTest, WithoutAKeyThePromptLeavesAfterItsTime) {
  WriteIntroData(game_, kNoLogos);
  game_.WriteData("qelt_game.lua",
                  GameHarness::DefaultData("qelt_game.lua") + "\na13_intro.time_go = 100\n");
  StartGame();
  FramesUntilReady(game_);
  // 16 ms a frame: more than 100 ms after the seventh.
  Frames(6);
  EXPECT_TRUE(IsScreenOpen(ScreenId::Logo));
  EXPECT_TRUE(_A13_INTRO::IsReady());
  EXPECT_GE(FramesUntilLeft(game_), 1);
}

TEST(IntroLeave, ThePlayerWithoutANameSeesTheIntroComicAndAnyOtherTheMainMenu) {
  struct Case {
    const char* what;
    int active;
    const char* name;
    ScreenId to;
  };
  const Case cases[] = {
      {"the placeholder", 0, nullptr, ScreenId::Comics},
      {"a named player", 0, "Anna", ScreenId::MainMenu},
      {"no active player", -1, nullptr, ScreenId::MainMenu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameHarness game;
    WriteIntroData(game, kNoLogos);
    ASSERT_TRUE(game.Start());
    FramesUntilReady(game);
    ProfileList.active_num = c.active;
    if (c.name != nullptr) ProfileList.name[0] = c.name;
    _A13_INTRO::Leave();
    EXPECT_GE(FramesUntilLeft(game), 0);
    EXPECT_TRUE(IsScreenOpen(c.to));
    EXPECT_EQ(IsScreenOpen(ScreenId::CityMap), c.to == ScreenId::MainMenu);
  }
}

}  // namespace
}  // namespace tolvarin
