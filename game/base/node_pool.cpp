#include "game/base/node_pool.h"

#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/scene/qelt_scene.h"

namespace tolvarin {

using qelt_engine::FXHandle;
using qelt_engine::Node;
using qelt_engine::NodeFactory;
using qelt_engine::NodeHandle;

int NextPoolId(int last) { return last >= kLastPoolId ? 0 : last + 1; }

// --- NodePool ---

void NodePool::Clear() {
  used_.fill(false);
  idCounter_ = 0;
}

int NodePool::FirstFree() const {
  for (int i = 0; i < kSlots; ++i)
    if (!used_[i]) return i;
  return -1;
}

int NodePool::Take(int slot, NodeHandle node) {
  nodes_[slot] = std::move(node);  // releases the node a finished add left here
  used_[slot] = true;
  idCounter_ = NextPoolId(idCounter_);
  ids_[slot] = idCounter_;
  return idCounter_;
}

int NodePool::Add(const std::string& name) {
  const int slot = FirstFree();
  if (slot < 0) return -1;
  return Take(slot, NodeFactory::Instance().LoadNamedNode(name));
}

int NodePool::AddClone(NodeHandle node) {
  const int slot = FirstFree();
  if (slot < 0 || !node) return -1;
  return Take(slot, node->CloneTree(true));
}

void NodePool::Render() {
  for (int i = 0; i < kSlots; ++i) {
    if (!used_[i]) continue;
    qelt_engine::UpdateAndDrawTree(nodes_[i]);
    if (!nodes_[i]->IsAlive()) used_[i] = false;
  }
}

// --- LayerNodePool ---

void LayerNodePool::Reset(int layer) {
  used_.fill(false);
  // A free slot holds no node: what an earlier visit left would show through NodeAt.
  for (qelt_engine::NodeHandle& node : nodes_) node.reset();
  idCounter_ = 0;
  layer_ = layer;
}

int LayerNodePool::FirstFree() const {
  for (int i = 0; i < kSlots; ++i)
    if (!used_[i]) return i;
  return -1;
}

int LayerNodePool::FindSlot(int id) const {
  for (int i = 0; i < kSlots; ++i)
    if (used_[i] && ids_[i] == id) return i;
  return -1;
}

int LayerNodePool::AddEx(const std::string& name, const std::string& fx_name, bool has_start,
                         bool has_end, float x0, float y0, float x1, float y1) {
  const int slot = FirstFree();
  if (slot < 0) return -1;
  return Place(slot, NodeFactory::Instance().LoadNamedNode(name), fx_name, has_start, has_end, x0,
               y0, x1, y1);
}

int LayerNodePool::AddCloneEx(NodeHandle node, const std::string& fx_name, bool has_start,
                              bool has_end, float x0, float y0, float x1, float y1) {
  const int slot = FirstFree();
  if (slot < 0 || !node) return -1;
  return Place(slot, node->CloneTree(true), fx_name, has_start, has_end, x0, y0, x1, y1);
}

int LayerNodePool::Place(int slot, NodeHandle node, const std::string& fx_name, bool has_start,
                         bool has_end, float x0, float y0, float x1, float y1) {
  nodes_[slot] = std::move(node);  // releases the node a finished add left here
  Node& n = *nodes_[slot];
  used_[slot] = true;
  idCounter_ = NextPoolId(idCounter_);
  const int id = idCounter_;
  ids_[slot] = id;

  // Later adds draw over earlier ones within the layer, until the ids wrap.
  n.SetLayer(layer_, true);
  n.SetZ(static_cast<float>(id));

  fxDriven_[slot] = !fx_name.empty();
  if (fxDriven_[slot]) {
    n.StartFx(fx_name);
    if (has_start) n.GetFx()->RestartFrom(x0, y0, has_end ? x1 : 0.0f, has_end ? y1 : 0.0f, 1);
  } else if (has_start) {
    n.SetPosition(x0, y0, true);
  }

  qelt_engine::AddToScene(nodes_[slot], true, true);
  return id;
}

void LayerNodePool::Stop(int id) {
  const int slot = FindSlot(id);
  if (slot < 0) return;
  qelt_engine::RemoveFromScene(nodes_[slot], true, true);
  used_[slot] = false;
}

void LayerNodePool::StopAll() {
  for (int i = 0; i < kSlots; ++i) {
    if (!used_[i]) continue;
    used_[i] = false;
    qelt_engine::RemoveFromScene(nodes_[i], true, true);
  }
  idCounter_ = 0;
}

void LayerNodePool::Update() {
  for (int i = 0; i < kSlots; ++i) {
    if (!used_[i]) continue;
    Node& n = *nodes_[i];
    if (fxDriven_[i]) {
      // The slot lasts as long as the FX it was given, whatever the node's alive flag says. A
      // node whose FX has since been taken away counts as finished, so that the slot is not held
      // for ever.
      const FXHandle& fx = n.GetFx();
      if (!fx || fx->IsFinished()) {
        n.Die(true);
        used_[i] = false;
      }
    } else if (!n.IsAlive()) {
      used_[i] = false;
    }
  }
  qelt_engine::RenderSceneLayer(layer_);
}

}  // namespace tolvarin
