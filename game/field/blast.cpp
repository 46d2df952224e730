// The blast resolver: bombs, megabombs and line bonuses that the removal has taken go off, one
// after another, and write the whole chain reaction into removal entries and queued effects that
// the chain resolution then plays out.
//
// Rules easy to break:
// - In Explode the examination starts again at (0, 0) after every element that fires; `fired`
//   keeps each element to one firing, so the examination ends.
// - A cell taken by a blast gets the bomb's time + 2 ms, a bomb or megabomb + 702 ms; a cell
//   walked twice by one blast keeps one entry, and only a written entry counts a monolith or
//   lock hit, so later lines do not take a blocker for broken that still stands.
// - Preview and Reset only mark: no entry, task, `fired` or clock is touched.
#include "game/field/game_field.h"

namespace tolvarin {
namespace {

constexpr int kTaskBomb = 11;
constexpr int kBlastStepMs = 2;
constexpr int kBombChainMs = 700;
constexpr int kLineStepMs = 150;

bool IsBomb(int kind) { return kind == kKindBomb || kind == kKindMegaBomb; }
bool IsLineBonus(int kind) { return kind >= kKindLineFirst && kind < kKindLineFirst + 5; }

// Where a chip flies, by the pixel direction from the bomb. A chip level with it (two columns
// away from a megabomb) flies down on the side it lies.
HexDirection ScatterDirection(int bx, int by, int x, int y) {
  const int dx = x - bx, dy = y - by;
  if (dx == 0) return dy < 0 ? 0 : 3;
  if (dx > 0) return dy < 0 ? 1 : 2;
  return dy < 0 ? 5 : 4;
}

}  // namespace

void _G_GAMEFIELD::ExplodeBomb(int column, int row, int mode) {
  if (column >= 0 && row >= 0) {
    if (OnGrid(column, row)) FireBlastElement(column, row, mode);
    return;
  }
  bool again = true;
  while (again) {
    again = false;
    for (int r = 0; r < kFieldRows && !again; ++r)
      for (int c = 0; c < kFieldColumns && !again; ++c)
        again = FireBlastElement(c, r, mode) && mode == kBlastExplode;
  }
}

bool _G_GAMEFIELD::FireBlastElement(int column, int row, int mode) {
  const CellView& v = View(column, row);
  CellContent& k = Content(column, row);
  if (!v.exists || !v.inChain || !v.occupied || v.lockCount != 0 || k.fired) return false;
  const bool explode = mode == kBlastExplode;
  if (IsBomb(k.kind)) {
    const bool mega = k.kind == kKindMegaBomb;
    if (explode) {
      hud_->AddProgress(kTaskBomb, 1, 0);
      k.fired = true;
      chainClock = 0;
      lastRemovalTime = 0;
      const char* node = mega ? "vzriv_megabomba" : "vzriv_bomba";
      view_->QueueExplosion(node, node, static_cast<float>(v.pixelX), static_cast<float>(v.pixelY),
                            k.removalTimes[0]);
    }
    const int time = k.removalTimes[0] + kBlastStepMs;
    // Slot 9 lists every neighbour on the grid, holes and keys included: the walk decides.
    GetNeighbours(column, row, 0, 9);
    const std::array<CellPos, 6> centres = neighbourLists[9];
    const int rings = mega ? 7 : 1;
    for (int ring = 0; ring < rings; ++ring) {
      std::array<CellPos, 6> cells = centres;
      if (ring > 0) {
        const CellPos centre = centres[ring - 1];
        if (centre.column < 0 || centre.row < 0) continue;
        GetNeighbours(centre.column, centre.row, 0, 9);
        cells = neighbourLists[9];
      }
      for (const CellPos& p : cells)
        if (p.column >= 0 && p.row >= 0) BlastCell(p.column, p.row, column, row, time, mode);
    }
    return explode;
  }
  if (IsLineBonus(k.kind)) {
    if (explode) {
      hud_->AddProgress(kTaskBomb, 1, 0);
      k.fired = true;
      chainClock = 0;
    }
    switch (k.kind - kKindLineFirst) {
      case 0:
        LightningHitUpRight(column, row, kLineStepMs, mode);
        LightningHitDownLeft(column, row, kLineStepMs, mode);
        break;
      case 1:
        LightningHitUp(column, row, kLineStepMs, mode);
        LightningHitDown(column, row, kLineStepMs, mode);
        break;
      case 2:
        LightningHitDownRight(column, row, kLineStepMs, mode);
        LightningHitUpLeft(column, row, kLineStepMs, mode);
        break;
      case 3:
        LightningHitUpRight(column, row, kLineStepMs, mode);
        LightningHitDownRight(column, row, kLineStepMs, mode);
        LightningHitDownLeft(column, row, kLineStepMs, mode);
        LightningHitUpLeft(column, row, kLineStepMs, mode);
        break;
      default:
        LightningHitUp(column, row, kLineStepMs, mode);
        LightningHitUpRight(column, row, kLineStepMs, mode);
        LightningHitDownRight(column, row, kLineStepMs, mode);
        LightningHitDown(column, row, kLineStepMs, mode);
        LightningHitDownLeft(column, row, kLineStepMs, mode);
        LightningHitUpLeft(column, row, kLineStepMs, mode);
        break;
    }
    return explode;
  }
  return false;
}

void _G_GAMEFIELD::BlastCell(int column, int row, int bombColumn, int bombRow, int time, int mode) {
  CellView& v = View(column, row);
  CellContent& k = Content(column, row);
  if (!v.exists || v.scatterPending || k.triggerPending || k.kind == kKindTrigger ||
      k.kind == kKindPortEntrance || k.kind == kKindPortExit)
    return;
  if (mode != kBlastExplode) {
    MarkBlastPreview(column, row, mode);
    return;
  }
  v.inChain = true;
  if (k.kind >= 0 && k.kind <= 6 && k.hasElement) {
    v.scatterPending = true;
    const CellView& b = View(bombColumn, bombRow);
    v.scatterDirection = ScatterDirection(b.pixelX, b.pixelY, v.pixelX, v.pixelY);
  }
  const int entry = IsBomb(k.kind) ? time + kBombChainMs : time;
  bool written = false;
  for (int i = 0; i < kRemovalEntries; ++i) {
    if (k.removalTimes[i] == entry) {
      lastRemovalTime = time;
      break;
    }
    if (k.removalTimes[i] != -1) continue;
    k.removalTimes[i] = entry;
    v.removalFlags[i] = true;
    lastRemovalTime = time;
    written = true;
    break;
  }
  lightningActive = true;
  if (!written) return;
  if (v.monolithHits >= 0 && !v.megaMonolith) {
    ++v.monolithHitsPending;
    monolithDamagePending = true;
  }
  if (v.lockCount > 0) ++v.lockHitsPending;
}

}  // namespace tolvarin
