// The field's one frame step: the appearance, the resolution of a turn, arrivals and bounces, the
// refill and the closing of the turn, the effects that always run, the monolith recount, the idle
// blinks, the black-chip wave, the no-moves pauses, the object pointers and the idle report.
//
// Rules easy to break:
// - The steps run in a fixed order and read flags that earlier steps of the same frame set: the
//   closing phase (2 -> 3) runs before the refill phase (1 -> 2), so a turn closes a frame after
//   its refill.
// - `fieldIdle` is set at the start of the main branch; every step that finds work clears it.
#include "game/field/game_field.h"
#include "game/field/node_names.h"
#include "qelt_engine/core/qelt_log.h"

namespace tolvarin {
namespace {

// The tasks panel's kinds.
constexpr int kTaskMonolith = 3;
constexpr int kTaskChest = 5;
constexpr int kTaskStone = 9;

}  // namespace

// Stops at the first entry not taken, so it relies on the taken entries being packed from index 0;
// a gap would leave later marks set.
void _G_GAMEFIELD::EmptyChainList() {
  for (int i = 0; i < kFieldCells && chain[i].taken; ++i) chain[i].taken = false;
  chainLength = 0;
}

// Advances the field by one frame. turnPhase steers it: 0 resolves the chain, 1 starts the fall, 2
// closes the turn, 3 matches no phase step here. Steps 6 to 12 are skipped while doors, coins or
// triggers hold the field; the later steps still run then.
void _G_GAMEFIELD::Update(int frameMs) {
  frameMs_ = frameMs;
  // 1. appearance and disappearance take the whole frame.
  if (UpdateAppearance(frameMs)) {
    fieldIdle = false;
    // The early return skips the usual call at the end of the frame, so prizes in flight are
    // served here too.
    if (prizesFlying) GiveChestPrize();
    return;
  }
  // 2.
  fieldIdle = true;
  // Counts reasons to delay the refill, cell by cell. It is rebuilt from zero each frame, so
  // nothing has to clear it.
  int hold = 0;
  const bool puzzle = hud_->LevelMode() == "puzzle";
  // Shared by step 3, for a running hero power, and step 12. Step 3 runs it even while the field
  // is held.
  auto resolve = [this, frameMs]() {
    fieldIdle = false;
    chainClock += frameMs;
    if (monolithDamagePending) DamageMonoliths();
    ResolveChain();
    // The pending flag and the number are cleared together, so one batch of hidden coins is
    // launched once.
    if (hiddenCoinsPending) {
      AddFlyingCoins(0, 0, hiddenCoins);
      hiddenCoinsPending = false;
      hiddenCoins = 0;
    }
  };
  // 3.
  if (heroPowerRunning && turnPhase == 0) resolve();
  // 4.
  if (chestCoinsPending && !AnyInChainOrMoving()) {
    // Cell effects are reset before the coins choose their chips. With no coins to give, the
    // pending flag is simply dropped.
    if (chestCoins > 0) {
      ResetCellEffects();
      AddFlyingCoins(0, 0, chestCoins);
      chestCoins = 0;
    }
    chestCoinsPending = false;
  }
  // 5.
  const bool held =
      doorsOpening || doorsWaiting || coinsLanding || (triggersActive && turnPhase >= 1);
  // Triggers hold the field only from phase 1 on. In phase 0 the chain must still resolve while
  // they work.
  if (held) {
    fieldIdle = false;
  } else {
    // 6. arrivals
    for (int row = 0; row < kFieldRows; ++row)
      for (int column = 0; column < kFieldColumns; ++column) {
        CellView& v = View(column, row);
        CellContent& c = Content(column, row);
        // Sits before the checks for movement, so a finished blink gives up its id on resting
        // cells as well.
        if (c.blinkEffectId >= 0 && view_->PoolDone(FieldPool::kBlink, c.blinkEffectId))
          c.blinkEffectId = -1;
        // While lightning is active every cell adds to hold, so the refill stays shut until the
        // closing step clears lightningActive.
        if (lightningActive) ++hold;
        if (!c.hasElement || !c.moving || c.inPortTransit) continue;
        // In puzzle mode a single moving element delays the refill; in other modes movement alone
        // does not.
        if (puzzle) ++hold;
        fieldIdle = false;
        if (!view_->FxFinished(column, row, FieldSlot::kElement)) continue;
        // A pulled element vanishes on arrival instead of settling. With a count of 3, the third
        // arrival brings it to 0 and sets phase 1, which step 11 picks up in this same frame.
        if (magnetPullActive) {
          c.hasElement = false;
          c.skin = -1;
          v.occupied = false;
          if (--magnetPullCount <= 0) {
            turnPhase = 1;
            magnetPullActive = false;
          }
        } else if (c.bouncePending) {
          // The element keeps its moving flag during the bounce. When that effect finishes,
          // bouncePending is already false, so the next pass settles the element.
          view_->StartFx(column, row, FieldSlot::kElement, FieldNames::kBounce);
          c.bouncePending = false;
          // One landing sound serves all the elements that land close together; the lock comes off
          // in step 13 after 100 ms.
          if (!fallSoundLock) {
            fallSoundLock = true;
            fallSoundClock = 0;
            view_->PlaySound("g_fall");
          }
        } else {
          // Settling ends the effect first and then sets the node exactly on its cell. Collection
          // at the bottom comes after moving is cleared.
          c.moving = false;
          view_->StartFx(column, row, FieldSlot::kElement, "nofx");
          view_->PlaceNode(column, row, FieldSlot::kElement, v.pixelX, v.pixelY, true);
          CollectAtBottom(column, row);
          UpdatePorts(false);
        }
      }
    // 7.
    if (refillPending && bottomRecheck) {
      for (int row = 0; row < kFieldRows; ++row)
        for (int column = 0; column < kFieldColumns; ++column) {
          const CellContent& c = Content(column, row);
          if (View(column, row).exists && c.hasElement && !c.moving) CollectAtBottom(column, row);
        }
      bottomRecheck = false;
    }
    // 8. and 9. the refill
    const bool gate = (puzzle && (heroPowerRunning || strikePhase != 0 || doorsOpening ||
                                  doorsWaiting || coinsLanding || triggersActive)) ||
                      hold > 0 || !refillPending;
    // Outside puzzle mode only hold and refillPending matter here. Puzzle mode also waits for hero
    // powers, strikes, doors, coins and triggers before it even looks for combos.
    if (!gate) {
      fieldIdle = false;
      UpdateCombos();
      bool over = false;
      for (int i = 0; i < kFieldCells; ++i) {
        comboHoldClock += frameMs;
        if (comboHoldClock >= comboHoldTime) {
          // A hold time of 0 with a clock of 1 makes the test above succeed from now on, until a
          // new hold time is set.
          comboHoldTime = 0;
          comboHoldClock = 1;
          over = true;
        }
      }
      // Evaluated after UpdateCombos, because a combo found in this frame must stop the fall.
      const bool waits = !over || comboActive || heroPowerRunning || strikePhase != 0 ||
                         doorsOpening || doorsWaiting || coinsLanding ||
                         (triggersActive && turnPhase >= 1);
      if (!waits) {
        ApplyGravity();
        refillPending = false;
        gravityRan = true;
        // When an item drops at the bottom the field is about to change again, so the move search
        // is skipped.
        if (!DropItemAtBottom()) {
          moveCount = 0;
          SearchMoves(true);
          // The combo search can leave no move counted; a second run is the last.
          if (moveCount == 0) SearchMoves(true);
          if (moveCount == 0)
            qelt_engine::Log(qelt_engine::LogLevel::Warning, "g_gamefield", __LINE__,
                             "the move search after a refill counted no move twice");
        }
      }
      // An active combo ends this refill without gravity, since waits was true above. Another one
      // needs refillPending set again, as phase 1 does.
      if (comboActive) {
        refillPending = false;
        comboActive = false;
      }
    }
    // 10. closing
    if (turnPhase == 2) {
      monolithRecount = true;
      fieldIdle = false;
      turnPhase = 3;
      chainStarted = false;
      chainTakenCount = 0;
      lightningActive = false;
      for (int i = 0; i < kFieldCells; ++i) {
        CellView& v = cellViews[i];
        CellContent& c = cellContents[i];
        if (!v.exists) continue;
        // The resting place is taken from the cell's own pixel position, not from where the
        // element's node is drawn.
        c.restX = v.pixelX;
        c.restY = v.pixelY;
        v.inChain = v.hitByBonus = false;
        v.lightningTiming = {0, 0};
        v.lockHitsPending = 0;
        v.scatterPending = false;
        v.neighbourDamageDone = true;
        c.turnEndByte = false;
        c.selectionEffect = false;
        // ScheduleRemoval takes -1 as a free entry, so without this reset the next turn would find
        // its entries used up.
        c.removalTimes.fill(-1);
        c.removalDone.fill(false);
        v.removalFlags.fill(false);
      }
      EmptyChainList();
    }
    // 11. refill phase
    if (turnPhase == 1) {
      fieldIdle = false;
      ApplyGravity();
      for (int i = 0; i < kFieldCells; ++i)
        if (cellViews[i].exists) {
          cellViews[i].inChain = false;
          cellContents[i].hasArrow = false;
        }
      EmptyChainList();
      // The refill gate lies above this step, so it sees the flag in the next frame at the
      // earliest.
      refillPending = true;
      blackChipCheck = true;
      turnPhase = 2;
    }
    // 12.
    if (turnPhase == 0) resolve();
  }
  // 13. effects that always run
  FollowAttachedEffects();
  // The clock runs even while the field is held, so the lock cannot outlast the hold.
  if (fallSoundLock) {
    fallSoundClock += frameMs;
    if (fallSoundClock >= 100) fallSoundLock = false;
  }
  if (blastPending) {
    fieldIdle = false;
    ClearBlastSlots();
  }
  if (cellActionsPending) {
    fieldIdle = false;
    RunCellActions();
  }
  if (heroPowerRunning) ResolveHeroPower();
  // Strikes wait for triggers to finish and for the chain phase, so they do not cut into a fall or
  // a closing turn.
  if (strikePhase == 2 && !triggersActive && turnPhase <= 0) ResolveStrikes();
  // These steps stand outside the held branch because the flags that hold the field are cleared
  // from here: LandCoins, for one, clears coinsLanding. Inside it, the hold would never end.
  if (chestOpening) OpenChest();
  if (doorsOpening) OpenDoors();
  if (doorsWaiting) WaitDoors();
  if (coinsLanding) LandCoins();
  if (triggersActive) UpdateTriggers();
  if (portTransferActive) MoveThroughPort();
  // 14. monolith recount
  if (monolithRecount) {
    int count = 0;
    for (const CellView& v : cellViews)
      if ((v.monolithHits > -1 && !v.megaMonolith) || v.megaMonolith) ++count;
    // Progress is reported one monolith at a time: a drop from 5 to 3 gives two calls. When the
    // count grows the loop does nothing, and the next line adds the growth to the level's total.
    for (int i = count; i < lastMonolithCount; ++i) hud_->AddProgress(kTaskMonolith, 1, 0);
    if (count > lastMonolithCount) levelCounts.monolithCount += count - lastMonolithCount;
    if (count <= 0 || lastMonolithCount <= 0) hud_->FillMonolithCounter();
    lastMonolithCount = count;
    monolithRecount = false;
  }
  // 15. idle blinks
  const bool viewOn = hud_->ViewOn();
  if (!viewOn && !disappearStarted && !blinksStopped && fieldShown) {
    // While the wave is pending the ordinary blinks are not updated; they resume once the 5
    // seconds are over and the wave has started.
    if (chipWavePending) {
      chipWaveClock += frameMs;
      if (chipWaveClock >= 5000) {
        chipWavePending = false;
        StartChipWave();
      }
    } else {
      UpdateBlinks();
    }
  }
  // 16. black-chip wave
  if (blackChipCheck && !AnyMoving()) {
    blackChipCheck = false;
    int count = 0;
    for (int i = 0; i < kFieldCells; ++i)
      if (cellViews[i].exists && cellViews[i].occupied && cellContents[i].blackChip) ++count;
    const int p = spawnRules.phase[20];
    // A phase index outside the table means no spawning; this guards both reads below.
    if (p >= 0 && p < kSpawnPhases) {
      const int tries = spawnRules.phases[20][p].extra;
      const int chance = spawnRules.phases[20][p].chance;
      for (int t = 0; t < tries; ++t) {
        // The limit is tested before each try against the running count. With a limit of 3, 2
        // black chips present and 4 tries, at most one more is made.
        if (count >= spawnRules.limit[20]) break;
        if (Random(0, 101) <= chance) {
          SpawnBlackChip();
          // A new black chip can change which moves exist, so they are searched again unless an
          // item drops or doors are at work.
          if (!DropItemAtBottom() && !doorsWaiting && !doorsOpening) SearchMoves(true);
          ++count;
        }
      }
    }
  }
  // 17. no moves
  if (noMovesState == 1) {
    noMovesClock += frameMs;
    if (noMovesClock >= play.noMovesPause1) {
      noMovesState = 2;
      noMovesClock = 0;
      view_->AddToPool(FieldPool::kPickup, "nt_g_int_no_moves", "", FieldView::kOwnPlace,
                       FieldView::kOwnPlace);
      view_->PlaySound("g_no_moves");
    }
  }
  // Follows the first pause without an else, so the frame that ends the first pause also counts
  // towards the second.
  if (noMovesState == 2) {
    noMovesClock += frameMs;
    if (noMovesClock >= play.noMovesPause2) {
      if (puzzle) {
        // State and clock are reset before the report, so it goes out once and not on every
        // following frame.
        noMovesState = 0;
        noMovesClock = 0;
        hud_->PuzzleNoMoves();
      } else {
        RecolourChips();
      }
    }
  }
  // 18.
  if (!viewOn && !triggersActive && fieldShown) {
    // 19. idle tips and blinks
    tileTipClock += frameMs;
    if (tileTipClock >= tileTipDelay) {
      UpdateTileTips();
      tileTipClock = 0;
    }
    blinkClock += frameMs;
    if (blinkClock >= blinkDelay) {
      BlinkRandomChip();
      blinkClock = 0;
      // A new random delay is drawn after each blink, which keeps the rhythm irregular.
      blinkDelay = Random(interface_.chipFlashMin, interface_.chipFlashMax);
    }
    // 20. object pointers
    if (fieldIdle) {
      // Shows a pointer on each matching cell once its clock fills the period. Monoliths are
      // matched by their hits, other targets by kind, and those others only while 1 to 6 remain to
      // be done.
      auto pointer = [this, frameMs](int task, int* clock, int period, int most, int kind,
                                     const char* name, bool monolith) {
        if (!hud_->HasOpenTask(task, 0)) return;
        if (!monolith) {
          const int remaining = hud_->TaskRemaining(task, 0);
          if (remaining < 1 || remaining > 6) {
            *clock = 0;
            return;
          }
        }
        *clock += frameMs;
        if (*clock < period) return;
        *clock = 0;
        auto counts = [&](int i) {
          const CellView& v = cellViews[i];
          return monolith ? v.exists && v.monolithHits >= 0 && !v.megaMonolith
                          : v.exists && v.occupied && cellContents[i].kind == kind;
        };
        int count = 0;
        for (int i = 0; i < kFieldCells; ++i) count += counts(i) ? 1 : 0;
        // The clock is already at 0 here, so a field with too many targets is looked at again only
        // after another full period.
        if (count > most) return;
        for (int i = 0; i < kFieldCells; ++i)
          if (counts(i))
            view_->AddToPool(FieldPool::kEffect, name, name, cellViews[i].pixelX,
                             cellViews[i].pixelY);
      };
      // The kind is -1 because the monolith branch never reads it.
      pointer(kTaskMonolith, &monolithPointerClock, play.tipMonolithTime, play.tipMonolithNum, -1,
              "pokaz_monolit", true);
      pointer(kTaskChest, &chestPointerClock, play.tipChestTime, play.tipChestNum, kKindChest,
              "pokaz_sunduk", false);
      pointer(kTaskStone, &stonePointerClock, play.tipStoneTime, play.tipStoneNum, kKindStone,
              "pokaz_kamen", false);
      // 21. rest and idle report
      if (noMovesState == 0) {
        if (restPending) {
          // Cleared before the movement test, so each request gets a single attempt.
          restPending = false;
          if (!AnyMoving())
            for (int column = 0; column < kFieldColumns; ++column)
              for (int row = 0; row < kFieldRows; ++row) {
                const CellView& v = View(column, row);
                const CellContent& c = Content(column, row);
                // Chips with a selection effect are left alone, because "nofx" would cut that
                // effect off.
                if (!v.exists || !v.occupied || !c.hasElement || c.selectionEffect) continue;
                view_->StartFx(column, row, FieldSlot::kElement, "nofx");
                view_->PlaceNode(column, row, FieldSlot::kElement, v.pixelX, v.pixelY, true);
                if (c.phoenixFeather) {
                  view_->StartFx(column, row, FieldSlot::kFeather, "nofx");
                  view_->PlaceNode(column, row, FieldSlot::kFeather, v.pixelX, v.pixelY, true);
                }
              }
        }
        hud_->SetFieldIdle(true);
      }
    }
  }
  // 22.
  if (prizesFlying) GiveChestPrize();
}

}  // namespace tolvarin
