// The building shop's rules without the engine: the surcharge, what the player can afford, the
// card's texts and offsets, the flight rate, the buy panel's rule, the closing and the order of a
// purchase's completion.
#include "game/city/shop_model.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace tolvarin::map_shop {
namespace {

// The surcharge is a quarter of the gold above the nominal, in whole division. Below 100 it drops
// to 0; from 100 on it is raised to a full hundred, so 2750 over 2000 gives 750 / 4 = 187 and then
// 200.
TEST(ShopModel, SurchargeGrowsWithTheSavingsAboveTheNominalGold) {
  struct Case {
    // Gold is 64 bits wide here while the surcharge is an int, which is why the last case needs a
    // clamp: a quarter of INT64_MAX / 2 does not fit an int.
    std::int64_t gold, nominal;
    int surcharge;
  };
  const Case cases[] = {
      {2000 + 399, 2000, 0},        // 99 is below 100
      {2000 + 400, 2000, 100},      // exactly 100
      {2000 + 404, 2000, 200},      // 101 rises to the next hundred
      {2750, 2000, 200},            // 187
      {2350, 2000, 0},              // 87
      {1000, 2000, 0},              // gold below the nominal
      {-5000, 2000, 0},             // truncation towards zero on a negative gap
      {3999600, 0, 999900},         // the last hundred below a million
      {3999804, 0, 999951},         // past it: stays as it is
      {INT64_MAX / 2, 0, INT_MAX},  // clamped to int
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    EXPECT_EQ(Surcharge(c.gold, c.nominal), c.surcharge);
  }
}

TEST(ShopModel, PricesTakeTheSurchargeClampedToInt) {
  EXPECT_EQ(AddSurcharge({250, 400, 600}, 200), (Prices{450, 600, 800}));
  // INT_MAX - 10 + 100 would overflow an int, so the sum has to be clamped rather than wrapped.
  // The clamp works price by price: the other two still get their plain 100.
  EXPECT_EQ(AddSurcharge({INT_MAX - 10, 0, 1}, 100), (Prices{INT_MAX, 100, 101}));
}

// Two amounts must reach the price: goldDraw, the counter on screen, and gold, what the player
// owns. The lower one decides, so neither a counter still running down nor one still rising can
// make a purchase possible.
TEST(ShopModel, APriceMustBeReachedByTheShownAndTheOwnedGold) {
  struct Case {
    std::int64_t goldDraw, gold;
    int price;
    bool affordable;
  };
  const Case cases[] = {
      {250, 250, 250, true},   // exactly enough
      {249, 249, 250, false},  // one short
      {500, 250, 250, true},   // counting down, still enough owned
      {500, 0, 250, false},    // counting down after a purchase: the gold is spent
      {0, 500, 250, false},    // the counter has not risen yet
      {0, 0, 0, true},         // a free building
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.goldDraw) + " " + std::to_string(c.gold));
    EXPECT_EQ(CanAfford(c.goldDraw, c.gold, c.price), c.affordable);
    // A slot is in reach as soon as its lowest price is. With 250 gold and prices 250, 251 and 252
    // the slot counts as affordable although two of the three variants are not.
    EXPECT_EQ(SlotAffordable(false, c.goldDraw, c.gold, {c.price, c.price + 1, c.price + 2}),
              c.affordable);
    // With the first argument true the gold no longer matters: even the case with 0 owned against
    // a price of 250 must come out affordable.
    EXPECT_TRUE(SlotAffordable(true, c.goldDraw, c.gold, {c.price, c.price, c.price}));
  }
}

TEST(ShopModel, TheCardShowsThePriceRangeAndMovesByItsLineCount) {
  // The range is built from the first and the last price; the middle one, 400, does not appear.
  EXPECT_EQ(CostRangeText("%1% - %2%", {250, 400, 600}), "250 - 600");
  EXPECT_EQ(PriceText("%1%", 400), "400");
  // A format the data got wrong never throws.
  EXPECT_NO_THROW(CostRangeText("%1% %", {1, 2, 3}));
  // The placeholder asks for a second value while one price is passed. The test demands only that
  // the call returns, not what text comes back.
  EXPECT_NO_THROW(PriceText("%2%", 1));

  // All entries differ, and the two tables differ in sign and size, so a wrong index or a swapped
  // table shows up as a wrong offset.
  const std::array<float, 4> desc{{1, 2, 3, 4}};
  const std::array<float, 4> title{{-10, -20, -30, -40}};
  struct Case {
    int lines;
    float descDy, titleDy;
  };
  // The line count picks entry lines - 1: 3 lines take desc[2] = 3 and title[2] = -30. Counts
  // outside 1 to 4 have no entry and must give 0 instead of reading past the array.
  const Case cases[] = {{0, 0, 0}, {1, 1, -10}, {3, 3, -30}, {4, 4, -40}, {5, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    // The price width stays at 60 for all cases, so goldDx is -(60 / 2 + 5) = -35 whatever the
    // line count.
    const CardOffsets o = CardLayout(c.lines, desc, title, 60.0f);
    EXPECT_FLOAT_EQ(o.descDy, c.descDy);
    EXPECT_FLOAT_EQ(o.titleDy, c.titleDy);
    EXPECT_FLOAT_EQ(o.goldDx, -35.0f) << "half the price width plus 5, to the left";
    EXPECT_FLOAT_EQ(o.costDx, 21.0f);
  }
}

TEST(ShopModel, TheFlightRateFollowsTheDistanceWithAFloor) {
  struct Case {
    int distance, nominal;
    float rate;
  };
  const Case cases[] = {
      {400, 400, 1.0f}, {800, 400, 2.0f}, {100, 400, 0.3f},  // 0.25 is raised
      {0, 400, 0.3f},   {300, 0, 1.0f},   {300, -5, 1.0f},   // no nominal length: normal speed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.distance) + " / " + std::to_string(c.nominal));
    EXPECT_FLOAT_EQ(FlyRate(c.distance, c.nominal), c.rate);
  }
}

// Three conditions must hold together: a chapter index below 7, no danger, and for "level_final"
// also the finalAllowed flag. Danger wins over that flag, as the last case shows.
TEST(ShopModel, TheBuyPanelRule) {
  struct Case {
    int chapter;
    const char* levelType;
    bool finalAllowed, danger, shows;
  };
  const Case cases[] = {
      {0, "level_normal", false, false, true},  {6, "level_normal", false, false, true},
      {7, "level_normal", false, false, false},  // the eighth chapter has no shop
      {3, "level_final", false, false, false},  {3, "level_final", true, false, true},
      {3, "level_normal", false, true, false},  {3, "level_final", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chapter) + " " + c.levelType);
    EXPECT_EQ(BuyPanelAllowed(c.chapter, c.levelType, c.finalAllowed, c.danger), c.shows);
  }
  // Slots count from 0 in code but from 1 in the filter names.
  EXPECT_EQ(SlotFilterName(0), "slot_1");
  EXPECT_EQ(SlotFilterName(3), "slot_4");
}

