/*
 * Runs a tree of nodes through a frame in three passes: Step updates local data and effects,
 * UpdateWorld combines it with the parents' data, and drawing reads only the world results. The
 * passes must run in that order, or the picture shows the previous placement. A parent owns its
 * children through handles while parent_ is a plain pointer back, so each method that breaks the
 * link must also clear that pointer. Draw follows the tree's own order, whereas DrawTree flattens
 * the tree and sorts it by layer and z.
 */
#include "qelt_engine/nodes/qelt_node.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/nodes/qelt_node_fx.h"
#include "qelt_engine/nodes/qelt_stable_sort.h"
#include "qelt_engine/scene/qelt_scene.h"

namespace qelt_engine {
namespace {

void CosSin(float angle, float* c, float* s) {
  if (angle == 0.0f) {
    *c = 1.0f;
    *s = 0.0f;
  } else {
    *c = std::cos(angle);
    *s = std::sin(angle);
  }
}

}  // namespace

NodeData NodeData::Load(const Lua::StackValue& table) {
  NodeData d;
  d.x = table["x"].ToFloat();
  d.y = table["y"].ToFloat();
  d.angle = table["angle"].ToFloat();
  d.hscale = table["hscale"].ToFloat();
  d.vscale = table["vscale"].ToFloat();
  d.z = table["z"].ToFloat();
  const Lua::StackValue color = table["color"];
  // Packed in unsigned arithmetic: a channel outside 0..255 spills into its neighbour, never
  // overflows.
  const auto channel = [&color](int i) { return static_cast<std::uint32_t>(color[i].ToInt()); };
  // The Lua order is alpha, red, green, blue: {255, 128, 0, 0} packs to 0xFF800000.
  const std::uint32_t argb =
      (channel(1) << 24) + (channel(2) << 16) + (channel(3) << 8) + channel(4);
  Color c;
  c.SetFromArgb(argb);
  d.SetColor(c);
  return d;
}

// A child may outlive this node through another handle, so its back pointer is cleared here. One
// that has since been given to another parent keeps its new link.
Node::~Node() {
  for (const NodeHandle& child : children_)
    if (child->parent_ == this) child->parent_ = nullptr;
}

NodeHandle Node::Clone() const { return std::make_shared<Node>(*this); }

void Node::Load(const Lua::StackValue&) {}

NodeHandle Node::CreateEmpty() { return std::make_shared<Node>(); }

void Node::LoadDescriptor(const Lua::StackValue& descriptor) {
  id_ = descriptor["id"].ToString();
  initial_ = NodeData::Load(descriptor["node_data"]);
  local_ = initial_;
  layer_ = descriptor["layer"].ToInt();
  vivid_ = descriptor["vivid"].ToBool();
  die_with_fx_stop_ = descriptor["die_with_fx_stop"].ToBool();
  // Reset first, so that a descriptor without the table does not keep the pair from an earlier
  // load.
  fx_end_x_ = fx_end_y_ = -1000.0f;
  {
    const Lua::StackValue end = descriptor["fx_end_coords"];
    if (end.IsTable()) {
      fx_end_x_ = end[1].ToFloat();
      fx_end_y_ = end[2].ToFloat();
    }
  }
  const std::string fx_name = descriptor["fx"].ToString();
  // The effect starts from the local position, so node_data has to be read before this.
  if (!fx_name.empty()) fx_ = NodeFx::Make(fx_name, local_.x, local_.y, fx_end_x_, fx_end_y_);

  Load(descriptor);

  // Only a table lists children; any other value gives none.
  const Lua::StackValue children = descriptor["children"];
  if (!children.IsTable()) return;
  const int n = children.Length();
  for (int i = 1; i <= n; ++i) {
    const Lua::StackValue element = children[i];
    NodeHandle child;
    if (element.Type() == Lua::kTable) {
      child = NodeFactory::Instance().LoadNode(element);
    } else if (element.Type() == Lua::kString) {
      child = NodeFactory::Instance().LoadNamedNode(element.ToString());
    } else {
      continue;
    }
    AddChild(child, true);
  }
}

// An inactive node holds up its whole subtree, since its children are stepped only from here.
void Node::Step(bool recursive) {
  if (!active_) return;
  Update();
  // Dead children are dropped before the walk below; one that dies during the walk stays listed
  // until this node's next step.
  children_.erase(std::remove_if(children_.begin(), children_.end(),
                                 [](const NodeHandle& c) { return !c->alive_; }),
                  children_.end());
  if (fx_) {
    NodeFxFrame frame;
    // The effect overwrites the local position, angle, scales and colour but leaves z alone. What
    // Update wrote to those fields in this step is lost.
    NodeFx::Advance(*fx_, &frame);
    local_.x = frame.x;
    local_.y = frame.y;
    local_.angle = frame.angle;
    local_.hscale = frame.hscale;
    local_.vscale = frame.vscale;
    local_.SetColor(frame.color);
    if (frame.finished && die_with_fx_stop_) Die(true);
  }
  if (!recursive) return;
  // A child's step may change this list (a child dying hands its children up, game code removes
  // one): walk by index, and hold each child while it steps.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    const NodeHandle child = children_[i];
    child->Step(true);
  }
}

