#include "qelt_engine/scene/qelt_scene.h"

#include <utility>

#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/nodes/qelt_stable_sort.h"

namespace qelt_engine {

Scene& Scene::Instance() {
  static Scene scene;
  return scene;
}

void Scene::Add(const NodeHandle& node, bool recursive, bool add) {
  if (!node) return;
  if (add && !node->in_scene_) {
    // A removed node is still listed: it keeps its place.
    if (!node->removed_) list_.push_back(node);
    node->in_scene_ = true;
    node->removed_ = false;
  }
  if (recursive) {
    for (std::size_t i = 0; i < node->children_.size(); ++i) Add(node->children_[i], true, true);
  }
  dirty_ = true;
}

void Scene::Remove(const NodeHandle& node, bool recursive, bool mark) {
  if (!node) return;
  if (mark && node->in_scene_) {
    node->in_scene_ = false;
    node->removed_ = true;
  }
  if (recursive) {
    for (std::size_t i = 0; i < node->children_.size(); ++i) Remove(node->children_[i], true, true);
  }
}

void Scene::Update() {
  // 1. A stable partition: the living keep their order; the dead go to a list of their own and are
  // released only once the list is whole again (their destructors may run then).
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list_.size(); ++i) {
    Node& node = *list_[i];
    if (node.IsDead()) {
      node.in_scene_ = false;
      node.removed_ = false;
      dying_.push_back(std::move(list_[i]));
    } else {
      if (kept != i) list_[kept] = std::move(list_[i]);
      ++kept;
    }
  }
  list_.resize(kept);
  dying_.clear();

  // 2. Each node alone. A step may add nodes (they are stepped from the next update, so that nodes
  // spawning nodes cannot keep one pass going) or empty the list.
  const std::size_t count = list_.size();
  for (std::size_t i = 0; i < count && i < list_.size(); ++i) {
    const NodeHandle node = list_[i];
    node->Step(false);
  }

  // 3. World transforms from the roots down, for their whole subtrees.
  for (std::size_t i = 0; i < list_.size(); ++i) {
    Node& node = *list_[i];
    if (!node.HasParent()) node.UpdateWorld(true);
  }

  // 4. The world pass above may itself have set dirty.
  if (dirty_) {
    if (!Core::IsZBufferOn()) {
      StableMergeSort(list_, sort_scratch_, [](const NodeHandle& p, const NodeHandle& q) {
        return p->layer_ < q->layer_ || (p->layer_ == q->layer_ && p->world_.z < q->world_.z);
      });
    }
    dirty_ = false;
  }
}

void Scene::RenderLayer(int layer) {
  for (std::size_t i = 0; i < list_.size(); ++i) {
    Node& node = *list_[i];
    if (node.layer_ == layer) node.Draw(false);
  }
}

void Scene::Clear() {
  for (const NodeHandle& node : list_) {
    node->in_scene_ = false;
    node->removed_ = false;
  }
  // Released after the list is empty, so a destructor that reaches the scene finds it consistent.
  std::vector<NodeHandle> old;
  old.swap(list_);
}

void AddToScene(const NodeHandle& node, bool recursive, bool add) {
  Scene::Instance().Add(node, recursive, add);
}
void RemoveFromScene(const NodeHandle& node, bool recursive, bool mark) {
  Scene::Instance().Remove(node, recursive, mark);
}
void UpdateScene() { Scene::Instance().Update(); }
void RenderSceneLayer(int layer) { Scene::Instance().RenderLayer(layer); }
void ClearScene() { Scene::Instance().Clear(); }

}  // namespace qelt_engine
