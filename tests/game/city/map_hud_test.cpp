// The map HUD in the running game on the default data: its panels and gold as it opens, the play
// button and its block, the pending reel before the countdown, the trophy wait, the idle switch,
// the ways back to the main menu, the developer keys under a reel, and data that lacks the HUD's
// table or its hit areas.
#include "game/city/map_hud.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/buildings.h"
#include "game/city/city_map.h"
#include "game/city/view_mode.h"
#include "game/menus/logo_loading.h"
#include "game/profile/player_profile.h"
#include "game/story/disasters.h"
#include "game/story/map_reel.h"
#include "game/story/save_points.h"
#include "game/trophies/trophy_tracker.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "tests/support/screen_test.h"

namespace tolvarin {
namespace {

using qelt_test::GameHarness;

struct Place {
  float x, y;
};
// With the panels shown (qelt_game.lua's a3_map, engine/a3_map.lua).
constexpr Place kMenu{50, 48}, kView{56, 710}, kPlay{902, 712};
// Over the map, away from the HUD.
constexpr Place kMap{620, 400};

// Start and OpenHud are separate so that a test can set the profile, the disaster or a pending
// reel in between; the HUD reads them as it opens. Data files have to be written earlier still,
// before Start.
class MapHudTest : public tolvarin_test::GameScreenTest {
 protected:
  void Start() {
    StartGame();
    for (int i = 0; i < 300 && IsTransitionRunning(); ++i) Frames(1);
    _A13_INTRO::Close();
    // The loading bar never runs here: the buildings get their records (and prices) as it would.
    _M_BUILD_LIST::Init();
  }
  // The pointer is parked over the map first, so no HUD area is hovered in the opening frames. A
  // pointer left on the play button by an earlier case would otherwise count as a visit.
  void OpenHud() {
    hge_->MoveMouse(kMap.x, kMap.y);
    _M_MAIN.Open();
    _A3_MAP::Open();
  }
  // The back button's panel is not asked: outside the shop it rests off the screen.
  bool Settled() const {
    const _A3_MAP::HudNodes& n = _A3_MAP::NodesForTests();
    for (const auto& panel : {n.menuMain, n.viewMain, n.playMain, n.goldMain, n.buyMain})
      if (!qelt_engine::IsFxFinished(panel)) return false;
    return true;
  }
  // The limit of 400 frames, about 6.4 s, keeps an effect that never ends from hanging the run. A
  // failed ASSERT leaves only this helper; the calling test goes on.
  void Settle() {
    for (int i = 0; i < 400 && !Settled(); ++i) Frames(1);
    ASSERT_TRUE(Settled()) << "the panels never came to rest";
  }
  // Frames for about that many ms.
  void Wait(int ms) {
    for (int t = 0; t < ms; t += 16) Frames(1);
  }
  // True only while the transition is under way, so a test has to ask within a few frames of the
  // trigger, before it runs out.
  bool Running(TransitionId id) const {
    return IsTransitionRunning() && GetTransitionId() == static_cast<int>(id);
  }
  void Click(Place p) { ClickAt(p.x, p.y); }
  // A missing node gives (-1, -1), which matches none of the expected places, so the check fails
  // instead of reading through a null handle.
  static qelt_engine::hgeVector At(const qelt_engine::NodeHandle& node) {
    return node ? node->GetPosition() : qelt_engine::hgeVector(-1, -1);
  }
};

TEST_F(MapHudTest, ItOpensWithThePanelsSlidingInTheMapEnabledAndThePlayersGold) {
  Start();
  // Equal values leave the counter nothing to count, so the text can be compared at once. The same
  // pairing is used wherever the counting itself is not the subject.
  CurrentProfile.gold = CurrentProfile.gold_draw = 1234;
  ModalFlag = false;
  // Switched off beforehand, so that the check below shows the opening turned it on.
  _M_MAIN.Disable();
  OpenHud();
  const _A3_MAP::HudNodes& n = _A3_MAP::NodesForTests();
  // OpenHud runs no frame, so the panel still stands where its slide begins; after Settle it is at
  // 50.
  EXPECT_EQ(At(n.menuMain).y, -60.0f) << "from its hidden place";
  EXPECT_TRUE(_M_MAIN.IsEnabled());
  EXPECT_TRUE(CurrentProfile.is_play);
  Settle();
  EXPECT_EQ(At(n.menuMain).x, 84.0f);
  EXPECT_EQ(At(n.menuMain).y, 50.0f);
  EXPECT_EQ(At(n.playMain).x, 902.0f);
  EXPECT_EQ(At(n.goldMain).y, 40.0f);
  EXPECT_EQ(At(n.buyMain).y, 702.0f);
  EXPECT_EQ(At(n.backMain).x, 1100.0f) << "the back button only with the shop";
  EXPECT_EQ(n.goldText->GetText(), L"1234");
  EXPECT_FALSE(ModalFlag);
  EXPECT_GE(Plays("whoosh.wav"), 1);
}

TEST_F(MapHudTest, TheBuyStripStaysOutInTheLastChapterOnAFinalLevelAndDuringADisaster) {
  Start();
  struct Case {
    const char* what;
    int chapter;
    const char* levelType;
    bool disaster;
    bool withheld;
  };
  const Case cases[] = {
      {"a basic level", 2, "level_basic", false, false},
      {"an extra level", 6, "level_extra", false, false},
      {"the last chapter", 7, "level_basic", false, true},
      {"a final level", 2, "level_final", false, true},
      {"a disaster", 2, "level_basic", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All three inputs of the rule are set before the HUD opens, because the strip's place is
    // decided then. Any one of last chapter, final level or disaster is enough to withhold it.
    CurrentProfile.chapter = c.chapter;
    CurrentProfile.level_type = c.levelType;
    _M_CRASH::SetRunningForTests(c.disaster);
    OpenHud();
    Settle();
    EXPECT_EQ(_A3_MAP::buyWithheld, c.withheld);
    // 702 is the strip's place in view and 860 its place below the screen.
    EXPECT_EQ(At(_A3_MAP::NodesForTests().buyMain).y, c.withheld ? 860.0f : 702.0f);
    EXPECT_EQ(_A3_MAP::danger, c.disaster);
    // The instant form places the strip in view whatever the rule says.
    _A3_MAP::HidePanelsInstant();
    EXPECT_EQ(At(_A3_MAP::NodesForTests().buyMain).y, 860.0f);
    _A3_MAP::ShowPanelsInstant();
    // The instant form also clears the flag. Left set, it would have the HUD treat a visible strip
    // as withheld, for instance when it chooses its hit area.
    EXPECT_FALSE(_A3_MAP::buyWithheld);
    EXPECT_EQ(At(_A3_MAP::NodesForTests().buyMain).y, 702.0f);
    EXPECT_EQ(At(_A3_MAP::NodesForTests().menuMain).y, 50.0f);
    _A3_MAP::Close();
  }
  // The disaster was switched on by hand, so it is switched off by hand as well.
  _M_CRASH::SetRunningForTests(false);
}

TEST_F(MapHudTest, TheDisasterMusicFollowsTheDisastersOnlyWhenTheyChange) {
  Start();
  OpenHud();
  // Opening the HUD has already started the normal music, so later plays are measured against this
  // count.
  const int normal = Plays("music_loop.wav");
  EXPECT_GE(normal, 1);
  _M_CRASH::SetRunningForTests(true);
  Wait(500);
  EXPECT_TRUE(_A3_MAP::danger);
  EXPECT_EQ(Plays("music_danger.wav"), 1);
  _M_CRASH::SetRunningForTests(false);
  Wait(500);
  EXPECT_FALSE(_A3_MAP::danger);
  // About 31 frames pass in each wait, yet each change adds a single play; a start repeated per
  // frame would show here.
  EXPECT_EQ(Plays("music_loop.wav"), normal + 1);
  EXPECT_EQ(Plays("music_danger.wav"), 1);
}

TEST_F(MapHudTest, TheTrophiesScreenAndBackKeepTheHudAsItWas) {
  Start();
  CurrentProfile.gold = CurrentProfile.gold_draw = 640;
  OpenHud();
  Settle();
  // Kept across the round trip: comparing the handle later tells the same node from a new one
  // standing at the same place.
  const qelt_engine::NodeHandle menu = _A3_MAP::NodesForTests().menuMain;
  StartTransition(TransitionId::MapToTrophies);
  for (int i = 0; i < 300 && IsTransitionRunning(); ++i) Frames(1);
  ASSERT_TRUE(IsScreenOpen(ScreenId::Trophies));
  EXPECT_FALSE(IsScreenOpen(ScreenId::MapHud));
  StartTransition(TransitionId::TrophiesToMap);
  for (int i = 0; i < 300 && IsTransitionRunning(); ++i) Frames(1);
  ASSERT_TRUE(IsScreenOpen(ScreenId::MapHud));
  EXPECT_EQ(_A3_MAP::NodesForTests().menuMain, menu) << "not built anew";
  EXPECT_EQ(At(menu).y, 50.0f);
  EXPECT_EQ(_A3_MAP::NodesForTests().goldText->GetText(), L"640");
  // Position and text would also be right on a hidden HUD; the quads show that the panel is drawn
  // again.
  EXPECT_GT(QuadsOf("a3_menu_panel").size(), 0u);
}

TEST_F(MapHudTest, TheFirstBasicLevelOfALaterChapterMakesTheOliveTreeAvailable) {
  Start();
  struct Case {
    int chapter;
    const char* levelType;
    int levelNum;
    bool tree;
  };
  // Three conditions have to meet: a chapter above 0, a basic level and level number 0. Each of
  // the last three cases breaks exactly one of them.
  const Case cases[] = {
      {1, "level_basic", 0, true},
      {0, "level_basic", 0, false},
      {1, "level_basic", 1, false},
      {1, "level_extra", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chapter) + " " + c.levelType + " " + std::to_string(c.levelNum));
    // Cleared for every case, since the first one sets it and the value would carry over into
    // those that expect false.
    CurrentProfile.is_city_tree = false;
    CurrentProfile.chapter = c.chapter;
    CurrentProfile.level_type = c.levelType;
    CurrentProfile.level_num = c.levelNum;
    OpenHud();
    EXPECT_EQ(CurrentProfile.is_city_tree, c.tree);
    _A3_MAP::Close();
  }
}

TEST_F(MapHudTest, NewGoldCountsUpAfterTheHoldWithOneSound) {
  Start();
  CurrentProfile.gold = CurrentProfile.gold_draw = 100;
  OpenHud();
  // Changed after the open, so only gold moves and gold_draw is left behind for the counter to
  // catch up.
  CurrentProfile.gold = 400;
  // 560 ms are exactly 35 frames, which stays just inside the hold.
  Wait(560);
  EXPECT_EQ(CurrentProfile.gold_draw, 100) << "the counter holds for 600 ms after the open";
  EXPECT_EQ(Plays("coins_up.wav"), 0);
  Wait(3000);
  EXPECT_EQ(CurrentProfile.gold_draw, 400);
  EXPECT_EQ(_A3_MAP::NodesForTests().goldText->GetText(), L"400");
  // The 300 gold take many steps, but the run as a whole makes one sound. The 100 gold down
  // afterwards are a run of their own.
  EXPECT_EQ(Plays("coins_up.wav"), 1);
  CurrentProfile.gold = 300;
  Wait(1000);
  EXPECT_EQ(CurrentProfile.gold_draw, 300);
  EXPECT_EQ(Plays("coins_down.wav"), 1);
}

TEST_F(MapHudTest, ThePlayButtonStartsTheLevelAlsoOnAnExtraLevelWithNoBuildingMissing) {
  Start();
  for (const char* type : {"level_basic", "level_extra"}) {
    SCOPED_TRACE(type);
    // Clears what the previous case's transition left behind.
    ResetTransitionsForTests();
    CurrentProfile.level_type = type;
    // The gold is plentiful, so on the extra level it is the lack of a missing building that keeps
    // the button open, not a lack of money.
    CurrentProfile.gold = CurrentProfile.gold_draw = 99999;
    OpenHud();
    Settle();
    EXPECT_FALSE(_A3_MAP::StateForTests().playBlocked);
    // Starts from 3 so that the 0 below shows that leaving for the level resets the count.
    CurrentProfile.stat_build_contract = 3;
    Click(kPlay);
    EXPECT_TRUE(Running(TransitionId::MapToLevel));
    EXPECT_EQ(CurrentProfile.stat_build_contract, 0);
    for (int i = 0; i < 300 && IsTransitionRunning(); ++i) Frames(1);
    EXPECT_FALSE(IsScreenOpen(ScreenId::MapHud));
  }
}

TEST_F(MapHudTest, WhileTheGoldCoversTheMissingBuildingsPlayIsGreyedAndPointingAtItStartsAReel) {
  // Leaves two houses to build. All three data files have to be in place before Start.
  game_.WriteData("gamedata/m_map/m_event_status.lua",
                  "default = { builds_done = { \"build_house1\", \"build_house2\" },"
                  " icons = { maxi = 0, veri = 0, per_bad = 0 } }\n");
  game_.WriteData("gamedata/m_map/m_builds.lua",
                  GameHarness::DefaultData("gamedata/m_map/m_builds.lua") +
                      "\ncost_gold.build_house1 = { 100, 150, 200 }\n"
                      "cost_gold.build_house2 = { 50, 80, 100 }\n");
  // A reel that ends at once, so that every visit of the button is the HUD's to count.
  game_.WriteData("gamedata/reels.lua", GameHarness::DefaultData("gamedata/reels.lua") +
                                            "\na30_reel.button_play_forb_1 = { actions = {} }\n");
  Start();
  struct Case {
    int gold;
    bool blocked;
  };
  // The sum comes from the third price of each house: 200 + 100 = 300. With 299 the gold falls
  // short and play stays open; with 300 it covers both and play is blocked.
  for (const Case c : {Case{299, false}, Case{300, true}}) {
    SCOPED_TRACE(c.gold);
    ResetTransitionsForTests();
    // The reel counter runs on between openings, so it is reset to make the counts below belong to
    // one case.
    _A30_REEL::ResetForTests();
    CurrentProfile.level_type = "level_extra";
    CurrentProfile.gold = CurrentProfile.gold_draw = c.gold;
    OpenHud();
    Settle();
    EXPECT_EQ(_A3_MAP::StateForTests().playBlocked, c.blocked);
    const float red = _A3_MAP::NodesForTests().play->GetLocalData().r;
    EXPECT_NEAR(red, c.blocked ? 150.0f / 255.0f : 1.0f, 0.01f);
    hge_->MoveMouse(kPlay.x, kPlay.y);
    // Three frames on the button are still one visit, so they start one reel.
    Frames(3);
    EXPECT_EQ(_A30_REEL::StartCount(), c.blocked ? 1 : 0);
    EXPECT_EQ(_A30_REEL::LastStarted(), c.blocked ? "button_play_forb_1" : "");
    Click(kPlay);
    EXPECT_EQ(Running(TransitionId::MapToLevel), !c.blocked);
    if (!c.blocked) {
      // The open button has left for the level, which closes the HUD, so this case has no second
      // visit to check.
      for (int i = 0; i < 300 && IsTransitionRunning(); ++i) Frames(1);
      continue;
    }
    // Leaving and coming back is a new visit.
    hge_->MoveMouse(kMap.x, kMap.y);
    Frames(2);
    hge_->MoveMouse(kPlay.x, kPlay.y);
    Frames(2);
    EXPECT_EQ(_A30_REEL::StartCount(), 2);
    _A3_MAP::Close();
  }
}

TEST_F(MapHudTest, APendingReelComesFirstAndTheMiniGameStarts10MsAfterTheReelsEnd) {
  // This reel does not end by itself within the test; Finish ends it, which lets the test choose
  // the moment the countdown may begin.
  game_.WriteData("gamedata/reels.lua",
                  GameHarness::DefaultData("gamedata/reels.lua") +
                      "\na30_reel.ch_02_reel = { actions = { { type = 'wait', ttime = -2 } } }\n");
  Start();
  CurrentProfile.run_minigame = "p_crash_3";
  PendingReel.armed = true;
  PendingReel.name = "ch_02_reel";
  OpenHud();
  EXPECT_EQ(_A30_REEL::LastStarted(), "ch_02_reel");
  // Opening takes the request and disarms it, so it does not stay pending once its reel has
  // started.
  EXPECT_FALSE(PendingReel.armed);
  // Longer than the whole countdown of the next test, which shows that no countdown runs behind
  // the reel.
  Wait(5000);
  EXPECT_FALSE(IsTransitionRunning());
  _A30_REEL::Finish();
  Frames(1);
  EXPECT_TRUE(Running(TransitionId::MapToCrash)) << "10 ms: the first frame's 16 ms end it";
}

TEST_F(MapHudTest, WithoutAReelTheMiniGameWaitsItsTimeAndTheHudTakesNoInputMeanwhile) {
  Start();
  CurrentProfile.run_minigame = "p_crash_3";
  OpenHud();
  Wait(1000);
  Release(platform::HGEK_ESCAPE);
  EXPECT_FALSE(IsTransitionRunning()) << "Esc does nothing during the countdown";
  // The waits so far come to about 2.8 s and the last one brings them past 3.2 s, so the countdown
  // has to end between those two points.
  Wait(1800);
  EXPECT_FALSE(IsTransitionRunning());
  Wait(400);
  EXPECT_TRUE(Running(TransitionId::MapToCrash));
}

TEST_F(MapHudTest, ANewTrophyLeadsToTheTrophiesScreenASecondAfterTheMapShows) {
  Start();
  _TROPHY_AGENT::TrophyQueue queue;
  queue.ids[0] = 3;
  queue.count = 1;
  // The queue has to be in place before the HUD opens, so that the wait starts with the first
  // frames of the map.
  _TROPHY_AGENT::SetNewQueue(queue);
  OpenHud();
  Wait(900);
  Release(platform::HGEK_ESCAPE);
  EXPECT_FALSE(IsTransitionRunning()) << "the HUD holds its input while it waits";
  // With the wait before it this makes about 1.1 s, just past the second.
  Wait(200);
  EXPECT_TRUE(Running(TransitionId::MapToTrophies));
}

TEST_F(MapHudTest, RestingTheMouseOpensTheViewAndTheFirstMoveBringsTheHudBack) {
  game_.WriteData("qelt_game.lua",
                  GameHarness::DefaultData("qelt_game.lua") + "\na3_map.idle_time = 500\n");
  Start();
  OpenHud();
  Settle();
  // The rest counts from the last real move; a 1 px move is none.
  hge_->MoveMouse(kMap.x + 2, kMap.y);
  // This frame lets the HUD see the 2 px by themselves. Without it both moves would merge into one
  // of 3 px and the jitter would go untested.
  Frames(1);
  hge_->MoveMouse(kMap.x + 3, kMap.y + 1);
  Wait(400);
  EXPECT_FALSE(IsScreenOpen(ScreenId::View));
  // Brings the rest to about 600 ms, past the 500 set above; the 400 before it were not enough.
  Wait(200);
  ASSERT_TRUE(IsScreenOpen(ScreenId::View));
  EXPECT_TRUE(_A31_VIEW::StateForTests().idleMode);
  EXPECT_TRUE(_A3_MAP::suspended);
  Wait(1500);
  const _A3_MAP::HudNodes& n = _A3_MAP::NodesForTests();
  EXPECT_EQ(At(n.menuMain).y, -60.0f) << "the panels slid out";
  // Two pixels to the right of the last place, the smallest move that counts.
  hge_->MoveMouse(kMap.x + 5, kMap.y);
  Wait(100);
  EXPECT_FALSE(IsScreenOpen(ScreenId::View));
  EXPECT_FALSE(_A3_MAP::suspended);
  // Moving on, the player keeps the HUD.
  for (int i = 0; i < 60; ++i) {
    // Swings by 2 px every frame for 60 frames, about 960 ms. That is nearly twice the idle time,
    // so the view would open again if the moves did not restart the rest, and it is long enough
    // for the panels to slide back.
    hge_->MoveMouse(kMap.x + 5 + 2 * (i % 2), kMap.y);
    Frames(1);
  }
  EXPECT_FALSE(IsScreenOpen(ScreenId::View));
  EXPECT_EQ(At(n.menuMain).y, 50.0f);
}

TEST_F(MapHudTest, TheViewButtonOpensTheViewThatEscCloses) {
  Start();
  OpenHud();
  Settle();
  Click(kView);
  ASSERT_TRUE(IsScreenOpen(ScreenId::View));
  // The view is the same screen as in the idle switch; idleMode false marks that the player asked
  // for it, so a mouse move is not what closes it here.
  EXPECT_FALSE(_A31_VIEW::StateForTests().idleMode);
  EXPECT_EQ(_A31_VIEW::StateForTests().origin, 1);
  Release(platform::HGEK_ESCAPE);
  EXPECT_TRUE(IsScreenOpen(ScreenId::MapHud)) << "Esc was the view's, not the HUD's";
  // Gives the view time to leave. The HUD must not pick up the same Esc meanwhile, which would
  // start the transition to the main menu.
  Wait(1500);
  EXPECT_FALSE(IsScreenOpen(ScreenId::View));
  EXPECT_FALSE(IsTransitionRunning());
}

TEST_F(MapHudTest, EscAndTheMenuButtonLeaveForTheMainMenuOverTheSameMap) {
  Start();
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "Esc" : "menu button");
    OpenHud();
    Settle();
    if (way == 0)
      Release(platform::HGEK_ESCAPE);
    else
      Click(kMenu);
    EXPECT_TRUE(Running(TransitionId::MapToMenu));
    for (int i = 0; i < 300 && IsTransitionRunning(); ++i) Frames(1);
    EXPECT_FALSE(IsScreenOpen(ScreenId::MapHud));
    EXPECT_TRUE(IsScreenOpen(ScreenId::MainMenu));
    // The city map stays open below the menu; only the HUD is closed.
    EXPECT_TRUE(IsScreenOpen(ScreenId::CityMap));
    // Removes the menu so that the second way starts from the map again.
    CloseScreen(ScreenId::MainMenu);
  }
}

