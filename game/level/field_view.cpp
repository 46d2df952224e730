/*
 * Turns the field's requests into node, effect, pool and sound calls. Cell requests go through
 * Node or At, with coordinates and slot checked first, so a request outside the field does nothing
 * or gets an empty answer. Pool requests go straight to the pool picked by the enum value, and
 * nodes added there are found again by the id the pool returned. Delayed requests put a closure on
 * the current level's delayed calls. Cell nodes appear only when a pass calls DrawNode.
 */
#include "game/level/field_view.h"

#include <cmath>

#include "game/level/current_level.h"
#include "game/level/level_screen.h"
#include "qelt_engine/core/qelt_color.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin {
namespace {

using qelt_engine::NodeHandle;

// Both bounds matter because cells lie column after column in one flat array: column 0 with row
// kFieldRows would have the same index as column 1, row 0, so a bad row could reach a neighbour's
// cell.
bool InGrid(int column, int row) {
  return column >= 0 && column < kFieldColumns && row >= 0 && row < kFieldRows;
}

// Gives Node something to return by reference when the request is out of range. The static lives
// until the program ends, so the reference never dangles.
const NodeHandle& Empty() {
  static const NodeHandle empty;
  return empty;
}

void Tint(const NodeHandle& node, std::uint32_t argb) {
  if (!node) return;
  qelt_engine::Color c;
  c.SetFromArgb(argb);
  node->SetColor(c.r, c.g, c.b, c.a);
}

}  // namespace

// The result refers to the cell's own handle, not to a copy, so a later LoadNode or CopyNode on
// the same slot changes what the caller sees.
const NodeHandle& GameFieldView::Node(int column, int row, FieldSlot slot) const {
  const int s = static_cast<int>(slot);
  if (!InGrid(column, row) || s < 0 || s >= kFieldSlots) return Empty();
  return At(column, row).nodes[s];
}

void GameFieldView::LoadNode(int column, int row, FieldSlot slot, const std::string& name) {
  const int s = static_cast<int>(slot);
  if (!InGrid(column, row) || s < 0 || s >= kFieldSlots) return;
  // An empty name clears the slot without asking the factory.
  At(column, row).nodes[s] =
      name.empty() ? NodeHandle() : qelt_engine::NodeFactory::Instance().LoadNamedNode(name);
}

void GameFieldView::PlaceNode(int column, int row, FieldSlot slot, float x, float y,
                              bool restart_fx) {
  if (const NodeHandle& n = Node(column, row, slot)) n->SetPosition(x, y, restart_fx);
}

void GameFieldView::StartFx(int column, int row, FieldSlot slot, const std::string& fx, int pause,
                            int) {
  const NodeHandle& n = Node(column, row, slot);
  if (!n) return;
  n->StartFx(fx);
  // The pause belongs to the running effect, so it is set after StartFx. Zero or a negative pause
  // leaves the effect's timing untouched.
  if (pause > 0 && n->GetFx()) n->GetFx()->SetPause(static_cast<float>(pause), 0.0f);
}

void GameFieldView::StartFxBetween(int column, int row, FieldSlot slot, const std::string& fx,
                                   FieldPoint from, FieldPoint to, int pause, int restart_mode) {
  const NodeHandle& n = Node(column, row, slot);
  if (!n) return;
  // The node is put at the start point before the effect begins, then RestartFrom gives that
  // effect its two end points. The pause comes last, once the motion is set up.
  n->SetPosition(from.x, from.y, false);
  n->StartFx(fx);
  if (n->GetFx()) n->GetFx()->RestartFrom(from.x, from.y, to.x, to.y, restart_mode);
  if (pause > 0 && n->GetFx()) n->GetFx()->SetPause(static_cast<float>(pause), 0.0f);
}

void GameFieldView::StopFx(int column, int row, FieldSlot slot) {
  const NodeHandle& n = Node(column, row, slot);
  if (n && n->GetFx()) n->GetFx()->Stop();
}

bool GameFieldView::FxFinished(int column, int row, FieldSlot slot) const {
  const NodeHandle& n = Node(column, row, slot);
  // A missing node or effect counts as finished, so code that waits for this slot is not held up
  // by an empty one.
  return !n || !n->GetFx() || n->GetFx()->IsFinished();
}

FieldPoint GameFieldView::Position(int column, int row, FieldSlot slot) const {
  const NodeHandle& n = Node(column, row, slot);
  if (!n) return {};
  const auto p = n->GetPosition();
  return {p.x, p.y};
}

FieldPoint GameFieldView::Velocity(int column, int row, FieldSlot slot) const {
  const NodeHandle& n = Node(column, row, slot);
  if (!n || !n->GetFx()) return {};
  const float v = n->GetFx()->GetVelocity();
  const float a = n->GetFx()->GetDirection();
  // Turns speed and direction into x and y parts, with the angle in radians as std::cos expects:
  // speed 100 at angle 0 gives (100, 0), at half pi about (0, 100).
  return {v * std::cos(a), v * std::sin(a)};
}

void GameFieldView::ResetPool(FieldPool pool, int layer) {
  pools_[static_cast<int>(pool)].Reset(layer);
}

void GameFieldView::StopPool(FieldPool pool) { pools_[static_cast<int>(pool)].StopAll(); }

int GameFieldView::AddToPool(FieldPool pool, const std::string& node, const std::string& fx,
                             float x, float y) {
  // Both coordinates must be kOwnPlace for the node to keep its own place; if just one is, the
  // pair is passed on as an ordinary position.
  if (x == kOwnPlace && y == kOwnPlace) return pools_[static_cast<int>(pool)].Add(node, fx);
  return pools_[static_cast<int>(pool)].AddAt(node, fx, x, y);
}

