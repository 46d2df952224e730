// The game from its entry to its end on the headless back end: the first start on an empty
// per-user folder, the loading screen's steps, the saves at exit and a second start that reads them
// back; a small desktop; data that lacks tables; closing the window inside a level.
#include "game/base/game_data.h"

#include <gtest/gtest.h>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/level/bomb_node.h"
#include "game/level/current_level.h"
#include "game/level/level_booking.h"
#include "game/level/level_screen.h"
#include "game/menus/logo_loading.h"
#include "game/profile/options.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "tests/support/game_harness.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

platform::os::LocalTime March5th2009() {
  platform::os::LocalTime t{};
  t.year = 2009;
  t.month = 3;
  t.day = 5;
  t.day_of_week = 4;
  t.hour = 14;
  t.minute = 3;
  t.second = 7;
  return t;
}

// Frames of the loading screen's steps until it is ready, after the logos; fails the test after
// 100. The steps wait for the transition into the loading, and the first falls in the frame that
// ends it.
int FramesToLoad(GameHarness& game) {
  for (int i = 0; i < 3000 && !(_A13_INTRO::loadingPhase && !IsTransitionRunning()); ++i) {
    EXPECT_EQ(LoadingProgress, 0);
    game.Frames(1);
  }
  EXPECT_FALSE(IsTransitionRunning());
  int frames = LoadingProgress > 0 ? 1 : 0;
  while (!_A13_INTRO::IsReady() && frames < 100) {
    game.Frames(1);
    ++frames;
  }
  return frames;
}

TEST(GameStart, FirstStartLoadsSavesAndEndsOnAWindowClose) {
  GameHarness game;
  game.SetDebugFlag("is_gamelog", true);
  SetLocalTimeSourceForTests(March5th2009);
  ASSERT_TRUE(game.Start());

  // The start-up made and saved the temporary profile, and logged the start.
  EXPECT_EQ(ProfileList.active_num, 0);
  EXPECT_TRUE(IsTempProfileName(ProfileList.name[0]));
  EXPECT_TRUE(game.UserExists("profile_0.lua"));
  EXPECT_EQ(game.ReadUser("gameplay.log"),
            "\r\n\r\n\r\nSTART GAME ( 2009 March 5 Thursday 14:03:07 )\r\n\r\n\r\n");
  EXPECT_TRUE(IsScreenOpen(ScreenId::Logo));
  EXPECT_TRUE(_A13_INTRO::logoPhase);

  // After the logos, one loading step a frame: 0, 5 .. 100, 110; the full bar stays.
  EXPECT_EQ(FramesToLoad(game), 21);
  EXPECT_FALSE(_A13_INTRO::loadingPhase);
  game.Frames(3);
  EXPECT_EQ(LoadingProgress, 100);
  EXPECT_TRUE(IsScreenOpen(ScreenId::Logo));

  EXPECT_FALSE(game.UserExists("options.lua"));
  game.CloseWindow();
  game.Stop();
  EXPECT_TRUE(game.UserExists("options.lua"));
  EXPECT_TRUE(game.UserExists("profile_list.lua"));
  EXPECT_TRUE(game.UserExists("config.lua"));
  // The unnamed player is dropped at exit.
  EXPECT_NE(game.ReadUser("profile_list.lua").find("active_num = -1;"), std::string::npos);
  EXPECT_EQ(game.CountLogLines("average FPS"), 1);
}

TEST(GameStart, TheDefaultDataStartsAndLoadsWithoutErrors) {
  GameHarness game;
  ASSERT_TRUE(game.Start());
  FramesToLoad(game);
  game.CloseWindow();
  game.Stop();
  EXPECT_TRUE(game.ErrorLines().empty()) << game.ErrorLines().front();
  // The default data keeps the gameplay log off.
  EXPECT_FALSE(game.UserExists("gameplay.log"));
}

