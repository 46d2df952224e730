// Lightning lines: one walker over a table of the six directions. A line takes open cells one
// step apart in time, ends at the first stopper with a hit effect, and sends its bolt from the
// bonus; in Preview and Reset it only marks what it would take.
//
// Rules easy to break:
// - The line's start time is the bonus's own entry 0. While that entry is free (a chain being
//   dragged) it reads 0 for the walk and is freed again afterwards, in every mode.
// - Cells taken and holes crossed advance the time by one step; cells passed over do not.
// - Every bolt starts at the bonus and waits for the start time, not for the stopper's time.
// - Preview and Reset go on past a lock that Explode stops at, and draw no bolt.
#include <cstddef>

#include "game/field/game_field.h"

namespace tolvarin {
namespace {

struct LightningDirection {
  HexDirection direction;
  int dc;       // column step
  int rowEven;  // row step from an even column
  int rowOdd;   // from an odd column
  const char* hitNode;
  const char* boltNode;
  int edgeX, edgeY;  // the edge code AnimateLightning takes
  float angle;       // degrees on the screen, y down
};

constexpr LightningDirection kDirections[6] = {
    {0, 0, -1, -1, "molniya_popala_u", "molniya_u", -1, -2, 270.0f},
    {1, 1, -1, 0, "molniya_popala_u_r", "molniya_u_r", -2, -2, 330.0f},
    {2, 1, 0, 1, "molniya_popala_d_r", "molniya_d_r", -2, -3, 30.0f},
    {3, 0, 1, 1, "molniya_popala_d", "molniya_d", -1, -3, 90.0f},
    {4, -1, 0, 1, "molniya_popala_d_l", "molniya_d_l", -3, -3, 150.0f},
    {5, -1, -1, 0, "molniya_popala_u_l", "molniya_u_l", -3, -2, 210.0f},
};

constexpr const char* kHitFx = "molniya_popala";
constexpr const char* kBoltFx = "molniya_move";
constexpr int kHitBelowCentre = 30;

}  // namespace

void _G_GAMEFIELD::LightningHitUp(int column, int row, int stepMs, int mode) {
  WalkLightning(0, column, row, stepMs, mode);
}
void _G_GAMEFIELD::LightningHitUpRight(int column, int row, int stepMs, int mode) {
  WalkLightning(1, column, row, stepMs, mode);
}
void _G_GAMEFIELD::LightningHitDownRight(int column, int row, int stepMs, int mode) {
  WalkLightning(2, column, row, stepMs, mode);
}
void _G_GAMEFIELD::LightningHitDown(int column, int row, int stepMs, int mode) {
  WalkLightning(3, column, row, stepMs, mode);
}
void _G_GAMEFIELD::LightningHitDownLeft(int column, int row, int stepMs, int mode) {
  WalkLightning(4, column, row, stepMs, mode);
}
void _G_GAMEFIELD::LightningHitUpLeft(int column, int row, int stepMs, int mode) {
  WalkLightning(5, column, row, stepMs, mode);
}

void _G_GAMEFIELD::MarkBlastPreview(int column, int row, int mode) {
  CellView& v = View(column, row);
  if (mode == kBlastPreview) {
    if (v.blastMark) return;
    v.blastMark = true;
    view_->StartFx(column, row, FieldSlot::kBlastHighlight, "Poyavl_Sbit_Bomboy");
  } else if (mode == kBlastReset) {
    v.blastMark = true;
    view_->StartFx(column, row, FieldSlot::kBlastHighlight, "nofx");
  }
}

void _G_GAMEFIELD::WalkLightning(HexDirection direction, int column, int row, int stepMs,
                                 int mode) {
  if (!OnGrid(column, row) || direction < 0 || direction > 5) return;
  const LightningDirection& d = kDirections[direction];
  const bool explode = mode == kBlastExplode;
  lastRemovalTime = 0;
  CellContent& bonus = Content(column, row);
  const bool freeStart = bonus.removalTimes[0] == -1;
  if (freeStart) bonus.removalTimes[0] = 0;
  const int start = bonus.removalTimes[0];
  const int x0 = View(column, row).pixelX, y0 = View(column, row).pixelY;

  auto schedule = [&](int c, int r) {
    return ScheduleRemoval(lastRemovalTime != 0, stepMs, column, row, c, r);
  };
  auto strike = [&](int c, int r) {
    const CellView& v = View(c, r);
    AnimateLightning(x0, y0, v.pixelX, v.pixelY, start);
    view_->QueueEffect(d.hitNode, kHitFx, static_cast<float>(v.pixelX),
                       static_cast<float>(v.pixelY + kHitBelowCentre), lastRemovalTime);
    lightningActive = true;
  };

  bool stopped = false;
  int c = column, r = row;
  while (!stopped) {
    r += c % 2 ? d.rowOdd : d.rowEven;
    c += d.dc;
    if (!OnGrid(c, r)) break;
    CellView& v = View(c, r);
    CellContent& k = Content(c, r);
    if (!v.exists) {
      if (explode) lastRemovalTime = (lastRemovalTime != 0 ? lastRemovalTime : start) + stepMs;
      continue;
    }
    if (k.triggerPending) continue;
    const bool standing = v.monolithHits >= 0 && v.monolithHits - v.monolithHitsPending >= 0;
    const bool open = !standing && !k.blackChip &&
                      (k.kind <= kKindChest || k.kind == kKindKey ||
                       (k.kind == kKindTrigger && k.triggerColour == 15));
    const bool occupiedStone = k.kind == kKindStone && v.occupied;
    if (open && occupiedStone && !v.inChain) {
      if (explode) {
        v.inChain = v.hitByBonus = true;
        schedule(c, r);
        strike(c, r);
      } else {
        MarkBlastPreview(c, r, mode);
      }
      stopped = true;
    } else if (open) {
      const bool lockStops = v.lockCount > 0 && v.lockCount > v.lockHitsPending;
      if (!explode) {
        if (!occupiedStone || lockStops) MarkBlastPreview(c, r, mode);
        continue;
      }
      if (!occupiedStone) {
        if (!v.inChain) v.hitByBonus = true;
        v.inChain = true;
        schedule(c, r);
      }
      if (lockStops) {
        ++v.lockHitsPending;
        strike(c, r);
        stopped = true;
      }
    } else {
      const bool monolithKind =
          k.kind < kKindChest && k.kind != kKindGem && k.kind != kKindReserved;
      const bool monolith = standing && monolithKind;
      const bool black = !standing && v.occupied && k.blackChip && monolithKind;
      const bool large = !standing && !k.blackChip && k.kind >= 47;
      if (!(monolith || k.kind == kKindDoor || black || large)) continue;
      stopped = true;
      if (!explode) {
        MarkBlastPreview(c, r, mode);
        continue;
      }
      if (black) v.inChain = v.hitByBonus = true;
      // A monolith takes a hit only for an entry written; a mega monolith takes none from lines.
      if (schedule(c, r) && monolith && !v.megaMonolith) {
        ++v.monolithHitsPending;
        monolithDamagePending = true;
      }
      strike(c, r);
    }
  }
  if (!stopped && explode) {
    AnimateLightning(x0, y0, d.edgeX, d.edgeY, start);
    lightningActive = true;
  }
  if (freeStart) bonus.removalTimes[0] = -1;
}

void _G_GAMEFIELD::AnimateLightning(int x0, int y0, int x1, int y1, int delayMs) {
  const char* bolt = nullptr;
  FieldPoint end{static_cast<float>(x1), static_cast<float>(y1)};
  if (x1 >= 0 || y1 >= 0) {
    const int dx = x1 - x0, dy = y1 - y0;
    if (dy == 0) return;
    const int direction = dx == 0 ? (dy < 0 ? 0 : 3) : dx > 0 ? (dy < 0 ? 1 : 2) : (dy > 0 ? 4 : 5);
    bolt = kDirections[direction].boltNode;
  } else {
    for (const LightningDirection& d : kDirections)
      if (d.edgeX == x1 && d.edgeY == y1) {
        bolt = d.boltNode;
        end = PointAtAngle(static_cast<float>(x0), static_cast<float>(y0), d.angle);
      }
    if (bolt == nullptr) return;
  }
  view_->AddToPoolBetween(FieldPool::kPickup, bolt, kBoltFx,
                          {static_cast<float>(x0), static_cast<float>(y0)}, end, delayMs);
}

}  // namespace tolvarin
