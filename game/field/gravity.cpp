// The field settling: elements fall down their columns, pass through teleports, and the cells
// nothing can reach from above get new elements drawn by the level's spawn rules, dropping in
// from above the screen.
//
// Rules easy to break:
// - The target scan runs from the bottom row up and, within a row, from the right: a lower cell
//   is always served before the cell above it.
// - A teleport number has at most 10 exits; more are refused at load with a log line, and the
//   first 10 in row-major order are fed.
#include <boost/format.hpp>

#include "game/field/game_field.h"
#include "game/field/node_names.h"
#include "qelt_engine/core/qelt_log.h"

namespace tolvarin {
namespace {

bool IsChip(int kind) { return kind >= 0 && kind <= 6; }
// Kinds that stay in their cell: neither gravity nor a teleport moves them, so both upward walks
// test this before they take an element.
bool IsPortOrFixture(int kind) {
  return kind == kKindDoor || kind == kKindTrigger || kind == kKindPortEntrance ||
         kind == kKindPortExit;
}

// The CellKind each spawn slot drops; -1 for the slots that drop nothing here.
constexpr int kSlotKind[kSpawnKinds] = {0,  1,  2,  3,  4,  5, 6,  15, 26, 27, 28, 29,
                                        30, 35, 36, 31, 32, 8, 40, 41, -1, -1, 20, 21};
// These indices must agree with the order of kSlotKind: entry 18 there is 40, the chest. Slots 20
// and 21 hold -1 because a black chip or a feather is a flag on a cell's content and not a kind;
// their counts come from the flags, and the weighted draw leaves both slots out.
constexpr int kChestSlot = 18;
constexpr int kFeatherSlot = 21;
constexpr int kBlackChipSlot = 20;

}  // namespace

// True as soon as one gem, stone, reserved element, chest or key stands at the end of its way
// down, which is the last row or a cell with no cell beneath it. ApplyGravity holds back the move
// search while this is so.
bool _G_GAMEFIELD::DropItemAtBottom() const {
  for (int column = 0; column < kFieldColumns; ++column)
    for (int row = 0; row < kFieldRows; ++row) {
      const CellView& v = View(column, row);
      const int k = Content(column, row).kind;
      if (!v.exists || !v.occupied) continue;
      if (k != 7 && k != 8 && k != 9 && k != kKindChest && k != kKindKey) continue;
      // The row test has to come first: in the last row, row + 1 would index the next column's top
      // cell or run past the array.
      if (row == kFieldRows - 1 || !View(column, row + 1).exists) return true;
    }
  return false;
}

// Moves the records of an element and leaves its node where it is; AnimateFall must follow to copy
// the node and start the flight. Locks and monolith hits belong to the cell and do not travel. The
// source keeps its old kind, so a reader has to test occupied before it trusts kind.
void _G_GAMEFIELD::MoveElement(int fromColumn, int fromRow, int toColumn, int toRow) {
  CellView& sv = View(fromColumn, fromRow);
  CellContent& s = Content(fromColumn, fromRow);
  CellView& tv = View(toColumn, toRow);
  CellContent& t = Content(toColumn, toRow);
  t.kind = s.kind;
  t.fired = false;
  t.skin = s.skin;
  t.blackChip = s.blackChip;
  t.phoenixFeather = s.phoenixFeather;
  s.blackChip = false;
  s.phoenixFeather = false;
  t.gemNumber = s.gemNumber;
  if (t.phoenixFeather) {
    view_->CopyNode(fromColumn, fromRow, toColumn, toRow, FieldSlot::kFeather);
    view_->StartFx(toColumn, toRow, FieldSlot::kFeather, "nofx");
  }
  // The swap hands the target's old variant to the emptied source. The prize table and key type
  // below are swapped likewise, but for other kinds they are reset, so that nothing left by an
  // earlier chest or key stays on the target.
  if (t.kind == kKindStone) std::swap(t.stoneVariant, s.stoneVariant);
  if (t.kind == kKindChest)
    std::swap(t.prizeTable, s.prizeTable);
  else
    t.prizeTable = {};
  if (t.kind == kKindKey)
    std::swap(t.keyDoorType, s.keyDoorType);
  else
    t.keyDoorType = 0;
  // An element caught in mid-flight starts its next flight from where its node is now; starting
  // from the rest position would make it jump. The position is read under the source cell, so this
  // has to run before the node is copied.
  if (s.moving) {
    const FieldPoint p = view_->Position(fromColumn, fromRow, FieldSlot::kElement);
    t.elementX = static_cast<int>(p.x);
    t.elementY = static_cast<int>(p.y);
  } else {
    t.elementX = s.restX;
    t.elementY = s.restY;
  }
  // Effects find their element by cell, so they are readdressed here; otherwise they would stay
  // with the emptied cell.
  for (AttachedEffect& a : attachedEffects)
    if (a.active && a.column == fromColumn && a.row == fromRow) {
      a.column = toColumn;
      a.row = toRow;
    }
  t.restX = tv.pixelX;
  t.restY = tv.pixelY;
  t.hasElement = s.hasElement;
  s.hasElement = false;
  t.moving = true;
  s.moving = false;
  tv.occupied = true;
  sv.occupied = false;
}

// A cell waits once a pass, however often an exit above it is fed.
void _G_GAMEFIELD::AddNewElementCell(int column, int row) {
  // Rejecting duplicates also bounds the list: there are kFieldCells different cells and room for
  // twice as many. Entries from newElementCount on may be left over from an earlier pass and are
  // not looked at.
  for (int i = 0; i < newElementCount; ++i)
    if (newElementCells[i].column == column && newElementCells[i].row == row) return;
  if (newElementCount < static_cast<int>(newElementCells.size()))
    newElementCells[newElementCount++] = NewElementCell{true, column, row};
}

// Fills the free cells under the exits of one teleport number with elements from above its
// entrance. ApplyGravity calls it when a walk up a column meets an exit, and one call serves every
// exit it collected, so cells in other columns may be filled too. Without an entrance of that
// number nothing is fed.
void _G_GAMEFIELD::FeedFromPort(int portId) {
  int exits = 0;
  for (CellPos& p : portExits) p = CellPos();
  for (int row = 0; row < kFieldRows; ++row)
    for (int column = 0; column < kFieldColumns && exits < 10; ++column) {
      const CellView& v = View(column, row);
      const CellContent& c = Content(column, row);
      if (v.exists && v.occupied && c.kind == kKindPortExit && c.portId == portId)
        portExits[exits++] = CellPos{column, row};
    }
  CellPos entrance;
  for (int row = 0; row < kFieldRows && entrance.column < 0; ++row)
    for (int column = 0; column < kFieldColumns; ++column) {
      const CellContent& c = Content(column, row);
      if (View(column, row).exists && c.kind == kKindPortEntrance && c.portId == portId) {
        entrance = CellPos{column, row};
        break;
      }
    }
  if (entrance.column < 0) return;
  for (int x = 0; x < exits; ++x) {
    const CellPos exit = portExits[x];
    // The scan climbs from the last row and overwrites bottom at each obstacle, so the one nearest
    // the exit decides. With the exit in row 3 and obstacles in rows 9 and 6, bottom becomes 8 and
    // then 5, and rows 5 and 4 can be fed. An obstacle directly under the exit gives bottom ==
    // exit.row and no landing row.
    int bottom = kFieldRows - 1;  // the lowest landing row
    for (int row = kFieldRows - 1; row > exit.row; --row) {
      const CellView& v = View(exit.column, row);
      const CellContent& c = Content(exit.column, row);
      if (v.exists && (c.inPortTransit || v.monolithHits != -1 || IsPortOrFixture(c.kind)))
        bottom = row - 1;
    }
    for (int row = bottom; row > exit.row; --row) {
      CellView& lv = View(exit.column, row);
      CellContent& lc = Content(exit.column, row);
      if (!lv.exists || lv.occupied || lc.inPortTransit || lv.monolithHits != -1) continue;
      bool served = false;
      // The nearest element above the entrance goes first. Missing cells are stepped over here,
      // whereas the column walk in ApplyGravity stops at them.
      for (int k = entrance.row - 1; k >= 0 && !served; --k) {
        CellView& sv = View(entrance.column, k);
        CellContent& sc = Content(entrance.column, k);
        if (!sv.exists) continue;
        if (sv.occupied && !sc.inPortTransit && sv.lockCount == 0 && sv.monolithHits == -1 &&
            !IsPortOrFixture(sc.kind)) {
          portTransferActive = true;
          MoveElement(entrance.column, k, exit.column, row);
          // This must be set before AnimateFall, which picks the flight to the entrance by this
          // flag; without it the element would fly straight to its landing cell. The four port
          // coordinates are needed there and again in MoveThroughPort.
          lc.inPortTransit = true;
          lc.portEntryColumn = entrance.column;
          lc.portEntryRow = entrance.row;
          lc.portExitColumn = exit.column;
          lc.portExitRow = exit.row;
          AnimateFall(exit.column, entrance.column, k, row);
          served = true;
          break;
        }
        const bool blocks = sv.lockCount > 0 || sv.monolithHits != -1 ||
                            (sv.occupied && sc.kind == kKindTrigger) ||
                            (sv.occupied && sc.kind == kKindDoor && sc.keyDoorType > 0) ||
                            sc.kind == kKindPortEntrance || sc.kind == kKindPortExit;
        // Something that may yet clear stands in the way, so the cell stays empty. Setting served
        // here means the cell is dealt with, which keeps it off the list for new elements.
        if (blocks) {
          lv.hitOpen = false;
          served = true;
        }
      }
      if (!served) AddNewElementCell(exit.column, row);
    }
  }
}

// One settling pass: falls and teleport feeds first, then new elements, feathers, the move search
// and the look of the teleports. Records change at once while the nodes are still flying. Because
// rows are served from the bottom, a cell emptied by a fall is itself a target later in the same
// pass: with row 8 empty and rows 7 and 6 filled, 7 goes to 8 and then 6 goes to 7.
void _G_GAMEFIELD::ApplyGravity() {
  newElementCount = 0;
  for (NewElementCell& n : newElementCells) n.waiting = false;
  for (int row = kFieldRows - 1; row >= 0; --row)
    for (int column = kFieldColumns - 1; column >= 0; --column) {
      CellView& tv = View(column, row);
      if (!tv.exists || tv.occupied || tv.monolithHits != -1) continue;
      bool served = false;
      for (int k = row - 1; k >= 0 && !served; --k) {
        const CellView& sv = View(column, k);
        const CellContent& sc = Content(column, k);
        // A hole in the column ends the walk with served still false, so the cell below it gets a
        // new element even if elements stand above the hole.
        if (!sv.exists) break;
        if (sv.occupied && sv.lockCount == 0 && sv.monolithHits == -1 &&
            !IsPortOrFixture(sc.kind)) {
          MoveElement(column, k, column, row);
          AnimateFall(column, column, k, row);
          served = true;
          break;
        }
        if (sv.occupied && sc.kind == kKindPortExit) FeedFromPort(sc.portId);
        // A lock or monolith blocks even where the cell holds no element. A door whose keyDoorType
        // is 0 neither falls nor blocks, so the walk goes on past it.
        const bool blocks = sv.lockCount > 0 || sv.monolithHits != -1 ||
                            (sv.occupied && sc.kind == kKindTrigger) ||
                            (sv.occupied && sc.kind == kKindDoor && sc.keyDoorType > 0) ||
                            sc.kind == kKindPortEntrance || sc.kind == kKindPortExit;
        if (blocks) {
          tv.hitOpen = false;
          served = true;
        }
      }
      // A feed above may have filled the target already.
      if (!served && !tv.occupied && !Content(column, row).inPortTransit)
        AddNewElementCell(column, row);
    }
  const bool puzzle = hud_->LevelMode() == "puzzle";
  // In puzzle mode cells emptied for good stay empty: neither new elements nor feathers are added.
  if (!puzzle) {
    // Slot 24 is advanced with the others, though nothing fills or chooses it.
    if (newElementCount > 0)
      for (int s = 0; s < kSpawnSlots; ++s) {
        // The counter advances once per pass that has cells to fill, not once per element. With
        // dropsDue 3, the pass that switches phase leaves the counter at 1, two more bring it to
        // 3, and the fourth switches again. The new length is drawn from minDrops to maxDrops - 1,
        // so 2 and 5 give 2, 3 or 4.
        if (spawnRules.dropsCounted[s] >= spawnRules.dropsDue[s]) {
          spawnRules.dropsCounted[s] = 0;
          int p = spawnRules.phase[s] + 1;
          if (p >= spawnRules.phaseCount[s]) p = 0;
          if (p < 0 || p >= kSpawnPhases) p = 0;
          spawnRules.phase[s] = p;
          spawnRules.dropsDue[s] =
              Random(spawnRules.phases[s][p].minDrops, spawnRules.phases[s][p].maxDrops);
        }
        ++spawnRules.dropsCounted[s];
      }
    const bool bonus = hud_->LevelMode() == "bonus";
    for (int n = 0; n < newElementCount; ++n) {
      const NewElementCell cell = newElementCells[n];
      // Counted afresh for each cell, so that an element dropped a moment ago already counts
      // against its limit.
      std::array<int, kSpawnKinds> counts{};
      for (int i = 0; i < kFieldCells; ++i) {
        if (!cellViews[i].exists || !cellViews[i].occupied) continue;
        const CellContent& c = cellContents[i];
        for (int s = 0; s < kSpawnKinds; ++s)
          if (kSlotKind[s] >= 0 && c.kind == kSlotKind[s]) ++counts[s];
        if (c.blackChip) ++counts[kBlackChipSlot];
        if (c.phoenixFeather) ++counts[kFeatherSlot];
      }
      std::array<int, kSpawnKinds> weight{};
      for (int s = 0; s < kSpawnKinds; ++s) {
        const int p = spawnRules.phase[s];
        weight[s] = p >= 0 && p < kSpawnPhases ? spawnRules.phases[s][p].chance : 0;
      }
      // In bonus mode chests are favoured, and the last three cells take nothing else while the
      // field has at most two. With 8 cells waiting and no chest, cells 5, 6 and 7 each get one,
      // provided the chest limit is 3 or more.
      if (bonus) {
        if (counts[kChestSlot] < spawnRules.limit[kChestSlot]) weight[kChestSlot] = 200;
        if (n >= newElementCount - 3 && counts[kChestSlot] <= 2) {
          weight.fill(0);
          weight[kChestSlot] = 100;
        }
      }
      // Limits come after the bonus weights and so override them. A limit of 0 shuts its slot off,
      // since a count of 0 already reaches it.
      for (int s = 0; s < kSpawnKinds; ++s)
        if (counts[s] >= spawnRules.limit[s]) weight[s] = 0;
      int total = 0;
      for (int s = 0; s < kSpawnKinds; ++s)
        if (s != kBlackChipSlot && s != kFeatherSlot && weight[s] > 0) total += weight[s];
      // Every weight 0: the cell stays empty for this pass.
      if (total <= 0) continue;
      // The chances are relative weights and need not add up to 100. With weights 30 and 10, r
      // runs from 0 to 39: 0 to 29 takes the first slot, and 30 to 39 the second, as a sum equal
      // to r moves on.
      const int r = Random(0, total);
      int sum = 0;
      for (int s = 0; s < kSpawnKinds; ++s) {
        if (s == kBlackChipSlot || s == kFeatherSlot || weight[s] <= 0) continue;
        sum += weight[s];
        if (sum <= r) continue;
        DropNewElement(cell.column, cell.row, kSlotKind[s]);
        // DropNewElement does not touch the prize table, so a new chest gets its own here.
        if (kSlotKind[s] == kKindChest)
          Content(cell.column, cell.row).prizeTable = hud_->ChestPrizes();
        break;
      }
    }
    const int fp = spawnRules.phase[kFeatherSlot];
    if (fp >= 0 && fp < kSpawnPhases) {
      // For the feather slot, extra is the number of tries in a pass and chance applies to each
      // try. This runs even when no cell was waiting for an element. The draw gives 0 to 100, so a
      // chance of 30 wins on 30 of 101 values.
      const int tries = spawnRules.phases[kFeatherSlot][fp].extra;
      const int chance = spawnRules.phases[kFeatherSlot][fp].chance;
      int feathers = 0;
      for (int i = 0; i < kFieldCells; ++i)
        if (cellViews[i].exists && cellContents[i].phoenixFeather) ++feathers;
      for (int t = 0; t < tries; ++t) {
        if (feathers >= spawnRules.limit[kFeatherSlot]) break;
        if (chance > 0 && Random(0, 101) < chance) {
          SpawnFeather();
          ++feathers;
        }
      }
    }
  }
  if (!AnyMoving() && !DropItemAtBottom() && !doorsWaiting && !doorsOpening && !lightningActive)
    SearchMoves(true);
  // Runs last because it judges the exits by the occupancy this pass has left.
  UpdatePorts(false);
}

// Expects MoveElement to have run: the flight starts at elementX and elementY, which it set. An
// element in port transit flies only as far as the entrance; MoveThroughPort starts the second
// leg.
void _G_GAMEFIELD::AnimateFall(int toColumn, int fromColumn, int fromRow, int toRow) {
  CellContent& t = Content(toColumn, toRow);
  t.bouncePending = true;
  view_->CopyNode(fromColumn, fromRow, toColumn, toRow, FieldSlot::kElement);
  const FieldPoint from{static_cast<float>(t.elementX), static_cast<float>(t.elementY)};
  if (t.inPortTransit) {
    const CellView& entrance = View(t.portEntryColumn, t.portEntryRow);
    view_->StartFxBetween(
        toColumn, toRow, FieldSlot::kElement, FieldNames::kIntoPort, from,
        FieldPoint{static_cast<float>(entrance.pixelX), static_cast<float>(entrance.pixelY)}, 0, 1);
  } else {
    const CellView& tv = View(toColumn, toRow);
    view_->StartFxBetween(toColumn, toRow, FieldSlot::kElement, FieldNames::kFall, from,
                          FieldPoint{static_cast<float>(tv.pixelX), static_cast<float>(tv.pixelY)},
                          0, 1);
  }
}

void _G_GAMEFIELD::DropNewElement(int column, int row, CellKind kind) {
  CellView& v = View(column, row);
  CellContent& c = Content(column, row);
  c.kind = kind;
  c.fired = false;
  if (IsChip(kind)) {
    // A colour past the level's skins takes the first skin.
    c.skin = kind < layout_.chipNum ? layout_.skins[kind] : layout_.skins[0];
  } else {
    c.skin = -1;
  }
  // The kind and skin are written first because this call is given nothing but the cell's
  // coordinates.
  CreateCellNode(column, row);
  c.hasElement = true;
  v.occupied = true;
  c.elementX = c.restX = v.pixelX;
  c.restY = v.pixelY;
  // The start lies above the screen, straight over the cell, so the element falls past whatever is
  // in its column.
  c.elementY = -40;
  c.moving = true;
  c.blackChip = c.phoenixFeather = c.strikeArmed = false;
  c.keyDoorType = 0;
  c.bouncePending = true;
  view_->StartFxBetween(column, row, FieldSlot::kElement, FieldNames::kFall,
                        FieldPoint{static_cast<float>(c.elementX), -40.0f},
                        FieldPoint{static_cast<float>(c.restX), static_cast<float>(c.restY)}, 0, 1);
}

// Shows an entrance open while at least one exit of its number has room beneath it, and closed
// otherwise. With force the node is loaded again even when the state has not changed.
void _G_GAMEFIELD::UpdatePorts(bool force) {
  for (int column = 0; column < kFieldColumns; ++column)
    for (int row = 0; row < kFieldRows; ++row) {
      const CellView& v = View(column, row);
      CellContent& c = Content(column, row);
      if (!v.exists || !v.occupied || !c.hasElement || c.kind != kKindPortEntrance) continue;
      bool free = false;
      for (int ec = 0; ec < kFieldColumns && !free; ++ec)
        for (int er = 0; er < kFieldRows - 1 && !free; ++er) {
          const CellView& xv = View(ec, er);
          const CellContent& xc = Content(ec, er);
          if (!xv.exists || !xv.occupied || !xc.hasElement || xc.kind != kKindPortExit ||
              xc.portId != c.portId)
            continue;
          const CellView& bv = View(ec, er + 1);
          const CellContent& bc = Content(ec, er + 1);
          // A cell whose element is still moving counts as free, so the entrance does not shut
          // while elements are falling away from the exit.
          free = bv.exists && ((!bv.occupied && !bc.hasElement) || bc.moving);
        }
      if (free == !c.entranceClosed && !force) continue;
      c.entranceClosed = !free;
      view_->LoadNode(
          column, row, FieldSlot::kElement,
          (boost::format(free ? "port_otkrit_%1%" : "port_zakrit_%1%") % c.portId).str());
      view_->StartFx(column, row, FieldSlot::kElement, "nofx");
      view_->PlaceNode(column, row, FieldSlot::kElement, v.pixelX, v.pixelY, true);
    }
}

// Starts the second leg, from the exit to the landing cell, for each element whose flight into the
// entrance has ended. The records have held the landing cell since FeedFromPort, so only the node
// moves here.
void _G_GAMEFIELD::MoveThroughPort() {
  int pending = 0;
  for (int row = 0; row < kFieldRows; ++row)
    for (int column = 0; column < kFieldColumns; ++column) {
      CellView& v = View(column, row);
      CellContent& c = Content(column, row);
      if (!v.exists || !c.inPortTransit) continue;
      ++pending;
      if (!view_->FxFinished(column, row, FieldSlot::kElement)) continue;
      const CellView& exit = View(c.portExitColumn, c.portExitRow);
      const CellView& entrance = View(c.portEntryColumn, c.portEntryRow);
      view_->StartFxBetween(
          column, row, FieldSlot::kElement, FieldNames::kOutOfPort,
          FieldPoint{static_cast<float>(exit.pixelX), static_cast<float>(exit.pixelY)},
          FieldPoint{static_cast<float>(v.pixelX), static_cast<float>(v.pixelY)}, 0, 1);
      view_->AddToPool(FieldPool::kPickup, "g_port_el_v_port", "", entrance.pixelX,
                       entrance.pixelY);
      view_->AddToPool(FieldPool::kPickup, "g_port_el_iz_port", "", exit.pixelX, exit.pixelY);
      view_->PlaySound("g_teleport_work");
      c.bouncePending = true;
      c.inPortTransit = false;
      --pending;
    }
  // Gravity waits for the slowest element: with two in transit and one arrived, pending ends at 1
  // and nothing more happens in this call. Once it reaches 0, the cells left open are settled by a
  // new pass, which may feed the teleports again.
  if (pending == 0) {
    portTransferActive = false;
    ApplyGravity();
  }
}

// Only reports; the layout is left as it is, and the cap itself is kept by FeedFromPort.
void _G_GAMEFIELD::CheckPortExits() {
  for (int i = 0; i < kFieldCells; ++i) {
    const CellContent& c = cellContents[i];
    if (!cellViews[i].exists || c.kind != kKindPortExit) continue;
    int exits = 0, first = -1;
    for (int j = 0; j < kFieldCells; ++j)
      if (cellViews[j].exists && cellContents[j].kind == kKindPortExit &&
          cellContents[j].portId == c.portId) {
        ++exits;
        // The first exit here is first by cell index, which runs down the columns, while
        // FeedFromPort collects row by row. It serves to report a number once and does not tell
        // which exits are fed.
        if (first < 0) first = j;
      }
    // Reported once, at the number's first exit.
    if (exits > 10 && first == i)
      qelt_engine::LogF(qelt_engine::LogLevel::Warning, "g_gamefield", __LINE__,
                        boost::format("teleport %1% has %2% exits: only the first 10 are fed") %
                            c.portId % exits);
  }
}

}  // namespace tolvarin
