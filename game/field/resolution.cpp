// The removals of a turn: each frame every removal entry that has come due is carried out, the
// chain's score is added once (at its head), what the removed cells held is paid, the last cells
// of a long chain turn into coins, and the first frame with nothing left ends the resolution.
//
// Rules easy to break:
// - Entries carried out in a call still count as pending in that call, so the end comes one
//   frame after the last removal, never in the same frame.
// - Gems, chests, keys, black chips and locked elements stay in their cells when hit.
#include "game/field/game_field.h"
#include "game/field/node_names.h"

namespace tolvarin {
namespace {

bool IsChip(int kind) { return kind >= 0 && kind <= 6; }
bool IsBonus(int kind) { return kind >= kKindLineFirst && kind <= kKindMegaBomb; }

// The award sources and task kinds as the timer and tasks panels number them.
constexpr int kScoreField = 5;
constexpr int kGoldCoin = 6;
constexpr int kGoldCoinBunch = 7;
constexpr int kGoldPhoenix = 8;
constexpr int kTimeField = 2;
constexpr int kTaskPhoenix = 6;
constexpr int kTaskCoin = 7;
constexpr int kTaskChip = 8;
constexpr int kTaskStone = 9;

}  // namespace

// Filled from index 1, as RemoveOccupied never reads scoreChain[0]; its cap of 15 matches the last
// index read here.
void _G_GAMEFIELD::ReadPlayValues() {
  FieldPlayValues& p = play;
  for (int i = 1; i < 16; ++i) p.scoreChain[i] = hud_->InterfaceInt("score_chain", i);
  p.scoreChainBonus = hud_->InterfaceInt("score_chain_bonus");
  p.scoreChainTile = hud_->InterfaceInt("score_chain_tile");
  p.scoreLock = hud_->InterfaceInt("score_lock");
  p.scoreFlyingBomb = hud_->InterfaceInt("score_flying_bomb");
  p.scoreElementCombo = hud_->InterfaceInt("score_element_combo");
  p.scoreBlackChip = hud_->InterfaceInt("score_blackchip");
  p.noMovesPause1 = hud_->InterfaceInt("nomoves_pause_1");
  p.noMovesPause2 = hud_->InterfaceInt("nomoves_pause_2");
  p.tipMonolithTime = hud_->InterfaceInt("tip_monolith_time");
  p.tipMonolithNum = hud_->InterfaceInt("tip_monolith_num");
  p.tipChestTime = hud_->InterfaceInt("tip_chest_time");
  p.tipChestNum = hud_->InterfaceInt("tip_chest_num");
  p.tipStoneTime = hud_->InterfaceInt("tip_stone_time");
  p.tipStoneNum = hud_->InterfaceInt("tip_stone_num");
}

// Resets what the previous turn left. chainScorePending is armed here so that the first removal
// pays for the whole chain, and -1 stands for no magnet or strike position.
void _G_GAMEFIELD::PrepareChains() {
  chainScorePending = true;
  magnetX = magnetY = strikeOriginX = strikeOriginY = -1;
  comboActive = false;
  comboHoldTime = comboHoldClock = 0;
  stonePointerClock = 0;
  heroStrikeIndex = 0;
  chainHeadColumn = chainHeadRow = 0;
  chainMatchKind = 0;
  for (CellContent& c : cellContents) c.inPortTransit = false;
  portTransferActive = false;
}

// Called as chainClock advances; the clock itself is not moved here. A removal time below 0 is a
// free entry, and removalDone keeps an entry from being carried out twice.
void _G_GAMEFIELD::ResolveChain() {
  int pending = 0;
  for (int row = 0; row < kFieldRows; ++row)
    for (int column = 0; column < kFieldColumns; ++column) {
      CellView& v = View(column, row);
      CellContent& c = Content(column, row);
      // Monolith cells are passed over. Their damage is tracked by monolithDamagePending, which
      // holds back the end below.
      if (!v.exists || !v.inChain || v.monolithHits >= 0) continue;
      for (int e = 0; e < kRemovalEntries; ++e) {
        if (c.removalTimes[e] < 0 || c.removalDone[e]) continue;
        ++pending;
        if (c.removalTimes[e] > chainClock) continue;
        c.removalDone[e] = true;
        // One cell can hold several entries. After the first has emptied it, a later one finds it
        // unoccupied and reaches only the tile and the lock.
        if (v.occupied) {
          RemoveOccupied(column, row, e);
        } else {
          if (v.tileLayers > 0) HitTile(column, row, e, freeBlastSlot);
          HitLock(column, row, e);
        }
      }
    }
  if (chainCoinsPlaced == 0) PlaceChainCoins();
  if (pending == 0 && !monolithDamagePending) EndResolution();
}

// Carries out entry e on an occupied cell. Kind and lock state are read once at the top, so the
// steps below judge the cell as it was when hit, even after its element is gone.
void _G_GAMEFIELD::RemoveOccupied(int column, int row, int e) {
  CellView& v = View(column, row);
  CellContent& c = Content(column, row);
  const int x = v.pixelX, y = v.pixelY;
  const bool unlocked = v.lockCount == 0;
  const int time = c.removalTimes[e];
  const int k = c.kind;
  UpdatePorts(false);
  if (chainScorePending) {
    // Four chain entries read scoreChain[5], and with comboCount 2 pay it twice over; from 14
    // entries on it is always scoreChain[15].
    const int length = chainLength + 1 < 15 ? chainLength + 1 : 15;
    int score = play.scoreChain[length] * comboCount;
    // Tiles and locks are counted before this removal's own HitTile and HitLock, so its cell is
    // paid for as it stood.
    for (int i = 0; i < chainLength; ++i) {
      const CellView& cv = View(chain[i].column, chain[i].row);
      if (IsBonus(Content(chain[i].column, chain[i].row).kind))
        score += play.scoreChainBonus * comboCount;
      if (cv.tileLayers > 0) score += play.scoreChainTile * comboCount;
      if (cv.lockCount > 0) score += play.scoreLock * comboCount;
    }
    // The pop-up stands at the head; a removal without a chain shows it where it happens.
    int hx = x, hy = y;
    if (chainLength > 0) {
      const ChainEntry& head = chain[chainLength - 1];
      hx = View(head.column, head.row).pixelX;
      hy = View(head.column, head.row).pixelY;
    }
    hud_->AddScore(kScoreField, score, hx, hy);
    if (comboCount > 1) hud_->AddCombo(comboCount, hx, hy);
    // Zero lets ResolveChain call PlaceChainCoins for this chain.
    chainCoinsPlaced = 0;
    chainScorePending = false;
  }
  // Time 0 belongs to the chain's own cells, whose bonuses are already in the sum above. A later
  // time means that something else set this bonus off, so it is paid here.
  if (IsBonus(k) && time > 0) hud_->AddScore(kScoreField, play.scoreChainBonus * comboCount, x, y);
  if (k >= kKindLineFirst && k <= kKindLineFirst + 4) view_->PlaySound("g_lightning");
  if (k == kKindBomb) view_->PlaySound("g_bomb_expl");
  if (k == kKindMegaBomb) view_->PlaySound("g_megabomb_expl");
  if (k == kKindMagnet) {
    magnetPullActive = true;
    magnetX = x;
    magnetY = y;
  }
  // Only noted here; the strikes start in EndResolution, once all removals are through.
  if (k == kKindDestroy) {
    strikePhase = 1;
    strikeOriginX = x;
    strikeOriginY = y;
  }
  if (IsChip(k)) {
    // A chip hit by both a bonus and a combo is paid as a combo hit only.
    if (v.hitByBonus && !v.hitByCombo && unlocked && time > 0) {
      hud_->AddScore(kScoreField, play.scoreFlyingBomb * comboCount, x, y);
      view_->PlaySound("g_lightning_delete");
    }
    if (v.hitByCombo && time > 0)
      hud_->AddScore(kScoreField, play.scoreElementCombo * comboCount, x, y);
  }
  if (k == kKindStone) {
    BurstStone(column, row);
    hud_->AddProgress(kTaskStone, 1, 0);
  }
  if (k == kKindTrigger) ChargeTrigger(column, row);
  if (k == kKindTime && unlocked) hud_->AddTime(kTimeField, 100, x, y);
  v.removalSettled = true;
  // A locked element survives even the hit that takes its last lock, because unlocked was read
  // before HitLock ran.
  const bool stays = !unlocked || k == kKindGem || k == kKindReserved || k == kKindChest ||
                     k == kKindKey || c.blackChip;
  if (!stays) {
    c.hasElement = false;
    if (v.occupied) {
      v.occupied = false;
      v.hitOpen = true;
    } else {
      v.hitOpen = false;
    }
  }
  if (k >= 9 && k <= 19 && !c.blackChip) HitCell(column, row);
  if (unlocked && c.phoenixFeather && !c.blackChip) {
    hud_->AddGold(kGoldPhoenix, 1, x, y);
    hud_->AddProgress(kTaskPhoenix, 1, 0);
    // Cleared so that a further entry on this cell cannot pay the feather again.
    c.phoenixFeather = false;
  }
  if (k == kKindCoin && unlocked) {
    hud_->AddGold(kGoldCoin, 100, x, y);
    if (!hud_->CastleLevel()) hud_->AddProgress(kTaskCoin, 1, 0);
  }
  if (k == kKindCoinBundle && unlocked) {
    hud_->AddGold(kGoldCoinBunch, 100, x, y);
    hud_->AddProgress(kTaskCoin, 1, 0);
    view_->PlaySound("g_lightning_delete");
  }
  if (IsChip(k) && !c.blackChip && unlocked) {
    // A collected chip gets no HitCell and no scatter. Task progress counts either way.
    if (!hud_->CollectChip(c.skin, x, y))
      HitCell(column, row);
    else
      v.scatterPending = false;
    hud_->AddProgress(kTaskChip, 1, c.skin);
  }
  // Must stay ahead of the block below, which clears blackChip: the hit that frees a black chip
  // leaves the tile under it alone.
  if (k != kKindStone && !c.blackChip) HitTile(column, row, e, freeBlastSlot);
  // The chip stays in the cell as an ordinary one and needs a new node. Taking it away requires
  // another removal entry.
  if (c.blackChip && v.lockCount <= 0 && k != kKindGem) {
    c.blackChip = false;
    BurstBlackChip(column, row);
    hud_->AddScore(kScoreField, play.scoreBlackChip * comboCount, x, y);
    CreateCellNode(column, row);
    view_->PlaceNode(column, row, FieldSlot::kElement, x, y, true);
  }
  // Last, because the black chip test above still needs the lock count from before this hit.
  HitLock(column, row, e);
}

// Does its work once per chain: it returns while any time 0 entry is open, and afterwards sets
// chainCoinsPlaced to the chain's length, even if no coin was due.
void _G_GAMEFIELD::PlaceChainCoins() {
  // The coins wait until the chain's own cells are gone.
  for (int i = 0; i < kFieldCells; ++i) {
    const CellView& v = cellViews[i];
    if (!v.exists || !v.inChain || v.monolithHits >= 0) continue;
    const CellContent& c = cellContents[i];
    for (int e = 0; e < kRemovalEntries; ++e)
      if (c.removalTimes[e] == 0 && !c.removalDone[e]) return;
  }
  lastRemovalTime += 100;
  chainCoinsPlaced = chainLength;
  const bool bonus = hud_->LevelMode() == "bonus";
  // Chains of 5 or 6 cells earn one coin, 7 or 8 two, 9 and more three; 4 or fewer earn none.
  int coins = 0;
  if (bonus && hud_->BonusLevelCollapse() && !hud_->CollapseCoins())
    coins = 0;
  else if (hud_->FirstLevelOfGame() && !hud_->CastleLevel())
    coins = 0;
  else
    coins = chainLength >= 9 ? 3 : chainLength >= 7 ? 2 : chainLength >= 5 ? 1 : 0;
  // Runs from the head backwards. An unsuitable cell is skipped without using up a coin, so a
  // chain with too few suitable cells simply yields fewer.
  for (int i = chainLength - 1; i >= 0 && coins > 0; --i) {
    const int column = chain[i].column, row = chain[i].row;
    CellView& v = View(column, row);
    CellContent& c = Content(column, row);
    if (v.lockCount != 0 || c.kind == kKindNone || (c.kind >= 15 && c.kind <= 32)) continue;
    // In bonus levels no coin goes directly under a chest. Row 0 has no cell above it and skips
    // the test.
    if (bonus && row >= 1) {
      const CellView& above = View(column, row - 1);
      const CellContent& ac = Content(column, row - 1);
      if (above.exists && above.occupied && ac.hasElement && ac.kind == kKindChest) continue;
    }
    c.hasElement = true;
    v.occupied = true;
    c.kind = kKindCoin;
    c.skin = -1;
    // Takes the first free effect slot. With none free the coin is still placed, only without its
    // effect and sound.
    for (AttachedEffect& a : attachedEffects) {
      if (a.active) continue;
      a.active = true;
      a.poolId = view_->AddToPool(FieldPool::kEffect, FieldNames::kCoinAppear,
                                  FieldNames::kCoinAppear, v.pixelX, v.pixelY);
      a.column = column;
      a.row = row;
      view_->PlaySound("g_coin_app");
      break;
    }
    CreateCellNode(column, row);
    view_->PlaceNode(column, row, FieldSlot::kElement, v.pixelX, v.pixelY, true);
    --coins;
  }
}

// Moves the turn on, or holds it at phase -1 while a magnet pull or strikes run. Active triggers
// delay both starts.
void _G_GAMEFIELD::EndResolution() {
  for (CellContent& c : cellContents)
    if (c.kind == kKindNone) c.kind = 0;
  lightningActive = false;
  // Pending strikes keep the phase from advancing.
  if (strikePhase == 0) ++turnPhase;
  UpdatePorts(false);
  if (magnetPullActive && !triggersActive) {
    StartMagnetPull(magnetX, magnetY);
    // A pull with no chip to fly ends at once: the turn is not left waiting for arrivals.
    if (magnetPullActive) turnPhase = -1;
  }
  if (strikePhase == 1 && !triggersActive) {
    StartStrikes();
    turnPhase = -1;
    // Phase 2 keeps a later call from starting the same strikes again.
    strikePhase = 2;
  }
  ResetCellEffects();
}

}  // namespace tolvarin
