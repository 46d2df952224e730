// The field's set-up at level start: the cells cleared, the layout loaded, the free cells filled
// with random chips, every flag at its level-start value.

#include "game/base/call_log.h"
#include "game/base/game_data.h"
#include "game/field/cell_nodes.h"
#include "game/field/game_field.h"
#include "game/level/current_level.h"

namespace tolvarin {
namespace {

// Layout codes 0 to 14 name a chip by its skin, not by its colour index; PlaceElement looks the
// index up in layout_.skins.
bool IsChipCode(int code) { return code >= 0 && code <= 14; }
// The same skins shifted by 200, so 207 is the black chip of skin 7.
bool IsBlackChipCode(int code) { return code >= 200 && code <= 214; }

}  // namespace

// The mode is only logged here. A layout that can't be read returns false before any of the
// field's state has been touched.
bool _G_GAMEFIELD::StartLevel(const std::string& mode) {
  CallLog::Record("_G_GAMEFIELD::StartLevel", mode);
  LevelLayout layout;
  if (!ReadLevelLayout(GameLua(), LevelLua(), hud_->LevelFile(), &layout)) return false;
  return StartLevel(layout);
}

// The layout is kept first because the spawn rules, the element placement and the random chips all
// read layout_ later. The interface values must also be in before Prepare, which draws the blink
// delay from them. Port exits are checked last, when every element stands in its cell.
bool _G_GAMEFIELD::StartLevel(const LevelLayout& layout) {
  layout_ = layout;
  borderColourReported_ = false;
  interface_ = ReadFieldInterfaceValues();
  ReadPlayValues();
  chainStarted = false;
  chainTakenCount = 0;
  lightningActive = false;
  heroPowerRunning = false;
  for (int i = 0; i < kFieldCells; ++i) {
    CellView& v = cellViews[i];
    v.inChain = v.hitByBonus = v.scatterPending = v.turnEndByte = false;
    v.removalSettled = true;
    v.lightningTiming = {0, 0};
    v.lockHitsPending = 0;
    v.removalFlags.fill(false);
    CellContent& c = cellContents[i];
    c.turnEndByte = false;
    c.selectionEffect = false;
    c.removalTimes.fill(-1);
    c.removalDone.fill(false);
  }
  for (ChainEntry& e : chain) e.taken = false;
  chainLength = 0;
  view_->ResetPool(FieldPool::kTrigger, 5);
  view_->ResetPool(FieldPool::kTip, 6);
  view_->ResetPool(FieldPool::kBorder, 7);
  view_->ResetPool(FieldPool::kBlink, 9);
  view_->ResetPool(FieldPool::kEffect, 10);
  view_->ResetPool(FieldPool::kPickup, 17);
  view_->ResetPool(FieldPool::kHero, 18);
  Prepare();
  CheckPortExits();
  return true;
}

// Marks every cell as missing; ResetCellForLoad brings back those that the layout gives a tile
// code of 1 or more.
void _G_GAMEFIELD::ClearCells() {
  recolourFlag = true;
  for (CellView& v : cellViews) v.exists = false;
  // A true flag keeps FillRandom out of the cell, so clearing them all opens the whole field to
  // random chips.
  randomFillFlags.fill(false);
  for (NodeSlot& s : nodeSlots) s.SetActive(false);
}

// Builds the field in a fixed order: cells cleared, layout placed, gaps filled with random chips,
// borders made. The chain, clocks and pending flags are reset only after that, so nothing set
// while building carries over into the first turn.
void _G_GAMEFIELD::Prepare() {
  blinkDelay = Random(interface_.chipFlashMin, interface_.chipFlashMax);
  ClearCells();
  appearRunning = disappearRequested = disappearRunning = appearTail = false;
  // Zeroed before LoadLevel, since PlaceElement counts it up for each monolith it places.
  lastMonolithCount = 0;
  LoadLevel();
  FillRandom();
  CreateBorders(0, 0);
  for (ChainEntry& e : chain) e = ChainEntry();
  chainLength = 0;
  for (NodeSlot& s : nodeSlots) s.SetActive(false);
  for (int row = 0; row < kFieldRows; ++row)
    for (int column = 0; column < kFieldColumns; ++column) {
      const CellView& v = View(column, row);
      // monolithHits is -1 where no monolith stands, so elements that share a cell with a monolith
      // are passed over.
      if (v.exists && v.occupied && v.monolithHits == -1)
        view_->StartFx(column, row, FieldSlot::kElement, "nofx");
    }
  // Only the first entry becomes 0; the others keep the -1 from ResetCellForLoad.
  for (CellContent& c : cellContents) c.triggerWork[0] = 0;
  // LoadLevel has already done this once, but before the random chips were in place.
  UpdatePorts(true);

  refillPending = true;
  turnPhase = 3;
  chainClock = 0;
  monolithDamagePending = blastPending = prizesFlying = cellActionsPending = false;
  blinkClock = chestPointerClock = monolithPointerClock = tileTipClock = 0;
  tileTipDelay = interface_.tileWavePause;
  blackChipCheck = chestOpening = doorsOpening = doorsWaiting = coinsLanding = false;
  triggersActive = false;
  noMovesState = noMovesClock = 0;
  bottomRecheck = true;
  chipWavePending = true;
  chipWaveClock = 0;
  fallSoundLock = false;
  fallSoundClock = 0;
  hiddenCoinsPending = false;
  hiddenCoins = 0;
  chestCoinsPending = false;
  chestCoins = 0;
  restPending = monolithRecount = portTransferActive = magnetPullActive = false;
  magnetPullCount = 0;
  strikePhase = 0;
  heroPowerRunning = false;
  disappearStarted = blinksStopped = fieldShown = heroTargetsShown = false;
  hintShown = chainAddedThisFrame = false;
  chainColour = -1;
  chainValid = false;
  comboCount = 0;
  lastChainKind = -1;
  // Only bonus levels write collapseMode here; in other modes it keeps the value it had.
  if (hud_->LevelMode() == "bonus") collapseMode = hud_->BonusLevelCollapse();
  chestCoinsOpening = false;
  monolithSoundCount = 0;
  specialWork.fill(-1);
  lastRemovalTime = 0;
  for (NewElementCell& n : newElementCells) n.waiting = false;
  for (CellEntry& a : cellActions) a.pending = false;
  chestSlots.fill({});
  keySlots.fill({});
  doorEffects.fill({});
  flyingCoins.fill({});
  for (AttachedEffect& a : attachedEffects) a.active = false;
  blastCounters.fill(0);
  PrepareChains();
}

// Fills the spawn rule of each slot from the layout's tables. Slots below kMaxChipColours are chip
// colours, of which the level uses the first num; the others are further kinds of element.
void _G_GAMEFIELD::ReadSpawnRules(int num) {
  // The rule for a slot that the level gives no use: an unused colour, or another kind without a
  // table.
  auto zero = [this](int slot) { SetSinglePhaseRule(slot, 0, 0, 1, 0); };
  for (int slot = 0; slot < kSpawnKinds; ++slot) {
    // Slot 8 takes its rule from the bonus schedule. Setting slot to 12 and letting the loop add
    // one resumes at 13, so this loop itself writes nothing for slots 9 to 12.
    if (slot == 8) {
      LoadBonusSchedule(8);
      slot = 12;
      continue;
    }
    const SpawnTable& t = layout_.spawn[slot];
    // With num 4, slots 0 to 3 are read and the colours from slot 4 up get the zero rule, even if
    // the layout has a table for them.
    if (slot < kMaxChipColours && slot >= num) {
      zero(slot);
      continue;
    }
    // A colour in use still has to drop without a table, so it gets the default schedule; any
    // other kind gets the zero rule.
    if (!t.present) {
      if (slot < kMaxChipColours)
        SetDefaultBonusSchedule(slot);
      else
        zero(slot);
      continue;
    }
    spawnRules.phaseCount[slot] = t.phaseCount;
    spawnRules.limit[slot] = t.limit;
    // Only some slots have a fourth number per phase; for the rest, extra is not written here.
    const bool four = SpawnPhaseNumbers(slot) == 4;
    for (int p = 0; p < t.phaseCount; ++p) {
      SpawnPhase& phase = spawnRules.phases[slot][p];
      phase.minDrops = t.phases[p][0];
      phase.maxDrops = t.phases[p][1];
      phase.chance = t.phases[p][2];
      if (four) phase.extra = t.phases[p][3];
    }
    // The first due count is drawn from phase 0, so this has to follow the copying of the phases
    // above.
    const SpawnPhase& first = spawnRules.phases[slot][0];
    spawnRules.dropsDue[slot] = Random(first.minDrops, first.maxDrops);
    spawnRules.dropsCounted[slot] = 0;
    spawnRules.phase[slot] = 0;
  }
}

// Turns the layout's code for what a monolith hides into the code the field uses. 0 draws at
// random, 1 to 10 are gems and move up by two (7 becomes 9), listed codes stay as they are, and
// others become 0 (35 stays 35, but 36 gives 0). Each gem code also raises gemCount, so call this
// once per monolith or the count comes out too high.
int _G_GAMEFIELD::HiddenElementCode(int d) {
  if (d == 0) return Random(0, 3);
  if (d >= 1 && d <= 10) {
    ++levelCounts.gemCount;
    return d + 2;
  }
  const bool kept = (d >= 20 && d <= 35) || (d >= 40 && d <= 55) || (d >= 60 && d <= 64) ||
                    (d >= 70 && d <= 72) || (d >= 80 && d <= 84) || d == 90 || d == 91 ||
                    (d >= 100 && d <= 102) || (d >= 105 && d <= 107);
  return kept ? d : 0;
}

// Returns one cell to its empty state, then applies its tile code. It overwrites whatever
// PlaceElement puts in a cell, so LoadLevel runs it over the whole field before placing the first
// element.
void _G_GAMEFIELD::ResetCellForLoad(int column, int row) {
  CellView& v = View(column, row);
  CellContent& c = Content(column, row);
  v.lockCount = 0;
  // -1 means no monolith. 0 is already a monolith, so tests must compare with -1 and not with
  // zero.
  v.monolithHits = -1;
  v.monolithHitsPending = 0;
  v.lockHitsPending = 0;
  v.hiddenCode = 0;
  v.lightningTiming = {0, 0};
  v.megaMonolith = false;
  v.inChain = v.hitByBonus = v.occupied = v.searchMark = v.hinted = false;
  v.appearReached = v.appeared = v.disappeared = false;
  v.appearTime = 0;
  v.appearStep = -1;
  v.scatterPending = v.blastMark = false;
  v.hitOpen = true;
  v.appearByte = v.frameByte = true;
  v.removalFlags.fill(false);
  // The centre is worked out before the nodes below are built, because they are placed at pixelX
  // and pixelY.
  v.pixelX = CentreX(column);
  v.pixelY = CentreY(column, row);
  // A negative skin tells CreateCellNode that the element is not a chip.
  c.skin = -1;
  c.stoneVariant = -1;
  c.keyDoorType = 0;
  c.portId = -1;
  c.gemNumber = 0;
  c.hiddenElement = 0;
  c.triggerWork.fill(-1);
  c.targetAction.fill(-1);
  c.targetParam.fill(-1);
  c.targetColumn.fill(-1);
  c.targetRow.fill(-1);
  c.removalTimes.fill(-1);
  c.removalDone.fill(false);
  c.moving = c.hasElement = c.blackChip = c.strikeArmed = c.phoenixFeather = false;
  c.triggerPending = false;
  c.fired = false;
  c.heroTarget = c.hasArrow = c.bouncePending = c.inPortTransit = c.selectionEffect = false;
  c.borderSides.fill(false);
  c.blinkEffectId = -1;
  c.fallStartByte = true;
  // 0 is also the index of the first chip colour, so an empty cell is known by occupied and
  // hasElement, not by its kind.
  c.kind = 0;

  // The code is one more than the number of tile layers: 0 is no cell at all, 1 a bare cell, 3 a
  // cell with two layers. Only cells with at least one layer enter tiledCellCount.
  const int code = layout_.tiles[row][column];
  v.tileLayers = code - 1;
  if (code == 0) v.exists = false;
  if (code >= 1) {
    v.exists = true;
    CreateTileNode(column, row, code - 1);
    if (code - 1 > 0) ++levelCounts.tiledCellCount;
    view_->LoadNode(column, row, FieldSlot::kBlastHighlight, "videlen_bomboyy");
    view_->PlaceNode(column, row, FieldSlot::kBlastHighlight, v.pixelX, v.pixelY, false);
    view_->StartFx(column, row, FieldSlot::kBlastHighlight, "nofx");
  }
}

// Applies one layout entry to its cell. Chips, specials and ports occupy the cell; locks and
// feathers do not, so they can share it with an element from another entry or with a random chip.
// Entries run in layout order, and a monolith listed after an occupying element is skipped.
void _G_GAMEFIELD::PlaceElement(const LayoutElement& e) {
  const int code = e.code;
  const int column = e.column;
  const int row = e.row;
  const int index = CellIndex(column, row);
  CellView& v = cellViews[index];
  CellContent& c = cellContents[index];
  const int num = layout_.chipNum;
  const bool puzzle = hud_->LevelMode() == "puzzle";
  // Reserves the cell as empty: FillRandom will leave it alone.
  if (code == 100) {
    randomFillFlags[index] = true;
    c.kind = 0;
    return;
  }
  // LoadLevel bars every cell of a puzzle from random filling. An entry here lifts the bar for its
  // own cell, except for locks 91 and 92, under which an empty cell stays empty.
  if (puzzle && code != 91 && code != 92) randomFillFlags[index] = false;
  const bool placesElement =
      (code >= 0 && code <= 80) || code == 96 || code == 97 || IsBlackChipCode(code) || code == 300;
  if (placesElement) {
    // kind becomes the chip's index among the level's skins: with skins 4, 9, 2, code 9 gives kind
    // 1. A skin that the level doesn't use leaves kKindNone, so the cell stays unoccupied and
    // FillRandom may still put a chip there.
    if (IsChipCode(code)) {
      c.kind = kKindNone;
      c.skin = code;
      for (int k = 0; k < num; ++k)
        if (layout_.skins[k] == code) c.kind = k;
    } else if ((code >= 15 && code <= 80) || code == 96 || code == 97) {
      c.kind = code;
      if (code == 96 || code == 97) c.portId = e.tip;
    } else if (IsBlackChipCode(code)) {
      c.skin = code - 200;
      c.kind = kKindNone;
      for (int k = 0; k < num; ++k)
        if (layout_.skins[k] == c.skin) c.kind = k;
      // A black chip gets its look from ShowBlackChip, which is why the node building further down
      // leaves it out.
      if (c.kind != kKindNone) {
        c.blackChip = true;
        ShowBlackChip(column, row, 1);
        view_->PlaceNode(column, row, FieldSlot::kElement, v.pixelX, v.pixelY, false);
      }
    }
    // Code 300 matches no branch above, so on a freshly reset cell it keeps kind 0: the cell
    // counts as occupied, yet gets no node.
    if (c.kind != kKindNone) {
      c.hasElement = true;
      v.occupied = true;
      c.elementX = c.restX = v.pixelX;
      c.elementY = c.restY = v.pixelY;
      c.moving = false;
    }
    c.removalTimes.fill(-1);
    c.removalDone.fill(false);
    // Codes 18 and 19 were stored as the kind above and are replaced here by the gem and stone
    // kinds. This must come before CreateCellNode, which picks the node from the kind, gem number
    // and stone variant.
    if (code == 18) {
      c.kind = kKindGem;
      c.gemNumber = e.nom;
      ++levelCounts.gemCount;
    } else if (code == 19) {
      c.kind = kKindStone;
      c.stoneVariant = Random(0, 5);
      ++levelCounts.stoneCount;
    } else {
      c.stoneVariant = -1;
    }
    if (c.kind >= 26 && c.kind <= 32) ++levelCounts.bonusCount;
    if (c.kind == kKindChest) {
      c.prizeTable = e.prize;
      ++levelCounts.chestCount;
    } else if (c.kind == kKindTrigger) {
      c.triggerEffect = e.effect;
      c.triggerColour = e.cvet;
      c.triggerTargetCount = static_cast<int>(e.targets.size());
      for (int k = 0; k < c.triggerTargetCount; ++k) {
        const TriggerTarget& t = e.targets[k];
        c.targetColumn[k] = t.column;
        c.targetRow[k] = t.row;
        // Only effect 3 has an action per target, and only actions 91 to 93 have a parameter; the
        // rest stay at -1 from the reset.
        if (e.effect == 3) {
          c.targetAction[k] = t.action;
          if (t.action >= 91 && t.action <= 93) c.targetParam[k] = t.param;
        }
        // Effect 1 takes its target cells off the field. FillRandom finds them again through the
        // trigger's target list and puts chips in them all the same.
        if (e.effect == 1) {
          CellView& target = View(t.column, t.row);
          target.exists = false;
          target.appeared = true;
        }
      }
    } else if (c.kind == kKindKey || c.kind == kKindDoor) {
      c.keyDoorType = e.tipDver;
    }
    if (!c.blackChip && code != 300 && c.kind != kKindNone) {
      CreateCellNode(column, row);
      view_->PlaceNode(column, row, FieldSlot::kElement, c.elementX, c.elementY, true);
    }
  }
  // The code holds the lock count: 91 is one lock, 95 is five.
  if (code >= 91 && code <= 95) {
    v.monolithHits = -1;
    v.lockCount = code - 90;
    ResetLockNode(column, row);
  }
  // Codes 81 to 83 give monolithHits 0 to 2. The raw hidden code is kept in hiddenCode beside the
  // converted one.
  if (code >= 81 && code <= 83 && !v.occupied) {
    v.monolithHits = code - 81;
    v.lockCount = 0;
    v.megaMonolith = false;
    v.hiddenCode = e.dragKam;
    c.hiddenElement = HiddenElementCode(e.dragKam);
    c.prizeRoll = e.verPriza;
    c.prizeTable = e.prize;
    CreateMonolithNode(column, row);
    ++levelCounts.monolithCount;
    ++lastMonolithCount;
  } else if (code == 84 && !v.occupied) {
    v.monolithHits = 0;
    v.lockCount = 0;
    v.megaMonolith = true;
    ++levelCounts.monolithCount;
    ++lastMonolithCount;
    CreateMonolithNode(column, row);
  }
  if (code == 99) {
    c.phoenixFeather = true;
    view_->LoadNode(column, row, FieldSlot::kFeather, "pero");
    view_->PlaceNode(column, row, FieldSlot::kFeather, v.pixelX, v.pixelY, false);
    ++levelCounts.featherCount;
  }
}

// The counts are cleared before the elements, which add to them. The puzzle bar has to fall
// between ClearCells, which opens all cells, and the elements, which reopen their own.
void _G_GAMEFIELD::LoadLevel() {
  startX = layout_.startX;
  startY = layout_.startY;
  ReadSpawnRules(layout_.chipNum);
  levelCounts = LevelCounts();
  chainTakenCount = 0;
  appearClock = 0;
  blastDone = true;
  for (int row = 0; row < kFieldRows; ++row)
    for (int column = 0; column < kFieldColumns; ++column) ResetCellForLoad(column, row);
  if (hud_->LevelMode() == "puzzle") {
    randomFillFlags.fill(true);
    for (CellContent& c : cellContents) c.kind = 0;
  }
  for (const LayoutElement& e : layout_.elements) PlaceElement(e);
  UpdatePorts(true);
}

// Draws a colour with no look at the neighbours, so equal chips may well lie side by side. Fields
// left over from an earlier entry, such as an unused skin, are overwritten.
void _G_GAMEFIELD::PlaceRandomChip(int column, int row) {
  CellView& v = View(column, row);
  CellContent& c = Content(column, row);
  v.occupied = true;
  c.elementX = c.restX = v.pixelX;
  c.elementY = c.restY = v.pixelY;
  c.hasElement = true;
  c.moving = false;
  c.turnEndByte = false;
  c.stoneVariant = -1;
  c.blackChip = false;
  c.keyDoorType = 0;
  c.strikeArmed = false;
  c.heroWork = {-1, -1};
  c.removalTimes.fill(-1);
  c.removalDone.fill(false);
  c.kind = Random(0, layout_.chipNum);
  c.skin = layout_.skins[c.kind];
  CreateCellNode(column, row);
  view_->PlaceNode(column, row, FieldSlot::kElement, c.elementX, c.elementY, true);
}

// Puts a chip in each cell that exists, is unoccupied, has no monolith and is not barred by its
// flag.
void _G_GAMEFIELD::FillRandom() {
  for (int row = 0; row < kFieldRows; ++row)
    for (int column = 0; column < kFieldColumns; ++column) {
      const CellView& v = View(column, row);
      const CellContent& c = Content(column, row);
      // Targets of effect 1 no longer exist, so the plain test below would miss them. A cell aimed
      // at by two triggers gets one chip, as the first makes it occupied.
      if (v.exists && v.occupied && c.kind == kKindTrigger && c.triggerEffect == 1) {
        for (int k = 0; k < c.triggerTargetCount; ++k) {
          const int tc = c.targetColumn[k];
          const int tr = c.targetRow[k];
          const CellView& t = View(tc, tr);
          if (!t.exists && !t.occupied && t.monolithHits == -1 &&
              !randomFillFlags[CellIndex(tc, tr)])
            PlaceRandomChip(tc, tr);
        }
      }
      if (v.exists && !v.occupied && v.monolithHits == -1 &&
          !randomFillFlags[CellIndex(column, row)])
        PlaceRandomChip(column, row);
    }
}

// --- node builders; the cell nodes themselves come with the field's view

void _G_GAMEFIELD::CreateTileNode(int column, int row, int layers) {
  // The cell's centre must already be set, since both nodes are placed on it.
  const CellView& v = View(column, row);
  view_->LoadNode(column, row, FieldSlot::kTile, TileNodeName(layers));
  view_->PlaceNode(column, row, FieldSlot::kTile, v.pixelX, v.pixelY, true);
  view_->LoadNode(column, row, FieldSlot::kSelected, "videlenniy");
  view_->PlaceNode(column, row, FieldSlot::kSelected, v.pixelX, v.pixelY, true);
}

// Builds the element's node from its content, so the caller sets kind, skin and variant first.
// Only gems need the HUD's naming. An empty name loads nothing and leaves the slot as it was.
void _G_GAMEFIELD::CreateCellNode(int column, int row) {
  CellContent& c = Content(column, row);
  // A stone draws its look once and keeps it through every rebuild.
  if (c.skin < 0 && c.kind == kKindStone && c.stoneVariant < 0) c.stoneVariant = Random(0, 5);
  const std::string name = ElementNodeName(c, c.kind == kKindGem ? hud_->Gems() : GemNaming());
  if (!name.empty()) view_->LoadNode(column, row, FieldSlot::kElement, name);
  // An entrance is built closed; the ports then show whether it is open.
  if (c.skin < 0 && c.kind == kKindPortEntrance) UpdatePorts(true);
  view_->StartFx(column, row, FieldSlot::kElement, "nofx");
}

// The look follows lockCount, so change the count before calling this.
void _G_GAMEFIELD::ResetLockNode(int column, int row) {
  const CellView& v = View(column, row);
  view_->LoadNode(column, row, FieldSlot::kLock, LockNodeName(v.lockCount));
  view_->StartFx(column, row, FieldSlot::kLock, "nofx");
  view_->PlaceNode(column, row, FieldSlot::kLock, v.pixelX, v.pixelY, true);
}

// Reads the monolith's state and the hidden element, both of which PlaceElement sets beforehand.
void _G_GAMEFIELD::CreateMonolithNode(int column, int row) {
  const CellView& v = View(column, row);
  view_->LoadNode(column, row, FieldSlot::kMonolith,
                  MonolithNodeName(v, Content(column, row).hiddenElement));
  view_->PlaceNode(column, row, FieldSlot::kMonolith, v.pixelX, v.pixelY, true);
}

// The counterpart for a monolith that has been hit. Where there is no name for its state, the
// present node stays.
void _G_GAMEFIELD::UpdateMonolithNode(int column, int row) {
  const CellView& v = View(column, row);
  const std::string name = HitMonolithNodeName(v, Content(column, row).hiddenElement);
  if (name.empty()) return;
  view_->LoadNode(column, row, FieldSlot::kMonolith, name);
  view_->PlaceNode(column, row, FieldSlot::kMonolith, v.pixelX, v.pixelY, true);
}

}  // namespace tolvarin
