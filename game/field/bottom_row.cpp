// Elements that cannot be matched leave the field at its bottom: a stone sinks, a gem pays its
// gold, a chest and a key fly to the middle of the screen, where the field opens the chest or the
// doors of the key's number; gravity waits for the doors' effects.
//
// Rules easy to break:
// - A cell is at the bottom in the last row or above a cell that does not exist.
// - A chest or key that finds no free flight stays on its cell: a key lost there would never
//   open its doors. The end of a flight asks for a new bottom sweep, which takes it then.
// - The chest's prize type is drawn when it leaves, from the record that travelled with it; the
//   amount is drawn when it opens.
#include <boost/format.hpp>

#include "game/field/game_field.h"

namespace tolvarin {
namespace {

constexpr int kTaskGem = 2;
constexpr int kTaskChest = 5;
constexpr int kTaskStone = 9;
constexpr FieldPoint kScreenMiddle{512.0f, 400.0f};

// The flight's FX by the quadrant of the cell centre: from the left it flies right.
std::string FlightFx(const char* base, int x, int y) {
  const char* side = x < 400 ? "right" : "left";
  return (boost::format("%1%_%2%%3%") % base % side % (y < 227 ? "_short" : "")).str();
}

}  // namespace

void _G_GAMEFIELD::CollectAtBottom(int column, int row) {
  if (!OnGrid(column, row)) return;
  CellView& v = View(column, row);
  CellContent& c = Content(column, row);
  const CellKind k = c.kind;
  if (k != kKindGem && k != kKindStone && k != kKindReserved && k != kKindChest && k != kKindKey)
    return;
  if (row != kFieldRows - 1 && View(column, row + 1).exists) return;
  const int x = v.pixelX, y = v.pixelY;
  const FieldPoint from{float(x), float(y)};

  if (k == kKindChest) {
    ChestFlight* flight = nullptr;
    for (ChestFlight& f : chestSlots)
      if (!f.used) {
        flight = &f;
        break;
      }
    if (flight != nullptr) {
      c.hasElement = v.occupied = false;
      v.hitOpen = true;
      chestOpening = true;
      flight->used = true;
      hud_->AddProgress(kTaskChest, 1, 0);
      flight->id = view_->AddToPoolBetween(FieldPool::kPickup, "sunduk_show",
                                           FlightFx("sunduk_show", x, y), from, kScreenMiddle, 0);
      view_->PlaySound("g_chest_show");
      int total = 0;
      for (const auto& entry : c.prizeTable) total += entry[0];
      flight->prizeType = -1;
      flight->prizeMin = flight->prizeMax = 0;
      if (total > 0) {
        const int r = Random(0, total);
        int sum = 0;
        for (int type = 0; type < 5; ++type) {
          sum += c.prizeTable[type][0];
          if (sum <= r) continue;
          flight->prizeType = type;
          flight->prizeMin = c.prizeTable[type][1];
          flight->prizeMax = c.prizeTable[type][2];
          break;
        }
      }
      ApplyGravity();
    }
    ResetCellEffects();
    return;
  }

  if (k == kKindKey) {
    KeyFlight* flight = nullptr;
    for (KeyFlight& f : keySlots)
      if (!f.used) {
        flight = &f;
        break;
      }
    if (flight == nullptr) return;
    c.hasElement = v.occupied = false;
    v.hitOpen = true;
    doorsOpening = true;
    flight->used = true;
    flight->keyNumber = c.keyDoorType;
    flight->id = view_->AddToPoolBetween(FieldPool::kPickup,
                                         (boost::format("rom_klyuch_%1%") % c.keyDoorType).str(),
                                         FlightFx("key_show", x, y), from, kScreenMiddle, 0);
    view_->PlaySound("g_chest_show");
    c.keyDoorType = 0;
    return;
  }

  c.hasElement = v.occupied = false;
  v.hitOpen = true;
  if (k == kKindStone) {
    view_->AddToPool(FieldPool::kEffect, (boost::format("kamen_%1%") % c.stoneVariant).str(),
                     "kamen_vniz", x, y);
    hud_->AddProgress(kTaskStone, 1, 0);
    view_->PlaySound("g_stone_down");
  } else if (k == kKindGem) {
    hud_->AddProgress(kTaskGem, 1, 0);
    hud_->AddGemGold(100, x, y, c.gemNumber);
  }
  HitCell(column, row);
  ApplyGravity();
}

void _G_GAMEFIELD::WaitDoors() {
  bool left = false;
  for (DoorEffect& d : doorEffects) {
    if (!d.used) continue;
    if (view_->PoolDone(FieldPool::kPickup, d.id))
      d.used = false;
    else
      left = true;
  }
  if (left) return;
  doorsWaiting = false;
  ApplyGravity();
}

}  // namespace tolvarin