// c and s are the cosine and sine of p.angle, computed once by the caller for all siblings. For a
// parent at (100, 50) with hscale 2 and a quarter turn, a child at local (10, 0) is scaled to (20,
// 0), turned to (0, 20) and placed at (100, 70).
void Node::ComputeWorld(const NodeData& p, float c, float s, bool parent_visible, bool recursive) {
  const float old_z = world_.z;
  const float vx = local_.x * p.hscale;
  const float vy = local_.y * p.vscale;
  world_.x = p.x + (vx * c - vy * s);
  world_.y = p.y + (vx * s + vy * c);
  world_.z = p.z + local_.z;
  world_.angle = p.angle + local_.angle;
  world_.hscale = p.hscale * local_.hscale;
  world_.vscale = p.vscale * local_.vscale;
  world_.r = p.r * local_.r;
  world_.g = p.g * local_.g;
  world_.b = p.b * local_.b;
  world_.a = p.a * local_.a;
  // The world z is compared, not the local one, so a change in an ancestor's z also reaches the
  // scene.
  if (world_.z != old_z && in_scene_) Scene::Instance().SetDirty();
  world_visible_ = parent_visible && visible_;
  if (!recursive || children_.empty()) return;

  float cc, ss;
  CosSin(world_.angle, &cc, &ss);
  NodeData under = world_;
  for (const NodeHandle& child : children_) {
    // z adds up only within one layer: under a parent with world z 5, a child with local z 1 gets
    // 6 on the same layer and 1 on another. Working on the copy leaves this node's own z intact.
    under.z = child->layer_ == layer_ ? world_.z : 0.0f;
    child->ComputeWorld(under, cc, ss, world_visible_, true);
  }
}

// The parent's world data is taken as last computed; ancestors are not refreshed here, so update
// them first if they have moved.
void Node::UpdateWorld(bool recursive) {
  if (parent_ == nullptr) {
    ComputeWorld(NodeData(), 1.0f, 0.0f, true, recursive);
    return;
  }
  NodeData p = parent_->world_;
  if (parent_->layer_ != layer_) p.z = 0.0f;
  float c, s;
  CosSin(p.angle, &c, &s);
  ComputeWorld(p, c, s, parent_->world_visible_, recursive);
}

// Each parent is drawn before its children, in list order, with no regard to layer or z. An
// invisible node ends its branch.
void Node::Draw(bool recursive) {
  if (!world_visible_) return;
  Render();
  if (!recursive) return;
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Draw(true);
}

// The child is not taken out of an earlier parent's list, and parent_ names only the newest
// parent. That is why other methods compare parent_ with this before clearing it.
void Node::AddChild(const NodeHandle& child, bool add_to_scene) {
  if (!child) return;
  children_.push_back(child);
  child->parent_ = this;
  if (add_to_scene && in_scene_) AddToScene(child, true, true);
}

void Node::RemoveChild(const NodeHandle& child, bool remove_from_scene) {
  if (!child) return;
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&child](const NodeHandle& c) { return c.get() == child.get(); });
  if (it != children_.end()) {
    if (child->parent_ == this) child->parent_ = nullptr;
    children_.erase(it);
  }
  // This runs even when the child was not found in the list.
  if (remove_from_scene) RemoveFromScene(child, true, true);
}

void Node::RemoveAllChildren(bool remove_from_scene) {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    const NodeHandle& child = children_[i];
    if (child->parent_ == this) child->parent_ = nullptr;
    if (remove_from_scene) RemoveFromScene(child, true, true);
  }
  children_.clear();
}

NodeHandle Node::GetChild(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size())) return NodeHandle();
  return children_[static_cast<std::size_t>(index)];
}

// Direct children come first, then each child's descendants: children A and B, with a1 under A,
// give A, B, a1. The node itself is left out.
void Node::CollectTree(std::vector<NodeHandle>& list, bool recursive) const {
  list.insert(list.end(), children_.begin(), children_.end());
  if (!recursive) return;
  for (const NodeHandle& child : children_) child->CollectTree(list, true);
}

