// STAND-IN: the field's specials (bonuses, blockers, pickups, hero powers) and the operations of
// strikes, chests, magnet, doors, feathers and idle tips, each doing the least that keeps a turn
// moving while the levels hold none of them. A hit knocks a free chip out; the flags the frame
// waits for are cleared at once, so no turn is ever left waiting on a stand-in.
#include "game/field/g_gamefield.h"

namespace tolvarin {

void _G_GAMEFIELD::HitCell(int column, int row, int, int mode) {
  prizesFlying = true;
  if (mode != -1 || !OnGrid(column, row)) return;
  const CellView& v = View(column, row);
  if (v.lockCount > 0 || !v.hitOpen) return;
  if (Content(column, row).kind <= 6) KnockOutChip(column, row);
}

void _G_GAMEFIELD::HitTile(int, int, int, int) {}
void _G_GAMEFIELD::HitLock(int, int, int) {}
void _G_GAMEFIELD::DamageNeighbours(int) {}
void _G_GAMEFIELD::ExplodeBomb(int, int, int) {}
void _G_GAMEFIELD::MarkHeroTargets(int, int) {}
void _G_GAMEFIELD::CollectAtBottom(int, int) {}
void _G_GAMEFIELD::UpdateCombos() {}
void _G_GAMEFIELD::ChargeTrigger(int, int) {}
void _G_GAMEFIELD::UpdateTriggers() {}
void _G_GAMEFIELD::SpawnBlackChip() {}
void _G_GAMEFIELD::AddFlyingCoins(int, int, int) {}
void _G_GAMEFIELD::LandCoins() {}
void _G_GAMEFIELD::ResolveHeroPower() {}
void _G_GAMEFIELD::DamageMonoliths() {
  monolithDamagePending = false;
  monolithRecount = true;
}
void _G_GAMEFIELD::RunCellActions() { cellActionsPending = false; }
void _G_GAMEFIELD::WaitDoors() { doorsWaiting = false; }
void _G_GAMEFIELD::GiveChestPrize() { prizesFlying = false; }
void _G_GAMEFIELD::ResolveStrikes() {
  strikePhase = 0;
  turnPhase = 1;
}
void _G_GAMEFIELD::StartMagnetPull(int, int) { magnetPullActive = false; }
void _G_GAMEFIELD::StartStrikes() {}
void _G_GAMEFIELD::OpenChest() { chestOpening = false; }
void _G_GAMEFIELD::OpenDoors() { doorsOpening = false; }
void _G_GAMEFIELD::SpawnFeather() {}
void _G_GAMEFIELD::UpdateTileTips() {}
void _G_GAMEFIELD::BlinkRandomChip() {}
void _G_GAMEFIELD::UpdateBlinks() {}

}  // namespace tolvarin
