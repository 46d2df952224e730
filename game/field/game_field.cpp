/*
 * Holds the field's basic set-up and the small operations its frame step and turn logic share:
 * ports, random draws, removal times, blast slots, strikes, spawn rules, target searches and
 * blinks. They all work on the same two cell arrays, where -1 often means unset. Drawing goes
 * through view_ and chance through random_, so SetPorts has to supply these before they are used.
 */
#include "game/field/game_field.h"

#include <cmath>

#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/geometry.h"

namespace tolvarin {

// A missing or badly typed entry throws part-way through, so the catch puts all the values back to
// their defaults and no half-read mixture is returned.
FieldInterfaceValues ReadFieldInterfaceValues() {
  FieldInterfaceValues values;
  try {
    const DataReader g = DataReader::Global(GameLua(), "g_interface", "qelt_game.lua");
    const DataReader flash = g.Sub("effect_chip_flash_time");
    values.chipFlashMin = flash.Int(1);
    values.chipFlashMax = flash.Int(2);
    values.tileWavePause = g.Sub("tip_tile_wavepause").Int(1);
  } catch (const qelt_engine::Lua::Error&) {
    values = FieldInterfaceValues();
  }
  return values;
}

// In these arrays -1 means free or unset, while 0 is a valid time, column or row.
_G_GAMEFIELD::_G_GAMEFIELD() {
  for (CellContent& c : cellContents) {
    c.removalTimes.fill(-1);
    c.targetAction.fill(-1);
    c.targetParam.fill(-1);
    c.targetColumn.fill(-1);
    c.targetRow.fill(-1);
    c.triggerWork.fill(-1);
  }
}

// A null argument selects the field's own default port, so the three pointers are never null after
// this call. The caller keeps ownership of what it passes.
void _G_GAMEFIELD::SetPorts(FieldView* view, FieldHud* hud, FieldRandom* random) {
  view_ = view ? view : &nullView_;
  hud_ = hud ? hud : &gameHud_;
  random_ = random ? random : &gameRandom_;
}

// The upper bound is excluded. A range with one value or none returns a without drawing: Random(5,
// 6) is 5.
int _G_GAMEFIELD::Random(int a, int b) { return b - a < 2 ? a : random_->RandomBelow(a, b); }

FieldPoint _G_GAMEFIELD::PointAtAngle(float x, float y, float angle) {
  // The stored factor, not the exact pi/180: bolts aim where they always have.
  const float a = angle * 0.017453333f;
  return {x + 1000.0f * std::cos(a), y + 1000.0f * std::sin(a)};
}

void _G_GAMEFIELD::StopAllEffects() {
  for (FieldPool pool :
       {FieldPool::kPickup, FieldPool::kHero, FieldPool::kEffect, FieldPool::kTrigger,
        FieldPool::kBorder, FieldPool::kBlink, FieldPool::kTip})
    view_->StopPool(pool);
}

// A column is free only if no row uses it. If all are taken, slot 0 is chosen and its counter is
// left as it was.
void _G_GAMEFIELD::FindFreeBlastSlot() {
  freeBlastSlot = 0;
  for (int s = 0; s < kBlastColumns; ++s) {
    bool used = false;
    for (const auto& row : blastSlots) used = used || row[s].used;
    if (!used) {
      freeBlastSlot = s;
      blastCounters[s] = 0;
      return;
    }
  }
}

// Puts a removal time in the target's first free entry, counted from the last scheduled removal or
// from the source's own first time. With a last time of 300 and a delay of 50 the entry gets 350,
// which becomes the new last time, so calls chain. Returns false when a cell is off the grid or no
// entry is free.
bool _G_GAMEFIELD::ScheduleRemoval(bool afterLast, int delay, int sourceColumn, int sourceRow,
                                   int column, int row) {
  if (!OnGrid(column, row) || !OnGrid(sourceColumn, sourceRow)) return false;
  const CellContent& source = Content(sourceColumn, sourceRow);
  const int base = afterLast ? lastRemovalTime : source.removalTimes[0];
  CellContent& target = Content(column, row);
  for (int i = 0; i < kRemovalEntries; ++i) {
    if (target.removalTimes[i] != -1) continue;
    target.removalTimes[i] = base + delay;
    lastRemovalTime = base + delay;
    // The flag shares its index with the time, so it records that this very removal came from a
    // source of kind 20 to 31.
    if (source.kind >= 20 && source.kind <= 31) View(column, row).removalFlags[i] = true;
    return true;
  }
  return false;
}

// Frees every used slot and sets blastDone if any column had a use or a count left over. The
// counters end at 0 either way.
void _G_GAMEFIELD::ClearBlastSlots() {
  for (int s = 0; s < kBlastColumns; ++s) {
    for (auto& row : blastSlots) {
      if (!row[s].used) continue;
      row[s].used = false;
      ++blastCounters[s];
    }
    if (blastCounters[s] > 0) {
      blastCounters[s] = 0;
      blastDone = true;
    }
  }
  blastPending = false;
}

// Marks one candidate for a strike and draws its delay. An unsuitable candidate returns early and
// leaves strikeSearchOpen as it was, so the caller can tell that nothing was armed.
void _G_GAMEFIELD::ArmStrike(int i) {
  if (i < 0 || i >= static_cast<int>(strikeCandidates.size())) return;
  const CellPos p = strikeCandidates[i];
  if (!OnGrid(p.column, p.row)) return;
  const CellView& v = View(p.column, p.row);
  CellContent& c = Content(p.column, p.row);
  // A cell already marked must keep its running strike; arming it again would restart the elapsed
  // time.
  if (c.strikeArmed || !v.exists || !v.occupied || c.blackChip) return;
  const int k = c.kind;
  if (!(k <= 6 || (k >= 15 && k <= 19) || (k >= 22 && k <= 36))) return;
  c.strikeArmed = true;
  c.strikeElapsed = 0;
  c.strikeDelay = Random(strikeDelayMin, strikeDelayMax);
  c.strikeDuration = strikeDuration;
  c.strikeFourth = 0;
  strikeSearchOpen = false;
}

// The first drop is due after 5, since Random(5, 6) leaves only that value.
void _G_GAMEFIELD::SetDefaultBonusSchedule(int slot) {
  if (slot < 0 || slot >= kSpawnSlots) return;
  SetSinglePhaseRule(slot, 100, 5, 6, 100);
}

// Replaces the slot's schedule with one phase and restarts its counting. The slot is not checked
// here, so callers must pass a valid one.
void _G_GAMEFIELD::SetSinglePhaseRule(int slot, int limit, int minDrops, int maxDrops, int chance) {
  spawnRules.phaseCount[slot] = 1;
  spawnRules.limit[slot] = limit;
  SpawnPhase& p = spawnRules.phases[slot][0];
  p.minDrops = minDrops;
  p.maxDrops = maxDrops;
  p.chance = chance;
  spawnRules.dropsDue[slot] = Random(minDrops, maxDrops);
  spawnRules.dropsCounted[slot] = 0;
  spawnRules.phase[slot] = 0;
}

bool _G_GAMEFIELD::HasHeraclesTarget() const {
  for (int row = 0; row < kFieldRows; ++row)
    for (int column = 0; column < kFieldColumns; ++column) {
      const CellView& v = View(column, row);
      // A mega monolith cell is ruled out even when it carries locks.
      if (v.exists && (v.monolithHits >= 0 || v.lockCount >= 1) && !v.megaMonolith) return true;
    }
  return false;
}

bool _G_GAMEFIELD::HasStone() const {
  for (int i = 0; i < kFieldCells; ++i)
    if (cellViews[i].exists && cellViews[i].occupied && cellContents[i].kind == kKindStone)
      return true;
  return false;
}

bool _G_GAMEFIELD::HasBlackChipTarget() const {
  for (int i = 0; i < kFieldCells; ++i) {
    const CellContent& c = cellContents[i];
    if (cellViews[i].exists && cellViews[i].occupied && c.hasElement && c.kind >= 0 &&
        c.kind <= 6 && c.blackChip)
      return true;
  }
  return false;
}

// Marks the free chips to blink in a wave from the top left cell. The delay is five times the
// distance from that cell: 0 there, 500 at a distance of 100.
void _G_GAMEFIELD::StartChipWave() {
  for (int column = 0; column < kFieldColumns; ++column)
    for (int row = 0; row < kFieldRows; ++row) {
      const CellView& v = View(column, row);
      CellContent& c = Content(column, row);
      if (!v.exists || !v.occupied || c.kind > 6 || c.blackChip) continue;
      c.blinkMark = true;
      c.waveElapsed = 0;
      c.waveDelay =
          IntDistance(CentreX(0), CentreY(0, 0), CentreX(column), CentreY(column, row)) * 5;
    }
}

void _G_GAMEFIELD::ClearBlinkMarks() {
  view_->StopPool(FieldPool::kBlink);
  for (int i = 0; i < kFieldCells; ++i)
    if (cellViews[i].exists) cellContents[i].blinkMark = false;
  // Update starts no waves or idle blinks while this is set.
  blinksStopped = true;
}

void _G_GAMEFIELD::FollowAttachedEffects() {
  for (AttachedEffect& a : attachedEffects) {
    if (!a.active) continue;
    // The pool is asked first, so a finished effect gives up its entry even when its cell is
    // valid.
    if (view_->PoolDone(FieldPool::kEffect, a.poolId) || !OnGrid(a.column, a.row)) {
      a.active = false;
      continue;
    }
    // Once the element's FX has ended the effect stays where it is, still attached.
    if (view_->FxFinished(a.column, a.row, FieldSlot::kElement)) continue;
    const FieldPoint p = view_->Position(a.column, a.row, FieldSlot::kElement);
    view_->MovePoolNode(FieldPool::kEffect, a.poolId, p.x, p.y);
  }
}

// Built on the first call and shared by all callers for the rest of the run.
_G_GAMEFIELD& GameField() {
  static _G_GAMEFIELD field;
  return field;
}

}  // namespace tolvarin
