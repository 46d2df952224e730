/*
 * Sorts nodes into rows and draws them in one pass. Push takes its row as given, so PushAtRow and
 * PushByY bring theirs into range first. A push raises the dirty flag, without which Flush returns
 * at once.
 */
#include "game/city/draw_queue.h"

namespace tolvarin {

MapDrawQueue _M_DRAWQUEUE;

MapDrawQueue::MapDrawQueue() : rowSlots_(static_cast<std::size_t>(kRows) * kSlotsPerRow) {}

void MapDrawQueue::Push(const qelt_engine::NodeHandle& node, int row) {
  int& count = rowCounts_[row];
  rowSlots_[static_cast<std::size_t>(row) * kSlotsPerRow + count] = node;
  ++count;
  // The 300th push fills slot 299 and makes the count 300; set back to 299, it sends the next push
  // to that slot again.
  if (count == kSlotsPerRow) count = kMaxDrawnPerRow;
  dirty_ = true;
}

void MapDrawQueue::PushAtRow(const qelt_engine::NodeHandle& node, int row) {
  Push(node, row > kTopRow ? kTopRow : (row < 0 ? 0 : row));
}

void MapDrawQueue::PushByY(const qelt_engine::NodeHandle& node) {
  // A null node counts as y 0: it uses up a slot of row 0, which Flush skips.
  const float y = node ? node->GetPosition().y : 0.0f;
  // Compared as a float first, so that no y (NaN and huge values included) converts out of range.
  int row = 0;
  if (y >= static_cast<float>(kLowestYRow))
    row = kLowestYRow;
  else if (y > 0.0f)
    row = static_cast<int>(y);
  Push(node, row);
}

void MapDrawQueue::Flush() {
  if (!dirty_) return;
  for (int row = 0; row < kRows; ++row) {
    const std::size_t base = static_cast<std::size_t>(row) * kSlotsPerRow;
    for (int slot = 0; slot < rowCounts_[row]; ++slot)
      if (rowSlots_[base + slot]) qelt_engine::UpdateAndDrawTree(rowSlots_[base + slot]);
  }
  dirty_ = false;
  rowCounts_.fill(0);
}

void MapDrawQueue::ResetForTests() {
  for (qelt_engine::NodeHandle& slot : rowSlots_) slot.reset();
  rowCounts_.fill(0);
  dirty_ = false;
}

}  // namespace tolvarin
