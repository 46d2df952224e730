// A returning player on the default data, in the game's own loop: the logos and the loading, a key
// to go on, the main menu over the city map with the player's name on its card and the castle tip
// the final comics left due, a click that sends the tip away, then Exit and Yes in the question
// that follows; the game ends and has saved the options, the player list and the player's profile
// with the tip marked as shown.
#include <gtest/gtest.h>

#include <string>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/city_map.h"
#include "game/menus/exit_dialog.h"
#include "game/menus/logo_loading.h"
#include "game/menus/main_menu.h"
#include "game/profile/options.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "game/trophies/trophy_tracker.h"
#include "platform/hge.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "tests/support/game_harness.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

constexpr float kExitX = 916.0f, kExitY = 724.0f;
constexpr float kYesX = 402.0f, kYesY = 480.0f;

TEST(MainMenuEndToEnd, AReturningPlayerReachesTheMenuOverTheMapAndLeavesThroughExitAndYes) {
  GameHarness game;
  game.WriteUser("profile_list.lua",
                 "next_uin = 8;\nactive_num = 0;\nis_live = { 1,0,0,0,0,0 };\n"
                 "name = { \"Anna\",\"\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5 };");
  PlayerProfile anna;
  anna.uin = 7;
  anna.gold = 420;
  anna.is_play = true;
  anna.mainmenu_castle_tip = 1;
  game.WriteUser("profile_0.lua", ProfileText(anna, OptionsRecord(), _TROPHY_AGENT::TrophyQueue()));
  ASSERT_TRUE(game.Start());

  enum class Step {
    kLoading,
    kKeyUp,
    kMenu,
    kTipDown,
    kTipUp,
    kTipGone,
    kExitDown,
    kExitUp,
    kQuestion,
    kYesDown,
    kYesUp
  };
  Step step = Step::kLoading;
  int wait = 0;
  bool over_map = false, map_enabled = false;
  std::wstring card;
  platform::headless::HgeImpl* hge = game.hge();
  game.RunLoop(
      [&](int) {
        const _A2_MAINMENU::MenuNodes& menu = _A2_MAINMENU::NodesForTests();
        switch (step) {
          case Step::kLoading:
            if (_A13_INTRO::IsReady() && !IsTransitionRunning()) {
              hge->KeyDown(platform::HGEK_SPACE);
              step = Step::kKeyUp;
            }
            break;
          case Step::kKeyUp:
            hge->KeyUp(platform::HGEK_SPACE);
            step = Step::kMenu;
            break;
          case Step::kMenu:
            if (IsScreenOpen(ScreenId::MainMenu) && !IsTransitionRunning() &&
                qelt_engine::IsFxFinished(menu.exit)) {
              over_map = IsScreenOpen(ScreenId::CityMap);
              card = menu.playerText->GetText();
              step = Step::kTipDown;
            }
            break;
          case Step::kTipDown:
            if (_A2_MAINMENU::StateForTests().castleTipStep != 2) break;
            hge->KeyDown(platform::HGEK_LBUTTON);
            step = Step::kTipUp;
            break;
          case Step::kTipUp:
            hge->KeyUp(platform::HGEK_LBUTTON);
            step = Step::kTipGone;
            break;
          case Step::kTipGone:
            if (_A2_MAINMENU::StateForTests().castleTipShown) break;
            map_enabled = _M_MAIN.IsEnabled();
            hge->MoveMouse(kExitX, kExitY);
            wait = 2;
            step = Step::kExitDown;
            break;
          case Step::kExitDown:
            if (--wait > 0) break;
            hge->KeyDown(platform::HGEK_LBUTTON);
            step = Step::kExitUp;
            break;
          case Step::kExitUp:
            hge->KeyUp(platform::HGEK_LBUTTON);
            step = Step::kQuestion;
            break;
          case Step::kQuestion:
            if (IsScreenOpen(ScreenId::Exit) && !_A10_EXIT::WindowForTests().IsBusy()) {
              hge->MoveMouse(kYesX, kYesY);
              wait = 2;
              step = Step::kYesDown;
            }
            break;
          case Step::kYesDown:
            if (--wait > 0) break;
            hge->KeyDown(platform::HGEK_LBUTTON);
            step = Step::kYesUp;
            break;
          case Step::kYesUp: hge->KeyUp(platform::HGEK_LBUTTON); break;
        }
      },
      3000);
  ASSERT_EQ(step, Step::kYesUp) << "frames run: " << hge->frames_run();
  EXPECT_LT(hge->frames_run(), 3000) << "the game ended by itself";
  EXPECT_TRUE(over_map);
  EXPECT_TRUE(map_enabled);
  EXPECT_EQ(card, L"Welcome, Anna!");
  EXPECT_EQ(CurrentProfile.gold, 420);

  game.Stop();
  EXPECT_TRUE(game.UserExists("options.lua"));
  const std::string list = game.ReadUser("profile_list.lua");
  EXPECT_NE(list.find("\"Anna\""), std::string::npos) << list;
  EXPECT_NE(list.find("active_num = 0;"), std::string::npos) << list;
  // The profile is written whole, as the game writes it.
  const std::string profile = game.ReadUser("profile_0.lua");
  EXPECT_NE(profile.find("gold = 420"), std::string::npos) << profile;
  EXPECT_NE(profile.find("mainmenu_castle_tip = 2"), std::string::npos) << profile;
}

}  // namespace
}  // namespace tolvarin
