// The neighbour service of the hexagonal field, the move search with its hint and the
// recolouring when no move is left. The search marks visited cells in the cells themselves and
// keeps its groups in the field's fixed tables: it allocates nothing.
#include "game/field/game_field.h"

namespace tolvarin {
namespace {

// {column offset, row offset} per HexDirection, for even and odd columns.
constexpr int kEven[6][2] = {{0, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 0}, {-1, -1}};
// Seen from an odd column, the side neighbours lie on the same row or one below; from an even
// column, on the same row or one above. The two tables must stay inverses of each other: direction
// 1 from (3,4) gives (4,4), and direction 4 from (4,4) leads back to (3,4).
constexpr int kOdd[6][2] = {{0, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};

bool IsChip(int kind) { return kind >= 0 && kind <= 6; }
bool IsBlocker(int kind) { return kind == 7 || kind == 8 || kind == 9 || kind >= 40; }

}  // namespace

// Returns the position of the colour in the level's skins, not the colour itself, because chip
// kinds and matchKind are such positions. A colour the level does not use gives -1, which matches
// no chip kind.
int _G_GAMEFIELD::TriggerColourIndex(int colour) const {
  for (int i = 0; i < layout_.chipNum; ++i)
    if (layout_.skins[i] == colour) return i;
  return -1;
}

// Decides whether one neighbour passes the filter of a mode. Triggers are settled first in modes
// 0, 1, 2 and 7, so the checks for blockers, doors and monoliths below do not apply to them there.
bool _G_GAMEFIELD::NeighbourStays(const CellView& v, const CellContent& c, int matchKind,
                                  int mode) const {
  const bool trigger = c.kind == kKindTrigger;
  const bool triggerMode = mode == 0 || mode == 1 || mode == 2 || mode == 7;
  if (trigger && triggerMode) {
    if (!v.exists || !v.occupied) return false;
    // A matchKind of 10 or more takes any trigger. Below that the colour must agree: a trigger
    // whose colour is at index 2 stays for matchKind 2 and for 12, but not for 3.
    return !(matchKind < 10 && matchKind != TriggerColourIndex(c.triggerColour));
  }
  switch (mode) {
    case 0:
    case 1: {
      if (!v.exists || !v.occupied) return false;
      if (IsBlocker(c.kind) || c.keyDoorType > 0 || v.monolithHits != -1) return false;
      if (c.kind < 10 && c.kind != matchKind) {
        // The last chain entry is the head. When it is a coin bundle, a chip of any colour may
        // follow, even though matchKind still names the earlier colour.
        bool headIsBundle = false;
        if (chainLength > 0) {
          const ChainEntry& head = chain[chainLength - 1];
          if (OnGrid(head.column, head.row))
            headIsBundle = Content(head.column, head.row).kind == kKindCoinBundle;
        }
        return matchKind >= 10 || headIsBundle;
      }
      return true;
    }
    // Stricter than modes 0 and 1: black chips are refused, and a chip of another colour stays out
    // whatever the chain's head or a high matchKind would allow there.
    case 2:
      if (!v.exists || !v.occupied || IsBlocker(c.kind) || c.keyDoorType > 0 ||
          v.monolithHits != -1 || c.blackChip)
        return false;
      return c.kind >= 10 || c.kind == matchKind;
    case 3: return v.exists && c.keyDoorType <= 0 && !c.blackChip;
    case 4: return v.exists && c.keyDoorType <= 0;
    case 6: return v.exists && c.kind == kKindCombo;
    case 7:
      return v.exists && v.occupied && IsChip(c.kind) && c.kind == matchKind &&
             c.keyDoorType <= 0 && v.monolithHits == -1 && !c.blackChip;
    case 8: return v.exists;
    case 10:
      return v.exists && !c.strikeArmed && !c.heroChosen && IsChip(c.kind) && c.hasElement &&
             v.occupied && v.lockCount == 0;
    default:  // 5 and 9 filter nothing
      return true;
  }
}

// Slot d of both results is direction d, so rejected neighbours leave a gap instead of closing up.
// Callers recognise a gap by its negative column. Each call overwrites the lists, so they must be
// read before the next call with the same mode; a mode outside the table fills only
// neighbourScratch.
void _G_GAMEFIELD::GetNeighbours(int column, int row, int matchKind, int mode) {
  const bool listed = mode >= 0 && mode < kNeighbourModes;
  const int(*offsets)[2] = column % 2 ? kOdd : kEven;
  for (int d = 0; d < 6; ++d) {
    const int c = column + offsets[d][0];
    const int r = row + offsets[d][1];
    CellPos raw;
    if (OnGrid(c, r)) raw = {c, r};
    neighbourScratch[d] = raw;
    if (!listed) continue;
    CellPos kept;
    if (OnGrid(c, r) && NeighbourStays(View(c, r), Content(c, r), matchKind, mode)) kept = raw;
    neighbourLists[mode][d] = kept;
  }
}

// The marks live in the cells, so they have to be taken off while the entries still say which
// cells they are. Clearing entries[0].used is also what makes the group free for SearchMoves.
void _G_GAMEFIELD::EmptyGroup(MoveGroup& group) {
  for (CellEntry& e : group.entries) {
    if (e.used) View(e.column, e.row).searchMark = false;
    e.used = false;
    e.pending = false;
  }
}

// Floods outwards from each unmarked chip or trigger and keeps the groups of three or more. With
// countOnly it shows no hint, but starts the no-moves state when nothing was found.
void _G_GAMEFIELD::SearchMoves(bool countOnly) {
  hintTimer = 0;
  moveCount = 0;
  foundMoveCount = 0;
  ++searchRuns;
  const bool bonus = hud_->LevelMode() == "bonus";
  if (bonus)
    for (MoveGroup& g : moveGroups) EmptyGroup(g);
  // Mode 7 joins only chips of the same colour and matching triggers; mode 2 also lets kinds from
  // 10 up link a group.
  const int mode = comboSearch ? 7 : 2;
  int matchKind = 0;
  for (int row = 0; row < kFieldRows && moveCount < kMoveGroups; ++row) {
    for (int column = 0; column < kFieldColumns && moveCount < kMoveGroups; ++column) {
      const CellView& sv = View(column, row);
      const CellContent& sc = Content(column, row);
      if (!sv.exists || !sv.occupied || sv.searchMark || sc.blackChip) continue;
      if (!IsChip(sc.kind) && sc.kind != kKindTrigger) continue;
      MoveGroup* group = nullptr;
      for (MoveGroup& g : moveGroups)
        if (!g.entries[0].used) {
          group = &g;
          break;
        }
      if (group == nullptr) return;
      auto& entries = group->entries;
      entries[0] = CellEntry{true, column, row, 0, false};
      View(column, row).searchMark = true;
      if (sc.kind == kKindTrigger) {
        const int index = TriggerColourIndex(sc.triggerColour);
        if (index >= 0) matchKind = index;
      } else {
        matchKind = sc.kind;
      }
      int count = 1;
      bool full = false;
      // The entries are queue and result in one: count grows while i walks behind it, and the loop
      // ends when i catches up. Here pending means that the entry's neighbours have been taken.
      for (int i = 0; i < count && !full; ++i) {
        if (entries[i].pending) continue;
        GetNeighbours(entries[i].column, entries[i].row, matchKind, mode);
        for (const CellPos& n : neighbourLists[mode]) {
          if (n.column < 0) continue;
          CellView& nv = View(n.column, n.row);
          if (nv.searchMark) continue;
          entries[count] = CellEntry{true, n.column, n.row, matchKind, false};
          ++count;
          if (Content(n.column, n.row).kind < 10) nv.searchMark = true;
          if (count == kGroupEntries) {
            full = true;
            break;
          }
        }
        entries[i].pending = true;
        View(entries[i].column, entries[i].row).searchMark = true;
      }
      // Kinds from 10 up lose their mark again, so one such cell can count for groups of different
      // colours on either side of it. Chips keep theirs and start no second group.
      for (int i = 0; i < count; ++i) {
        entries[i].code = matchKind;
        if (Content(entries[i].column, entries[i].row).kind >= 10) {
          View(entries[i].column, entries[i].row).searchMark = false;
          entries[i].pending = false;
        }
      }
      // Two cells are no move. Emptying the group frees its slot for the next start.
      if (count < 3) {
        EmptyGroup(*group);
        continue;
      }
      // A separate copy, because the groups themselves may be emptied before the search returns.
      FoundMove& found = foundMoves[static_cast<std::size_t>(foundMoveCount++)];
      found.kind = matchKind;
      found.count = count;
      for (int i = 0; i < count; ++i) found.cells[i] = CellPos{entries[i].column, entries[i].row};
      ++moveCount;
    }
  }
  if (!comboSearch) {
    if (!countOnly && moveCount > 0) {
      hintShown = true;
      hintGroup = -1;
      // The first group holding a trigger is preferred; only without one is the choice random.
      for (int g = 0; g < moveCount && hintGroup < 0; ++g)
        for (const CellEntry& e : moveGroups[g].entries)
          if (e.used && Content(e.column, e.row).kind == kKindTrigger) {
            hintGroup = g;
            break;
          }
      if (hintGroup < 0) hintGroup = Random(0, moveCount);
      MoveGroup& hint = moveGroups[hintGroup];
      bool touched = false;
      for (const CellEntry& e : hint.entries)
        touched = touched || (e.used && View(e.column, e.row).inChain);
      // A hint cell already in the player's chain cancels the hint, and the group is released.
      if (touched) {
        hintShown = false;
        for (CellEntry& e : hint.entries)
          if (e.used) view_->StopFx(e.column, e.row, FieldSlot::kElement);
        EmptyGroup(hint);
      } else {
        for (const CellEntry& e : hint.entries)
          if (e.used) view_->StartFx(e.column, e.row, FieldSlot::kElement, "g_tip");
      }
    }
    if (countOnly && moveCount == 0) {
      if (!chestOpening && !chestCoinsPending) {
        const bool raise =
            hud_->LevelMode() != "puzzle" || (!hud_->AllTasksComplete() && hud_->TurnsLeft() > 0);
        if (raise) {
          noMovesState = 1;
          noMovesClock = 0;
        }
      }
      // Set to 1 even though nothing was found; foundMoveCount stays 0 and keeps the real result.
      moveCount = 1;
    }
    if (!bonus) {
      for (int g = 0; g < kMoveGroups; ++g) {
        MoveGroup& group = moveGroups[g];
        // The shown hint keeps its entries, which UpdateHint needs, but gives up its search marks
        // so that later searches can visit those cells.
        if (!countOnly && hintShown && g == hintGroup) {
          for (const CellEntry& e : group.entries)
            if (e.used) {
              View(e.column, e.row).hinted = true;
              View(e.column, e.row).searchMark = false;
            }
          continue;
        }
        EmptyGroup(group);
      }
    }
  }
  view_->PlaySound("g_hint");
}

void _G_GAMEFIELD::RecolourChips() {
  // Cleared before the sweep, since the search at the end may set the no-moves state again.
  noMovesState = 0;
  noMovesClock = 0;
  chestPrizeDrop = true;
  for (int row = 0; row < kFieldRows; ++row)
    for (int column = 0; column < kFieldColumns; ++column) {
      CellView& v = View(column, row);
      CellContent& c = Content(column, row);
      if (!v.exists) continue;
      v.inChain = false;
      if (!IsChip(c.kind) || c.blackChip || c.phoenixFeather || !v.occupied ||
          v.monolithHits != -1 || v.lockCount > 0)
        continue;
      c.hasElement = false;
      v.occupied = false;
      if (gravityRan) HitCell(column, row);
      DropNewElement(column, row, Random(0, layout_.chipNum));
    }
  gravityRan = false;
  bool itemAtBottom = false;
  for (int row = 0; row < kFieldRows && !itemAtBottom; ++row)
    for (int column = 0; column < kFieldColumns && !itemAtBottom; ++column) {
      const CellView& v = View(column, row);
      const int k = Content(column, row).kind;
      if (!v.exists || !v.occupied) continue;
      if (k != 7 && k != 8 && k != 9 && k != kKindChest && k != kKindKey) continue;
      // An item counts as at the bottom on the last row or above a missing cell. The row test
      // comes first and keeps row + 1 on the grid.
      itemAtBottom = row == kFieldRows - 1 || !View(column, row + 1).exists;
    }
  if (!itemAtBottom) SearchMoves(true);
}

}  // namespace tolvarin
