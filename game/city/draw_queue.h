// The city map's depth-sorted draw queue, _M_DRAWQUEUE: during the map's render pass the map
// objects push their nodes into rows by screen y, and one flush draws row 0 to row 768, each row
// in push order, so that whatever stands lower on the screen covers what stands behind it.
//
// Rules easy to break:
// - A row draws at most 299 nodes a frame: the 300th and later pushes into one row all land in the
//   spare slot 299, each replacing the one before, and the flush never draws it.
// - A slot keeps its node alive after the flush, until a later push stores another node there.
// - Rows out of range are clamped (y above 767 to 767, a row above 768 to 768, anything below 0 to
//   0), so no push writes outside the queue; row 768 is reached only by PushTop and PushAtRow.
// - The queue is one block allocated once: a push stores a handle and allocates nothing.
#pragma once

#include <array>
#include <vector>

#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin {

class MapDrawQueue {
 public:
  static constexpr int kRows = 769;
  static constexpr int kTopRow = 768;
  static constexpr int kLowestYRow = 767;
  static constexpr int kSlotsPerRow = 300;
  static constexpr int kMaxDrawnPerRow = 299;

  MapDrawQueue();
  MapDrawQueue(const MapDrawQueue&) = delete;
  MapDrawQueue& operator=(const MapDrawQueue&) = delete;

  void PushBottom(const qelt_engine::NodeHandle& node) { Push(node, 0); }
  void PushTop(const qelt_engine::NodeHandle& node) { Push(node, kTopRow); }
  void PushAtRow(const qelt_engine::NodeHandle& node, int row);
  // The row of the node's local y, truncated toward zero.
  void PushByY(const qelt_engine::NodeHandle& node);
  // Steps and draws every queued node, rows ascending, then empties the rows. Nothing when nothing
  // was pushed since the last flush.
  void Flush();

  bool IsDirty() const { return dirty_; }
  int GetRowCount(int row) const { return rowCounts_[row]; }
  const qelt_engine::NodeHandle& GetSlot(int row, int slot) const {
    return rowSlots_[static_cast<std::size_t>(row) * kSlotsPerRow + slot];
  }
  // Empty rows and no node held.
  void ResetForTests();

 private:
  void Push(const qelt_engine::NodeHandle& node, int row);

  bool dirty_ = false;
  std::vector<qelt_engine::NodeHandle> rowSlots_;  // kRows x kSlotsPerRow
  std::array<int, kRows> rowCounts_{};
};

extern MapDrawQueue _M_DRAWQUEUE;

}  // namespace tolvarin