TEST_F(MapHudTest, UnderAReelOnlyTheDeveloperKeysWork) {
  Start();
  OpenHud();
  Settle();
  // Sets by hand what a reel sets while it runs: the running flag and the filter that lets no
  // button through.
  _A3_MAP::reelRunning = true;
  _A3_MAP::buttonFilter = "all";
  Release(platform::HGEK_ESCAPE);
  Click(kMenu);
  EXPECT_FALSE(IsTransitionRunning());
  hge_->KeyDown(platform::HGEK_SHIFT);
  hge_->KeyDown('A');
  hge_->KeyDown(platform::HGEK_RIGHT);
  Frames(1);
  // Shift and A stay down for another frame, so both the press and the release of the arrow are
  // seen with the combination held.
  hge_->KeyUp(platform::HGEK_RIGHT);
  Frames(1);
  hge_->KeyUp('A');
  hge_->KeyUp(platform::HGEK_SHIFT);
  EXPECT_TRUE(Running(TransitionId::MapToChapterEnd));
}

TEST_F(MapHudTest, WithoutItsTableTheHudSaysSoOnceAndStillOpens) {
  game_.WriteData("qelt_game.lua", GameHarness::DefaultData("qelt_game.lua") + "\na3_map = nil\n");
  Start();
  OpenHud();
  Wait(1000);
  EXPECT_TRUE(IsScreenOpen(ScreenId::MapHud));
  // The HUD has been running for about a second by now, so a message written per frame would be
  // counted many times.
  EXPECT_EQ(game_.CountLogLines("a3_map: table not found"), 1);
  // An idle time of 0 is no idle switch; the HUD takes Esc.
  EXPECT_FALSE(IsScreenOpen(ScreenId::View));
  Release(platform::HGEK_ESCAPE);
  EXPECT_TRUE(Running(TransitionId::MapToMenu));
}

