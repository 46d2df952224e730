// The field's frame picture: its own nodes cell by cell in fixed passes, its effect pools by their
// layers between them. The order of the calls is the drawing order, back to front; every pass
// visits rows 0..10 and, within a row, columns 0..15.
#include "game/field/game_field.h"

namespace tolvarin {
namespace {

bool IsGem(int kind) { return kind == kKindGem || kind == kKindReserved; }

// Later cells draw over earlier ones, so where pictures overlap, the lower row wins, and within a
// row the higher column.
template <typename F>
void EachCell(F f) {
  for (int row = 0; row < kFieldRows; ++row)
    for (int column = 0; column < kFieldColumns; ++column) f(column, row);
}

}  // namespace

// DrawElements has to come before DrawOverlays, or chips would cover their own locks, feathers and
// arrows. The blink pool sits between the two: above the elements, below the locks.
void _G_GAMEFIELD::Render() {
  DrawCellBases();
  view_->UpdatePool(FieldPool::kTrigger);
  view_->UpdatePool(FieldPool::kTip);
  DrawElements();
  view_->UpdatePool(FieldPool::kBlink);
  DrawOverlays();
  view_->UpdatePool(FieldPool::kBorder);
  DrawChestPrizes();
  view_->UpdatePool(FieldPool::kEffect);
  view_->UpdatePool(FieldPool::kPickup);
  view_->UpdatePool(FieldPool::kHero);
}

void _G_GAMEFIELD::DrawCellBases() {
  EachCell([this](int column, int row) {
    const CellView& v = View(column, row);
    if (!v.exists || !v.appeared) return;
    view_->DrawNode(column, row, FieldSlot::kTile);
    // Not while the chain resolves.
    if (v.inChain && turnPhase > 2) view_->DrawNode(column, row, FieldSlot::kSelected);
  });
}

// For resting elements. Gems are left out here because DrawElements gives them a later pass of
// their own.
void _G_GAMEFIELD::DrawElement(int column, int row) {
  const CellContent& c = Content(column, row);
  if (!c.hasElement || IsGem(c.kind)) return;
  view_->DrawNode(column, row, FieldSlot::kElement);
  if (c.heroTarget && heroTargetsShown) view_->DrawNode(column, row, FieldSlot::kTarget);
}

// For moving elements. The lock is drawn together with the element, and DrawOverlays therefore
// leaves it out for moving cells; drawing it in both places would double it.
void _G_GAMEFIELD::DrawElementFull(int column, int row) {
  const CellContent& c = Content(column, row);
  if (c.hasElement) {
    view_->DrawNode(column, row, FieldSlot::kElement);
    if (c.heroTarget) view_->DrawNode(column, row, FieldSlot::kTarget);
  }
  if (View(column, row).lockCount > 0) view_->DrawNode(column, row, FieldSlot::kLock);
}

void _G_GAMEFIELD::DrawElements() {
  EachCell([this](int column, int row) {
    const CellView& v = View(column, row);
    const CellContent& c = Content(column, row);
    if (!v.exists || !v.appeared) return;
    if (c.hasElement && !c.moving) DrawElement(column, row);
    // monolithHits is -1 where there is no monolith, so 0 still draws one.
    if (!c.hasElement && v.monolithHits > -1) view_->DrawNode(column, row, FieldSlot::kMonolith);
    // Relies on the six border slots following kBorder0 in direction order.
    for (int d = 0; d < 6; ++d)
      if (c.borderSides[d])
        view_->DrawNode(column, row,
                        static_cast<FieldSlot>(static_cast<int>(FieldSlot::kBorder0) + d));
  });
  // Resting gems above every resting chip and border.
  EachCell([this](int column, int row) {
    const CellView& v = View(column, row);
    const CellContent& c = Content(column, row);
    if (v.exists && v.appeared && c.hasElement && !c.moving && IsGem(c.kind))
      view_->DrawNode(column, row, FieldSlot::kElement);
  });
  // Two sweeps over the moving elements, gems in the second, so a falling gem passes in front of
  // falling chips and of everything at rest.
  for (const bool gems : {false, true})
    EachCell([this, gems](int column, int row) {
      const CellView& v = View(column, row);
      const CellContent& c = Content(column, row);
      if (v.exists && v.appeared && c.hasElement && c.moving && IsGem(c.kind) == gems)
        DrawElementFull(column, row);
    });
  EachCell([this](int column, int row) {
    const CellView& v = View(column, row);
    // Cells already in the chain are skipped: they show the selection instead.
    if (v.exists && v.appeared && v.blastMark && !v.inChain && turnPhase > 2)
      view_->DrawNode(column, row, FieldSlot::kBlastHighlight);
  });
}

// Each cell takes one of three branches: resting element, moving element or no element. The lock
// is drawn in the first and last only.
void _G_GAMEFIELD::DrawOverlays() {
  EachCell([this](int column, int row) {
    const CellView& v = View(column, row);
    const CellContent& c = Content(column, row);
    if (!v.exists || !v.appeared) return;
    if (c.hasElement && !c.moving) {
      if (c.phoenixFeather) {
        const FieldPoint p = view_->Position(column, row, FieldSlot::kElement);
        view_->PlaceNode(column, row, FieldSlot::kFeather, p.x, p.y, false);
        view_->DrawNode(column, row, FieldSlot::kFeather);
      }
      if (v.lockCount > 0) view_->DrawNode(column, row, FieldSlot::kLock);
    } else if (c.hasElement) {
      if (c.phoenixFeather) {
        // The feather follows the moving element at whole pixels, with the fraction cut off: 120.7
        // becomes 120.
        const FieldPoint p = view_->Position(column, row, FieldSlot::kElement);
        view_->PlaceNode(column, row, FieldSlot::kFeather,
                         static_cast<float>(static_cast<int>(p.x)),
                         static_cast<float>(static_cast<int>(p.y)), true);
        view_->DrawNode(column, row, FieldSlot::kFeather);
      }
    } else {
      // With the element gone there is no node to follow, so the feather of a cell marked by a
      // hero's hit stands at the cell's own position.
      if (c.heroHitMark && c.phoenixFeather) {
        view_->PlaceNode(column, row, FieldSlot::kFeather, v.pixelX, v.pixelY, false);
        view_->DrawNode(column, row, FieldSlot::kFeather);
      }
      if (v.lockCount > 0) view_->DrawNode(column, row, FieldSlot::kLock);
    }
  });
  // A separate sweep, so that no neighbour's lock or feather covers an arrow.
  EachCell([this](int column, int row) {
    const CellView& v = View(column, row);
    const CellContent& c = Content(column, row);
    if (v.exists && v.appeared && c.hasElement && !c.moving && c.hasArrow)
      view_->DrawNode(column, row, FieldSlot::kArrow);
  });
}

void _G_GAMEFIELD::DrawChestPrizes() {
  for (int i = 0; i < kFieldCells; ++i)
    if (chestPrizes[i].active) view_->DrawChestPrize(i);
}

// Winds down the hint that SearchMoves left in hintGroup. A cell whose effect has finished is put
// back in place and loses its hinted flag; the second loop then releases the entries.
void _G_GAMEFIELD::UpdateHint() {
  if (hintGroup < 0 || hintGroup >= kMoveGroups) return;
  MoveGroup& group = moveGroups[hintGroup];
  for (const CellEntry& e : group.entries) {
    if (!OnGrid(e.column, e.row)) continue;
    CellView& v = View(e.column, e.row);
    if (!v.exists || !v.occupied || !v.hinted) continue;
    if (!view_->FxFinished(e.column, e.row, FieldSlot::kElement)) continue;
    view_->PlaceNode(e.column, e.row, FieldSlot::kElement, v.pixelX, v.pixelY, true);
    view_->StopFx(e.column, e.row, FieldSlot::kElement);
    v.hinted = false;
  }
  bool left = false;
  for (CellEntry& e : group.entries) {
    if (!e.used) continue;
    if (OnGrid(e.column, e.row) && View(e.column, e.row).hinted) {
      left = true;
      continue;
    }
    // Released entries make the group available to SearchMoves again. Their search marks were
    // already removed when the hint was shown.
    e.used = false;
    e.pending = false;
  }
  // The hint counts as shown until its last cell has come to rest.
  if (!left) hintShown = false;
}

}  // namespace tolvarin
