// One hit on what lies on a cell (its element, its tile layers, its locks), the monolith hits
// that lines and bombs scheduled, and the damage a fresh chain does to the blockers beside it.
//
// Rules easy to break:
// - A locked cell shields its element and its tiles; only HitLock acts on it.
// - Scores are the g_interface value times `comboCount`, read at each use, not once a level.
// - Beside a chain a cell takes at most one shell hit and one monolith hit per call, however
//   many chain cells touch it; the shell goes before the monolith.
#include <boost/format.hpp>

#include "game/field/game_field.h"

namespace tolvarin {
namespace {

// The timer panel's pop-up kind of the specials, its gold sources and the tasks panel's kinds.
constexpr int kScoreSpecial = 5;
constexpr int kGoldTile = 4;
constexpr int kGoldCoin = 6;
constexpr int kGoldCoinBunch = 7;
constexpr int kTaskTile = 1;
constexpr int kTaskCoin = 7;

}  // namespace

void _G_GAMEFIELD::HitCell(int column, int row) {
  if (!OnGrid(column, row)) return;
  const CellView& v = View(column, row);
  if (v.lockCount > 0 || !v.hitOpen) return;
  const CellKind k = Content(column, row).kind;
  if (k <= 6) {
    KnockOutChip(column, row);
  } else if (k == kKindCoin || k == kKindCoinBundle) {
    hud_->AddGold(k == kKindCoin ? kGoldCoin : kGoldCoinBunch, 100, v.pixelX, v.pixelY);
    hud_->AddProgress(kTaskCoin, 1, 0);
  }
}

void _G_GAMEFIELD::HitTile(int column, int row, int entry, int slot) {
  if (!OnGrid(column, row) || entry < 0 || entry >= kRemovalEntries) return;
  CellView& v = View(column, row);
  if (v.lockCount > 0 || !v.removalFlags[entry]) return;
  if (v.tileLayers > 0) {
    hud_->AddGold(kGoldTile, 100, v.pixelX, v.pixelY);
    hud_->AddProgress(kTaskTile, 1, 0);
  }
  if (--v.tileLayers < 0) {
    v.tileLayers = 0;
    return;
  }
  CreateTileNode(column, row, v.tileLayers);
  if (slot < 0 || slot >= kBlastColumns) return;
  for (int e = 0; e < kFieldCells; ++e) {
    if (blastSlots[e][slot].used) continue;
    blastSlots[e][slot].used = true;
    blastPending = true;
    SpawnTileDebris(v.tileLayers, e);
    return;
  }
}

void _G_GAMEFIELD::SpawnTileDebris(int layer, int entry) {
  const CellView& v = cellViews[entry];
  // The broken layer fades out where it lay; a node without an FX would stay in its pool.
  view_->AddToPool(FieldPool::kEffect, (boost::format("tile_%1%") % (layer + 1)).str(),
                   "tile_razbit", v.pixelX, v.pixelY);
}

void _G_GAMEFIELD::HitLock(int column, int row, int entry) {
  if (!OnGrid(column, row) || entry < 0 || entry >= kRemovalEntries) return;
  CellView& v = View(column, row);
  if (v.lockCount <= 0) return;
  BurstLock(column, row);
  --v.lockCount;
  // The chain's own entry (time 0) is paid with the chain.
  if (Content(column, row).removalTimes[entry] > 0)
    hud_->AddScore(kScoreSpecial, hud_->InterfaceInt("score_lock") * comboCount, v.pixelX,
                   v.pixelY);
  if (v.lockCount > 0)
    ResetLockNode(column, row);
  else
    v.lockCount = 0;
}

void _G_GAMEFIELD::DamageMonoliths() {
  bool pending = false;
  for (int row = 0; row < kFieldRows; ++row)
    for (int column = 0; column < kFieldColumns; ++column) {
      CellView& v = View(column, row);
      CellContent& c = Content(column, row);
      if (!v.exists || v.monolithHits < 0 || v.monolithHitsPending <= 0) continue;
      for (int e = 0; e < kRemovalEntries; ++e) {
        if (c.removalTimes[e] == -1 || v.monolithHits == -1) continue;
        pending = true;
        if (c.removalTimes[e] > chainClock) continue;
        --v.monolithHitsPending;
        if (v.megaMonolith) {
          hud_->AddScore(kScoreSpecial, hud_->InterfaceInt("score_megamonolith") * comboCount,
                         v.pixelX, v.pixelY);
          BurstMegaMonolith(column, row);
          v.megaMonolith = false;
        } else {
          BurstMonolith(column, row);
        }
        c.removalTimes[e] = -1;
        --v.monolithHits;
        hud_->AddScore(kScoreSpecial, hud_->InterfaceInt("score_monolith") * comboCount, v.pixelX,
                       v.pixelY);
        CreateMonolithNode(column, row);
        if (v.monolithHits < 0) {
          v.monolithHits = -1;
          RevealHiddenElement(column, row);
        }
      }
    }
  if (!pending) {
    monolithDamagePending = false;
    monolithRecount = true;
  }
}

void _G_GAMEFIELD::DamageNeighbours(int entry) {
  if (entry < 0 || entry >= kRemovalEntries) return;
  auto touched = [this, entry](int column, int row) {
    GetNeighbours(column, row, 0, 3);
    for (const CellPos& n : neighbourLists[3]) {
      if (n.column < 0 || n.row < 0) continue;
      const CellView& nv = View(n.column, n.row);
      if (nv.inChain && !nv.removalSettled && Content(n.column, n.row).removalTimes[entry] == 0)
        return true;
    }
    return false;
  };
  for (int row = 0; row < kFieldRows; ++row)
    for (int column = 0; column < kFieldColumns; ++column) {
      CellView& v = View(column, row);
      CellContent& c = Content(column, row);
      if (!v.exists || c.triggerPending) continue;
      if (c.blackChip && touched(column, row)) {
        c.blackChip = false;
        BurstBlackChip(column, row);
        hud_->AddScore(kScoreSpecial, hud_->InterfaceInt("score_blackchip") * comboCount, v.pixelX,
                       v.pixelY);
        CreateCellNode(column, row);
        view_->PlaceNode(column, row, FieldSlot::kElement, v.pixelX, v.pixelY, true);
      }
      if (v.monolithHits >= 0 && !v.megaMonolith && touched(column, row)) {
        BurstMonolith(column, row);
        --v.monolithHits;
        hud_->AddScore(kScoreSpecial, hud_->InterfaceInt("score_monolith") * comboCount, v.pixelX,
                       v.pixelY);
        UpdateMonolithNode(column, row);
        if (v.monolithHits < 0) {
          monolithRecount = true;
          v.monolithHits = -1;
          RevealHiddenElement(column, row);
        }
      }
    }
}

}  // namespace tolvarin