TEST(GameStart, ASecondStartReadsThePlayerBack) {
  GameHarness game;
  ASSERT_TRUE(game.Start());
  FramesToLoad(game);
  // What the player-name dialog and a level would leave.
  ProfileList.name[0] = "Anna";
  CurrentProfile.gold = 777;
  Options.music_volume = 30;
  game.CloseWindow();

  ASSERT_TRUE(game.Restart());
  EXPECT_EQ(ProfileList.active_num, 0);
  EXPECT_EQ(ProfileList.name[0], "Anna");
  EXPECT_EQ(ProfileList.is_live[1], false);
  EXPECT_EQ(CurrentProfile.gold, 777);
  EXPECT_EQ(Options.music_volume, 30);
  EXPECT_EQ(qelt_engine::EngineSettings.music_volume, 30);
}

TEST(GameStart, TheGameplayLogAppendsOverRuns) {
  GameHarness game;
  game.SetDebugFlag("is_gamelog", true);
  SetLocalTimeSourceForTests(March5th2009);
  ASSERT_TRUE(game.Start());
  game.CloseWindow();
  ASSERT_TRUE(game.Restart(March5th2009));
  const std::string line = "\r\n\r\n\r\nSTART GAME ( 2009 March 5 Thursday 14:03:07 )\r\n\r\n\r\n";
  EXPECT_EQ(game.ReadUser("gameplay.log"), line + line);
}

TEST(GameStart, ASmallDesktopAlwaysRunsFullScreen) {
  GameHarness game;
  platform::os::TestOverrides().work_area_width = 1024;
  platform::os::TestOverrides().work_area_height = 740;
  game.WriteUser("config.lua",
                 "CONFIG = { screen_width = 1024; screen_heigth = 768; fullscreen = 0; }");
  ASSERT_TRUE(game.Start());
  EXPECT_FALSE(WindowedAllowed);
  EXPECT_TRUE(qelt_engine::EngineSettings.fullscreen);
  EXPECT_FALSE(game.hge()->windowed());
  // Nor can the player switch to a window.
  qelt_engine::Core::SetFullscreen(false);
  EXPECT_FALSE(game.hge()->windowed());
}

TEST(GameStart, AWideEnoughDesktopKeepsTheSavedWindowMode) {
  GameHarness game;
  game.WriteUser("config.lua",
                 "CONFIG = { screen_width = 1024; screen_heigth = 768; fullscreen = 0; }");
  ASSERT_TRUE(game.Start());
  EXPECT_TRUE(WindowedAllowed);
  EXPECT_FALSE(qelt_engine::EngineSettings.fullscreen);
  EXPECT_TRUE(game.hge()->windowed());
}

TEST(GameStart, MissingTablesLeaveTheirValuesEmptyAndStartUpGoesOn) {
  GameHarness game;
  game.WriteData("qelt_game.lua", "m_common = { init_gold = 5 }\ndebug = 7\n");
  game.WriteData("engine/texts_format.lua", "texts_format = nil\n");
  game.WriteData("gamedata/m_map/m_event_main.lua", "this is not lua");
  ASSERT_TRUE(game.Start());
  EXPECT_EQ(game.CountLogLines("[qelt_game.lua] a26_castle: table not found"), 1);
  EXPECT_EQ(game.CountLogLines("[qelt_game.lua] debug: table not found"), 1);
  EXPECT_EQ(game.CountLogLines("[texts_format.lua] texts_format"), 1);
  EXPECT_EQ(game.CountLogLines("[qelt_game.lua] levels_levels.chapter_"), 8);
  EXPECT_EQ(game.CountLogLines("a25_treasures: table not found"), 1);
  EXPECT_EQ(game.CountLogLines("can't do lua file [gamedata\\m_map\\m_event_main.lua]"), 1);
  EXPECT_EQ(MaxCastleUpgrades, 0);
  EXPECT_FALSE(DebugFlags.is_gamelog);
  EXPECT_EQ(ChapterLevelCounts[7].basic, 0);
  EXPECT_EQ(CurrentProfile.gold, 5);

  EXPECT_EQ(FramesToLoad(game), 21);
  EXPECT_EQ(game.CountLogLines("[m_event_main.lua] default: table not found"), 1);
  game.CloseWindow();
  game.Stop();
  EXPECT_TRUE(game.UserExists("options.lua"));
}

