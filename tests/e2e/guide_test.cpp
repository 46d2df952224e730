// The guide on the default data: behind the main menu he is drawn and busy, and to a new player
// who has won no level he says no welcome back; on a new player's map after the tutorial he walks
// about his house, and a click on him is logged and answered in his speech window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/city_map.h"
#include "game/menus/main_menu.h"
#include "game/story/guide.h"
#include "tests/support/game_harness.h"
#include "tests/support/main_menu_start.h"
#include "tests/support/new_player_road.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

void ToTheMap(GameHarness& game) {
  StartTransition(TransitionId::MenuToMap);
  for (int frame = 0; frame < 1000 && (!IsScreenOpen(ScreenId::MapHud) || IsTransitionRunning());
       ++frame)
    game.Frames(1);
  ASSERT_TRUE(IsScreenOpen(ScreenId::MapHud));
  ASSERT_TRUE(_M_MAIN.enabled);
}

// A frame with the pointer moved a little, so that the HUD never takes a resting pointer for a
// wish to view the city.
void StirringFrame(GameHarness& game, int i) {
  game.hge()->MoveMouse(600.0f + static_cast<float>(i % 2), 300.0f);
  game.Frames(1);
}

bool Clickable(const EdipRecord& g) {
  return !g.atHome && g.actionType != QuestActionType::kNoDraw && !g.speech.open;
}

TEST(GuideEndToEnd, BehindTheMainMenuHeIsDrawnAndRunsHisQuests) {
  GameHarness game;
  ASSERT_TRUE(game.Start());
  ASSERT_NO_FATAL_FAILURE(qelt_test::ToTheOpenMenu(game));
  const EdipRecord& g = _M_EDIP::Record();
  EXPECT_EQ(g.displayName, "Edip");
  EXPECT_TRUE(g.running);
  int drawnFrames = 0;
  for (int i = 0; i < 300; ++i) {
    game.Frames(1);
    if (!g.atHome && qelt_test::QuadsOf(game, "m_edip") > 0) ++drawnFrames;
  }
  EXPECT_GT(drawnFrames, 0) << "his figure is drawn behind the menu";
  EXPECT_TRUE(g.mainMenuOpen);
  EXPECT_TRUE(qelt_test::OtherErrors(game).empty()) << qelt_test::OtherErrors(game).front();
}

TEST(GuideEndToEnd, ANewPlayerBehindTheMainMenuIsWelcomedButNotWelcomedBack) {
  GameHarness game;
  ASSERT_NO_FATAL_FAILURE(qelt_test::NewPlayerToTheMap(game, "Nike"));
  qelt_test::Press(game, platform::HGEK_ESCAPE);
  ASSERT_TRUE(qelt_test::FramesUntil(
      game, [] { return IsScreenOpen(ScreenId::MainMenu) && !IsTransitionRunning(); }));
  const std::wstring card = _A2_MAINMENU::NodesForTests().playerText->GetText();
  EXPECT_NE(card.find(L"Nike"), std::wstring::npos);
  EXPECT_EQ(card.find(L"Welcome back"), std::wstring::npos)
      << "the card: " << std::string(card.begin(), card.end());

  // Two minutes behind the menu: he speaks several times, and never of coming back.
  const EdipRecord& g = _M_EDIP::Record();
  std::vector<std::string> said;
  for (int i = 0; i < 7300; ++i) {
    game.Frames(1);
    if (g.speech.open && (said.empty() || said.back() != g.speech.text))
      said.push_back(g.speech.text);
  }
  EXPECT_GE(said.size(), 3u);
  for (const std::string& text : said)
    EXPECT_EQ(text.find("Welcome back"), std::string::npos) << text;
}

TEST(GuideEndToEnd, OnTheMapHeWalksAndAClickOnHimIsLoggedAndAnswered) {
  GameHarness game;
  game.SetDebugFlag("is_gamelog", true);
  game.SkipTutorialReel();
  ASSERT_TRUE(game.Start());
  ASSERT_NO_FATAL_FAILURE(qelt_test::ToTheOpenMenu(game));
  ASSERT_NO_FATAL_FAILURE(ToTheMap(game));
  const EdipRecord& g = _M_EDIP::Record();

  // He walks: within a minute of map time he has been somewhere else.
  const float x0 = g.x, y0 = g.y;
  bool moved = false;
  for (int i = 0; i < 4000 && !moved; ++i) {
    StirringFrame(game, i);
    moved = std::abs(g.x - x0) > 2 || std::abs(g.y - y0) > 2;
  }
  EXPECT_TRUE(moved);

  // Once he can be clicked the pointer goes to him, a little above his feet.
  for (int i = 0; i < 4000 && !Clickable(g); ++i) StirringFrame(game, i);
  ASSERT_TRUE(Clickable(g));
  game.hge()->MoveMouse(g.x, g.y - 15);
  game.Frames(1);
  game.hge()->MoveMouse(g.x, g.y - 15);
  game.hge()->Click();
  game.Frames(1);
  game.hge()->MoveMouse(g.x, g.y - 15);
  game.hge()->KeyUp(platform::HGEK_LBUTTON);
  game.Frames(1);
  // His click quests may stand a moment before they speak.
  for (int i = 0; i < 60 && !g.speech.open; ++i) game.Frames(1);
  EXPECT_TRUE(g.speech.open) << "he answers";
  EXPECT_FALSE(g.speech.text.empty());
  game.CloseWindow();
  EXPECT_NE(game.ReadUser("gameplay.log").find("+++ CLICK EDIP: +++"), std::string::npos);
}

}  // namespace
}  // namespace tolvarin
