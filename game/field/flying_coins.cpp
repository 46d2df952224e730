// Coins won in a level fly onto plain chips from above the screen and turn them into coin
// elements when they land.
//
// Rules easy to break:
// - `strikeArmed` marks a chip a coin (or a strike, or a power) has chosen; it must come off
//   again when the coin lands, or when no flight could be given, or the chip stays shut out of
//   coins, strikes and powers for good (gravity does not carry the mark).
// - At least five plain chips stay chips.
// - One delay per coin holds both its sound and its flight, so they start together.
#include <cmath>

#include "game/field/game_field.h"

namespace tolvarin {
namespace {

constexpr HeroIndex kArtemis = 7;
constexpr float kEntryAngle = 1.0472f;  // 60 degrees to the horizontal

bool PlainChip(const _G_GAMEFIELD::CellView& v, const _G_GAMEFIELD::CellContent& c) {
  return v.exists && v.occupied && c.kind >= 0 && c.kind <= 6 && v.lockCount == 0 && !c.blackChip;
}

}  // namespace

void _G_GAMEFIELD::AddFlyingCoins(int, int, int n) {
  if (heroPowerRunning && heroIndex != kArtemis) return;
  CancelChain();
  const std::array<int, 2> pause = hud_->InterfacePair("coin_fly_pause");
  int plain = 0;
  for (int i = 0; i < kFieldCells; ++i) plain += PlainChip(cellViews[i], cellContents[i]) ? 1 : 0;
  const int k = plain - n < 5 ? plain - 5 : n;
  for (int coin = 0; coin < k; ++coin) {
    int listed = 0;
    for (int i = 0; i < kFieldCells; ++i)
      listed += PlainChip(cellViews[i], cellContents[i]) && !cellContents[i].strikeArmed ? 1 : 0;
    // Chips that earlier coins chose are counted in `plain` but not listed.
    if (listed == 0) return;
    int pick = Random(0, listed);
    int column = -1, row = -1;
    for (int r = 0; r < kFieldRows && column < 0; ++r)
      for (int c = 0; c < kFieldColumns; ++c) {
        if (!PlainChip(View(c, r), Content(c, r)) || Content(c, r).strikeArmed) continue;
        if (pick-- == 0) {
          column = c;
          row = r;
          break;
        }
      }
    CoinFlight* flight = nullptr;
    for (CoinFlight& f : flyingCoins)
      if (!f.used) {
        flight = &f;
        break;
      }
    // Without a flight the chip is not marked: nothing would ever take the mark off.
    if (flight == nullptr) return;
    const CellView& v = View(column, row);
    Content(column, row).strikeArmed = true;
    const FieldPoint to{float(v.pixelX), float(v.pixelY)};
    const FieldPoint from{to.x - (to.y + 100.0f) * std::cos(kEntryAngle) / std::sin(kEntryAngle),
                          -100.0f};
    const int d = Random(pause[0], pause[1]);
    view_->QueueSound("g_coin_fly", d);
    coinsLanding = true;
    flight->used = true;
    flight->id =
        view_->AddToPoolBetween(FieldPool::kPickup, "moneta_fly", "moneta_fly", from, to, d);
    flight->column = column;
    flight->row = row;
  }
}

void _G_GAMEFIELD::LandCoins() {
  bool flying = false;
  for (CoinFlight& f : flyingCoins) {
    if (!f.used) continue;
    if (!view_->PoolDone(FieldPool::kPickup, f.id)) {
      flying = true;
      continue;
    }
    f.used = false;
    const CellView& v = View(f.column, f.row);
    CellContent& c = Content(f.column, f.row);
    c.kind = kKindCoin;
    c.skin = -1;
    c.strikeArmed = false;
    CreateCellNode(f.column, f.row);
    view_->PlaceNode(f.column, f.row, FieldSlot::kElement, v.pixelX, v.pixelY, true);
    view_->AddToPool(FieldPool::kPickup, "g_moneta_land", "", v.pixelX, v.pixelY);
  }
  if (flying) return;
  ApplyGravity();
  coinsLanding = false;
}

}  // namespace tolvarin
