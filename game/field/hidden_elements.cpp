// What a monolith hid, put on its cell when the last step breaks, and the cell's prize, rolled
// once at the same moment.
//
// Rules easy to break:
// - The raw `hiddenCode` (the level's drag_kam) decides what comes out; `hiddenElement` is only
//   the key of the monolith's picture.
// - The prize is rolled even when nothing was hidden, and even when the code reveals nothing.
// - A chip code finds its colour by skin in levels_chips, the last matching colour winning; with
//   no match the cell stays empty.
#include <algorithm>
#include <boost/format.hpp>

#include "game/field/game_field.h"

namespace tolvarin {
namespace {

// The timer panel's monolith pop-up, its gold sources and time source for a field prize.
constexpr int kScoreMonolith = 2;
constexpr int kGoldDirect = 2;
constexpr int kGoldFeather = 8;
constexpr int kTimeField = 4;

}  // namespace

void _G_GAMEFIELD::RevealHiddenElement(int column, int row) {
  if (!OnGrid(column, row)) return;
  CellView& v = View(column, row);
  CellContent& c = Content(column, row);
  const int code = v.hiddenCode;
  c.fired = false;
  if (code > 0) {
    bool revealed = true;
    bool black = false;
    if (code >= 1 && code <= 10) {
      c.kind = kKindGem;
      c.gemNumber = code - 1;
      c.skin = -1;
    } else if ((code >= 20 && code <= 35) || (code >= 40 && code <= 55)) {
      black = code >= 40;
      c.skin = code - (black ? 40 : 20);
      c.kind = kKindNone;
      const int colours = std::min(hud_->ChipColours(), kMaxChipColours);
      for (int k = 0; k < colours; ++k)
        if (hud_->ChipSkin(k) == c.skin) c.kind = k;
      if (c.kind == kKindNone) {
        c.skin = -1;
        revealed = false;
        black = false;
      }
    } else if (code >= 60 && code <= 64) {
      c.kind = code - 34;
      c.skin = -1;
    } else if (code >= 70 && code <= 72) {
      c.kind = kKindKey;
      c.keyDoorType = code - 69;
      c.skin = -1;
    } else if (code >= 80 && code <= 84) {
      static constexpr CellKind kKinds[] = {kKindCoin, kKindTime, kKindBomb, kKindMegaBomb,
                                            kKindStone};
      c.kind = kKinds[code - 80];
      c.skin = -1;
      if (c.kind == kKindStone) c.stoneVariant = Random(0, 5);
    } else if (code == 90 || code == 91) {
      c.kind = code == 90 ? kKindMagnet : kKindDestroy;
      c.skin = -1;
    } else if ((code >= 100 && code <= 102) || (code >= 105 && code <= 107)) {
      const bool exit = code >= 105;
      c.kind = exit ? kKindPortExit : kKindPortEntrance;
      c.portId = code - (exit ? 104 : 99);
      c.skin = -1;
    } else {
      // A code of no element would leave an occupied cell of a stale kind without a node.
      revealed = false;
    }
    c.hasElement = v.occupied = revealed;
    if (revealed) {
      c.elementX = c.restX = v.pixelX;
      c.elementY = c.restY = v.pixelY;
      c.moving = false;
      if (black) {
        c.blackChip = true;
        view_->LoadNode(column, row, FieldSlot::kElement,
                        (boost::format("element_bl_0_%1%") % c.skin).str());
      } else {
        CreateCellNode(column, row);
      }
      view_->PlaceNode(column, row, FieldSlot::kElement, v.pixelX, v.pixelY, true);
    }
  }

  const int chance = c.prizeRoll[0];
  const int range = c.prizeRoll[1];
  if (Random(0, range) < chance) {
    int total = 0;
    for (const auto& entry : c.prizeTable) total += entry[0];
    const int r = Random(0, total);
    int sum = 0;
    for (int type = 0; type < 5; ++type) {
      sum += c.prizeTable[type][0];
      if (sum <= r) continue;
      const int amount = Random(c.prizeTable[type][1], c.prizeTable[type][2]);
      const int x = v.pixelX, y = v.pixelY;
      switch (type) {
        case 0: hud_->AddScore(kScoreMonolith, amount, x, y); break;
        case 1: hud_->AddGold(kGoldDirect, amount, x, y); break;
        case 2: hud_->AddGold(kGoldFeather, amount, x, y); break;
        case 3: hud_->AddTime(kTimeField, amount, x, y); break;
        default:
          hiddenCoins += amount;
          hiddenCoinsPending = true;
          hud_->ShowScorePopup(kScoreMonolith, amount, x, y);
          break;
      }
      break;
    }
  }

  const CellKind k = c.kind;
  if ((k == kKindGem || k == kKindStone || k == kKindKey) &&
      (row == kFieldRows - 1 || !View(column, row + 1).exists))
    bottomRecheck = true;
}

}  // namespace tolvarin