// The arguments are, in order, a running reel, a click already taken by a button, a closing in
// progress and the click itself. Each refusal below changes one argument of the accepted call, so
// each condition is tested alone.
TEST(ShopModel, AnOutsideClickClosesOnlyWhenNothingElseHoldsTheShop) {
  EXPECT_TRUE(OutsideClickCloses(false, false, false, true));
  EXPECT_FALSE(OutsideClickCloses(true, false, false, true)) << "a reel runs";
  EXPECT_FALSE(OutsideClickCloses(false, true, false, true)) << "a button took it";
  EXPECT_FALSE(OutsideClickCloses(false, false, true, true)) << "closing already";
  EXPECT_FALSE(OutsideClickCloses(false, false, false, false)) << "no click";
  // One button still in flight is enough to say no, wherever it stands in the row.
  EXPECT_FALSE(ButtonsLanded({{true, false, true}}));
  EXPECT_TRUE(ButtonsLanded({{true, true, true}}));
}

// Closing has two timed phases, and both limits must be exceeded, not just reached. The first ends
// with kPanelsBack, the second with kClosed.
TEST(ShopModel, TheShopClosesAfterTenThenThirteenHundredMilliseconds) {
  CloseState s;
  EXPECT_EQ(AdvanceClose(s, 16), CloseStep::kNone) << "not closing";
  StartClose(s);
  EXPECT_EQ(AdvanceClose(s, 10), CloseStep::kNone) << "10 ms is not past 10";
  EXPECT_EQ(AdvanceClose(s, 1), CloseStep::kPanelsBack);
  // Sums only the steps that returned kNone. Thirteen steps of 100 reach exactly 1300 and the
  // fourteenth closes. Had the 11 ms of the first phase been carried over, the thirteenth step
  // would already stand at 1311 and ms would end at 1200.
  int ms = 0;
  CloseStep step = CloseStep::kNone;
  while ((step = AdvanceClose(s, 100)) == CloseStep::kNone) ms += 100;
  EXPECT_EQ(step, CloseStep::kClosed);
  EXPECT_EQ(ms, 1300) << "the second phase counts from 0";
  EXPECT_FALSE(s.closing);
}

// Writes each call with its arguments as one string into a single list, so one comparison checks
// the order, the arguments and that no extra call was made.
class RecordingPort final : public ShopPort {
 public:
  void Restore(const std::string& name) override { calls.push_back("restore " + name); }
  void HoldGold() override { calls.push_back("hold"); }
  void ShowPanelsBack() override { calls.push_back("panels"); }
  void MarkSlotDone(int slot) override { calls.push_back("done " + std::to_string(slot)); }
  void UpdateReminderAndPlay() override { calls.push_back("reminder"); }
  void CountContract() override { calls.push_back("contract"); }
  // Only records the delay; no time passes in the test.
  void DeferSavePoint(const std::string& name, int ms) override {
    calls.push_back("save " + name + " " + std::to_string(ms));
  }
  std::vector<std::string> calls;
};

// Both buildings share the same six steps in the same order. Only build_house1 adds a seventh, a
// save point under its own name plus "_2", deferred by 15000 ms.
TEST(ShopModel, ACompletedPurchaseRunsItsStepsInOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"build_house1",
       {"restore build_house1", "hold", "panels", "done 0", "reminder", "contract",
        "save build_house1_2 15000"}},
      {"build_well", {"restore build_well", "hold", "panels", "done 0", "reminder", "contract"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingPort port;
    bool buying = true;
    // The flag is passed by reference and the call itself clears it, so the caller need not reset
    // it after a purchase.
    CompletePurchase(buying, 0, c.name, port);
    EXPECT_FALSE(buying);
    EXPECT_EQ(port.calls, c.calls);
  }
}

}  // namespace
}  // namespace tolvarin::map_shop
