// Node pools: short-lived effect nodes that play once, held until they are finished and then
// forgotten. A NodePool steps and draws its nodes itself (they are never in the Scene); a
// LayerNodePool puts its nodes into the Scene on a layer of its own, which the Scene steps, and
// draws that layer.
//
// Freeing a slot only clears its flag: the handle stays and keeps its node alive until an add takes
// the slot again or the pool goes. Reset and Clear forget nodes without taking them out of the
// Scene. Ids are per pool and wrap after kLastPoolId to 0, so 0 is a valid id; -1 means the pool
// was full.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin {

constexpr int kLastPoolId = 999999998;

// The id that follows last: last + 1, or 0 past kLastPoolId.
int NextPoolId(int last);

class NodePool {
 public:
  static constexpr int kSlots = 100;

  NodePool() = default;
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;

  // Every slot free and the ids start again; the nodes stay held (see above).
  void Clear();
  // NODES[name] in the first free slot, playing whatever FX its description starts.
  int Add(const std::string& name);
  // A deep copy of node (and its FX) in the first free slot; node itself is not kept. An empty
  // handle takes no slot and gives -1.
  int AddClone(qelt_engine::NodeHandle node);
  // Steps and draws each used slot's tree in slot order, then frees the slots of dead nodes. The
  // nodes move only in frames in which this runs.
  void Render();

 private:
  int FirstFree() const;
  int Take(int slot, qelt_engine::NodeHandle node);

  std::array<bool, kSlots> used_{};
  std::array<int, kSlots> ids_{};
  int idCounter_ = 0;
  std::array<qelt_engine::NodeHandle, kSlots> nodes_;
};

class LayerNodePool {
 public:
  static constexpr int kSlots = 1000;
  static constexpr int kDefaultLayer = 10;

  LayerNodePool() = default;
  LayerNodePool(const LayerNodePool&) = delete;
  LayerNodePool& operator=(const LayerNodePool&) = delete;

  // Every slot free, the ids start again, the pool's nodes go on layer from now on. Nodes already
  // in the Scene stay there.
  void Reset(int layer);

  // Loads NODES[name] onto the pool's layer, in front of the pool's earlier nodes, and into the
  // Scene. A non-empty fx_name starts that FX on it, and the slot lasts as long as the FX: with
  // has_start it restarts from (x0, y0) towards (x1, y1) when has_end, else towards (0, 0). Without
  // an FX name, has_start only places the node at (x0, y0). -1 when every slot is used.
  int AddEx(const std::string& name, const std::string& fx_name, bool has_start, bool has_end,
            float x0, float y0, float x1, float y1);
  int Add(const std::string& name, const std::string& fx_name) {
    return AddEx(name, fx_name, false, false, 0.0f, 0.0f, 0.0f, 0.0f);
  }
  int AddAt(const std::string& name, const std::string& fx_name, float x, float y) {
    return AddEx(name, fx_name, true, false, x, y, 0.0f, 0.0f);
  }
  int AddFromTo(const std::string& name, const std::string& fx_name, float x0, float y0, float x1,
                float y1) {
    return AddEx(name, fx_name, true, true, x0, y0, x1, y1);
  }

  // The same with a deep copy of node in place of a load. An empty handle gives -1.
  int AddCloneEx(qelt_engine::NodeHandle node, const std::string& fx_name, bool has_start,
                 bool has_end, float x0, float y0, float x1, float y1);
  int AddClone(qelt_engine::NodeHandle node, const std::string& fx_name) {
    return AddCloneEx(std::move(node), fx_name, false, false, 0.0f, 0.0f, 0.0f, 0.0f);
  }
  int AddCloneFromTo(qelt_engine::NodeHandle node, const std::string& fx_name, float x0, float y0,
                     float x1, float y1) {
    return AddCloneEx(std::move(node), fx_name, true, true, x0, y0, x1, y1);
  }

  // Marks the node removed from the Scene (which drops it at its next update; it is not killed)
  // and frees its slot. An id not in use does nothing.
  void Stop(int id);
  void StopAll();
  // True once no used slot holds id: finished, stopped, or never given.
  bool IsDone(int id) const { return FindSlot(id) < 0; }
  int FindSlot(int id) const;
  qelt_engine::NodeHandle NodeAt(int slot) const {
    return slot >= 0 && slot < kSlots ? nodes_[slot] : nullptr;
  }
  // Frees the slots of finished nodes, then draws the pool's layer (every scene node on it, the
  // pool's own or not). Once per frame, from the owner's render handler.
  void Update();

 private:
  int FirstFree() const;
  int Place(int slot, qelt_engine::NodeHandle node, const std::string& fx_name, bool has_start,
            bool has_end, float x0, float y0, float x1, float y1);

  std::array<bool, kSlots> used_{};
  std::array<int, kSlots> ids_{};
  int idCounter_ = 0;
  int layer_ = kDefaultLayer;
  std::array<bool, kSlots> fxDriven_{};
  std::array<qelt_engine::NodeHandle, kSlots> nodes_;
};

}  // namespace tolvarin
