// The main menu in the running game on the default data: where each button leads, the play
// button's three ways, the hidden click sequence, Esc, the castle tip, the idle switch, the map's
// input under the menu, the play highlight and the sparks, what leaving does to the Scene, and a
// menu whose table is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/game_data.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/city_map.h"
#include "game/level/current_level.h"
#include "game/menus/build_info.h"
#include "game/menus/confirm_dialog.h"
#include "game/menus/logo_loading.h"
#include "game/menus/main_menu.h"
#include "game/profile/player_list.h"
#include "game/profile/player_profile.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/scene/qelt_scene.h"
#include "tests/support/screen_test.h"

namespace tolvarin {
namespace {

using qelt_engine::NodeHandle;

// Screen places of the buttons and the hidden places, with the panels shown (qelt_game.lua).
struct Place {
  float x, y;
};
constexpr Place kPlay{214, 264}, kHeroes{214, 354}, kTrophies{214, 424}, kGallery{214, 494},
    kOptions{214, 564}, kChange{826, 136}, kView{916, 668}, kExit{916, 724};
constexpr Place kHidden1{42, 86}, kHidden2{386, 86}, kHidden3{214, 118};
// Over the map, away from the menu.
constexpr Place kMap{620, 430};

class MainMenuTest : public tolvarin_test::GameScreenTest {
 protected:
  void SetUp() override {
    StartGame();
    for (int i = 0; i < 200 && IsTransitionRunning(); ++i) Frames(1);
    ASSERT_FALSE(IsTransitionRunning());
    // As the way out of the loading screen leaves it.
    _A13_INTRO::Close();
    ProfileList.name[static_cast<std::size_t>(ProfileList.active_num)] = "Anna";
  }