TEST_F(MapHudTest, WithoutItsHitAreasTheHudNeverHoldsThePointer) {
  game_.WriteData("config/intersects.lua",
                  GameHarness::DefaultData("config/intersects.lua") + "\na3_map = nil\n");
  game_.WriteData("gamedata/m_map/m_event_status.lua",
                  "default = { builds_done = { \"build_house1\" },"
                  " icons = { maxi = 0, veri = 0, per_bad = 0 } }\n");
  Start();
  CurrentProfile.level_type = "level_extra";
  CurrentProfile.gold = CurrentProfile.gold_draw = 100000;  // covers the missing house
  OpenHud();
  Settle();
  // Has to hold first: with an open button, a reel count of 0 would say nothing about the lost hit
  // areas.
  ASSERT_TRUE(_A3_MAP::StateForTests().playBlocked);
  hge_->MoveMouse(kPlay.x, kPlay.y);
  Frames(3);
  // The pointer is over the play button, where the HUD normally switches the map off. Without
  // areas no place belongs to the HUD, so the map keeps its input.
  EXPECT_TRUE(_M_MAIN.IsEnabled()) << "the map is not switched off";
  EXPECT_EQ(_A30_REEL::StartCount(), 0) << "the blocked button starts no reel";
}

}  // namespace
}  // namespace tolvarin
