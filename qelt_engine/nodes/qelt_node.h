// The scene node: a transform and colour relative to its parent, the world transform computed from
// the parent's, a drawing layer, a few flags, an ordered list of children and an optional FX that
// drives the local transform.
//
// Ownership: children are held by shared handles in the order they were added; the parent link
// never owns. A node's destructor clears the parent link of a listed child only while that link
// still points to it, so a child that moved on to another parent keeps its new one. A node may hold
// a parent link without being in that parent's list (the root of a CloneTree copy); it must not
// outlive that parent.
//
// Per frame a tree is stepped first (updates, FX, deaths), then given its world transforms, then
// drawn in stable (layer, world z) order. A child adds its parent's z only when both are on the
// same layer. The per-frame paths allocate nothing once a tree is built.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qelt_engine/core/qelt_color.h"
#include "qelt_engine/core/qelt_vector.h"

namespace qelt_engine {

namespace Lua {
class StackValue;
}

class FX;
using FXHandle = std::shared_ptr<FX>;

class Node;
using NodeHandle = std::shared_ptr<Node>;

// A transform and colour. The colour is opaque white by default.
struct NodeData {
  float x = 0.0f, y = 0.0f;
  float z = 0.0f;
  float angle = 0.0f;  // radians, clockwise on the screen
  float hscale = 1.0f, vscale = 1.0f;
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

  Color GetColor() const { return Color(r, g, b, a); }
  void SetColor(const Color& c) {
    r = c.r;
    g = c.g;
    b = c.b;
    a = c.a;
  }

  // Reads a "node_data" table. Missing numbers read 0 (so missing scales give 0, not 1); "color"
  // {a, r, g, b} of 0..255 is required, and indexing it when missing throws Lua::Error.
  static NodeData Load(const Lua::StackValue& table);
};

class Node {
 public:
  Node() = default;
  Node(const Node&) = default;
  Node& operator=(const Node&) = delete;

  // --- virtual operations, in slot order ---
  virtual ~Node();
  virtual int GetType() const { return 0; }
  // A copy of every field: it shares the FX handle and the child handles and has the same parent
  // link, layer, flags and scene flags.
  virtual NodeHandle Clone() const;
  // The type's own descriptor keys.
  virtual void Load(const Lua::StackValue& descriptor);
  virtual void Kill() { alive_ = false; }
  // Per-frame work of the type.
  virtual void Update() {}
  // Draws the type with the world data.
  virtual void Render() {}

  static NodeHandle CreateEmpty();
  static NodeHandle Create() { return CreateEmpty(); }

  // Reads the common keys, starts the described FX, runs Load and loads the children. May throw
  // Lua::Error on a malformed descriptor; the factory's loaders catch it.
  void LoadDescriptor(const Lua::StackValue& descriptor);

  // --- per frame ---
  void Step(bool recursive);
  void UpdateWorld(bool recursive);
  void Draw(bool recursive);

  // --- tree ---
  void AddChild(const NodeHandle& child, bool add_to_scene);
  void RemoveChild(const NodeHandle& child, bool remove_from_scene);
  void RemoveAllChildren(bool remove_from_scene);
  NodeHandle GetChild(int index) const;
  int GetChildCount() const { return static_cast<int>(children_.size()); }
  void CollectTree(std::vector<NodeHandle>& list, bool recursive) const;
  void Die(bool with_children);
  bool IsAlive() const { return alive_; }
  // The Scene's test: marked removed, or not alive.
  bool IsDead() const { return removed_ || !alive_; }
  bool HasParent() const { return parent_ != nullptr; }
  Node* GetParent() const { return parent_; }
  void SetParent(Node* node) { parent_ = node; }
  NodeHandle CloneTree(bool with_children) const;

  // --- transform and flags (the world data follows at the next UpdateWorld) ---
  void SetPosition(float x, float y, bool restart_fx);
  hgeVector GetPosition() const { return hgeVector(local_.x, local_.y); }
  void SetZ(float z);
  float GetZ() const { return local_.z; }
  void SetLayer(int layer, bool recursive);
  int GetLayer() const { return layer_; }
  void SetScale(float s) { local_.hscale = local_.vscale = s; }
  void SetColor(float r, float g, float b, float a);
  void SetNodeData(const NodeData& data) { local_ = data; }
  void SetVisible(bool visible) { visible_ = visible; }
  bool IsVisible() const { return visible_; }
  bool IsWorldVisible() const { return world_visible_; }
  void SetActive(bool active) { active_ = active; }
  bool IsActive() const { return active_; }
  void SetVivid(bool vivid) { vivid_ = vivid; }
  bool IsVivid() const { return vivid_; }

  const NodeData& GetInitialData() const { return initial_; }
  const NodeData& GetLocalData() const { return local_; }
  const NodeData& GetWorldData() const { return world_; }
  const std::string& GetId() const { return id_; }
  bool IsInScene() const { return in_scene_; }
  bool IsRemoved() const { return removed_; }

  // --- FX ---
  // A new FX from the current local position replaces the old one.
  void StartFx(const std::string& name);
  const FXHandle& GetFx() const { return fx_; }
  void SetFx(FXHandle fx) { fx_ = std::move(fx); }

 protected:
  NodeData initial_;
  NodeData local_;
  NodeData world_;
  bool active_ = true;
  bool world_visible_ = true;
  bool visible_ = true;
  int layer_ = 0;
  bool vivid_ = false;
  bool alive_ = true;
  FXHandle fx_;
  float fx_end_x_ = -1000.0f, fx_end_y_ = -1000.0f;
  bool die_with_fx_stop_ = false;
  Node* parent_ = nullptr;
  std::vector<NodeHandle> children_;
  std::string id_;
  bool in_scene_ = false;
  bool removed_ = false;

 private:
  friend class Scene;
  // The world data under a parent whose world data is p (p.z already 0 across layers); c and s are
  // the cosine and sine of p.angle, computed once per parent.
  void ComputeWorld(const NodeData& p, float c, float s, bool parent_visible, bool recursive);
};

// Draws a whole tree in stable (layer, world z) order without the Scene: each world-visible node
// once, at its own place in the order. The list it draws from keeps its handles until the next
// call.
void DrawTree(const NodeHandle& root);
// Step, world transforms, then DrawTree: the usual way to show a tree that is not in the Scene.
void UpdateAndDrawTree(const NodeHandle& root);

}  // namespace qelt_engine