  // The menu over the map, its panels in place.
  void OpenMenu(int origin = 13) {
    hge_->MoveMouse(kMap.x, kMap.y);
    _M_MAIN.Open();
    _A2_MAINMENU::Open(origin);
    Settle();
  }
  void Settle() {
    const _A2_MAINMENU::MenuNodes& n = _A2_MAINMENU::NodesForTests();
    for (int i = 0; i < 200; ++i) {
      if (qelt_engine::IsFxFinished(n.main) && qelt_engine::IsFxFinished(n.player) &&
          qelt_engine::IsFxFinished(n.exit) && qelt_engine::IsFxFinished(n.view))
        return;
      Frames(1);
    }
    ADD_FAILURE() << "the panels never came to rest";
  }
  // Back to a menu with nothing over it and no transition.
  void Reset() {
    ResetTransitionsForTests();
    ClearScreens();
    ModalFlag = false;
    _A2_MAINMENU::blocked = false;
  }
  void Click(Place p) { ClickAt(p.x, p.y); }
  float MainPanelX() const { return _A2_MAINMENU::NodesForTests().main->GetPosition().x; }
};

TEST_F(MainMenuTest, ItOpensOverTheMapWithThePlayersNameAndItsPanelsSlideIn) {
  CurrentLevel.castle = true;
  _M_MAIN.Disable();
  hge_->MoveMouse(kMap.x, kMap.y);
  _M_MAIN.Open();
  _A2_MAINMENU::Open(13);
  const _A2_MAINMENU::MenuNodes& n = _A2_MAINMENU::NodesForTests();
  EXPECT_TRUE(IsScreenOpen(ScreenId::MainMenu));
  EXPECT_TRUE(_M_MAIN.IsEnabled());
  EXPECT_FALSE(CurrentLevel.castle);
  EXPECT_FALSE(_A2_MAINMENU::blocked);
  EXPECT_EQ(n.playerText->GetText(), L"Welcome, Anna!");
  Frames(1);
  EXPECT_LT(MainPanelX(), 0.0f) << "still sliding in from the left";
  Settle();
  EXPECT_FLOAT_EQ(MainPanelX(), 214.0f);
  EXPECT_FLOAT_EQ(n.player->GetPosition().y, 96.0f);
  EXPECT_FLOAT_EQ(n.exit->GetPosition().x, 916.0f);
  EXPECT_FLOAT_EQ(n.view->GetPosition().x, 916.0f);
  Frames(30);
  EXPECT_EQ(QuadsOf("a2_panel").size(), 1u);
  EXPECT_EQ(QuadsOf("a2_title").size(), 1u);
  EXPECT_EQ(QuadsOf("a2_card").size(), 1u);
  // Every name the menu asks for is in the default data (the logo screen's count of its logos
  // ends at the first one missing).
  for (const std::string& line : game_.ErrorLines())
    EXPECT_NE(line.find("can't find resouce : logo_"), std::string::npos) << line;

  // Without an active player the card asks for one.
  ProfileList.active_num = -1;
  _A2_MAINMENU::UpdatePlayerText();
  EXPECT_EQ(n.playerText->GetText(), L"Create a player to begin.");
}

TEST_F(MainMenuTest, EveryButtonLeadsWhereItShould) {
  struct Case {
    const char* name;
    Place at;
    int transition;  // -1: none
    ScreenId opens;  // MainMenu: none
    bool blocks;
  };
  using T = TransitionId;
  const auto id = [](T t) { return static_cast<int>(t); };
  const std::vector<Case> cases = {
      {"play", kPlay, id(T::MenuToMap), ScreenId::MainMenu, false},
      {"hero mode", kHeroes, id(T::MenuToHeroMode), ScreenId::MainMenu, false},
      {"trophies", kTrophies, id(T::MenuToTrophies), ScreenId::MainMenu, false},
      {"hero gallery", kGallery, id(T::MenuToGallery), ScreenId::MainMenu, false},
      {"options", kOptions, -1, ScreenId::Options, true},
      {"change player", kChange, -1, ScreenId::Players, true},
      {"view", kView, -1, ScreenId::View, true},
      {"exit", kExit, -1, ScreenId::Exit, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    OpenMenu();
    Click(c.at);
    EXPECT_EQ(GetTransitionId(), c.transition);
    if (c.opens != ScreenId::MainMenu) {
      EXPECT_TRUE(IsScreenOpen(c.opens));
    }
    EXPECT_EQ(_A2_MAINMENU::blocked, c.blocks);
    // Over the menu, or on the way to the map, the panels slide out; the other ways leave them.
    Frames(3);
    const bool slides_out = c.blocks || c.transition == id(T::MenuToMap);
    EXPECT_EQ(MainPanelX() < 214.0f, slides_out) << MainPanelX();
  }
}

TEST_F(MainMenuTest, PlayAsksForANewLapAfterAWonGameAndShowsTheDueFinal) {
  CurrentProfile.is_game_win = true;
  OpenMenu();
  Click(kPlay);
  EXPECT_TRUE(IsScreenOpen(ScreenId::Confirm));
  EXPECT_EQ(_A11_CONFIRM::WindowForTests().kind, ConfirmKind::NewLap);
  EXPECT_TRUE(_A2_MAINMENU::blocked);
  EXPECT_FALSE(_M_MAIN.IsEnabled());
  EXPECT_EQ(GetTransitionId(), -1);
  EXPECT_FLOAT_EQ(MainPanelX(), 214.0f) << "the panels stay under the question";

  Reset();
  _A11_CONFIRM::ResetForTests();
  CurrentProfile.is_game_win = false;
  CurrentProfile.is_game_ending = true;
  OpenMenu();
  Click(kPlay);
  EXPECT_EQ(GetTransitionId(), static_cast<int>(TransitionId::MenuToFinal));
  EXPECT_FALSE(IsScreenOpen(ScreenId::Confirm));
}

TEST_F(MainMenuTest, TheHiddenSequenceOpensTheBuildInformation) {
  OpenMenu();
  Click(kHidden1);
  Click(kHidden2);
  EXPECT_EQ(_A2_MAINMENU::clickSequenceStep, 2);
  Click(kHidden3);
  EXPECT_EQ(_A2_MAINMENU::clickSequenceStep, 0);
  EXPECT_TRUE(IsScreenOpen(ScreenId::BuildInfo));
  for (int i = 0; i < 100 && _A47_BUILDINFO::IsBusyForTests(); ++i) Frames(1);
  // It takes all input: the menu's Esc does not open the exit question.
  Release(platform::HGEK_ESCAPE);
  EXPECT_FALSE(IsScreenOpen(ScreenId::Exit));
  for (int i = 0; i < 100 && IsScreenOpen(ScreenId::BuildInfo); ++i) Frames(1);
  EXPECT_FALSE(IsScreenOpen(ScreenId::BuildInfo));
}

TEST_F(MainMenuTest, AnotherClickRestartsTheSequenceAndIsHandledAsAClick) {
  OpenMenu();
  Click(kHidden1);
  Click(kHidden2);
  Click(kPlay);
  EXPECT_EQ(_A2_MAINMENU::clickSequenceStep, 0);
  EXPECT_EQ(GetTransitionId(), static_cast<int>(TransitionId::MenuToMap));

  Reset();
  OpenMenu();
  Click(kHidden1);
  Click(kHidden3);  // out of turn
  Click(kHidden2);
  Click(kHidden3);
  EXPECT_FALSE(IsScreenOpen(ScreenId::BuildInfo));

  // Opening the menu starts the sequence over.
  Click(kHidden1);
  Click(kHidden2);
  OpenMenu();
  EXPECT_EQ(_A2_MAINMENU::clickSequenceStep, 0);
  Click(kHidden3);
  EXPECT_FALSE(IsScreenOpen(ScreenId::BuildInfo));
}

TEST_F(MainMenuTest, EscAsksWhetherToLeaveWithThePanelsSlidingOut) {
  OpenMenu();
  Release(platform::HGEK_ESCAPE);
  EXPECT_TRUE(IsScreenOpen(ScreenId::Exit));
  EXPECT_TRUE(_A2_MAINMENU::blocked);
  Frames(3);
  EXPECT_LT(MainPanelX(), 214.0f);
}

TEST_F(MainMenuTest, TheCastleTipShowsOnceHoldsTheMenuAndTheMapAndGoesOnAClick) {
  CurrentProfile.mainmenu_castle_tip = 1;
  hge_->MoveMouse(kMap.x, kMap.y);
  _M_MAIN.Open();
  _A2_MAINMENU::Open(-1);
  const main_menu::MainMenuState& s = _A2_MAINMENU::StateForTests();
  EXPECT_EQ(CurrentProfile.mainmenu_castle_tip, 2);
  EXPECT_TRUE(s.castleTipShown);
  EXPECT_FALSE(_M_MAIN.IsEnabled()) << "the open leaves the map off under the tip";

  // 16 ms frames: the tip comes into view after a second.
  Frames(60);
  EXPECT_EQ(s.castleTipStep, 0);
  Frames(10);
  EXPECT_EQ(s.castleTipStep, 1);
  // Esc and the buttons do nothing while it shows; the mouse over the map leaves it off.
  Release(platform::HGEK_ESCAPE);
  EXPECT_FALSE(IsScreenOpen(ScreenId::Exit));
  Click(kHeroes);
  EXPECT_EQ(GetTransitionId(), -1);
  EXPECT_EQ(s.castleTipStep, 1) << "a click while it appears counts for nothing";
  Frames(30);
  EXPECT_GT(QuadsOf("a2_dim").size(), 0u);
  EXPECT_GT(QuadsOf("a2_dim").front().v[0].col >> 24, 150u) << "the screen is dimmed";

  Frames(100);
  ASSERT_EQ(s.castleTipStep, 2);
  Click(kMap);
  EXPECT_EQ(s.castleTipStep, 4);
  EXPECT_FALSE(_M_MAIN.IsEnabled());
  Frames(28);
  EXPECT_TRUE(s.castleTipShown);
  EXPECT_FALSE(_M_MAIN.IsEnabled());
  Frames(5);
  EXPECT_FALSE(s.castleTipShown);
  EXPECT_TRUE(_M_MAIN.IsEnabled());
  EXPECT_TRUE(QuadsOf("a2_dim").empty());

  // Once per profile: the next menu shows none.
  OpenMenu();
  EXPECT_FALSE(_A2_MAINMENU::StateForTests().castleTipShown);
}

TEST_F(MainMenuTest, HoldingTheMouseStillGivesWayToTheViewAndAJitterIsNoMovement) {
  ASSERT_EQ(GameLua().DoString("a2_mainmenu.idle_time = 400"), 0);
  // The rest counts from the open.
  hge_->MoveMouse(kMap.x, kMap.y);
  _A2_MAINMENU::Open(-1);
  // A hand that trembles by a pixel: 26 frames of 16 ms pass 400 ms.
  for (int i = 0; i < 25; ++i) {
    hge_->MoveMouse(kMap.x + static_cast<float>(i % 2), kMap.y);
    Frames(1);
  }
  EXPECT_FALSE(IsScreenOpen(ScreenId::View));
  hge_->MoveMouse(kMap.x, kMap.y);
  Frames(2);
  EXPECT_TRUE(IsScreenOpen(ScreenId::View));
  EXPECT_TRUE(_A2_MAINMENU::blocked);

  Reset();
  _A2_MAINMENU::Open(-1);
  // Moving by two pixels now and then keeps the menu.
  for (int i = 0; i < 100; ++i) {
    if (i % 20 == 0) hge_->MoveMouse(kMap.x + static_cast<float>(2 * (i / 20 % 2)), kMap.y);
    Frames(1);
  }
  EXPECT_FALSE(IsScreenOpen(ScreenId::View));
}

TEST_F(MainMenuTest, TheMapTakesNoInputWhileTheMouseIsOverTheMenu) {
  OpenMenu();
  EXPECT_TRUE(_M_MAIN.IsEnabled());
  for (const Place p : {kPlay, kHidden2, kChange, kExit}) {
    hge_->MoveMouse(p.x, p.y);
    Frames(1);
    EXPECT_FALSE(_M_MAIN.IsEnabled()) << p.x << ", " << p.y;
  }
  hge_->MoveMouse(kMap.x, kMap.y);
  Frames(1);
  EXPECT_TRUE(_M_MAIN.IsEnabled());
}

TEST_F(MainMenuTest, ThePlayButtonFlashesUntilTheGameIsWon) {
  OpenMenu();
  const NodeHandle& holder = _A2_MAINMENU::NodesForTests().playHilightMain;
  ASSERT_EQ(holder->GetChildCount(), 1);
  const NodeHandle first = holder->GetChild(0);
  EXPECT_FALSE(first->IsVisible()) << "the first copy waits hidden";
  // No level played yet: a flash every 2.5 s.
  Frames(160);
  ASSERT_EQ(holder->GetChildCount(), 1);
  EXPECT_NE(holder->GetChild(0), first);
  EXPECT_TRUE(holder->GetChild(0)->IsVisible());

  CurrentProfile.is_game_win = true;
  const NodeHandle last = holder->GetChild(0);
  Frames(400);
  EXPECT_EQ(holder->GetChild(0), last);
}

TEST_F(MainMenuTest, TheSparksRunDownThePanelsEdges) {
  OpenMenu();
  const _A2_MAINMENU::MenuNodes& n = _A2_MAINMENU::NodesForTests();
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 4; ++i) EXPECT_EQ(n.sparks[row][i]->GetLocalData().a, 0.0f);
  // The first cascade comes 2 s after the open (the panels took some of it), the top pair first.
  int frames = 0;
  while (n.sparks[0][0]->GetLocalData().a == 0.0f && frames < 200) {
    Frames(1);
    ++frames;
  }
  ASSERT_LT(frames, 200);
  EXPECT_GT(n.sparks[1][0]->GetLocalData().a, 0.0f) << "both edges at once";
  EXPECT_EQ(n.sparks[0][3]->GetLocalData().a, 0.0f) << "the lowest pair waits its pause";
  Frames(30);
  EXPECT_GT(n.sparks[0][3]->GetLocalData().a, 0.0f);
}

TEST_F(MainMenuTest, LeavingForTheMapKeepsTheSceneAndAnyOtherWayClearsIt) {
  for (const bool to_map : {true, false}) {
    SCOPED_TRACE(to_map ? "to the map" : "to the hero mode");
    Reset();
    OpenMenu();
    const NodeHandle marker = qelt_engine::NodeFactory::Instance().LoadNamedNode("empty");
    qelt_engine::Scene::Instance().Add(marker, false, true);
    Click(to_map ? kPlay : kHeroes);
    for (int i = 0; i < 200 && IsScreenOpen(ScreenId::MainMenu); ++i) Frames(1);
    ASSERT_FALSE(IsScreenOpen(ScreenId::MainMenu));
    EXPECT_EQ(marker->IsInScene(), to_map);
  }
}

TEST(MainMenuData, AMenuWithoutItsTablesIsLoggedAndStillOpens) {
  qelt_test::GameHarness game;
  std::string data = qelt_test::GameHarness::DefaultData("qelt_game.lua");
  data += "\na2_mainmenu = nil\n";
  game.WriteData("qelt_game.lua", data);
  game.WriteData("engine/a2_mainmenu.lua",
                 qelt_test::GameHarness::DefaultData("engine/a2_mainmenu.lua") + "\ntexts = nil\n");
  ASSERT_TRUE(game.Start());
  for (int i = 0; i < 200 && IsTransitionRunning(); ++i) game.Frames(1);
  _A13_INTRO::Close();
  _M_MAIN.Open();
  _A2_MAINMENU::Open(13);
  EXPECT_TRUE(IsScreenOpen(ScreenId::MainMenu));
  EXPECT_EQ(game.CountLogLines("[qelt_game.lua] a2_mainmenu: table not found"), 1);
  EXPECT_EQ(game.CountLogLines("texts.a2_mainmenu: table not found"), 1);
  // Drawn where the empty table puts it, and still usable: Esc asks whether to leave.
  game.Frames(60);
  EXPECT_NE(_A2_MAINMENU::NodesForTests().main, nullptr);
  game.hge()->KeyDown(platform::HGEK_ESCAPE);
  game.Frames(1);
  game.hge()->KeyUp(platform::HGEK_ESCAPE);
  game.Frames(1);
  EXPECT_TRUE(IsScreenOpen(ScreenId::Exit));
  // No rest time: the menu never gives way to the view by itself.
  EXPECT_FALSE(IsScreenOpen(ScreenId::View));
}

}  // namespace
}  // namespace tolvarin
