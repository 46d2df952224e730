// The engine-wide flat list of scene nodes, stepped once per frame and drawn one layer at a time.
//
// Nodes enter with their subtrees and leave by marking: a marked (removed) or dead node stays
// listed, and is still drawn, until the next update drops it, so nodes can leave at any point of a
// frame without disturbing a pass over the list. Every listed node is stepped and drawn on its own,
// never through its parent. The list is kept in stable (layer, world z) order, sorted again only
// when something may have changed it; a node added after this frame's update is drawn at the end of
// its layer until the next one. Holding a node's handle in the list keeps it alive.
#pragma once

#include <vector>

#include "qelt_engine/nodes/qelt_node.h"

namespace qelt_engine {

class Scene {
 public:
  Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static Scene& Instance();

  void Add(const NodeHandle& node, bool recursive, bool add);
  void Remove(const NodeHandle& node, bool recursive, bool mark);
  // Drops dead and removed nodes, steps the others alone, computes world transforms from the roots
  // down and sorts when needed. A node added during the pass is stepped from the next update.
  void Update();
  void RenderLayer(int layer);
  void Clear();
  void SetDirty() { dirty_ = true; }

  const std::vector<NodeHandle>& GetNodes() const { return list_; }

 private:
  std::vector<NodeHandle> list_;
  bool dirty_ = false;
  // Kept between frames so that updates do not allocate.
  std::vector<NodeHandle> dying_;
  std::vector<NodeHandle> sort_scratch_;
};

void AddToScene(const NodeHandle& node, bool recursive, bool add);
void RemoveFromScene(const NodeHandle& node, bool recursive, bool mark);
void UpdateScene();
void RenderSceneLayer(int layer);
void ClearScene();

}  // namespace qelt_engine
