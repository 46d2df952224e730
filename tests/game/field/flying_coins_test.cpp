// Coins that fly onto plain chips and land as coin elements.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/field/game_field.h"
#include "tests/game/field/field_test_support.h"

namespace tolvarin {
namespace {

using tolvarin_test::FieldRig;
using tolvarin_test::Picture;

// n plain chips in row 0 (and row 1 past 16), nothing else.
void Chips(FieldRig& field, int n) {
  // Row and column come from i / 16 and i % 16, so n may be at most 32: 30 chips fill row 0 and
  // columns 0 to 13 of row 1.
  std::vector<std::string> rows(2, std::string(16, '.'));
  for (int i = 0; i < n; ++i) rows[i / 16][i % 16] = 'a';
  ASSERT_TRUE(field->StartLevel(Picture(rows)));
  field.view.calls.clear();
}

int Armed(_G_GAMEFIELD& f) {
  int n = 0;
  for (const auto& c : f.cellContents) n += c.strikeArmed ? 1 : 0;
  return n;
}

TEST(FieldCoins, AtLeastFivePlainChipsStayChips) {
  struct Case {
    int chips, coins, sent;
  };
  // The coins sent are the smaller of the coins asked for and the chips above five, and not below
  // zero: 12 chips allow 12 - 5 = 7 of the 10, 5 or 4 chips allow none, and 30 would allow 25 but
  // just 3 are asked for.
  for (const Case& c : std::vector<Case>{{12, 10, 7}, {5, 1, 0}, {4, 3, 0}, {30, 3, 3}}) {
    SCOPED_TRACE(::testing::Message() << c.coins << " coins on " << c.chips << " chips");
    FieldRig field;
    Chips(field, c.chips);
    field->AddFlyingCoins(0, 0, c.coins);
    EXPECT_EQ(field.view.Count("fly 1 moneta_fly moneta_fly"), c.sent);
    EXPECT_EQ(Armed(*field), c.sent);
    EXPECT_EQ(field->coinsLanding, c.sent > 0);
  }
}

TEST(FieldCoins, NoChipGetsTwoCoinsNorOneAStrikeChose) {
  FieldRig field;
  Chips(field, 10);
  field->View(0, 0).lockCount = 1;        // not plain
  field->Content(1, 0).blackChip = true;  // not plain
  // The armed chip can't be chosen but still counts as plain: 10 - 2 leaves 8, and 8 - 5 allows
  // exactly the 3 coins asked for. Left out of the count, it would let just 2 fly.
  field->Content(2, 0).strikeArmed = true;
  field.random.fallback = 0;  // always the first chip listed
  field->AddFlyingCoins(0, 0, 3);
  // Two coins on one chip would merge in the set and make it too small.
  std::set<std::pair<int, int>> cells;
  for (const CoinFlight& f : field->flyingCoins)
    if (f.used) cells.insert({f.column, f.row});
  EXPECT_EQ(cells, (std::set<std::pair<int, int>>{{3, 0}, {4, 0}, {5, 0}}));
}

TEST(FieldCoins, OnlyArtemisLetsCoinsFlyDuringAPower) {
  for (HeroIndex hero : {7, 2}) {
    SCOPED_TRACE(hero);
    FieldRig field;
    Chips(field, 12);
    field->heroPowerRunning = true;
    field->heroIndex = hero;
    field->AddFlyingCoins(0, 0, 2);
    EXPECT_EQ(field.view.Count("fly 1 moneta_fly"), hero == 7 ? 2 : 0);
  }
}

TEST(FieldCoins, EachCoinsOneDelayHoldsBothItsSoundAndItsFlight) {
  FieldRig field;
  Chips(field, 12);
  field.hud.interfacePairs["coin_fly_pause"] = {100, 200};
  // Each coin draws twice, first the index of its chip and then its delay. The second 0 gives
  // column 1, since column 0 has left the list by then.
  field.random.queue = {0, 150, 0, 170};
  field.random.asked.clear();
  field->AddFlyingCoins(0, 0, 2);
  const auto& calls = field.view.calls;
  EXPECT_EQ(std::vector<std::string>(calls.end() - 4, calls.end()),
            (std::vector<std::string>{"queue sound g_coin_fly 150",
                                      "fly 1 moneta_fly moneta_fly 13 -100 to 100 50 pause 150",
                                      "queue sound g_coin_fly 170",
                                      "fly 1 moneta_fly moneta_fly 49 -100 to 154 81 pause 170"}));
  EXPECT_EQ(field.random.asked[1], (std::pair<int, int>{100, 200}));
}

TEST(FieldCoins, GravityWaitsForTheLastCoinToLand) {
  FieldRig field;
  // Column 4 has a hole under its chip; the coins go to columns 0 and 1.
  ASSERT_TRUE(field->StartLevel(Picture({"aaaaaaaa", "aaaaoaaa"})));
  field->View(4, 1).occupied = false;
  field->Content(4, 1).hasElement = false;
  field.random.fallback = 0;
  field->AddFlyingCoins(0, 0, 2);
  // Ends the first flight alone: LandCoins takes a coin as landed once its effect is no longer in
  // the pool.
  field.view.poolIds.erase(field->flyingCoins[0].id);
  field->LandCoins();
  EXPECT_EQ(field->Content(0, 0).kind, kKindCoin);
  EXPECT_FALSE(field->Content(0, 0).strikeArmed);
  EXPECT_EQ(field->Content(1, 0).kind, 0) << "its coin is still in the air";
  EXPECT_TRUE(field->coinsLanding);
  EXPECT_FALSE(field->View(4, 1).occupied) << "no gravity yet";
  field.view.FinishAll();
  field->LandCoins();
  EXPECT_EQ(field->Content(1, 0).kind, kKindCoin);
  EXPECT_EQ(field.view.Count("pool 1 g_moneta_land"), 2);
  EXPECT_FALSE(field->coinsLanding);
  EXPECT_TRUE(field->View(4, 1).occupied) << "gravity ran after the last landing";
}

TEST(FieldCoins, TwoCallsInOneFrameStopWhenNoChipIsLeftToChoose) {
  FieldRig field;
  Chips(field, 12);
  field->AddFlyingCoins(0, 0, 7);
  field->AddFlyingCoins(0, 0, 7);  // counts the 7 chosen chips but can list only 5
  // 7 from the first call and the 5 that remained: an empty list has to end the second call two
  // coins early, and together the calls use up the five chips that a single call spares.
  EXPECT_EQ(Armed(*field), 12);
  EXPECT_EQ(field.view.Count("fly 1 moneta_fly"), 12);
}

TEST(FieldCoins, ACoinWithoutAFreeFlightLeavesItsChipUnmarked) {
  FieldRig field;
  Chips(field, 12);
  // With every flight taken no coin could land, and landing is what clears the mark, so a chip
  // armed here would stay armed.
  for (CoinFlight& f : field->flyingCoins) f.used = true;
  field->AddFlyingCoins(0, 0, 3);
  EXPECT_EQ(Armed(*field), 0);
  EXPECT_EQ(field.view.Count("fly 1"), 0);
}

}  // namespace
}  // namespace tolvarin
