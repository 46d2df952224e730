// The field appears in waves from the level's origin cells and vanishes in the same order; the
// view button hides and shows it; the boreas preview marks the chips nearest the mouse.
//
// Waves spread by passes: pass w spreads from the cells of step w. Cells that no wave reached by
// pass 16 still carry their first 16 and spread then, so a level without origins still appears.
#include <algorithm>

#include "game/field/game_field.h"

namespace tolvarin {
namespace {

constexpr int kUnreachedStep = 16;

}  // namespace

// Starts one effect on the nodes that the cell's state calls for, so appearing, vanishing, showing
// and hiding share one choice. The tile slot gets it unconditionally; callers test `exists` first.
void _G_GAMEFIELD::PlayOnVisibleNodes(int column, int row, const char* fx) {
  const CellView& v = View(column, row);
  const CellContent& c = Content(column, row);
  if (c.phoenixFeather) view_->StartFx(column, row, FieldSlot::kFeather, fx);
  if (v.lockCount > 0) view_->StartFx(column, row, FieldSlot::kLock, fx);
  view_->StartFx(column, row, FieldSlot::kTile, fx);
  if (v.inChain && turnPhase > 0) view_->StartFx(column, row, FieldSlot::kSelected, fx);
  // A count of 0 or more picks the monolith and -1 the element, so an element still under a
  // monolith gets no effect.
  if (v.monolithHits >= 0) view_->StartFx(column, row, FieldSlot::kMonolith, fx);
  if (v.monolithHits == -1 && v.occupied) view_->StartFx(column, row, FieldSlot::kElement, fx);
  // Side d maps to slot kBorder0 + d, so the six border slots must stay consecutive in FieldSlot,
  // in the order of `borderSides`.
  for (int d = 0; d < 6; ++d)
    if (c.borderSides[d])
      view_->StartFx(column, row, static_cast<FieldSlot>(static_cast<int>(FieldSlot::kBorder0) + d),
                     fx);
}

// Gives each existing cell its step and start time by a breadth-first walk from the origins.
// Before the call, `appearStep` must be kUnreachedStep and `appearReached` false, or cells spread
// in the wrong pass or are skipped. With tileTimeMs 50 an origin starts at 0 ms, its neighbours at
// 50 and theirs at 100.
void _G_GAMEFIELD::ComputeAppearOrder() {
  const FieldAppearance a = hud_->Appearance();
  for (const auto& o : a.origins) {
    if (!OnGrid(o.first, o.second)) continue;
    CellView& v = View(o.first, o.second);
    v.appearStep = 0;
    v.appearTime = 0;
    v.appearReached = true;
  }
  int lastStep = 0;
  for (int w = 0;; ++w) {
    int reached = 0;
    for (int row = 0; row < kFieldRows; ++row)
      for (int column = 0; column < kFieldColumns; ++column) {
        const CellView& v = View(column, row);
        if (!v.exists || v.appearStep != w) continue;
        GetNeighbours(column, row, 0, -1);
        for (const CellPos& n : neighbourScratch) {
          if (n.column < 0) continue;
          CellView& nv = View(n.column, n.row);
          if (!nv.exists || nv.appearReached) continue;
          nv.appearReached = true;
          // A cell reached in this pass carries w + 1 and so spreads only in the next one, which
          // keeps steps equal to the distance from the origins.
          nv.appearStep = w + 1;
          nv.appearTime = a.tileTimeMs * nv.appearStep;
          lastStep = std::max(lastStep, nv.appearStep);
          ++reached;
        }
      }
    int waiting = 0;
    for (const CellView& v : cellViews) waiting += v.exists && !v.appearReached ? 1 : 0;
    if (waiting == 0) return;
    // Past the pass of the unreached cells nothing new can come: a cell with no existing
    // neighbour would keep the passes going for ever. It appears with the last wave.
    if (reached == 0 && w >= kUnreachedStep) {
      for (CellView& v : cellViews) {
        if (!v.exists || v.appearReached) continue;
        v.appearReached = true;
        v.appearStep = lastStep;
        v.appearTime = a.tileTimeMs * lastStep;
      }
      return;
    }
  }
}

// Only orders the waves; UpdateAppearance plays them frame by frame while `appearRunning` is set.
void _G_GAMEFIELD::StartAppear() {
  appearRunning = true;
  for (CellView& v : cellViews) v.appearStep = kUnreachedStep;
  ComputeAppearOrder();
}

// Starts every cell whose time has come, so a long frame catches up on several waves: with 50 ms a
// wave and the clock at 100, steps 0 to 2 are due. `appeared` keeps a cell from starting again
// next frame. The field counts as shown once the last cell has started, without waiting for its
// effect to end.
void _G_GAMEFIELD::UpdateAppear() {
  int waiting = 0;
  for (int row = 0; row < kFieldRows; ++row)
    for (int column = 0; column < kFieldColumns; ++column) {
      CellView& v = View(column, row);
      if (!v.exists || v.appeared) continue;
      if (v.appearTime <= appearClock) {
        PlayOnVisibleNodes(column, row, "Poyavlenie");
        v.appeared = true;
      } else {
        ++waiting;
      }
    }
  if (waiting > 0) return;
  appearRunning = false;
  fieldShown = true;
  blinksStopped = false;
}

// Runs the first update at once, so the request is consumed within this call and UpdateAppearance
// only has to carry the waves on.
void _G_GAMEFIELD::Disappear(int frameMs) {
  disappearRequested = true;
  UpdateDisappear(frameMs);
}

void _G_GAMEFIELD::UpdateDisappear(int frameMs) {
  if (disappearRequested) {
    for (int i = 0; i < kFieldCells; ++i) {
      CellView& v = cellViews[i];
      CellContent& c = cellContents[i];
      // Puts every step back to its unreached value, which ComputeAppearOrder below relies on.
      v.appearStep = kUnreachedStep;
      c.hasArrow = false;
      v.inChain = false;
      if (!v.exists) continue;
      c.blinkMark = false;
      v.blastMark = false;
      // Cells are stored column by column, index = column * kFieldRows + row, hence the row count
      // as divisor for both coordinates.
      view_->StartFx(i / kFieldRows, i % kFieldRows, FieldSlot::kBlastHighlight, "nofx");
    }
    fieldShown = false;
    view_->StopPool(FieldPool::kTip);
    view_->StopPool(FieldPool::kEffect);
    view_->StopPool(FieldPool::kBlink);
    disappearRequested = false;
    disappearRunning = disappearStarted = true;
    // Appearing and vanishing share this clock; without the restart, time left from the appearance
    // would make many waves due at once.
    appearClock = 0;
    ComputeAppearOrder();
  }
  appearClock += frameMs;
  int waiting = 0;
  for (int row = 0; row < kFieldRows; ++row)
    for (int column = 0; column < kFieldColumns; ++column) {
      CellView& v = View(column, row);
      if (!v.exists || v.disappeared) continue;
      if (appearClock >= v.appearTime) {
        PlayOnVisibleNodes(column, row, "Poyavl_LevelFailed");
        v.disappeared = true;
      } else {
        ++waiting;
      }
    }
  if (waiting > 0) return;
  disappearRunning = false;
  // Cleared so that a later Disappear can play these cells again.
  for (CellView& v : cellViews)
    if (v.exists) v.disappeared = false;
}

// Cells whose wave has not come yet are left out, since UpdateAppear still starts them when they
// are due.
void _G_GAMEFIELD::Show() {
  fieldShown = true;
  blinksStopped = false;
  for (int row = 0; row < kFieldRows; ++row)
    for (int column = 0; column < kFieldColumns; ++column)
      if (View(column, row).exists && View(column, row).appeared)
        PlayOnVisibleNodes(column, row, "Poyavl_Show");
}

void _G_GAMEFIELD::Hide() {
  for (int i = 0; i < kFieldCells; ++i) {
    cellContents[i].hasArrow = false;
    // Cleared before the effects start, so PlayOnVisibleNodes below passes over the kSelected
    // slot.
    cellViews[i].inChain = false;
  }
  fieldShown = false;
  view_->StopPool(FieldPool::kTip);
  view_->StopPool(FieldPool::kEffect);
  ClearBlinkMarks();
  if (hintGroup >= 0 && hintGroup < kMoveGroups)
    for (CellEntry& e : moveGroups[hintGroup].entries) {
      if (OnGrid(e.column, e.row)) View(e.column, e.row).hinted = false;
      e.used = e.pending = false;
    }
  hintShown = false;
  for (int row = 0; row < kFieldRows; ++row)
    for (int column = 0; column < kFieldColumns; ++column)
      if (View(column, row).exists && View(column, row).appeared)
        PlayOnVisibleNodes(column, row, "Poyavl_Hide");
}

// Needs a cell on the grid. `heroTarget` records the mark, and the next ShakeFromHero finds the
// shaking nodes by it.
void _G_GAMEFIELD::MarkHeroTarget(int column, int row) {
  const CellView& v = View(column, row);
  CellContent& c = Content(column, row);
  c.heroTarget = true;
  view_->StartFx(column, row, FieldSlot::kElement, "Droj_ot_Geroya");
  view_->LoadNode(column, row, FieldSlot::kTarget, "hercules_sbit");
  view_->PlaceNode(column, row, FieldSlot::kTarget, v.pixelX, v.pixelY, true);
  if (c.phoenixFeather) view_->StartFx(column, row, FieldSlot::kFeather, "Droj_ot_Geroya");
}

// Drops the previous preview, then walks outwards from the given cell and marks chips of its kind,
// nearest steps first, until `strikeCount` is met or the walk ends. It borrows `appearStep` for
// the walk, with -1 for cells not reached yet.
void _G_GAMEFIELD::ShakeFromHero(int column, int row) {
  if (!OnGrid(column, row)) return;
  for (int i = 0; i < kFieldCells; ++i) {
    CellView& v = cellViews[i];
    CellContent& c = cellContents[i];
    const int col = i / kFieldRows, r = i % kFieldRows;
    if (c.heroTarget) {
      view_->StartFx(col, r, FieldSlot::kElement, "nofx");
      // Stopping the shake is followed by placing the node at the cell's own pixel position again.
      view_->PlaceNode(col, r, FieldSlot::kElement, v.pixelX, v.pixelY, true);
      if (c.phoenixFeather) {
        view_->StartFx(col, r, FieldSlot::kFeather, "nofx");
        view_->PlaceNode(col, r, FieldSlot::kFeather, v.pixelX, v.pixelY, true);
      }
    }
    c.heroTarget = false;
    v.appearStep = -1;
  }
  View(column, row).appearStep = 0;
  MarkHeroTarget(column, row);
  const CellKind kind = Content(column, row).kind;
  // The centre alone never stops the preview: it marks at least one more chip.
  int count = 1;
  for (int w = 0;; ++w) {
    int reached = 0;
    for (int r = 0; r < kFieldRows; ++r)
      for (int col = 0; col < kFieldColumns; ++col) {
        if (View(col, r).appearStep != w) continue;
        GetNeighbours(col, r, 0, -1);
        for (const CellPos& n : neighbourScratch) {
          if (n.column < 0) continue;
          CellView& nv = View(n.column, n.row);
          if (nv.appearStep != -1) continue;
          // The step is set before the chip is tested, so cells with another kind, a lock or a
          // monolith are not marked but still pass the walk on to chips behind them.
          nv.appearStep = w + 1;
          ++reached;
          const CellContent& nc = Content(n.column, n.row);
          if (!nv.occupied || !nc.hasElement || !nv.exists || nc.kind != kind ||
              nv.lockCount != 0 || nv.monolithHits != -1 || nc.blackChip)
            continue;
          MarkHeroTarget(n.column, n.row);
          // The centre is already counted: with `strikeCount` 3 the second match raises the count
          // to 3 and ends the walk.
          if (++count >= strikeCount) return;
        }
      }
    bool left = false;
    for (const CellView& v : cellViews) left = left || (v.exists && v.appearStep == -1);
    // A pass that reaches nothing new cannot reach anything later.
    if (!left || reached == 0) return;
  }
}

// Returns true for a frame in which a wave animation was running, including the one that finishes
// it.
bool _G_GAMEFIELD::UpdateAppearance(int frameMs) {
  if (!appearRunning && !disappearRunning) return false;
  appearClock += frameMs;
  if (appearRunning) UpdateAppear();
  if (disappearRunning) UpdateDisappear(frameMs);
  for (CellView& v : cellViews) {
    // Clears the reached flags for the next ComputeAppearOrder. A running wave is not disturbed,
    // because the updates compare `appearTime` with the clock and do not read the step.
    v.appearReached = false;
    v.appearStep = 20;
  }
  return true;
}

}  // namespace tolvarin
