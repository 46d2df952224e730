// STAND-IN: the field's specials not built yet (black-chip waves, combos, triggers, hero
// powers) and the operations of strikes, chests, magnet, doors, feathers and idle tips, each
// doing the least that keeps a turn moving while the levels hold none of them. The flags the
// frame waits for are cleared at once, so no turn is ever left waiting on a stand-in.
#include "game/field/game_field.h"

namespace tolvarin {

void _G_GAMEFIELD::MarkHeroTargets(int, int) {}
void _G_GAMEFIELD::UpdateCombos() {}
void _G_GAMEFIELD::ChargeTrigger(int, int) {}
void _G_GAMEFIELD::UpdateTriggers() {}
void _G_GAMEFIELD::SpawnBlackChip() {}
void _G_GAMEFIELD::ResolveHeroPower() {}
void _G_GAMEFIELD::RunCellActions() { cellActionsPending = false; }
void _G_GAMEFIELD::GiveChestPrize() { prizesFlying = false; }
void _G_GAMEFIELD::ResolveStrikes() {
  strikePhase = 0;
  turnPhase = 1;
}
void _G_GAMEFIELD::StartMagnetPull(int, int) { magnetPullActive = false; }
void _G_GAMEFIELD::StartStrikes() {}
// STAND-IN until chests pay and keys open doors: a flight that has arrived ends, paying nothing
// and opening no door. Its end asks for a bottom sweep, which takes a chest or key that found no
// free flight.
void _G_GAMEFIELD::OpenChest() {
  bool left = false;
  for (ChestFlight& f : chestSlots) {
    if (!f.used) continue;
    if (!view_->PoolDone(FieldPool::kPickup, f.id)) {
      left = true;
      continue;
    }
    f.used = false;
    bottomRecheck = refillPending = true;
  }
  if (!left) chestOpening = false;
}
void _G_GAMEFIELD::OpenDoors() {
  bool left = false;
  for (KeyFlight& f : keySlots) {
    if (!f.used) continue;
    if (!view_->PoolDone(FieldPool::kPickup, f.id)) {
      left = true;
      continue;
    }
    f.used = false;
    bottomRecheck = refillPending = true;
  }
  if (!left) doorsOpening = false;
}
void _G_GAMEFIELD::SpawnFeather() {}
void _G_GAMEFIELD::UpdateTileTips() {}
void _G_GAMEFIELD::BlinkRandomChip() {}
void _G_GAMEFIELD::UpdateBlinks() {}

}  // namespace tolvarin