void GameFieldView::MovePoolNode(FieldPool pool, int id, float x, float y) {
  LayerNodePool& p = pools_[static_cast<int>(pool)];
  // An id is not an index: the pool first turns it into a slot, then the slot into a node. An
  // empty result is ignored.
  if (const NodeHandle n = p.NodeAt(p.FindSlot(id))) n->SetPosition(x, y, false);
}

bool GameFieldView::PoolDone(FieldPool pool, int id) const {
  return pools_[static_cast<int>(pool)].IsDone(id);
}

// Loads the border and its variant, tints only the variant and hangs it under the border. The
// caller may pass null for variantNode; otherwise it receives the variant, even an empty one.
NodeHandle GameFieldView::BuildBorder(const std::string& border, const std::string& variant,
                                      std::uint32_t argb, NodeHandle* variantNode) {
  qelt_engine::NodeFactory& factory = qelt_engine::NodeFactory::Instance();
  NodeHandle root = factory.LoadNamedNode(border);
  NodeHandle child = factory.LoadNamedNode(variant);
  Tint(child, argb);
  if (root && child) root->AddChild(child, false);
  if (variantNode) *variantNode = child;
  return root;
}

void GameFieldView::LoadBorder(int column, int row, int side, const std::string& border,
                               const std::string& variant, std::uint32_t argb) {
  if (!InGrid(column, row) || side < 0 || side >= 6) return;
  Cell& c = At(column, row);
  // Relies on the six border slots following each other from kBorder0, so side 2 is slot kBorder0
  // + 2. The same call replaces the variant's handle, keeping the pair in step.
  c.nodes[static_cast<int>(FieldSlot::kBorder0) + side] =
      BuildBorder(border, variant, argb, &c.borderVariants[side]);
}

int GameFieldView::AddFadingBorder(const std::string& border, const std::string& variant,
                                   std::uint32_t argb, float x, float y, int pause_ms) {
  LayerNodePool& pool = pools_[static_cast<int>(FieldPool::kBorder)];
  const int id = pool.AddCloneFromTo(BuildBorder(border, variant, argb, nullptr),
                                     "ugasanie_bordyura", x, y, 0.0f, 0.0f);
  // The pool hands back an id, so the node is looked up again to delay its effect. Here the pause
  // is set even when it is 0.
  const NodeHandle n = pool.NodeAt(pool.FindSlot(id));
  if (n && n->GetFx()) n->GetFx()->SetPause(static_cast<float>(pause_ms), 0.0f);
  return id;
}

void GameFieldView::DrawNode(int column, int row, FieldSlot slot) {
  const NodeHandle& n = Node(column, row, slot);
  if (n) qelt_engine::UpdateAndDrawTree(n);
}

void GameFieldView::DrawChestPrize(int index) {
  if (index >= 0 && index < kFieldCells && chestPrizes_[index])
    qelt_engine::UpdateAndDrawTree(chestPrizes_[index]);
}

void GameFieldView::UpdatePool(FieldPool pool) { pools_[static_cast<int>(pool)].Update(); }

void GameFieldView::PlaySound(const std::string& name) { qelt_engine::Sound::Play(name); }

int GameFieldView::AddToPoolInPlace(FieldPool pool, const std::string& node,
                                    const std::string& fx) {
  return pools_[static_cast<int>(pool)].Add(node, fx);
}

void GameFieldView::QueueEffect(const std::string& node, const std::string& fx, float x, float y,
                                int delay_ms) {
  // The strings are captured by value because the closure runs after this call has returned, when
  // the caller's references may be gone.
  CurrentLevel.delayed_calls.Add([node, fx, x, y] { SpawnFieldEffect(node, fx, x, y); }, delay_ms);
}

int GameFieldView::AddToPoolBetween(FieldPool pool, const std::string& node, const std::string& fx,
                                    FieldPoint from, FieldPoint to, int pause_ms) {
  LayerNodePool& p = pools_[static_cast<int>(pool)];
  const int id = p.AddFromTo(node, fx, from.x, from.y, to.x, to.y);
  const NodeHandle n = p.NodeAt(p.FindSlot(id));
  if (pause_ms > 0 && n && n->GetFx()) n->GetFx()->SetPause(static_cast<float>(pause_ms), 0.0f);
  return id;
}

void GameFieldView::QueueSound(const std::string& name, int delay_ms) {
  CurrentLevel.delayed_calls.Add([name] { qelt_engine::Sound::Play(name); }, delay_ms);
}

void GameFieldView::QueueExplosion(const std::string& node, const std::string& fx, float x, float y,
                                   int delay_ms) {
  CurrentLevel.delayed_calls.Add([node, fx, x, y] { SpawnExplosionEffect(node, fx, x, y); },
                                 delay_ms);
}

void GameFieldView::CopyNode(int fromColumn, int fromRow, int toColumn, int toRow, FieldSlot slot) {
  const int s = static_cast<int>(slot);
  if (!InGrid(toColumn, toRow) || s < 0 || s >= kFieldSlots) return;
  const NodeHandle& from = Node(fromColumn, fromRow, slot);
  // The target gets its own clone, so the two cells never share a node. An empty or out-of-field
  // source clears the target slot.
  At(toColumn, toRow).nodes[s] = from ? from->CloneTree(true) : NodeHandle();
}

}  // namespace tolvarin
