// The field's mouse input: dragging a chain of one colour, its arrows and trembles, acceptance or
// cancel on release, the idle hint timer, the hover blink, the collapse clicks of bonus levels
// and the aiming of the two mouse-aimed hero powers.
//
// Rules easy to break:
// - At most one step of the chain a frame (`chainAddedThisFrame`): a fast mouse gains cells by
//   bridging one skipped cell and by the 53 px proximity rule, never by scanning its path.
// - A cancel moves the turn on only while a dragged chain is waiting for input (turnPhase 3);
//   during a resolution, a refill or a strike it only puts the elements back to rest, so the
//   removals and the refill of the running turn are never dropped.
#include <boost/format.hpp>

#include "game/base/geometry.h"
#include "game/field/game_field.h"
#include "game/field/node_names.h"
#include "qelt_engine/core/qelt_utils.h"

namespace tolvarin {
namespace {

bool IsChip(int kind) { return kind >= 0 && kind <= 6; }
bool IsChipOrTrigger(int kind) { return IsChip(kind) || kind == kKindTrigger; }
// A range test, so it depends on the bonus kinds staying contiguous from kKindLineFirst to
// kKindMegaBomb. Renumbering a kind can change what counts as a bonus here.
bool IsBonus(int kind) { return kind >= kKindLineFirst && kind <= kKindMegaBomb; }

std::string Numbered(const char* format, int n) { return (boost::format(format) % n).str(); }

}  // namespace

// Null switches back to the built-in gameInput_. The pointer is kept, so the object passed must
// live as long as the field reads it.
void _G_GAMEFIELD::SetInput(FieldInput* input) { input_ = input ? input : &gameInput_; }

// Tests a hexagon with pointed left and right ends. Within 16 px of the centre column the whole
// box height counts; further out the half-height is twice the distance left to the tip. At 25 px
// from the centre, w is 10, so y must lie less than 20 px from py.
bool _G_GAMEFIELD::PointInCell(int x, int y, int px, int py) {
  if (!(px - 35 < x && x < px + 35 && py - 31 < y && y <= py + 31)) return false;
  if (px - 16 < x && x < px + 16) return true;
  const int w = 35 - (x > px ? x - px : px - x);
  return py - 2 * w < y && y < py + 2 * w;
}

// Works from the grid geometry alone and does not ask whether the cell exists or holds anything,
// so callers must test that. On false the outputs keep their old values.
bool _G_GAMEFIELD::CellAt(int x, int y, int* column, int* row) const {
  for (int r = 0; r < kFieldRows; ++r)
    for (int c = 0; c < kFieldColumns; ++c)
      if (PointInCell(x, y, CentreX(c), CentreY(c, r))) {
        *column = c;
        *row = r;
        return true;
      }
  return false;
}

bool _G_GAMEFIELD::AnyInChainOrMoving() const {
  for (int i = 0; i < kFieldCells; ++i)
    if (cellViews[i].exists && (cellViews[i].inChain || cellContents[i].moving)) return true;
  return false;
}

bool _G_GAMEFIELD::AnyMoving() const {
  for (int i = 0; i < kFieldCells; ++i)
    if (cellViews[i].exists && cellContents[i].moving) return true;
  return false;
}

void _G_GAMEFIELD::OnMouse() { OnMouse(qelt_engine::GetFrameDeltaMs()); }

// One frame of input. The order matters: blocked states leave first, then collapse play or hero
// aiming runs, then dragging and release, and the hover blink comes last. Leaving early also stops
// the hint timer for that frame.
void _G_GAMEFIELD::OnMouse(int frameMs) {
  frameMs_ = frameMs;
  if (hud_->ViewOn() || coinsLanding || doorsOpening || doorsWaiting || triggersActive ||
      !fieldShown)
    return;
  const bool collapse = collapseMode && hud_->LevelMode() == "bonus";
  if (collapse && !heroPowerRunning) RunCollapseMode();
  // Aiming runs until heroStrikeIndex leaves 0, which RunHeroAiming does itself on release.
  if (heroPowerRunning && heroStrikeIndex == 0 && (heroIndex == 6 || heroIndex == 2))
    RunHeroAiming();
  const int mx = input_->MouseX();
  const int my = input_->MouseY();
  const bool animating = appearRunning || disappearRunning;
  if (!collapse) {
    if (heroPowerRunning) return;
    // The time adds up even while a chain is held or elements move; just the search and the
    // display of a hint wait for a field at rest.
    hintTimer += frameMs;
    if (!AnyInChainOrMoving()) {
      if (hintTimer >= hud_->HintDelayMs()) {
        fieldIdle = false;
        SearchMoves(false);
      }
      if (hintShown) {
        fieldIdle = false;
        UpdateHint();
      }
    }
    if (input_->ClickDown()) {
      // Cleared in each frame with the button down, so that AddToChain may take its next step.
      // Without this a drag would stop after its first cell.
      chainAddedThisFrame = false;
      if (!animating && turnPhase > 0) {
        int column = -1, row = -1;
        bool found = false;
        for (int r = 0; r < kFieldRows && !found; ++r)
          for (int c = 0; c < kFieldColumns && !found; ++c) {
            const CellView& v = View(c, r);
            const CellContent& k = Content(c, r);
            if (!v.exists || !k.hasElement || k.moving || k.blackChip || k.keyDoorType != 0)
              continue;
            // Uses the view's stored pixel position, while CellAt computes the centre from the
            // grid.
            if (!PointInCell(mx, my, v.pixelX, v.pixelY)) continue;
            found = true;
            column = c;
            row = r;
          }
        if (found) {
          // Touching a hinted cell counts as taking the hint. It must be taken down before the
          // chain grows, as AddToChain does not look at the hint.
          if (View(column, row).hinted) TakeDownHint();
          AddToChain(column, row);
        }
        // The proximity rule looks at the head's neighbours: without a chain there is no head.
        if (!chainAddedThisFrame && chainLength > 0 && (!found || !View(column, row).inChain)) {
          // List 0 holds the head's candidates from the last GetNeighbours call. The first one in
          // list order whose centre is within 53 px is tried, and the loop then ends, even if a
          // later one is nearer.
          for (const CellPos& n : neighbourLists[0]) {
            if (!OnGrid(n.column, n.row)) continue;
            const CellView& v = View(n.column, n.row);
            const CellContent& k = Content(n.column, n.row);
            if (v.inChain || !v.exists || !k.hasElement || k.moving || k.blackChip) continue;
            if (!PointInCircle(mx, my, v.pixelX, v.pixelY, 53)) continue;
            AddToChain(n.column, n.row);
            break;
          }
        }
      }
    }
    if (input_->ClickReleased() && !lightningActive) {
      for (CellView& v : cellViews) v.blastMark = false;
      chainValid = false;
      // At least one chip or trigger is needed: three coins in a row are long enough but are still
      // cancelled.
      bool chip = false;
      for (int i = 0; i < chainLength; ++i)
        chip = chip || IsChipOrTrigger(Content(chain[i].column, chain[i].row).kind);
      // Only a chain dragged in the input phase is new: at 1 and 2 the list still holds the
      // chain that was just resolved, and accepting it would run its turn twice.
      if (chainLength >= 3 && turnPhase == 3 && chip)
        AcceptChain();
      else
        CancelChain();
    }
  }
  // The hover blink.
  if (heroPowerRunning || animating || turnPhase <= 0 || cellActionsPending) return;
  int column = -1, row = -1;
  if (!CellAt(mx, my, &column, &row)) {
    // Forgetting the mark once the mouse is off the grid lets the same chip blink again when the
    // mouse comes back.
    for (CellContent& c : cellContents) c.hoverBlinkMark = false;
    return;
  }
  const CellView& v = View(column, row);
  // The mark makes a chip blink once per visit and not in each frame. Moving onto a cell that
  // cannot blink returns before the marks are cleared, so going straight back to the marked chip
  // starts no new blink.
  CellContent& c = Content(column, row);
  if (!v.exists || v.inChain || !c.hasElement || c.moving || c.blackChip || c.keyDoorType != 0 ||
      !IsChip(c.kind) || c.hoverBlinkMark)
    return;
  // A blink still playing on this cell must end first, otherwise quick passes of the mouse would
  // stack effects on it.
  if (c.blinkEffectId >= 0 && !view_->PoolDone(FieldPool::kBlink, c.blinkEffectId)) return;
  for (CellContent& other : cellContents) other.hoverBlinkMark = false;
  c.hoverBlinkMark = true;
  c.blinkEffectId =
      view_->AddToPool(FieldPool::kBlink, FieldNames::Blink(c.skin), "mig_el", v.pixelX, v.pixelY);
}

// Also empties the hinted move group, so its entries cannot be shown or used again until a new
// search fills them. The timer restarts even when hintGroup is out of range.
void _G_GAMEFIELD::TakeDownHint() {
  if (hintGroup >= 0 && hintGroup < kMoveGroups)
    for (CellEntry& e : moveGroups[hintGroup].entries) {
      if (e.used && OnGrid(e.column, e.row)) View(e.column, e.row).hinted = false;
      e.used = false;
      e.pending = false;
    }
  hintShown = false;
  hintTimer = 0;
}

// Stops a cell's tremble and puts its node back on the cell's pixel position. On a locked cell it
// is the lock that trembles, so the lock is reset and the element left alone. A phoenix feather is
// moved back with its element.
void _G_GAMEFIELD::ReturnToRest(int column, int row) {
  const CellView& v = View(column, row);
  CellContent& c = Content(column, row);
  if (v.lockCount > 0) {
    ResetLockNode(column, row);
  } else {
    view_->StartFx(column, row, FieldSlot::kElement, "nofx");
    view_->PlaceNode(column, row, FieldSlot::kElement, v.pixelX, v.pixelY, true);
    if (c.phoenixFeather) {
      view_->StartFx(column, row, FieldSlot::kFeather, "nofx");
      view_->PlaceNode(column, row, FieldSlot::kFeather, v.pixelX, v.pixelY, true);
    }
  }
  c.selectionEffect = false;
}

// The arrow belongs to the cell being left and points at the next one. Directions run clockwise
// from 0 for up: a step to the right and down has dx > 0 and dy > 0 and gives 2. Pixel centres are
// compared because a cell's height depends on its column as well as its row.
void _G_GAMEFIELD::ShowChainArrow(int toColumn, int toRow, int fromColumn, int fromRow) {
  const int dx = CentreX(toColumn) - CentreX(fromColumn);
  const int dy = CentreY(toColumn, toRow) - CentreY(fromColumn, fromRow);
  int d = 0;
  if (dx == 0)
    d = dy < 0 ? 0 : 3;
  else if (dx > 0)
    d = dy < 0 ? 1 : 2;
  else
    d = dy > 0 ? 4 : 5;
  // Set 20 stands in while the chain has no colour yet; TakeIntoChain draws the arrows again once
  // a colour is known.
  const std::string& name = FieldNames::Arrow(d, chainColour == -1 ? 20 : chainColour);
  const CellView& from = View(fromColumn, fromRow);
  view_->LoadNode(fromColumn, fromRow, FieldSlot::kArrow, name);
  view_->PlaceNode(fromColumn, fromRow, FieldSlot::kArrow, from.pixelX, from.pixelY, true);
  Content(fromColumn, fromRow).hasArrow = true;
}

// Step 3's taking of a cell, without the match-kind update; the caller sets head and lists.
void _G_GAMEFIELD::TakeIntoChain(int column, int row) {
  View(column, row).inChain = true;
  const CellContent& taken = Content(column, row);
  if (IsBonus(taken.kind)) ExplodeBomb(column, row, 1);
  ++chainTakenCount;
  // The entry is written before chainLength grows, so the code below counts with n, which already
  // includes the new cell.
  chain[chainLength] = ChainEntry{true, column, row};
  const int n = chainLength + 1;
  // Marks a cell as selected and shakes its lock if it has one, otherwise its element and feather.
  // ReturnToRest undoes it.
  auto tremble = [this](int c, int r) {
    const CellView& v = View(c, r);
    CellContent& k = Content(c, r);
    k.selectionEffect = true;
    if (v.lockCount > 0) {
      view_->LoadNode(c, r, FieldSlot::kLock, Numbered("zamok_select_%1%", v.lockCount - 1));
      view_->PlaceNode(c, r, FieldSlot::kLock, v.pixelX, v.pixelY, true);
      return;
    }
    view_->StartFx(c, r, FieldSlot::kElement, FieldNames::kTremble);
    if (k.phoenixFeather) view_->StartFx(c, r, FieldSlot::kFeather, FieldNames::kTremble);
  };
  // Trembling shows that the chain would be accepted. When it first becomes valid, all its cells
  // start together; after that just the new one does. With three coins and then a chip, nothing
  // trembles until the fourth cell, and then all four do.
  if (n >= 3) {
    if (!chainValid) {
      bool chip = false;
      for (int i = 0; i < n; ++i)
        chip = chip || IsChipOrTrigger(Content(chain[i].column, chain[i].row).kind);
      if (chip) {
        chainValid = true;
        for (int i = 0; i < n; ++i) tremble(chain[i].column, chain[i].row);
      }
    } else {
      tremble(column, row);
    }
  }
  chainLength = n;
  // The first chip or trigger gives a colourless chain its colour, so the arrows already drawn
  // must be replaced. For n = 3 this draws 0 to 1 and 1 to 2. Otherwise one arrow, from the
  // previous cell to the new one, is enough.
  if (chainColour == -1 && IsChipOrTrigger(taken.kind)) {
    chainColour = taken.kind == kKindTrigger ? taken.triggerColour : taken.skin;
    for (int i = 1; i < n; ++i)
      ShowChainArrow(chain[i].column, chain[i].row, chain[i - 1].column, chain[i - 1].row);
  } else if (n >= 2) {
    ShowChainArrow(column, row, chain[n - 2].column, chain[n - 2].row);
  }
  view_->PlaySound(FieldNames::SelectSound(n));
}

// Handles one cell under the mouse in four ways, tried in order: start a chain, shorten it back to
// a cell it already holds, extend it by a listed neighbour, or bridge a gap of one cell. A cell
// that fits none of these is ignored. After a change the head and list 0 are updated together,
// because the next step reads both.
void _G_GAMEFIELD::AddToChain(int column, int row) {
  if (!OnGrid(column, row)) return;
  CellView& v = View(column, row);
  const CellContent& c = Content(column, row);
  const int k = c.kind;
  // Kinds from kKindChest upwards are refused apart from triggers, so a new kind placed above it
  // cannot be chained unless it is added here.
  if (k == kKindGem || k == kKindStone || k == kKindReserved || c.blackChip ||
      (k >= kKindChest && k != kKindTrigger))
    return;
  const int triggerIndex = k == kKindTrigger ? TriggerColourIndex(c.triggerColour) : -1;
  const bool isHead = chainLength > 0 && chainHeadColumn == column && chainHeadRow == row;

  if (!chainStarted) {
    chainColour = -1;
    chainAddedThisFrame = true;
    chainStarted = true;
    chainHeadColumn = column;
    chainHeadRow = row;
    // The match kind decides which neighbours are listed. A chip uses its own kind and a trigger
    // the index of its colour, so that both can meet in one chain; a bonus starts with its own
    // kind.
    chainMatchKind = k;
    if (IsChip(k)) chainColour = c.skin;
    if (k == kKindTrigger) {
      chainColour = c.triggerColour;
      if (triggerIndex >= 0) chainMatchKind = triggerIndex;
    }
    GetNeighbours(column, row, chainMatchKind, 0);
    v.inChain = true;
    if (IsBonus(k)) ExplodeBomb(column, row, 1);
    ++chainTakenCount;
    chainLength = 0;
    chain[chainLength++] = ChainEntry{true, column, row};
    view_->PlaySound("g_select_1");
    return;
  }

  // Going back over the chain makes the touched cell the head and drops what came after it. With
  // five cells and the mouse on index 1, indexes 2 to 4 are dropped and the length becomes 2,
  // which also ends the trembling.
  if (v.inChain && !isHead && !chainAddedThisFrame) {
    int index = -1;
    for (int i = 0; i < chainLength && index < 0; ++i)
      if (chain[i].column == column && chain[i].row == row) index = i;
    if (index < 0) return;
    // A blast mark does not record which cell caused it, so all are cleared and ExplodeBomb runs
    // again for the cells that stay.
    for (CellView& cv : cellViews) cv.blastMark = false;
    for (int i = 0; i <= index; ++i) ExplodeBomb(chain[i].column, chain[i].row, 2);
    bool bundle = k == kKindCoinBundle;
    for (int i = index + 1; i < chainLength; ++i) {
      ChainEntry& e = chain[i];
      View(e.column, e.row).inChain = false;
      bundle = bundle || Content(e.column, e.row).kind == kKindCoinBundle;
      ReturnToRest(e.column, e.row);
      // The previous cell's arrow pointed at the dropped cell, so it goes too.
      Content(chain[i - 1].column, chain[i - 1].row).hasArrow = false;
      view_->LoadNode(chain[i - 1].column, chain[i - 1].row, FieldSlot::kArrow, "");
      --chainTakenCount;
      e.taken = false;
    }
    chainLength = index + 1;
    bool chip = false;
    for (int i = 0; i < chainLength; ++i)
      chip = chip || IsChipOrTrigger(Content(chain[i].column, chain[i].row).kind);
    // If the kept part has no chip or trigger, the colour is open again. This must come before the
    // arrows are drawn, since ShowChainArrow picks their picture by chainColour.
    if (!chip) chainColour = -1;
    for (int i = 1; i < chainLength; ++i)
      ShowChainArrow(chain[i].column, chain[i].row, chain[i - 1].column, chain[i - 1].row);
    if (chainLength < 3 || !chip) {
      chainValid = false;
      for (int i = 0; i < chainLength; ++i) ReturnToRest(chain[i].column, chain[i].row);
    }
    chainHeadColumn = column;
    chainHeadRow = row;
    // A chain that still holds a chip keeps its match kind. It is taken from the new head when no
    // chip is left, or when a coin bundle is the head or was among the dropped cells, because a
    // bundle changes the match kind when it is taken.
    if (!IsChipOrTrigger(k) || bundle) {
      if (!chip || bundle)
        chainMatchKind = k == kKindTrigger && triggerIndex >= 0 ? triggerIndex : k;
    }
    GetNeighbours(column, row, chainMatchKind, 0);
    chainAddedThisFrame = true;
    return;
  }

  // The flag blocks a second step in the same frame, and the length limit keeps the list to one
  // entry per field cell.
  if (!v.inChain && !chainAddedThisFrame && chainLength < kFieldCells) {
    bool listed = false;
    for (const CellPos& n : neighbourLists[0])
      listed = listed || (n.column == column && n.row == row);
    if (listed) {
      TakeIntoChain(column, row);
      // While the match kind is 10 or more, the next cell taken replaces it. Once a chip has set
      // it to 0 to 6, later cells leave it alone, except a coin bundle, which takes it over and
      // lets the cell after it decide again.
      if (chainMatchKind >= 10 || k == kKindCoinBundle)
        chainMatchKind =
            k == kKindTrigger ? (triggerIndex >= 0 ? triggerIndex : chainMatchKind) : k;
      chainHeadColumn = column;
      chainHeadRow = row;
      chainAddedThisFrame = true;
      GetNeighbours(column, row, chainMatchKind, 0);
      return;
    }
  }

  // Bridging one skipped cell. A cell already in the chain is never taken twice.
  if (isHead || v.inChain || chainLength > kFieldCells - 2) return;
  // The far cell must have the match kind itself, so a bonus cannot be the end of a bridge in a
  // chain of chips.
  const bool matches =
      k == kKindTrigger ? triggerIndex >= 0 && triggerIndex == chainMatchKind : k == chainMatchKind;
  if (!matches) return;
  // The bridge is a cell found both among the far cell's neighbours (list 1) and the head's
  // candidates (list 0). The two lists must stay separate, and the first usable common cell wins.
  GetNeighbours(column, row, chainMatchKind, 1);
  for (const CellPos& a : neighbourLists[1]) {
    if (a.column < 0) continue;
    for (const CellPos& b : neighbourLists[0]) {
      if (b.column != a.column || b.row != a.row) continue;
      const CellContent& bridge = Content(a.column, a.row);
      if (View(a.column, a.row).inChain || bridge.blackChip || bridge.kind == kKindTrigger)
        continue;
      // The bridge goes in before the far cell, so the list order and the arrows run head, bridge,
      // far cell. This one step adds two cells, which is why the length was checked against
      // kFieldCells - 2.
      TakeIntoChain(a.column, a.row);
      TakeIntoChain(column, row);
      chainHeadColumn = column;
      chainHeadRow = row;
      chainAddedThisFrame = true;
      GetNeighbours(column, row, chainMatchKind, 0);
      return;
    }
  }
}

// Turns the chain into a removal turn: it books the chain, marks its cells for removal, updates
// the combo and leaves the input phase. Neither length nor phase is checked here, so the callers
// must decide that the chain may run.
void _G_GAMEFIELD::AcceptChain() {
  hud_->OnMove();
  chainScorePending = true;
  FindFreeBlastSlot();
  if (chainLength > kFieldCells) chainLength = kFieldCells;
  bool bonusChain = false, continues = false, chipSeen = false;
  int bonuses = 0;
  for (int i = 0; i < chainLength; ++i) {
    const int column = chain[i].column, row = chain[i].row;
    CellView& v = View(column, row);
    CellContent& c = Content(column, row);
    if (c.kind == kKindTime || c.kind == kKindCoin || c.kind == kKindCoinBundle) bonusChain = true;
    if (IsBonus(c.kind)) ++bonuses;
    // The first chip in the chain alone decides the combo. A chain without a chip leaves
    // lastChainKind as it was but still sets the combo back to 1.
    if (IsChip(c.kind) && !chipSeen) {
      chipSeen = true;
      if (c.kind == lastChainKind)
        continues = true;
      else
        lastChainKind = c.kind;
    }
    c.removalTimes[0] = 0;
    v.removalFlags[0] = true;
    v.removalSettled = false;
    // Locked cells also get a pending lock hit, and their lock node is reset here since it was the
    // lock that trembled.
    if (v.lockCount > 0) ++v.lockHitsPending;
    if (v.lockCount > 0)
      ResetLockNode(column, row);
    else
      view_->StartFx(column, row, FieldSlot::kElement, "nofx");
    c.hasArrow = false;
    view_->LoadNode(column, row, FieldSlot::kArrow, "");
  }
  if (bonusChain)
    view_->PlaySound("g_chain_bonus");
  else
    view_->PlaySound(FieldNames::ChainSound(Random(1, 6)));
  comboCount = continues ? comboCount + 1 : 1;
  hud_->UpdateMaxChain(chainLength);
  // Repeats are reported, not chains: the first chain gives 0, and a second one of the same kind
  // gives 1.
  hud_->UpdateMaxCombo(comboCount - 1);
  hud_->UpdateMaxChainBonuses(bonuses);
  // At phase 0 OnMouse takes no new cells and RunCollapseMode accepts no click, so the list stays
  // as it is for the turn.
  turnPhase = 0;
  lastRemovalTime = 0;
  TakeDownHint();
  // Runs after the loop, when all chain cells carry their removal flags and times.
  DamageNeighbours(0);
  ExplodeBomb(-1, -1, 0);
  monolithSoundCount = 0;
}

void _G_GAMEFIELD::CancelChain() {
  if (heroPowerRunning || cellActionsPending) return;
  // Outside the input phase the chain is the running turn's: leave its cells and phase alone.
  if (chainLength == 0 || turnPhase != 3) {
    for (int i = 0; i < chainLength && i < kFieldCells; ++i) {
      const ChainEntry& e = chain[i];
      const CellContent& c = Content(e.column, e.row);
      // Emptied or moving elements are left out, because ReturnToRest would snap a falling one to
      // its cell.
      if (View(e.column, e.row).occupied && c.hasElement && !c.moving)
        ReturnToRest(e.column, e.row);
    }
    return;
  }
  // The cells are reset through the list, so chainLength may go to 0 only afterwards.
  for (int i = 0; i < chainLength; ++i) {
    const ChainEntry& e = chain[i];
    ReturnToRest(e.column, e.row);
    Content(e.column, e.row).hasArrow = false;
    view_->LoadNode(e.column, e.row, FieldSlot::kArrow, "");
    View(e.column, e.row).inChain = false;
  }
  turnPhase = 2;
  chainTakenCount = 0;
  chainLength = 0;
  chainColour = -1;
  chainValid = false;
}

// Touches just the cells that are selected, so the FX of the others are not restarted.
void _G_GAMEFIELD::ResetCellEffects() {
  for (int column = 0; column < kFieldColumns; ++column)
    for (int row = 0; row < kFieldRows; ++row)
      if (Content(column, row).selectionEffect) ReturnToRest(column, row);
  for (CellContent& c : cellContents) c.selectionEffect = false;
}

// Collapse play has no dragging: hovering lights the whole move group under the mouse and a click
// removes it. selectionEffect carries the lit group from frame to frame. The hint timer is
// advanced here because OnMouse skips its own in this mode.
void _G_GAMEFIELD::RunCollapseMode() {
  hintTimer += frameMs_;
  if (!AnyInChainOrMoving()) {
    if (hintTimer >= hud_->HintDelayMs()) {
      fieldIdle = false;
      SearchMoves(false);
    }
    if (hintShown) {
      fieldIdle = false;
      UpdateHint();
    }
  }
  if (appearRunning || disappearRunning || turnPhase <= 0 || cellActionsPending) return;
  const int mx = input_->MouseX(), my = input_->MouseY();
  int column = -1, row = -1;
  bool found = false;
  for (int r = 0; r < kFieldRows && !found; ++r)
    for (int c = 0; c < kFieldColumns && !found; ++c) {
      const CellView& v = View(c, r);
      const CellContent& k = Content(c, r);
      if (!v.exists || !v.occupied || !k.hasElement || k.moving || k.blackChip ||
          k.keyDoorType != 0 || !PointInCell(mx, my, v.pixelX, v.pixelY))
        continue;
      found = true;
      column = c;
      row = r;
    }
  if (!found) {
    ResetCellEffects();
    return;
  }
  // A cell that is already lit keeps its group as it is; lighting it anew would restart the
  // tremble in each frame.
  if (!Content(column, row).selectionEffect) {
    ResetCellEffects();
    // The first group holding the cell ends the search. If one of its members is still moving,
    // nothing is lit, and a later frame tries again.
    for (const MoveGroup& g : moveGroups) {
      bool holds = false, moving = false;
      for (const CellEntry& e : g.entries) {
        if (!e.used) continue;
        holds = holds || (e.column == column && e.row == row);
        moving = moving || Content(e.column, e.row).moving;
      }
      if (!holds) continue;
      if (!moving)
        for (const CellEntry& e : g.entries) {
          if (!e.used) continue;
          const CellView& v = View(e.column, e.row);
          CellContent& k = Content(e.column, e.row);
          k.selectionEffect = true;
          if (v.lockCount > 0) {
            view_->LoadNode(e.column, e.row, FieldSlot::kLock,
                            Numbered("zamok_select_%1%", v.lockCount - 1));
            view_->PlaceNode(e.column, e.row, FieldSlot::kLock, v.pixelX, v.pixelY, true);
            continue;
          }
          view_->StartFx(e.column, e.row, FieldSlot::kElement, "Droj_ot_Geroya");
          if (k.phoenixFeather)
            view_->StartFx(e.column, e.row, FieldSlot::kFeather, "Droj_ot_Geroya");
        }
      break;
    }
  }
  if (!input_->ClickPressed()) return;
  bool highlighted = false;
  // Without a lit group a click does nothing, so AcceptChain is not given an empty chain.
  for (const CellContent& k : cellContents) highlighted = highlighted || k.selectionEffect;
  if (!highlighted) return;
  chainLength = 0;
  // Builds the chain from the lit cells in row order instead of a dragged path. Taking the flag
  // off here keeps the group from being used twice.
  for (int r = 0; r < kFieldRows; ++r)
    for (int c = 0; c < kFieldColumns; ++c) {
      CellView& v = View(c, r);
      CellContent& k = Content(c, r);
      if (!v.exists || !v.occupied || !k.selectionEffect) continue;
      k.selectionEffect = false;
      v.inChain = true;
      if (IsChip(k.kind)) {
        chainColour = k.skin;
        chainMatchKind = k.kind;
      }
      chain[chainLength++] = ChainEntry{true, c, r};
    }
  restPending = true;
  AcceptChain();
  // Must follow AcceptChain, which has already taken the hint down and marked the cells for
  // removal.
  SearchMoves(true);
}

// Also sets appearStep back to -1. RunHeroAiming reads 0 there as the centre of the current aim,
// so a leftover 0 would keep the same cell from being marked again.
void _G_GAMEFIELD::ClearHeroMarks() {
  for (int column = 0; column < kFieldColumns; ++column)
    for (int row = 0; row < kFieldRows; ++row) {
      CellView& v = View(column, row);
      CellContent& c = Content(column, row);
      if (!v.exists || !v.occupied || !c.heroTarget) continue;
      ReturnToRest(column, row);
      c.heroTarget = false;
      v.appearStep = -1;
    }
}

void _G_GAMEFIELD::RunHeroAiming() {
  const int mx = input_->MouseX(), my = input_->MouseY();
  const bool boreas = heroIndex == 6;
  if (!input_->ClickDown() && !input_->ClickReleased() && !appearRunning && !disappearRunning &&
      turnPhase > 0 && !cellActionsPending) {
    int column = -1, row = -1;
    bool found = false;
    for (int r = 0; r < kFieldRows && !found; ++r)
      for (int c = 0; c < kFieldColumns && !found; ++c) {
        const CellView& v = View(c, r);
        const CellContent& k = Content(c, r);
        if (!v.exists || !v.occupied || !k.hasElement || k.moving || k.blackChip ||
            k.keyDoorType != 0 || !PointInCell(mx, my, v.pixelX, v.pixelY))
          continue;
        found = true;
        column = c;
        row = r;
      }
    if (!found) {
      ClearHeroMarks();
    } else {
      const CellView& v = View(column, row);
      const CellContent& k = Content(column, row);
      // Still aiming at the same centre needs no new marks, which keeps the shaking from
      // restarting in each frame.
      const bool centre = v.appearStep == 0;
      if (boreas) {
        const bool valid =
            IsChip(k.kind) && v.lockCount == 0 && v.monolithHits == -1 && !v.megaMonolith;
        if (!valid) {
          ClearHeroMarks();
        } else if (!centre) {
          ShakeFromHero(column, row);
          heroTargetsShown = true;
        }
      } else {
        // This power depends on which half of the cell the mouse is in, so crossing the middle
        // line changes the targets without leaving the cell. Unlike the other one, it also accepts
        // locked cells and several bonus kinds.
        const bool lower = my > v.pixelY;
        const bool valid =
            (IsChip(k.kind) || (k.kind >= kKindLineFirst && k.kind <= kKindCoinBundle) ||
             k.kind == kKindTime || k.kind == 16) &&
            v.monolithHits == -1 && !v.megaMonolith;
        if (lower != heroTargetLowerHalf || !valid) ClearHeroMarks();
        // Reads appearStep again and not the earlier centre flag, since ClearHeroMarks may just
        // have reset it. That lets a change of half be marked in the same frame.
        if (valid && (View(column, row).appearStep != 0)) {
          heroTargetLowerHalf = lower;
          MarkHeroTargets(column, row);
          heroTargetsShown = true;
        }
      }
    }
  }
  if (input_->ClickDown()) {
    chainAddedThisFrame = false;
    ClearHeroMarks();
  }
  if (!input_->ClickReleased()) return;
  int armed = 0;
  for (int column = 0; column < kFieldColumns; ++column)
    for (int row = 0; row < kFieldRows; ++row) {
      const CellView& v = View(column, row);
      CellContent& c = Content(column, row);
      if (!v.exists || !v.occupied || !c.heroTarget) continue;
      c.strikeElapsed = 0;
      c.strikeDelay = Random(strikeDelayMin, strikeDelayMax);
      c.strikeDuration = strikeDuration;
      c.strikeFourth = 0;
      ++armed;
    }
  // Moving off 0 ends the aiming, as OnMouse calls this method only at 0.
  heroStrikeIndex = 1;
  heroTargetsShown = false;
  if (armed == 0) return;
  hud_->FireTargeted();
  if (boreas) {
    view_->AddToPool(FieldPool::kHero, Numbered("g_hero_boreas_fire_eagles_%1%", heroRank),
                     "g_hero_boreas_fire_eagles", 0, 0);
    view_->AddToPool(FieldPool::kHero, Numbered("g_hero_boreas_fire_vortex_%1%", heroRank),
                     "g_hero_boreas_vortex", 0, 0);
    view_->QueueEffect("g_hero_boreas_fire_screen", "g_hero_boreas_screen", 0, 0, 700);
    view_->PlaySound("g_hero_boreas_fire");
    return;
  }
  int column = -1, row = -1;
  if (!CellAt(mx, my, &column, &row)) return;
  const int x = CentreX(column), y = CentreY(column, row);
  hud_->LogActiveHero(x, y);
  view_->QueueEffect(Numbered("g_hero_perseus_fire_fireball_%1%", heroRank),
                     "g_hero_perseus_fire_fireball", static_cast<float>(x), static_cast<float>(y),
                     0);
  // The sound's rank is held to 1 to 3, so rank 0 plays number 1 and rank 5 plays number 3.
  view_->PlaySound(Numbered("g_hero_perseus_fire_fly_%1%", heroRank < 1   ? 1
                                                           : heroRank > 3 ? 3
                                                                          : heroRank));
}

}  // namespace tolvarin