TEST(GameStart, TheDefaultTablesAreRead) {
  GameHarness game;
  ASSERT_TRUE(game.Start());
  EXPECT_EQ(MaxCastleUpgrades, 10);
  // The generated level set: 8 basic, 2 reserve and 3 extra levels in every chapter.
  for (const ChapterLevelCount& counts : ChapterLevelCounts) {
    EXPECT_EQ(counts.basic, 8);
    EXPECT_EQ(counts.reserve, 2);
    EXPECT_EQ(counts.extra, 3);
  }
  EXPECT_EQ(qelt_engine::Lua::State::Instance().GetGlobal("dir_leveldata").ToString(),
            "leveldata\\");
  EXPECT_EQ(TextNumberRules, (std::array<int, 3>{2, 4, 5}));
  for (const qelt_engine::NodeHandle& border : WideBorderNodes) EXPECT_TRUE(border);
  ASSERT_TRUE(FpsTextNode);
  EXPECT_TRUE(FpsTextNode->GetFont());
  // The frame-rate text follows the developer key.
  DebugFlags.is_show_fps = true;
  game.Frames(1);
  EXPECT_EQ(FpsTextNode->GetText(), L"61");
}

TEST(GameStart, NodeType100IsTheBombNode) {
  GameHarness game;
  ASSERT_TRUE(game.Start());
  ASSERT_EQ(
      qelt_engine::Lua::State::Instance().DoString(
          "NODES['test_bomb'] = { type = 100, node_data = { color = { 255, 255, 255, 255 } } }"),
      0);
  const qelt_engine::NodeHandle bomb =
      qelt_engine::NodeFactory::Instance().LoadNamedNode("test_bomb");
  ASSERT_NE(dynamic_cast<BombNode*>(bomb.get()), nullptr);
  EXPECT_EQ(bomb->GetType(), 0);
  EXPECT_NE(dynamic_cast<BombNode*>(bomb->CloneTree(true).get()), nullptr);
}

TEST(GameStart, ClosingTheWindowInALevelAsksFirstAndGivesBackTheLevelsEarnings) {
  GameHarness game;
  ASSERT_TRUE(game.Start());
  FramesToLoad(game);
  ProfileList.name[0] = "Anna";
  CurrentProfile.gold = 100;
  // As the way from the loading screen into a level leaves it (the logo screen would quit at once).
  _A13_INTRO::Close();
  OpenLevelScreen();
  ArmLevelSnapshot();
  CurrentProfile.gold = 160;  // earned in the level

  int asked_at = -1;
  const int start = game.hge()->frames_run();
  game.RunLoop([&](int frames_run) {
    const int frame = frames_run - start;
    if (frame == 2) game.hge()->RequestClose();  // the dialog opens, the loop goes on
    if (frame == 4) {
      asked_at = frame;
      EXPECT_TRUE(IsScreenOpen(ScreenId::CloseRequest));
      EXPECT_EQ(CurrentProfile.gold, 160);
      game.hge()->RequestClose();  // asked again while the dialog shows: the game ends
    }
  });
  EXPECT_EQ(asked_at, 4);
  EXPECT_EQ(game.hge()->frames_run(), start + 4);
  EXPECT_EQ(CurrentProfile.gold, 100);
  game.Stop();
  EXPECT_NE(game.ReadUser("profile_0.lua").find("gold = 100;"), std::string::npos);
}

TEST(GameStart, NoGameCodeRunsWhenTheEngineDoesNotStart) {
  GameHarness game;
  game.WriteData("qelt_engine.lua", "error('broken')");
  EXPECT_FALSE(game.Start());
  game.Stop();
  EXPECT_FALSE(game.UserExists("profile_0.lua"));
  EXPECT_FALSE(game.UserExists("options.lua"));
  EXPECT_EQ(game.CountLogLines("can't load engine config file"), 1);
}

}  // namespace
}  // namespace tolvarin
