// The building shop in the running game on the default data: a new player buys the first house
// from the HUD, the prices a chapter fixes on its first visit, a second purchase on the gold that
// is still counting down, closing the shop by back and by a click outside, and the save point the
// first house defers.
#include "game/city/shop.h"

#include <gtest/gtest.h>

#include <string>

#include "game/base/call_log.h"
#include "game/base/screen_flags.h"
#include "game/base/transition_request.h"
#include "game/city/buildings.h"
#include "game/city/city_map.h"
#include "game/city/map_hud.h"
#include "game/menus/logo_loading.h"
#include "game/profile/player_profile.h"
#include "game/trophies/trophy_tracker.h"
#include "tests/support/screen_test.h"

namespace tolvarin {
namespace {

struct Place {
  float x, y;
};
// The strip's slots with the panels shown (a3_map.buy_show_pos plus buy_slot_pos).
constexpr Place kSlot1{352, 700}, kSlot2{458, 700};
// Serves as the resting place of the mouse, where no slot is hovered, and as the click outside the
// shop.
constexpr Place kMap{620, 400};
constexpr Place kBack{970, 138};

// Drives the real screens with mouse input and frames. Tests call Start first, then work with
// slots and, once Land has returned, with the shop's buttons.
class ShopTest : public tolvarin_test::GameScreenTest {
 protected:
  // Brings the game to the open map HUD with the given gold. The gold must be set before the map
  // opens, because a chapter's prices are fixed from it on the first visit.
  void Start(int gold) {
    game_.SkipTutorialReel();
    StartGame();
    // The frame limit keeps a transition that does not end from hanging the test; the loops below
    // are bounded for the same reason.
    for (int i = 0; i < 300 && IsTransitionRunning(); ++i) Frames(1);
    _A13_INTRO::Close();
    _M_BUILD_LIST::Init();
    // Both amounts are set alike, since affordability needs both and a difference would start the
    // counter running.
    CurrentProfile.gold = CurrentProfile.gold_draw = gold;
    hge_->MoveMouse(kMap.x, kMap.y);
    _M_MAIN.Open();
    _A3_MAP::Open();
    // The slot coordinates hold for the panels in their shown position, so they get time to
    // arrive.
    Wait(1500);
  }
  // Counts a frame as 16 ms and rounds up: 1500 ms becomes 94 frames.
  void Wait(int ms) {
    for (int t = 0; t < ms; t += 16) Frames(1);
  }
  void Hover(Place p) {
    hge_->MoveMouse(p.x, p.y);
    Frames(2);
  }
  void Click(Place p) { ClickAt(p.x, p.y); }
  // Frames until the buttons have landed.
  void Land() {
    for (int i = 0; i < 300 && _A3_MAP::StateForTests().shopArriving; ++i) Frames(1);
    // ASSERT leaves only this helper; the calling test goes on after the failure is recorded.
    ASSERT_FALSE(_A3_MAP::StateForTests().shopArriving) << "the buttons never landed";
  }
  // Reads the node's current position, so call it after Land: before that the buttons are still
  // moving and a click would aim at a passing place.
  Place Button(int k) const {
    const qelt_engine::hgeVector at = a3_shop::ButtonForTests(k).mainNode->GetPosition();
    return {at.x, at.y};
  }
  // Returns once buying has dropped to false. At that moment the price is already off the gold
  // owned, while the counter on screen still shows the old sum.
  void BuyFirstHouse() {
    Hover(kSlot1);
    Click(kSlot1);
    ASSERT_EQ(_A3_MAP::panelMode, 1);
    Land();
    Hover(Button(0));
    Click(Button(0));
    ASSERT_TRUE(_A3_MAP::buying);
    for (int i = 0; i < 2000 && _A3_MAP::buying; ++i) Frames(1);
    ASSERT_FALSE(_A3_MAP::buying) << "the house was never finished";
  }
};

TEST_F(ShopTest, ANewPlayerBuysTheFirstHouseAndWatchesTheGoldCountDown) {
  Start(250);
  // A reference to the live view, so the later checks on coverShown and built see the state after
  // the clicks without fetching it again.
  const a3_shop::SlotView& house = a3_shop::SlotForTests(0);
  EXPECT_EQ(house.name, "build_house1");
  EXPECT_EQ(house.cost, (std::array<int, 3>{200, 250, 300})) << "no surcharge at the nominal";
  EXPECT_TRUE(house.affordable);
  EXPECT_TRUE(a3_shop::SlotForTests(1).affordable) << "225 of 250, until the house is paid";

  Hover(kSlot1);
  EXPECT_TRUE(house.coverShown);
  ASSERT_TRUE(house.titleNode);
  EXPECT_EQ(house.titleNode->GetText(), L"Fisher's House");
  EXPECT_EQ(house.costNode->GetText(), L"200 - 300");

  // Recording starts before the click, so the opening of the shop is covered as well.
  CallLog::Start();
  Click(kSlot1);
  EXPECT_EQ(_A3_MAP::panelMode, 1);
  Land();
  EXPECT_EQ(_A3_MAP::NodesForTests().backMain->GetPosition().x, 1100.0f)
      << "the first house's shop has no back button";
  for (const std::string& entry : CallLog::Entries())
    EXPECT_EQ(entry.find("_M_EDIP::OnMapEvent(bvariant"), std::string::npos) << "no bvariant";
  // With 250 gold the variants at 200 and 250 are in reach, the one at 300 is not.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(a3_shop::ButtonForTests(k).affordable, k <= 1) << k;

  Hover(Button(0));
  EXPECT_TRUE(a3_shop::ButtonForTests(0).hover);
  Click(Button(0));
  EXPECT_TRUE(_A3_MAP::buying);
  for (int i = 0; i < 2000 && _A3_MAP::buying; ++i) Frames(1);
  CallLog::Stop();
  ASSERT_FALSE(_A3_MAP::buying);
  EXPECT_TRUE(_M_BUILD_LIST::IsBuilt("build_house1"));
  EXPECT_TRUE(house.built);
  // Variant 0 costs 200, which leaves 50 of the 250.
  EXPECT_EQ(CurrentProfile.gold, 50);
  EXPECT_EQ(CurrentProfile.gold_draw, 250) << "the counter holds first";
  EXPECT_EQ(CurrentProfile.stat_build_contract, 1);
  EXPECT_EQ(_TROPHY_AGENT::GetNewQueue().count, 1);
  EXPECT_TRUE(_M_MAIN.state.pendingSavePoint);
  EXPECT_EQ(_M_MAIN.state.pendingSavePointName, "build_house1_2");
  Wait(700);
  EXPECT_LT(CurrentProfile.gold_draw, 250) << "then runs down";
  // Slot 0 is left out because its house is built. The others are refused on the 50 gold owned,
  // whatever the falling counter shows.
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(a3_shop::SlotForTests(i).affordable) << i;
  // Together with the 700 ms above this passes the one second after which the trophy screen
  // starts.
  Wait(500);
  EXPECT_TRUE(IsTransitionRunning() &&
              GetTransitionId() == static_cast<int>(TransitionId::MapToTrophies))
      << "the new trophy's screen a second after the map is free";
}

// 400 gold is 150 over the nominal of 250, and 150 / 4 = 37 adds no surcharge. The house costs
// 200, so 200 are left against the second slot's lowest price of 225, while the counter still
// shows more.
TEST_F(ShopTest, ASecondBuildingOnGoldStillCountingDownIsRefused) {
  Start(400);
  CurrentProfile.trophy[_TROPHY_AGENT::kBuildContract] = 2;  // no trophy wait holds the HUD
  BuyFirstHouse();
  EXPECT_EQ(CurrentProfile.gold, 200);
  ASSERT_GT(CurrentProfile.gold_draw, 225) << "the counter still shows the old gold";
  Wait(100);  // the panels come back
  Hover(kSlot2);
  Click(kSlot2);
  EXPECT_EQ(_A3_MAP::panelMode, 0) << "225 is not reached by the gold owned";
  EXPECT_FALSE(a3_shop::SlotForTests(1).affordable);
  // A check on the counter alone would have let the purchase through and taken the gold to 200 -
  // 225 = -25.
  EXPECT_GE(CurrentProfile.gold, 0);
  // Once the counter has arrived, the slot is still out of reach; with the gold, in reach.
  Wait(1500);
  EXPECT_EQ(CurrentProfile.gold_draw, 200);
  EXPECT_FALSE(a3_shop::SlotForTests(1).affordable);
}

TEST_F(ShopTest, TheChaptersPricesAreFixedAtItsFirstVisit) {
  Start(1250);  // (1250 - 250) / 4 = 250, raised to 300
  EXPECT_EQ(a3_shop::SlotForTests(0).cost, (std::array<int, 3>{500, 550, 600}));
  const std::size_t at = static_cast<std::size_t>(_M_BUILD_LIST::IndexOf("build_academy"));
  // The fixed prices are kept in the profile by building index, for buildings outside the first
  // slot too, and carry the same surcharge of 300.
  EXPECT_EQ(CurrentProfile.build_need_res_gold[at], (std::array<int, 3>{575, 640, 710}));
  _A3_MAP::Close();
  // Computed afresh, 9000 gold would give 8750 / 4 = 2187, raised to 2200, and the first price
  // would be 2400. The unchanged 500 shows that the second opening reuses the stored prices.
  CurrentProfile.gold = CurrentProfile.gold_draw = 9000;
  _A3_MAP::Open();
  EXPECT_EQ(a3_shop::SlotForTests(0).cost, (std::array<int, 3>{500, 550, 600}));
}

// The cases use the second slot because the first house's shop has no back button. 2000 gold
// covers its surcharge: 1750 / 4 = 437, raised to 500, on top of 225.
TEST_F(ShopTest, BackAndAClickOutsideCloseTheShopButNotDuringAReel) {
  Start(2000);
  struct Case {
    const char* what;
    Place slot;
    Place click;
    bool reel;
    bool closes;
  };
  const Case cases[] = {
      {"back", kSlot2, kBack, false, true},
      {"outside", kSlot2, kMap, false, true},
      {"outside during a reel", kSlot2, kMap, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hover(c.slot);
    Click(c.slot);
    ASSERT_EQ(_A3_MAP::panelMode, 1);
    Land();
    // Set by hand and only after landing, so the reel affects nothing but the click under test.
    _A3_MAP::reelRunning = c.reel;
    Click(c.click);
    EXPECT_EQ(a3_shop::ClosingForTests(), c.closes);
    _A3_MAP::reelRunning = false;
    // The refused case still has its shop open; a second click without the reel closes it, so that
    // all cases end in the same state.
    if (!c.closes) Click(kMap);
    // Covers both closing phases, 10 ms and 1300 ms, including the rounding to whole frames.
    Wait(1400);
    EXPECT_EQ(_A3_MAP::panelMode, 0);
    EXPECT_FALSE(_A3_MAP::StateForTests().shopClosing);
    Wait(600);
  }
}

// A click on a button that is too dear must neither buy nor count as a click outside, which would
// close the shop.
TEST_F(ShopTest, AVariantOutOfReachPreviewsButTakesNoClick) {
  Start(250);
  Hover(kSlot1);
  Click(kSlot1);
  Land();
  const a3_shop::ButtonView& dear = a3_shop::ButtonForTests(2);
  ASSERT_FALSE(dear.affordable) << "300 of 250";
  Hover(Button(2));
  EXPECT_TRUE(dear.hover) << "it previews";
  Click(Button(2));
  EXPECT_FALSE(_A3_MAP::buying);
  EXPECT_EQ(_A3_MAP::panelMode, 1) << "and the click stays on the button: the shop stays open";
  EXPECT_FALSE(a3_shop::ClosingForTests());
  EXPECT_EQ(CurrentProfile.gold, 250);
}

// Does the opening steps itself instead of calling Start, because the chapter has to be changed
// before the map opens.
TEST_F(ShopTest, AChapterWithoutItsTableLeavesTheSlotsEmpty) {
  StartGame();
  for (int i = 0; i < 300 && IsTransitionRunning(); ++i) Frames(1);
  _A13_INTRO::Close();
  _M_BUILD_LIST::Init();
  // The chapter index counts from 0, the table names from 1, so 11 looks for chapter_12.
  CurrentProfile.chapter = 11;  // no chapter_12
  // Counted before the opening, so that the check below proves exactly one new line, not one per
  // slot.
  const int before = game_.CountLogLines("levels_levels.chapter_12: chapter table missing");
  _M_MAIN.Open();
  _A3_MAP::Open();
  EXPECT_EQ(game_.CountLogLines("levels_levels.chapter_12: chapter table missing"), before + 1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(a3_shop::SlotForTests(i).name.empty());
    EXPECT_FALSE(a3_shop::SlotForTests(i).slotNode) << "no slot to draw or click";
  }
  Wait(1500);
  // Hovers and clicks where the first slot would be: an empty slot must not open the shop.
  Hover(kSlot1);
  Click(kSlot1);
  EXPECT_EQ(_A3_MAP::panelMode, 0);
}

// The save point is normally deferred after the purchase; pressing play must not leave it pending,
// so the flag has to be down right after OnPlay, with no frame run in between.
TEST_F(ShopTest, PlayAppliesTheFirstHousesSavePointAtOnce) {
  Start(250);
  BuyFirstHouse();
  ASSERT_TRUE(_M_MAIN.state.pendingSavePoint);
  _A3_MAP::OnPlay();
  EXPECT_FALSE(_M_MAIN.state.pendingSavePoint);
}

}  // namespace
}  // namespace tolvarin