void Node::Die(bool with_children) {
  Kill();
  if (with_children) {
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Die(true);
    return;
  }
  std::vector<NodeHandle> children;
  // The list is emptied before the handover, so no child is listed under two parents, and the
  // local handles keep the children alive meanwhile. Their local data is not converted: it now
  // counts from the new parent.
  children.swap(children_);
  for (const NodeHandle& child : children) {
    if (parent_ != nullptr) {
      parent_->AddChild(child, true);
    } else if (child->parent_ == this) {
      child->parent_ = nullptr;
    }
  }
}

NodeHandle Node::CloneTree(bool with_children) const {
  NodeHandle copy = Clone();
  if (fx_) copy->fx_ = NodeFx::Copy(*fx_);
  copy->children_.clear();
  if (with_children) {
    // Passing false matters because the copy may still carry the original's in_scene_ flag, which
    // is cleared only below.
    for (const NodeHandle& child : children_) copy->AddChild(child->CloneTree(true), false);
  }
  copy->in_scene_ = false;
  copy->removed_ = false;
  return copy;
}

// A running effect writes the position on each step, so it has to be told as well, or the next
// step would undo the change.
void Node::SetPosition(float x, float y, bool restart_fx) {
  local_.x = x;
  local_.y = y;
  if (!fx_) return;
  if (restart_fx) {
    NodeFx::StartAt(*fx_, x, y);
  } else {
    NodeFx::MoveStart(*fx_, x, y);
  }
}

void Node::SetZ(float z) {
  if (in_scene_ && z != local_.z) Scene::Instance().SetDirty();
  local_.z = z;
}

// Without recursive, children stay on the old layer and so stop inheriting this node's z at the
// next world update.
void Node::SetLayer(int layer, bool recursive) {
  if (in_scene_ && layer != layer_) Scene::Instance().SetDirty();
  layer_ = layer;
  if (!recursive) return;
  for (const NodeHandle& child : children_) child->SetLayer(layer, true);
}

void Node::SetColor(float r, float g, float b, float a) {
  local_.r = r;
  local_.g = g;
  local_.b = b;
  local_.a = a;
}

void Node::StartFx(const std::string& name) {
  fx_ = NodeFx::Make(name, local_.x, local_.y, -1000.0f, -1000.0f);
}

// ---------------------------------------------------------------------------------------------
// Drawing a tree by itself

namespace {

// Layer and z are copied in for the sort; the plain pointer stays valid because the list's handles
// hold the node.
struct DrawEntry {
  int layer;
  float z;
  Node* node;
};

// One list per nesting depth, so that a node drawing a tree of its own from Render does not clear
// the list its caller is walking. Each keeps its handles until the next call at its depth.
struct DrawList {
  std::vector<NodeHandle> handles;
  std::vector<DrawEntry> entries;
  std::vector<DrawEntry> scratch;
};

// The lists are held by pointer because a nested DrawTree may grow this vector while an outer call
// still uses a reference to its own list.
std::vector<std::unique_ptr<DrawList>>& DrawLists() {
  static std::vector<std::unique_ptr<DrawList>> lists;
  return lists;
}

std::size_t g_draw_depth = 0;

struct DepthGuard {
  DepthGuard() { ++g_draw_depth; }
  ~DepthGuard() { --g_draw_depth; }
};

}  // namespace

void DrawTree(const NodeHandle& root) {
  if (!root) return;
  std::vector<std::unique_ptr<DrawList>>& lists = DrawLists();
  // Depth grows by one per nested call, so a single new list is always enough.
  if (lists.size() <= g_draw_depth) lists.push_back(std::make_unique<DrawList>());
  DrawList& list = *lists[g_draw_depth];
  // Raised only after this call has picked its list; a DrawTree called from Render below then
  // takes the next one.
  const DepthGuard guard;

  list.handles.clear();
  list.handles.push_back(root);
  root->CollectTree(list.handles, true);
  list.entries.clear();
  for (const NodeHandle& node : list.handles)
    list.entries.push_back(DrawEntry{node->GetLayer(), node->GetWorldData().z, node.get()});
  StableMergeSort(list.entries, list.scratch, [](const DrawEntry& p, const DrawEntry& q) {
    // Lower layers are drawn first and z decides only within a layer: layer 0 with z 9 comes
    // before layer 1 with z 2. Equal entries keep the collected order, so a parent stays beneath
    // its children.
    return p.layer < q.layer || (p.layer == q.layer && p.z < q.z);
  });
  // World visibility already includes the ancestors', so hidden branches need no separate handling
  // in the flat list.
  for (const DrawEntry& entry : list.entries)
    if (entry.node->IsWorldVisible()) entry.node->Render();
}

void UpdateAndDrawTree(const NodeHandle& root) {
  if (!root) return;
  root->Step(true);
  root->UpdateWorld(true);
  DrawTree(root);
}

}  // namespace qelt_engine
