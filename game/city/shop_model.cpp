/*
 * Computes the shop's prices, texts, card offsets, flight speed and closing steps without touching
 * a node. Everything before StartClose depends on its arguments alone; what lasts between frames
 * lies in the caller's CloseState and buying flag. StartClose must come before AdvanceClose, which
 * then runs once a frame and answers with the step that has just fallen due. CompletePurchase
 * hands its work to the ShopPort in a fixed order.
 */
#include "game/city/shop_model.h"

#include <algorithm>
#include <boost/format.hpp>
#include <limits>

namespace tolvarin::map_shop {
namespace {

constexpr std::int64_t kSurchargeFloor = 100;
constexpr std::int64_t kSurchargeStep = 100;
constexpr std::int64_t kSurchargeRoundLimit = 1000000;

int ClampToInt(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

boost::format Lenient(const std::string& format) {
  // A malformed format string throws here already, while boost still has its default exceptions;
  // the callers catch that and return the raw text. Once it is parsed, a wrong count of arguments
  // no longer throws.
  boost::format f(format);
  f.exceptions(boost::io::no_error_bits);
  return f;
}

}  // namespace

int Surcharge(std::int64_t gold, std::int64_t nominal) {
  std::int64_t s = (gold - nominal) / 4;
  if (s < kSurchargeFloor) return 0;
  // Adding 99 before the whole division rounds up: gold 1850 against nominal 1000 gives 212, then
  // 311 / 100 * 100 = 300. 999950 would round to 1000000, fails the test below and stays 999950.
  const std::int64_t up = (s + kSurchargeStep - 1) / kSurchargeStep * kSurchargeStep;
  if (up < kSurchargeRoundLimit) s = up;
  return ClampToInt(s);
}

Prices AddSurcharge(const Prices& base, int surcharge) {
  Prices out{};
  for (int j = 0; j < kVariants; ++j)
    out[j] = ClampToInt(static_cast<std::int64_t>(base[j]) + surcharge);
  return out;
}

bool CanAfford(std::int64_t goldDraw, std::int64_t gold, int price) {
  return goldDraw >= price && gold >= price;
}

bool SlotAffordable(bool built, std::int64_t goldDraw, std::int64_t gold, const Prices& cost) {
  // The first price alone decides, so a slot can be affordable while its other variants are not.
  return built || CanAfford(goldDraw, gold, cost[0]);
}

std::string CostRangeText(const std::string& format, const Prices& cost) {
  try {
    return (Lenient(format) % cost[0] % cost[kVariants - 1]).str();
  } catch (const boost::io::format_error&) {
    return format;
  }
}

std::string PriceText(const std::string& format, int price) {
  try {
    return (Lenient(format) % price).str();
  } catch (const boost::io::format_error&) {
    return format;
  }
}

CardOffsets CardLayout(int lines, const std::array<float, 4>& descDpos,
                       const std::array<float, 4>& titleDpos, float costWidth) {
  CardOffsets o;
  if (lines >= 1 && lines <= 4) {
    o.descDy = descDpos[static_cast<std::size_t>(lines - 1)];
    o.titleDy = titleDpos[static_cast<std::size_t>(lines - 1)];
  }
  o.goldDx = -(costWidth / 2.0f + 5.0f);
  o.costDx = 21.0f;
  return o;
}

float FlyRate(int distance, int nominalLen) {
  if (nominalLen <= 0) return 1.0f;
  // 60 over a nominal 300 is 0.2 and is raised to 0.3; 450 over 300 gives 1.5, as there is no
  // upper limit.
  return std::max(kMinFlyRate, static_cast<float>(distance) / static_cast<float>(nominalLen));
}

std::string SlotFilterName(int slot) { return (boost::format("slot_%1%") % (slot + 1)).str(); }

bool BuyPanelAllowed(int chapter, const std::string& levelType, bool finalBuyAllowed, bool danger) {
  return chapter < kLastShopChapter && (levelType != "level_final" || finalBuyAllowed) && !danger;
}

bool OutsideClickCloses(bool reelRunning, bool anyHovered, bool closing, bool clickReleased) {
  return !reelRunning && !anyHovered && !closing && clickReleased;
}

bool ButtonsLanded(const std::array<bool, kVariants>& finished) {
  return std::all_of(finished.begin(), finished.end(), [](bool f) { return f; });
}

void StartClose(CloseState& s) {
  s.closing = true;
  s.phase = 0;
  s.ms = 0;
}

CloseStep AdvanceClose(CloseState& s, int frameMs) {
  if (!s.closing) return CloseStep::kNone;
  s.ms += frameMs;
  if (s.phase == 0) {
    if (s.ms <= kCloseFirstMs) return CloseStep::kNone;
    // The overshoot is dropped, not carried over: with 16 ms frames the first one ends this phase
    // and the 82nd after it returns kClosed.
    s.ms = 0;
    s.phase = 1;
    return CloseStep::kPanelsBack;
  }
  if (s.ms <= kCloseSecondMs) return CloseStep::kNone;
  s.closing = false;
  return CloseStep::kClosed;
}

void CompletePurchase(bool& buying, int slot, const std::string& name, ShopPort& port) {
  port.Restore(name);
  port.HoldGold();
  // Cleared before the panels come back, so that ShowPanelsBack and the steps after it already
  // find the purchase over.
  buying = false;
  port.ShowPanelsBack();
  port.MarkSlotDone(slot);
  port.UpdateReminderAndPlay();
  port.CountContract();
  if (name == kFirstHouse) port.DeferSavePoint(kFirstHouseSavePoint, kHouseSavePointMs);
}

}  // namespace tolvarin::map_shop
