// The building shop's rules, apart from its nodes: the chapter's surcharge and prices, what the
// player can afford, the hover card's offsets, the variant buttons' flight speed, when the buy
// panel may show, the shop's two-phase closing and the order of a purchase's completion. The map
// HUD (a3_map) holds the nodes and answers the ShopPort.
//
// Rules easy to break:
// - A price must be reached by both the gold shown ("gold_draw") and the gold owned ("gold"):
//   while the counter runs down after a purchase the shown gold is still the old one, and a
//   second purchase on it alone would take the gold below 0.
// - Prices and the surcharge are summed in 64 bits and clamped to int.
// - The closing takes more than 10 ms, then more than 1300 ms; each phase counts from 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tolvarin::map_shop {

constexpr int kSlots = 4;
constexpr int kVariants = 3;
constexpr int kLastShopChapter = 7;  // profile "chapter" 7 (the eighth) has no shop
constexpr int kCloseFirstMs = 10;
constexpr int kCloseSecondMs = 1300;
constexpr int kHouseSavePointMs = 15000;
constexpr float kMinFlyRate = 0.3f;
constexpr const char* kFirstHouse = "build_house1";
constexpr const char* kFirstHouseSavePoint = "build_house1_2";

using Prices = std::array<int, kVariants>;

// ("gold" - nominal) / 4 truncated; 0 below 100; else up to the next multiple of 100, as long as
// that stays below 1000000 (a larger one stays as it is).
int Surcharge(std::int64_t gold, std::int64_t nominal);
Prices AddSurcharge(const Prices& base, int surcharge);

bool CanAfford(std::int64_t goldDraw, std::int64_t gold, int price);
// A standing building's slot counts as affordable: it takes no click anyway.
bool SlotAffordable(bool built, std::int64_t goldDraw, std::int64_t gold, const Prices& cost);

// buy_slot_cover_cost with %1% the first price and %2% the last; a format the data got wrong
// gives what it can instead of throwing.
std::string CostRangeText(const std::string& format, const Prices& cost);
std::string PriceText(const std::string& format, int price);

struct CardOffsets {
  float descDy = 0.0f;
  float titleDy = 0.0f;
  float goldDx = 0.0f;
  float costDx = 0.0f;
};
// lines: the description's line count; 1..4 move the description and the title by their entry,
// any other count keeps them. costWidth: the price text's width.
CardOffsets CardLayout(int lines, const std::array<float, 4>& descDpos,
                       const std::array<float, 4>& titleDpos, float costWidth);

// The variant buttons' speed over distance: distance / nominalLen, at least kMinFlyRate; a
// nominal length of 0 or below gives 1.
float FlyRate(int distance, int nominalLen);

// "slot_1" .. "slot_4" for slots 0..3.
std::string SlotFilterName(int slot);

// The buy panel may slide in: a chapter with a shop, not its final level unless allowed, no
// disaster.
bool BuyPanelAllowed(int chapter, const std::string& levelType, bool finalBuyAllowed, bool danger);

// A released click that no variant button took closes the shop, unless a reel runs or it closes
// already.
bool OutsideClickCloses(bool reelRunning, bool anyHovered, bool closing, bool clickReleased);
// The buttons have landed once each one's flight has finished; a button without a flight counts as
// landed.
bool ButtonsLanded(const std::array<bool, kVariants>& finished);

struct CloseState {
  bool closing = false;
  int phase = 0;
  int ms = 0;
};
enum class CloseStep { kNone, kPanelsBack, kClosed };
void StartClose(CloseState& s);
// One frame of the closing.
CloseStep AdvanceClose(CloseState& s, int frameMs);

// The steps of a purchase's completion, in the order CompletePurchase runs them.
class ShopPort {
 public:
  virtual void Restore(const std::string& name) = 0;
  virtual void HoldGold() = 0;
  virtual void ShowPanelsBack() = 0;
  virtual void MarkSlotDone(int slot) = 0;
  virtual void UpdateReminderAndPlay() = 0;
  virtual void CountContract() = 0;
  virtual void DeferSavePoint(const std::string& name, int ms) = 0;

 protected:
  ~ShopPort() = default;
};

// buying ends; the bought slot is done; "build_house1" defers its save point.
void CompletePurchase(bool& buying, int slot, const std::string& name, ShopPort& port);

}  // namespace tolvarin::map_shop
